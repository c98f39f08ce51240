/*
 * Builds the completion list for a context. Names come from CssFacts, except custom properties,
 * which are scanned out of the stylesheet itself. ListBuilder keeps only names that start with the
 * typed prefix, ignoring ASCII case, and drops repeats. At the end it moves standard and
 * experimental names ahead of the rest.
 */
#include "stylesheet-editor/assist/Completions.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace ostinel::assist {

namespace {

// Keywords every property takes.
constexpr std::string_view kWideKeywords[] = {"inherit", "initial", "revert", "revert-layer",
                                              "unset"};

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Only ASCII letters fold case; other bytes must match exactly.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool isNameByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
}

class ListBuilder
{
public:
    explicit ListBuilder(std::string_view prefix)
        : prefix_(prefix)
    {}
    void add(std::string text, std::string insert, bool standard)
    {
        // The first entry with a given text wins: if a property's values already list "inherit",
        // the wide keyword of that name is skipped.
        if (!startsWithNoCase(text, prefix_) || !seen_.insert(text).second) {
            return;
        }
        list_.push_back({std::move(text), std::move(insert), standard});
    }
    void addNames(const std::vector<Name>& names, std::string_view after = {})
    {
        for (const Name& name : names) {
            // `after` goes only into the inserted text: a property "color" shows as "color" and
            // inserts "color: "; experimental names count as standard here.
            add(name.text, name.text + std::string(after),
                name.status == Status::Standard || name.status == Status::Experimental);
        }
    }
    std::vector<Completion> take()
    {
        // stable_partition keeps the facts' order within each of the two parts.
        std::stable_partition(list_.begin(), list_.end(),
                              [](const Completion& c) { return c.standard; });
        return std::move(list_);
    }

private:
    // A view: the prefix's string must outlive the builder, as the context's does in completions.
    std::string_view prefix_;
    std::unordered_set<std::string> seen_;
    std::vector<Completion> list_;
};

} // namespace

std::vector<std::string> definedCustomProperties(std::string_view css)
{
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    std::size_t at = 0;
    while ((at = css.find("--", at)) != std::string_view::npos) {
        // A name must start at "--" not preceded by a name byte, have at least one byte after the
        // dashes and be followed, after spaces or tabs, by ':'; so "--main : red" defines "--main"
        // but "var(--main)" does not.
        const bool startsName = at == 0 || !isNameByte(css[at - 1]);
        std::size_t end = at + 2;
        while (end < css.size() && isNameByte(css[end])) {
            ++end;
        }
        std::size_t next = end;
        while (next < css.size() && (css[next] == ' ' || css[next] == '\t')) {
            ++next;
        }
        if (startsName && end > at + 2 && next < css.size() && css[next] == ':') {
            const std::string_view name = css.substr(at, end - at);
            if (seen.insert(name).second) {
                names.emplace_back(name);
            }
        }
        // The name's end lies at least two bytes past `at`, so continuing from it always moves
        // forward.
        at = end;
    }
    return names;
}

std::vector<Completion> completions(const CompletionContext& context, const CssFacts& facts,
                                    std::string_view css)
{
    ListBuilder list(context.prefix);
    switch (context.kind) {
    case CompletionKind::None:
        break;
    case CompletionKind::PropertyName:
        list.addNames(facts.propertyNames(), ": ");
        break;
    case CompletionKind::Value:
        for (const std::string& value : facts.valuesFor(context.property)) {
            list.add(value, value, true);
        }
        for (std::string_view keyword : kWideKeywords) {
            list.add(std::string(keyword), std::string(keyword), true);
        }
        break;
    case CompletionKind::AtRule:
        list.addNames(facts.atRules());
        break;
    case CompletionKind::PseudoClass:
        list.addNames(facts.pseudoClasses());
        break;
    case CompletionKind::PseudoElement:
        list.addNames(facts.pseudoElements());
        break;
    case CompletionKind::CustomProperty:
        for (const std::string& name : definedCustomProperties(css)) {
            list.add(name, name, true);
        }
        break;
    }
    return list.take();
}

} // namespace ostinel::assist
