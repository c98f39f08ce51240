/*
 * Decides whether a declared value fits the grammar of its property, of an at-rule's descriptor or
 * of a given grammar text. It also answers the lookups around that check: names with vendor
 * prefixes resolved, the Chromium version a declaration needs, and the keywords and functions a
 * property takes. Every match first goes through judgedWithoutGrammar, which settles substituted
 * values and a lone CSS-wide keyword without any grammar. Otherwise the grammar root is found or
 * parsed in one program-wide GrammarStore, resolved and handed to a Matcher. Property and
 * descriptor results then have vendor-prefixed mismatches turned into NotChecked.
 */
#include "stylesheet-editor/css/values/ValueCheck.h"

#include "stylesheet-editor/css/values/Builtins.h"
#include "stylesheet-editor/css/values/Grammar.h"
#include "stylesheet-editor/css/values/Matcher.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>

namespace ostinel::css::values {
namespace {

// One store of parsed grammars for the whole program, filled as properties are checked.
struct Grammars
{
    // Held for every use of store: parsing, resolving, matching and the vocabulary walk all run
    // under it, so calls from different threads take turns.
    std::mutex mutex;
    GrammarStore store;
};

// A function-local static, built on the first call with thread-safe initialisation that the
// language guarantees, and kept until the program exits.
Grammars& grammars()
{
    static Grammars instance;
    return instance;
}

// var(), env() or attr() anywhere in the value, at any depth (the storage is flat). The
// relative colour syntax (rgb(from red r g b)) counts too: its channel keywords stand for
// numbers only known once the origin colour is, and the grammar data does not describe it.
bool hasSubstitution(ComponentRange value)
{
    // For rgb(from red r g b) the function token is rgb and its trimmed first argument is the
    // ident from, so the loop returns true at rgb itself.
    for (const ComponentValue* v = value.data(); v != value.dataEnd(); ++v) {
        if (!v->isFunction())
            continue;
        if (isSubstitutionFunction(v->token.value))
            return true;
        const ComponentRange args = v->children().trimmed();
        if (!args.empty() && args.data()->isIdent("from"))
            return true;
    }
    return false;
}

// The trimmed range is one component value when the first element's size reaches dataEnd: "
// inherit  " passes, "inherit 1px" does not.
bool isLoneCssWideKeyword(ComponentRange value)
{
    const ComponentRange trimmed = value.trimmed();
    const ComponentValue* first = trimmed.data();
    return !trimmed.empty() && first + first->size == trimmed.dataEnd() &&
           first->isToken(TokenType::Ident) && isCssWideKeyword(first->token.value);
}

// Checks common to every grammar before it is matched.
std::optional<MatchResult> judgedWithoutGrammar(ComponentRange value)
{
    // A nullopt result means the value still needs its grammar; neither early verdict carries a
    // failedAt.
    if (hasSubstitution(value))
        return MatchResult{Verdict::NotChecked, nullptr};
    if (isLoneCssWideKeyword(value))
        return MatchResult{Verdict::Matches, nullptr};
    return std::nullopt;
}

// Root receives the locked store and returns the grammar's root node, either a named property's or
// a freshly parsed text; kNoNode gives NotChecked.
template <typename Root>
MatchResult matchRoot(ComponentRange value, Root&& root)
{
    if (const auto verdict = judgedWithoutGrammar(value))
        return *verdict;
    Grammars& g = grammars();
    // The lock is held through matching as well, so the store cannot change while the Matcher
    // reads its nodes.
    const std::lock_guard lock(g.mutex);
    const NodeId id = root(g.store);
    if (id == kNoNode)
        return {Verdict::NotChecked, nullptr};
    g.store.resolve(id);
    return Matcher(g.store).match(id, value);
}

// Vendor-prefixed keywords and functions (-webkit-match-parent, -moz-linear-gradient())
// are what the grammar data knows least: a value that fails on one is not judged.
MatchResult forgivingVendorValues(MatchResult result)
{
    // Only a Mismatch whose failedAt is a prefixed ident or function changes: failing on
    // -moz-linear-gradient() gives NotChecked, while failing on 5 or at the value's end (nullptr)
    // stays Mismatch.
    const ComponentValue* v = result.failedAt;
    if (result.verdict == Verdict::Mismatch && v &&
        (v->isToken(TokenType::Ident) || v->isFunction()) && !vendorPrefix(v->token.value).empty())
        result.verdict = Verdict::NotChecked;
    return result;
}

} // namespace

// For "-webkit-box-shadow" the second dash is at 7, giving "-webkit-". Names shorter than 3, not
// starting with '-', starting with "--", without a second dash, or with nothing after it ("-moz-":
// dash 4, 4 + 1 >= 5) give empty.
std::string_view vendorPrefix(std::string_view name)
{
    if (name.size() < 3 || name[0] != '-' || name[1] == '-')
        return {};
    const std::size_t dash = name.find('-', 1);
    if (dash == std::string_view::npos || dash == 1 || dash + 1 >= name.size())
        return {};
    return name.substr(0, dash + 1);
}

// An exact data entry wins over stripping, so a prefixed name the data lists is Known; -webkit-foo
// with only foo listed is VendorPrefixed and points at foo's entry.
PropertyLookup lookupProperty(std::string_view name)
{
    if (name.starts_with("--"))
        return {NameKind::Custom, nullptr};
    if (const data::Property* p = data::findProperty(name))
        return {NameKind::Known, p};
    if (const std::string_view prefix = vendorPrefix(name); !prefix.empty())
        if (const data::Property* p = data::findProperty(name.substr(prefix.size())))
            return {NameKind::VendorPrefixed, p};
    return {NameKind::Unknown, nullptr};
}

MatchResult matchProperty(std::string_view property, ComponentRange value)
{
    const PropertyLookup found = lookupProperty(property);
    // Custom properties match any value, even an empty one, without looking at it.
    switch (found.kind) {
    case NameKind::Custom:
        return {Verdict::Matches, nullptr};
    case NameKind::Unknown:
        return {Verdict::UnknownName, nullptr};
    case NameKind::VendorPrefixed:
        return {Verdict::NotChecked, nullptr};
    case NameKind::Known:
        break;
    }
    // The data entry's name is used, so the store is keyed by the spelling the data gives.
    MatchResult result =
        matchRoot(value, [&](GrammarStore& store) { return store.property(found.property->name); });
    // A prefixed property's grammar in the data is often older or newer than what the
    // browsers that read it accept: a mismatch there is not held against the value.
    if (result.verdict == Verdict::Mismatch && !vendorPrefix(property).empty())
        result.verdict = Verdict::NotChecked;
    return forgivingVendorValues(result);
}

// "@-webkit-keyframes" loses '@', has no exact entry, and resolves to keyframes through its
// "-webkit-" prefix.
const data::AtRule* lookupAtRule(std::string_view name)
{
    if (name.starts_with('@'))
        name.remove_prefix(1);
    if (const data::AtRule* rule = data::findAtRule(name))
        return rule;
    const std::string_view prefix = vendorPrefix(name);
    return prefix.empty() ? nullptr : data::findAtRule(name.substr(prefix.size()));
}

const data::Descriptor* lookupDescriptor(std::string_view atRule, std::string_view descriptor)
{
    const data::AtRule* rule = lookupAtRule(atRule);
    return rule ? data::findDescriptor(*rule, descriptor) : nullptr;
}

// The same exact-then-unprefixed order as lookupAtRule, keeping kind and functional for both
// tries.
const data::Pseudo* lookupPseudo(data::PseudoKind kind, std::string_view name, bool functional)
{
    if (const data::Pseudo* p = data::findPseudo(kind, name, functional))
        return p;
    const std::string_view prefix = vendorPrefix(name);
    return prefix.empty() ? nullptr
                          : data::findPseudo(kind, name.substr(prefix.size()), functional);
}

MatchResult matchDescriptor(std::string_view atRule, std::string_view descriptor,
                            ComponentRange value)
{
    const data::AtRule* rule = lookupAtRule(atRule);
    if (!rule)
        return {Verdict::UnknownName, nullptr};
    const data::Descriptor* d = data::findDescriptor(*rule, descriptor);
    if (!d) {
        // Compared on the data entry's name, so a prefixed spelling that resolved to page falls
        // back too, with matchProperty's own custom and unknown handling.
        if (rule->name == "page")
            return matchProperty(descriptor, value);
        return {Verdict::UnknownName, nullptr};
    }
    // A view into the data entry, used only while the lambda runs inside matchRoot.
    const std::string_view syntax = d->syntax;
    return forgivingVendorValues(
        matchRoot(value, [&](GrammarStore& store) { return store.parse(syntax); }));
}

MatchResult matchGrammar(std::string_view grammar, ComponentRange value)
{
    return matchRoot(value, [&](GrammarStore& store) { return store.parse(grammar); });
}

ChromiumNeed chromiumNeeded(std::string_view property, ComponentRange value)
{
    ChromiumNeed need;
    // Keeps the largest version seen; a later part needing the same version does not replace the
    // earlier culprit, so the property, considered first, wins ties.
    const auto consider = [&need](std::uint16_t version, const ComponentValue* culprit) {
        if (version > need.version) {
            need.version = version;
            need.culprit = culprit;
        }
    };
    const PropertyLookup found = lookupProperty(property);
    if (found.kind == NameKind::Known)
        consider(found.property->chromium, nullptr);
    std::string function;
    for (const ComponentValue* v = value.data(); v != value.dataEnd(); ++v) {
        if (v->isFunction()) {
            // The data keys function syntaxes as name plus "()", so linear-gradient is looked up
            // as "linear-gradient()"; the string is reused across iterations.
            function.assign(v->token.value).append("()");
            if (const data::NamedSyntax* syntax = data::findSyntax(function))
                consider(syntax->chromium, v);
        } else if (v->isToken(TokenType::Ident)) {
            // found.property is set for VendorPrefixed names too, so their keywords are dated
            // against the unprefixed entry even though the property itself was not considered.
            if (found.property)
                consider(data::chromiumForValue(found.property->name, v->token.value), v);
        } else if (v->isToken(TokenType::Dimension)) {
            // Only dimensions are dated through their unit; numbers and percentages add nothing.
            if (const data::Unit* unit = data::findUnit(v->token.unit))
                consider(unit->chromium, v);
        }
    }
    return need;
}

Vocabulary vocabularyOf(std::string_view property)
{
    // An exact lookup: prefixed or custom names get empty lists.
    const data::Property* p = data::findProperty(property);
    if (!p)
        return {};
    std::set<std::string> keywords, functions;
    {
        Grammars& g = grammars();
        const std::lock_guard lock(g.mutex);
        const NodeId root = g.store.property(p->name);
        g.store.resolve(root);
        std::vector<NodeId> pending{root};
        // Sized only after resolve, so it covers the store as it stands when the walk starts; seen
        // stops shared or cyclic nodes from being visited twice.
        std::vector<bool> seen(g.store.size(), false);
        bool numeric = false;
        while (!pending.empty()) {
            const NodeId id = pending.back();
            pending.pop_back();
            if (id == kNoNode || seen[id])
                continue;
            seen[id] = true;
            const Node& n = g.store.node(id);
            switch (n.kind) {
            case Node::Kind::Keyword:
                keywords.insert(n.text);
                break;
            case Node::Kind::KeywordSet:
                keywords.insert(n.words.begin(), n.words.end());
                break;
            case Node::Kind::Function:
                functions.insert(n.text); // its arguments are not the property's keywords
                break;
            case Node::Kind::Type:
            case Node::Kind::Property:
                // A resolved type or property reference is followed. An unresolved built-in, other
                // than integer and those isBuiltinRun names, is tested by name: any containing
                // length, or number, percentage, angle or time, sets numeric.
                if (n.target != kNoNode)
                    pending.push_back(n.target);
                else if (n.text != "integer" && isBuiltinType(n.text) && !isBuiltinRun(n.text))
                    numeric = numeric || n.text.find("length") != std::string::npos ||
                              n.text == "number" || n.text == "percentage" || n.text == "angle" ||
                              n.text == "time";
                break;
            default:
                // Any other kind, such as a group or combinator, queues its children.
                pending.insert(pending.end(), n.children.begin(), n.children.end());
            }
        }
        if (numeric)
            functions.insert({"calc", "clamp", "max", "min"});
    }
    // The sets already hold each name once in sorted order, which the vectors keep.
    return {{keywords.begin(), keywords.end()}, {functions.begin(), functions.end()}};
}

} // namespace ostinel::css::values
