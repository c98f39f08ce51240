#include "highlighting/Tokenizer.h"

#include "highlighting/CompiledScheme.h"

namespace ostinel::highlighting {

Tokenizer::Tokenizer(const Scheme& scheme)
    : compiled_(std::make_shared<detail::CompiledScheme>(detail::CompiledScheme{&scheme}))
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
    return 0;
}
StateSet Tokenizer::states(StateSetId) const
{
    return scheme().rules.startSet;
}
std::size_t Tokenizer::setCount() const
{
    return 1;
}
bool Tokenizer::isRestartAnchor(TokenValue value) const
{
    return scheme().rules.restartAnchors.test(value);
}

Tokenizer::Step Tokenizer::next(std::string_view, std::size_t pos, StateSetId active) const
{
    return {1, 0, active, pos + 1};
}

std::size_t Tokenizer::scan(std::string_view text, Cursor& cursor, std::span<Token> out) const
{
    std::size_t n = 0;
    while (n < out.size() && cursor.pos < text.size()) {
        out[n++] = {cursor.pos, 1, 0, 0, cursor.set};
        ++cursor.pos;
    }
    return n;
}

} // namespace ostinel::highlighting
