#include "highlighting/Writers.h"

#include "highlighting/TokenDocument.h"

namespace ostinel::highlighting {

HtmlWriter::HtmlWriter(const Scheme& scheme, std::string& out)
    : scheme_(scheme)
    , out_(out)
{}
void HtmlWriter::begin(std::string_view) {}
void HtmlWriter::write(std::string_view text, StyleNumber)
{
    out_ += text;
}
void HtmlWriter::end() {}
void HtmlWriter::closeSpan() {}

RtfWriter::RtfWriter(const Scheme& scheme, std::string& out)
    : scheme_(scheme)
    , out_(out)
{}
void RtfWriter::begin() {}
void RtfWriter::write(std::string_view text, StyleNumber)
{
    out_ += text;
}
void RtfWriter::end() {}

std::string highlightToHtml(const Scheme&, std::string_view text, std::string_view)
{
    return std::string(text);
}
std::string highlightToRtf(const Scheme&, std::string_view text)
{
    return std::string(text);
}
std::string documentRangeToRtf(const TokenDocument&, std::string_view text, std::size_t from,
                               std::size_t to)
{
    return std::string(text.substr(from, to - from));
}

} // namespace ostinel::highlighting
