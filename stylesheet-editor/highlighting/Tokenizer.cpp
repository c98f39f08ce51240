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

std::size_t Tokenizer::scan(std::string_view text, Cursor& cursor, std::span<Token> out) const
{
    const detail::CompiledScheme& cs = *compiled_;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    std::size_t count = 0;
    while (count < out.size() && p < n) {
        const Step s = detail::nextToken(cs, t, n, p, set);
        out[count++] = {p, s.length, s.value, cs.styleOf[s.value], set};
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
    return count;
}

std::size_t Tokenizer::scanDecided(std::string_view text, Cursor& cursor,
                                   std::span<Token> out) const
{
    const detail::CompiledScheme& cs = *compiled_;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    std::size_t count = 0;
    while (count < out.size() && p < n) {
        const Step s = detail::nextToken(cs, t, n, p, set);
        if (s.reach > n) {
            break;
        }
        out[count++] = {p, s.length, s.value, cs.styleOf[s.value], set};
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
    return count;
}

std::size_t Tokenizer::scanRuns(std::string_view text, Cursor& cursor, std::span<StyleRun> out,
                                bool decidedOnly, std::uint32_t maxRun) const
{
    const detail::CompiledScheme& cs = *compiled_;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t p = cursor.pos;
    StateSetId set = cursor.set;
    std::size_t count = 0;
    maxRun = std::max<std::uint32_t>(maxRun, 1);
    while (p < n) {
        const Step s = detail::nextToken(cs, t, n, p, set);
        if (decidedOnly && s.reach > n) {
            break;
        }
        const StyleNumber style = cs.styleOf[s.value];
        std::size_t left = s.length;
        if (count > 0 && out[count - 1].style == style && out[count - 1].length + left <= maxRun) {
            out[count - 1].length += static_cast<std::uint32_t>(left);
        } else if (count + (left + maxRun - 1) / maxRun <= out.size()) {
            while (left > 0) {
                const std::uint32_t piece =
                    static_cast<std::uint32_t>(std::min<std::size_t>(left, maxRun));
                out[count++] = {piece, style};
                left -= piece;
            }
        } else {
            break;
        }
        p += s.length;
        set = s.after;
    }
    cursor = {p, set};
    return count;
}

} // namespace ostinel::highlighting
