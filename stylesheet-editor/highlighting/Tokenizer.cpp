#include "stylesheet-editor/highlighting/Tokenizer.h"

#include "stylesheet-editor/highlighting/NextToken.h"

#include <algorithm>

namespace ostinel::highlighting {

Tokenizer::Tokenizer(const Scheme& scheme)
    : compiled_(std::make_shared<detail::CompiledScheme>(detail::CompiledScheme::compile(scheme)))
{}
Tokenizer::~Tokenizer() = default;
Tokenizer::Tokenizer(const Tokenizer&) = default;
Tokenizer& Tokenizer::operator=(const Tokenizer&) = default;

const Tokenizer& Tokenizer::forScheme(SchemeId id)
{
    static const Tokenizer css(cssScheme());
    static const Tokenizer html(htmlScheme());
    return id == SchemeId::Html ? html : css;
}

const Scheme& Tokenizer::scheme() const
{
    return *compiled_->scheme;
}
StateSetId Tokenizer::startSet() const
{
    return compiled_->start;
}
StateSet Tokenizer::states(StateSetId id) const
{
    return id < compiled_->sets.size() ? compiled_->sets[id] : StateSet{};
}
std::size_t Tokenizer::setCount() const
{
    return compiled_->sets.size();
}
bool Tokenizer::isRestartAnchor(TokenValue value) const
{
    return compiled_->anchor[value] != 0;
}

Tokenizer::Step Tokenizer::next(std::string_view text, std::size_t pos, StateSetId active) const
{
    if (pos >= text.size()) {
        return {0, 0, active, text.size() + 1};
    }
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    return detail::nextToken(*compiled_, t, text.size(), pos, active);
}

namespace {

// The one loop under every scan. A stretch of plain bytes (spaces, line breaks: tokens of
// value 0 that change nothing and look no further than themselves, so always decided) goes
// to `out.plain(p, end, set)` at once, which returns how far it took it; any other token to
// `out.token(p, step, set)`, false when there is no room for it. A stretch is looked at no
// further than `out.plainRoom()` bytes. With `decidedOnly` the loop stops before a token
// whose decision looked at the end of the text.
template <class Out>
void scanInto(const detail::CompiledScheme& cs, std::string_view text, Tokenizer::Cursor& cursor,
              bool decidedOnly, Out& out)
{
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    while (p < n && !out.full()) {
        const detail::SetTables& tb = cs.tables[set];
        if (tb.action[t[p]] == detail::kPlain) {
            const std::size_t limit = p + std::min(n - p, out.plainRoom());
            std::size_t end = p + 1;
            while (end < limit && tb.action[t[end]] == detail::kPlain) {
                ++end;
            }
            const std::size_t to = out.plain(p, end, set);
            if (to == p) {
                break; // no room
            }
            p = to;
            continue;
        }
        const Tokenizer::Step s = detail::nextToken(cs, t, n, p, set);
        if ((decidedOnly && s.reach > n) || !out.token(p, s, set)) {
            break;
        }
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
}

// Tokens one by one.
struct TokenOut
{
    const detail::CompiledScheme& cs;
    std::span<Token> out;
    std::size_t count = 0;

    bool full() const { return count == out.size(); }
    std::size_t plainRoom() const { return out.size() - count; }
    std::size_t plain(std::size_t p, std::size_t end, StateSetId set)
    {
        const StyleNumber style = cs.styleOf[0];
        for (std::size_t q = p; q < end; ++q) {
            out[count++] = {q, 1, 0, style, set};
        }
        return end;
    }
    bool token(std::size_t p, const Tokenizer::Step& s, StateSetId set)
    {
        out[count++] = {p, s.length, s.value, cs.styleOf[s.value], set};
        return true;
    }
};

// Runs of one style, at most `cap` bytes each.
struct RunOut
{
    const detail::CompiledScheme& cs;
    std::span<Tokenizer::StyleRun> out;
    std::size_t cap;
    std::size_t count = 0;

    bool full() const { return count == out.size(); }
    std::size_t plainRoom() const { return (out.size() - count + 1) * cap; }
    std::size_t plain(std::size_t p, std::size_t end, StateSetId)
    {
        return p + put(end - p, cs.styleOf[0], true);
    }
    bool token(std::size_t, const Tokenizer::Step& s, StateSetId)
    {
        return put(s.length, cs.styleOf[s.value], false) != 0;
    }
    // Puts `length` bytes of `style` after the runs so far: into the last run while it
    // stays within the cap, else as new runs. Bytes that are each a token of their own
    // (`divisible`) may be taken in part. Returns the bytes taken: all, some or none.
    std::size_t put(std::size_t length, StyleNumber style, bool divisible)
    {
        if (count > 0 && out[count - 1].style == style && out[count - 1].length + length <= cap) {
            out[count - 1].length += static_cast<std::uint32_t>(length);
            return length;
        }
        const std::size_t slots = out.size() - count;
        std::size_t take = length;
        if ((length + cap - 1) / cap > slots) {
            if (!divisible) {
                return 0;
            }
            take = slots * cap;
        }
        for (std::size_t left = take; left > 0;) {
            const std::size_t piece = std::min(left, cap);
            out[count++] = {static_cast<std::uint32_t>(piece), style};
            left -= piece;
        }
        return take;
    }
};

// Tokens, with a stretch of plain bytes as one entry.
struct TokenRunOut
{
    const detail::CompiledScheme& cs;
    std::span<Tokenizer::TokenRun> out;
    std::size_t count = 0;

    bool full() const { return count == out.size(); }
    std::size_t plainRoom() const { return UINT32_MAX; }
    std::size_t plain(std::size_t p, std::size_t end, StateSetId)
    {
        out[count++] = {static_cast<std::uint32_t>(end - p), 0, cs.styleOf[0], true};
        return end;
    }
    bool token(std::size_t, const Tokenizer::Step& s, StateSetId)
    {
        out[count++] = {static_cast<std::uint32_t>(s.length), s.value, cs.styleOf[s.value], false};
        return true;
    }
};

} // namespace

std::size_t Tokenizer::scan(std::string_view text, Cursor& cursor, std::span<Token> out) const
{
    TokenOut to{*compiled_, out};
    scanInto(*compiled_, text, cursor, false, to);
    return to.count;
}

std::size_t Tokenizer::scanDecided(std::string_view text, Cursor& cursor,
                                   std::span<Token> out) const
{
    TokenOut to{*compiled_, out};
    scanInto(*compiled_, text, cursor, true, to);
    return to.count;
}

std::size_t Tokenizer::scanRuns(std::string_view text, Cursor& cursor, std::span<StyleRun> out,
                                bool decidedOnly, std::uint32_t maxRun) const
{
    RunOut to{*compiled_, out, std::max<std::size_t>(maxRun, 1)};
    scanInto(*compiled_, text, cursor, decidedOnly, to);
    return to.count;
}

std::size_t Tokenizer::scanTokenRuns(std::string_view text, Cursor& cursor, std::span<TokenRun> out,
                                     bool decidedOnly) const
{
    TokenRunOut to{*compiled_, out};
    scanInto(*compiled_, text, cursor, decidedOnly, to);
    return to.count;
}

} // namespace ostinel::highlighting
