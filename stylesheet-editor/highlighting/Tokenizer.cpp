#include "stylesheet-editor/highlighting/Tokenizer.h"

#include "stylesheet-editor/highlighting/CompiledScheme.h"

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

// The loop of scan() and scanDecided(); with `decidedOnly` it stops before a token whose
// decision looked at the end of the text.
template <bool decidedOnly>
std::size_t scanTokens(const detail::CompiledScheme& cs, std::string_view text,
                       Tokenizer::Cursor& cursor, std::span<Token> out)
{
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    std::size_t count = 0;
    while (count < out.size() && p < n) {
        if (const auto& tb = cs.tables[set]; tb.action[t[p]] == detail::kPlain) {
            // Plain bytes look no further than themselves and change nothing (decided).
            do {
                out[count++] = {p, 1, 0, cs.styleOf[0], set};
                ++p;
            } while (count < out.size() && p < n && tb.action[t[p]] == detail::kPlain);
            continue;
        }
        const Tokenizer::Step s = detail::nextToken(cs, t, n, p, set);
        if (decidedOnly && s.reach > n) {
            break;
        }
        out[count++] = {p, s.length, s.value, cs.styleOf[s.value], set};
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
    return count;
}

} // namespace

std::size_t Tokenizer::scan(std::string_view text, Cursor& cursor, std::span<Token> out) const
{
    return scanTokens<false>(*compiled_, text, cursor, out);
}

std::size_t Tokenizer::scanDecided(std::string_view text, Cursor& cursor,
                                   std::span<Token> out) const
{
    return scanTokens<true>(*compiled_, text, cursor, out);
}

std::size_t Tokenizer::scanRuns(std::string_view text, Cursor& cursor, std::span<StyleRun> out,
                                bool decidedOnly, std::uint32_t maxRun) const
{
    const detail::CompiledScheme& cs = *compiled_;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    const std::size_t cap = std::max<std::uint32_t>(maxRun, 1);
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    std::size_t count = 0;
    // Puts `length` bytes of `style` after the runs so far: into the last run while it
    // stays within the cap, else as new runs. Bytes that are each a token of their own
    // (`divisible`) may be taken in part. Returns the bytes taken: all, some or none.
    auto put = [&](std::size_t length, StyleNumber style, bool divisible) -> std::size_t {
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
    };
    while (p < n) {
        const detail::SetTables& tb = cs.tables[set];
        if (tb.action[t[p]] == detail::kPlain) {
            // Plain bytes (spaces, line breaks) are tokens of value 0 that change nothing and
            // look no further than themselves: a stretch of them is taken at once.
            std::size_t end = p + 1;
            while (end < n && tb.action[t[end]] == detail::kPlain) {
                ++end;
            }
            const std::size_t taken = put(end - p, cs.styleOf[0], true);
            p += taken;
            if (p < end || taken == 0) {
                break; // no more room
            }
            continue;
        }
        const Step s = detail::nextToken(cs, t, n, p, set);
        if (decidedOnly && s.reach > n) {
            break;
        }
        if (put(s.length, cs.styleOf[s.value], false) == 0) {
            break;
        }
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
    return count;
}

} // namespace ostinel::highlighting
