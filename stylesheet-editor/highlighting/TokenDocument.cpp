#include "highlighting/TokenDocument.h"

namespace ostinel::highlighting {

TokenDocument::TokenDocument(const Tokenizer& tokenizer)
    : tokenizer_(&tokenizer)
{}

void TokenDocument::setText(std::string_view text)
{
    textLength_ = text.size();
}

TokenDocument::Range TokenDocument::update(std::string_view newText, std::size_t, std::size_t,
                                           std::size_t)
{
    setText(newText);
    return {0, newText.size()};
}

Token TokenDocument::token(std::size_t) const
{
    return {};
}
std::size_t TokenDocument::tokenIndexAt(std::size_t) const
{
    return tokenCount();
}
StyleNumber TokenDocument::styleAt(std::size_t) const
{
    return 0;
}
TokenValue TokenDocument::valueAt(std::size_t) const
{
    return 0;
}
std::size_t TokenDocument::restartPoint(std::size_t) const
{
    return 0;
}
std::vector<Token> TokenDocument::tokens() const
{
    return {};
}
void TokenDocument::moveGapTo(std::size_t) {}
void TokenDocument::reserveGap(std::size_t) {}
std::size_t TokenDocument::nearestAnchorBefore(std::size_t, std::size_t*) const
{
    return 0;
}

} // namespace ostinel::highlighting
