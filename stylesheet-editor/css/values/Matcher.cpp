/*
 * Matches a value's component values against a grammar graph by working out, for each node and
 * start position, every position where a match of that node can end. match gathers the top-level
 * non-whitespace values into a Seq, sets a step budget and calls matchNode. matchNode turns away
 * values the node cannot start with, remembers results of unbounded repetitions on long values,
 * and hands off to matchRepeated or matchOnce. Those recurse into children, into function
 * arguments and block contents (each gets its own Seq), and into && and || groups. Each Seq
 * records the furthest position any value reached, which failurePoint reads, and exhausted_ stops
 * all search once the budget or depth limit is hit.
 */
#include "stylesheet-editor/css/values/Matcher.h"

#include "stylesheet-editor/css/values/Builtins.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace ostinel::css::values {
namespace {

// Values longer than this remember results per (node, position).
constexpr std::uint32_t kMemoFrom = 8;
// Nested functions and references deeper than this are not judged.
constexpr int kMaxDepth = 200;
// The limit on set-of-children states for && and ||.
constexpr std::size_t kMaxUnordered = 16;

// Lists longer than this switch to marks.
constexpr std::size_t kListedEnds = 16;

// Whether the end was new is ignored here, because EndSet::add already absorbs duplicates.
void addEnd(EndSet& out, std::uint32_t end)
{
    out.add(end);
}

// Lower-cases ASCII letters only, into a fixed 64-character buffer, then binary-searches the
// sorted words; for example "AUTO" is looked up as "auto", and an identifier longer than 64
// characters is reported as absent.
bool keywordIn(const std::vector<std::string>& sorted, std::string_view ident)
{
    std::array<char, 64> buffer{};
    if (ident.size() > buffer.size())
        return false;
    std::transform(ident.begin(), ident.end(), buffer.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return std::binary_search(sorted.begin(), sorted.end(),
                              std::string_view(buffer.data(), ident.size()));
}

// Kinds of component value a grammar node can start with.
enum FirstBit : std::uint16_t {
    FirstIdent = 1 << 0,
    FirstNumber = 1 << 1,
    FirstPercentage = 1 << 2,
    FirstDimension = 1 << 3,
    FirstFunction = 1 << 4,
    FirstBlock = 1 << 5,
    FirstHash = 1 << 6,
    FirstString = 1 << 7,
    FirstUrl = 1 << 8,
    FirstComma = 1 << 9,
    FirstOther = 1 << 10, // delims, colons, anything else
    // 0x7FF sets bits 0 through 10, so it overlaps every bit above and a node carrying it is never
    // pruned.
    FirstAny = 0x7FF,
};

// Functions and blocks are tested before the token type, so a function value yields FirstFunction
// whatever its token's type is.
std::uint16_t firstBitOf(const ComponentValue& v)
{
    if (v.isFunction())
        return FirstFunction;
    if (v.isBlock())
        return FirstBlock;
    switch (v.token.type) {
    case TokenType::Ident:
        return FirstIdent;
    case TokenType::Number:
        return FirstNumber;
    case TokenType::Percentage:
        return FirstPercentage;
    case TokenType::Dimension:
        return FirstDimension;
    case TokenType::Hash:
        return FirstHash;
    case TokenType::String:
        return FirstString;
    case TokenType::Url:
        return FirstUrl;
    case TokenType::Comma:
        return FirstComma;
    default:
        return FirstOther;
    }
}

// Names not listed fall through to the numeric set, which includes FirstFunction as well as the
// number, percentage and dimension tokens.
std::uint16_t builtinFirsts(std::string_view name)
{
    constexpr std::uint16_t numeric =
        FirstNumber | FirstPercentage | FirstDimension | FirstFunction;
    if (name == "ident" || name == "ident-token" || name == "custom-ident" ||
        name == "dashed-ident" || name == "custom-property-name" || name == "attr-unit")
        return name == "attr-unit" ? std::uint16_t(FirstIdent | FirstOther)
                                   : std::uint16_t(FirstIdent);
    if (name == "string" || name == "string-token")
        return FirstString;
    if (name == "url-token")
        return FirstUrl;
    if (name == "hex-color" || name == "hash-token" || name == "id-selector")
        return FirstHash;
    if (name == "function-token")
        return FirstFunction;
    if (name == "delim-token")
        return FirstOther;
    return numeric;
}

} // namespace

// Works out what the node can start with, through references, once.
const Node& Matcher::withFirsts(NodeId id)
{
    const Node& n = store_.node(id);
    if (n.firstsState == Node::Firsts::Known)
        return n;
    // Working means the node was reached again while its own firsts were still being worked out;
    // the state is left as Working, so the node's own pass finishes and overwrites these values.
    if (n.firstsState == Node::Firsts::Working || depth_ > kMaxDepth) {
        // A grammar reaching itself before consuming anything: assume it can start
        // with anything rather than turn a value away wrongly.
        n.firsts = FirstAny;
        n.nullable = true;
        return n;
    }
    // Marking the node before recursing is what makes a cycle stop at the check above instead of
    // recursing without end.
    n.firstsState = Node::Firsts::Working;
    ++depth_;
    std::uint16_t firsts = 0;
    bool nullable = false;
    switch (n.kind) {
    case Node::Kind::Keyword:
    case Node::Kind::KeywordSet:
        firsts = FirstIdent;
        break;
    case Node::Kind::Literal:
        // A grammar comma counts as nullable because matchOnce may match it without consuming
        // anything.
        firsts = n.text == "," ? FirstComma : FirstOther;
        nullable = n.text == ","; // commas may be left out
        break;
    case Node::Kind::Type:
    case Node::Kind::Property:
        if (n.target != kNoNode) {
            const Node& t = withFirsts(n.target);
            firsts = t.firsts;
            nullable = t.nullable;
        } else {
            // A run of values can begin with anything, so no kind of value can be ruled out.
            firsts = n.builtinRun ? std::uint16_t(FirstAny) : builtinFirsts(n.text);
        }
        break;
    case Node::Kind::Function:
        firsts = FirstFunction;
        break;
    case Node::Kind::Block:
        firsts = FirstBlock;
        break;
    // Firsts collect from each child up to and including the first non-nullable one; for children
    // [a?, b, c] the result is firsts(a) | firsts(b), and the sequence is not nullable.
    case Node::Kind::Sequence:
        nullable = true;
        for (NodeId child : n.children) {
            const Node& c = withFirsts(child);
            firsts |= c.firsts;
            if (!c.nullable) {
                nullable = false;
                break;
            }
        }
        if (n.children.empty())
            nullable = true;
        break;
    case Node::Kind::OneOf:
        for (NodeId child : n.children) {
            const Node& c = withFirsts(child);
            firsts |= c.firsts;
            nullable = nullable || c.nullable;
        }
        break;
    case Node::Kind::AllOf:
    case Node::Kind::AnyOf:
        // && is nullable only if every child is, while || is nullable if any child is.
        nullable = n.kind == Node::Kind::AllOf;
        for (NodeId child : n.children) {
            const Node& c = withFirsts(child);
            firsts |= c.firsts;
            nullable =
                n.kind == Node::Kind::AllOf ? nullable && c.nullable : nullable || c.nullable;
        }
        break;
    }
    --depth_;
    // The multiplier overrides the child-derived answer: {0,n} can always match nothing, and '!'
    // never may.
    if (n.min == 0)
        nullable = true;
    if (n.nonEmpty)
        nullable = false;
    n.firsts = firsts;
    n.nullable = nullable;
    n.firstsState = Node::Firsts::Known;
    return n;
}

// The first six ends go in inline_; the seventh copies them into spill_. Once more than
// kListedEnds are held, every listed end is marked, for example all 17 on the seventh add, and
// from then on contains is a direct lookup.
bool EndSet::add(std::uint32_t e)
{
    if (contains(e))
        return false;
    if (!spilled_ && count_ < inline_.size()) {
        inline_[count_++] = e;
        return true;
    }
    if (!spilled_) {
        spill_.assign(inline_.begin(), inline_.begin() + count_);
        spilled_ = true;
    }
    spill_.push_back(e);
    ++count_;
    const auto mark = [this](std::uint32_t listed) {
        if (listed >= marks_.size())
            marks_.resize(std::size_t(listed) + 1);
        marks_[listed] = true;
    };
    if (!marks_.empty())
        mark(e);
    else if (count_ > kListedEnds)
        for (std::uint32_t listed : spill_)
            mark(listed);
    return true;
}

bool EndSet::contains(std::uint32_t e) const
{
    // Until marks exist, membership is a linear scan of at most sixteen ends.
    if (marks_.empty())
        return std::find(begin(), end(), e) != end();
    return e < marks_.size() && marks_[e];
}

// std::remove keeps the order of the remaining ends, so the duplicate left in the last slot is
// dropped by shrinking the count.
void EndSet::erase(std::uint32_t e)
{
    if (!contains(e))
        return;
    std::uint32_t* first = spilled_ ? spill_.data() : inline_.data();
    std::uint32_t* last = first + count_;
    std::remove(first, last, e);
    --count_;
    if (spilled_)
        spill_.pop_back();
    if (!marks_.empty())
        marks_[e] = false;
}

// Whitespace is dropped from every Seq. For a function or block, the Seq is cached per owning
// value, so repeated matches of its contents share one Seq and one furthest, and failurePoint can
// find it again through seqOfValue_.
std::uint32_t Matcher::seqOf(ComponentRange range, const ComponentValue* owner)
{
    if (owner) {
        if (const auto it = seqOfValue_.find(owner); it != seqOfValue_.end())
            return it->second;
    }
    Seq seq;
    for (const ComponentValue& v : range)
        if (!v.isWhitespace())
            seq.items.push_back(&v);
    seqs_.push_back(std::move(seq));
    const auto id = std::uint32_t(seqs_.size() - 1);
    if (owner)
        seqOfValue_.emplace(owner, id);
    return id;
}

void Matcher::reached(std::uint32_t seq, std::uint32_t end)
{
    seqs_[seq].furthest = std::max(seqs_[seq].furthest, end);
}

// The top-level Seq is created fresh for each call, since no owner is passed.
MatchResult Matcher::match(NodeId root, ComponentRange value)
{
    const std::uint32_t top = seqOf(value, nullptr);
    const std::uint32_t size = seqs_[top].size();
    // The budget grows with the number of component values in the range, for example 10 values
    // give 200000 + 4000 = 204000 steps.
    budget_ = 200000 + 400ull * (value.dataEnd() - value.data());
    Ends ends;
    matchNode(root, top, 0, ends);
    // Only an end equal to the size counts, meaning every non-whitespace value was consumed.
    if (ends.contains(size))
        return {Verdict::Matches,
                nullptr}; // a match found is a match, even if the search stopped early
    if (exhausted_)
        return {Verdict::NotChecked, nullptr};
    return {Verdict::Mismatch, failurePoint(top)};
}

// The first value no alternative got past; inside a function or block when its name
// fitted but its contents did not.
const ComponentValue* Matcher::failurePoint(std::uint32_t seq) const
{
    // Starting at the top Seq, follows the furthest position down into a function or block whose
    // own contents stopped short. guard bounds the descent at kMaxDepth levels.
    for (int guard = 0; guard < kMaxDepth; ++guard) {
        const Seq& s = seqs_[seq];
        if (s.furthest >= s.size())
            return nullptr;
        const ComponentValue* v = s.items[s.furthest];
        const auto inner = seqOfValue_.find(v);
        if (inner == seqOfValue_.end() ||
            seqs_[inner->second].furthest >= seqs_[inner->second].size() ||
            seqs_[inner->second].size() == 0)
            return v;
        seq = inner->second;
    }
    return nullptr;
}

void Matcher::matchNode(NodeId id, std::uint32_t seq, std::uint32_t pos, Ends& out)
{
    // exhausted_ is sticky, so once set every later call returns at once and the verdict can only
    // be Matches or NotChecked.
    if (exhausted_ || ++steps_ > budget_ || depth_ > kMaxDepth) {
        exhausted_ = true;
        return;
    }
    const Node& n = store_.node(id);
    if (n.firstsState != Node::Firsts::Known)
        withFirsts(id);
    // A node that cannot match empty needs a value at pos whose kind is among its firsts;
    // otherwise it has no ends.
    if (!n.nullable) {
        // Nothing to match here, or a value no alternative can start with.
        const Seq& s = seqs_[seq];
        if (pos >= s.size() || !(n.firsts & firstBitOf(*s.items[pos])))
            return;
    }
    // Unbounded repetitions are what nests into costly searches; remembering them is
    // enough to keep the work polynomial, and cheaper than remembering every reference.
    const bool remember = n.max == kUnbounded && seqs_[seq].size() >= kMemoFrom;
    if (remember) {
        if (const auto it = memo_.find({id, seq, pos}); it != memo_.end()) {
            // Replaying remembered ends still charges their count against the budget.
            steps_ += it->second.size();
            for (std::uint32_t e : it->second)
                addEnd(out, e);
            return;
        }
    }
    // Without memo or '!', ends go straight into out; otherwise they are first collected in own so
    // they can be filtered and stored.
    if (!remember && !n.nonEmpty) {
        ++depth_;
        if (n.multiplied())
            matchRepeated(n, id, seq, pos, out);
        else
            matchOnce(n, id, seq, pos, out);
        --depth_;
        return;
    }
    Ends own;
    ++depth_;
    if (n.multiplied())
        matchRepeated(n, id, seq, pos, own);
    else
        matchOnce(n, id, seq, pos, own);
    --depth_;
    // Under '!', an end equal to the start position is a match that consumed nothing; for example
    // a match from 3 ending at 3 is dropped.
    if (n.nonEmpty)
        own.erase(pos);
    for (std::uint32_t e : own)
        addEnd(out, e);
    if (remember)
        memo_.emplace(MemoKey{id, seq, pos}, std::move(own));
}

void Matcher::matchRepeated(const Node& n, NodeId id, std::uint32_t seq, std::uint32_t pos,
                            Ends& out)
{
    // Breadth first by repetition count: frontier holds the ends reached after rep repetitions.
    const std::uint32_t size = seqs_[seq].size();
    // Beyond the minimum, a repetition that consumes nothing adds nothing new, so at most
    // one repetition per remaining value is worth trying.
    const std::uint32_t max = std::min<std::uint64_t>(n.max, std::uint64_t(n.min) + size + 1);
    if (n.min == 0)
        addEnd(out, pos);
    Ends frontier{pos}, next, once, seen;
    for (std::uint32_t rep = 1; rep <= max && !frontier.empty(); ++rep) {
        next.clear();
        for (std::uint32_t p : frontier) {
            std::uint32_t start = p;
            // Under '#', every repetition after the first must start at a comma that has a value
            // after it, and the search resumes just past that comma.
            if (rep > 1 && n.commaSeparated) {
                if (p >= size || !seqs_[seq].items[p]->isToken(TokenType::Comma) || p + 1 >= size)
                    continue;
                reached(seq, p + 1);
                start = p + 1;
            }
            once.clear();
            matchOnce(n, id, seq, start, once);
            for (std::uint32_t e : once) {
                // Within the minimum, ends are kept even without progress, so {3,3} of a nullable
                // group can still reach its count.
                if (rep > n.min && (e == start || seen.contains(e)))
                    continue; // no progress, or a place already reached by fewer repetitions
                addEnd(next, e);
            }
        }
        // Only ends reached after at least min repetitions are results; with {2,3}, ends from
        // round 1 only feed round 2.
        if (rep >= n.min)
            for (std::uint32_t e : next) {
                seen.add(e);
                addEnd(out, e);
            }
        std::swap(frontier, next);
        if (exhausted_)
            return;
    }
}

void Matcher::matchOnce(const Node& n, NodeId id, std::uint32_t seq, std::uint32_t pos, Ends& out)
{
    (void)id;
    const std::uint32_t size = seqs_[seq].size();
    const ComponentValue* v = pos < size ? seqs_[seq].items[pos] : nullptr;
    switch (n.kind) {
    case Node::Kind::Keyword:
        if (v && v->isIdent(n.text)) {
            reached(seq, pos + 1);
            addEnd(out, pos + 1);
        }
        return;
    case Node::Kind::KeywordSet:
        if (v && v->isToken(TokenType::Ident) && keywordIn(n.words, v->token.value)) {
            reached(seq, pos + 1);
            addEnd(out, pos + 1);
        }
        return;
    case Node::Kind::Literal:
        // A grammar comma consumes a comma only when it lies between two non-comma values; for [a
        // , b] at position 1 it ends at 2. It also matches nothing at either end of the values or
        // right after a comma.
        if (n.text == ",") {
            // A comma in the grammar is left out when what it separates is: at either end
            // of the list, or right after another comma.
            const auto& items = seqs_[seq].items;
            if (v && v->isToken(TokenType::Comma) && pos > 0 &&
                !items[pos - 1]->isToken(TokenType::Comma) && pos + 1 < size &&
                !items[pos + 1]->isToken(TokenType::Comma)) {
                reached(seq, pos + 1);
                addEnd(out, pos + 1);
            }
            if (pos == 0 || pos == size || items[pos - 1]->isToken(TokenType::Comma))
                addEnd(out, pos);
            return;
        }
        // A one-character literal matches a delim of that character; ':' and ';' also match colon
        // and semicolon tokens.
        if (v && n.text.size() == 1 &&
            (v->isDelim(char32_t(n.text[0])) || (n.text == ":" && v->isToken(TokenType::Colon)) ||
             (n.text == ";" && v->isToken(TokenType::Semicolon)))) {
            reached(seq, pos + 1);
            addEnd(out, pos + 1);
        }
        return;
    case Node::Kind::Type:
    case Node::Kind::Property:
        if (n.target != kNoNode) {
            matchNode(n.target, seq, pos, out);
            return;
        }
        if (n.builtinRun) {
            std::vector<std::uint32_t> ends;
            // A Property with no target is matched as an any-value run, whatever the property's
            // name.
            builtinRunEnds(n.kind == Node::Kind::Property ? std::string_view("any-value")
                                                          : std::string_view(n.text),
                           seqs_[seq].items, pos, ends);
            for (std::uint32_t e : ends) {
                reached(seq, e);
                addEnd(out, e);
            }
            return;
        }
        if (v && builtinSingle(n.text, n, *v)) {
            reached(seq, pos + 1);
            addEnd(out, pos + 1);
        }
        return;
    case Node::Kind::Function:
        // The node's name is stored lower case, and the value's name is compared ignoring ASCII
        // case.
        if (v && v->isFunction() && equalsIgnoringAsciiCase(v->token.value, n.text))
            matchInside(n, seq, pos, out);
        return;
    case Node::Kind::Block:
        if (v && v->isBlock() &&
            v->blockOpening() == (n.text == "(" ? TokenType::LeftParen : TokenType::LeftBracket))
            matchInside(n, seq, pos, out);
        return;
    case Node::Kind::Sequence: {
        Ends frontier{pos}, next;
        for (NodeId child : n.children) {
            next.clear();
            for (std::uint32_t p : frontier)
                matchNode(child, seq, p, next);
            std::swap(frontier, next);
            if (frontier.empty())
                return;
        }
        for (std::uint32_t e : frontier)
            addEnd(out, e);
        return;
    }
    case Node::Kind::OneOf:
        for (NodeId child : n.children)
            matchNode(child, seq, pos, out);
        return;
    case Node::Kind::AllOf:
    case Node::Kind::AnyOf:
        matchUnordered(n, seq, pos, out);
        return;
    }
}

// The arguments of a function or the contents of a block, matched as a whole.
void Matcher::matchInside(const Node& n, std::uint32_t seq, std::uint32_t pos, Ends& out)
{
    // Only the first child is matched, and it must consume every inner value; on success the inner
    // furthest is set to its size, so failurePoint does not descend into a function or block that
    // did match.
    const ComponentValue* v = seqs_[seq].items[pos];
    const std::uint32_t inner = seqOf(v->children(), v);
    Ends ends;
    matchNode(n.children.front(), inner, 0, ends);
    if (ends.contains(seqs_[inner].size())) {
        seqs_[inner].furthest = seqs_[inner].size();
        reached(seq, pos + 1);
        addEnd(out, pos + 1);
    }
}

// && and ||: states are (children used, position), explored breadth first.
void Matcher::matchUnordered(const Node& n, std::uint32_t seq, std::uint32_t pos, Ends& out)
{
    const std::size_t count = n.children.size();
    // More than 16 children would make the mask space too large, so the value is left unchecked
    // rather than judged.
    if (count > kMaxUnordered) {
        exhausted_ = true;
        return;
    }
    // Bit c of a mask means child c has been used; a state's key packs the mask above the 32-bit
    // position, and the first key entered for the start state is mask 0 with pos.
    const std::uint32_t full = (1u << count) - 1;
    struct State
    {
        std::uint32_t mask, pos;
    };
    std::vector<State> queue{{0, pos}};
    // States seen: a list while few, a hash set beyond.
    std::vector<std::uint64_t> seenList{pos};
    std::unordered_set<std::uint64_t> seenSet;
    const auto firstVisit = [&](std::uint64_t key) {
        if (seenSet.empty()) {
            if (std::find(seenList.begin(), seenList.end(), key) != seenList.end())
                return false;
            seenList.push_back(key);
            // Beyond 32 keys, the list is copied into the hash set, and only the set is consulted
            // from then on.
            if (seenList.size() > 32)
                seenSet.insert(seenList.begin(), seenList.end());
            return true;
        }
        return seenSet.insert(key).second;
    };
    Ends ends;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const State s = queue[i];
        // || accepts any state that used at least one child, && only a state that used all of
        // them. For a && b from position 0, the path (0,0), then (01,1), then (11,2) yields end 2.
        if (n.kind == Node::Kind::AnyOf ? s.mask != 0 : s.mask == full)
            addEnd(out, s.pos);
        for (std::size_t c = 0; c < count; ++c) {
            if (s.mask & (1u << c))
                continue;
            ends.clear();
            matchNode(n.children[c], seq, s.pos, ends);
            for (std::uint32_t e : ends) {
                const std::uint32_t mask = s.mask | (1u << c);
                if (!firstVisit((std::uint64_t(mask) << 32) | e))
                    continue;
                queue.push_back({mask, e});
            }
            if (exhausted_)
                return;
        }
    }
}

} // namespace ostinel::css::values
