/*
 * Finds CSS in HTML bytes without building a tree. It walks from each '<', skips comments, and
 * reads each tag's name and attributes. It records every non-empty style attribute value, and
 * after a style start tag it records the text up to the next "</style" in any case. Ranges come
 * out in order of offset because the scan only moves forward.
 */
#include "stylesheet-editor/assist/HtmlCssRanges.h"

#include <algorithm>
#include <cctype>

namespace ostinel::assist {

namespace {

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::size_t findNoCase(std::string_view text, std::string_view what, std::size_t from)
{
    // A plain byte-by-byte search; it returns npos when `what` does not fit or is not found.
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        if (equalNoCase(text.substr(i, what.size()), what)) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isNameByte(char c)
{
    return !isSpace(c) && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'';
}

} // namespace

std::vector<ByteRange> cssRangesInHtml(std::string_view html)
{
    std::vector<ByteRange> ranges;
    std::size_t i = 0;
    while ((i = html.find('<', i)) != std::string_view::npos) {
        // An unclosed comment ends the scan.
        if (html.substr(i, 4) == "<!--") {
            const std::size_t end = html.find("-->", i + 4);
            if (end == std::string_view::npos) {
                break;
            }
            i = end + 3;
            continue;
        }
        // The tag's name, then its attributes up to '>'.
        std::size_t p = i + 1;
        const std::size_t nameStart = p;
        // For an end tag the '/' is not a name byte, so tagName is empty and "</style>" never
        // starts a range.
        while (p < html.size() && isNameByte(html[p])) {
            ++p;
        }
        const std::string_view tagName = html.substr(nameStart, p - nameStart);
        while (p < html.size() && html[p] != '>') {
            // Skips bytes between attributes, such as the '/' in "<br/>".
            if (!isNameByte(html[p])) {
                ++p;
                continue;
            }
            const std::size_t attrStart = p;
            while (p < html.size() && isNameByte(html[p])) {
                ++p;
            }
            const std::string_view attribute = html.substr(attrStart, p - attrStart);
            std::size_t q = p;
            while (q < html.size() && isSpace(html[q])) {
                ++q;
            }
            // An attribute with no '=' has no value and is passed over.
            if (q >= html.size() || html[q] != '=') {
                continue;
            }
            ++q;
            while (q < html.size() && isSpace(html[q])) {
                ++q;
            }
            std::size_t valueStart = q;
            std::size_t valueEnd = q;
            // The range excludes the quotes, and an unclosed quote runs to the end. For
            // style="color:red" the range starts after the opening quote and has length 9.
            if (q < html.size() && (html[q] == '"' || html[q] == '\'')) {
                valueStart = q + 1;
                valueEnd = html.find(html[q], valueStart);
                if (valueEnd == std::string_view::npos) {
                    valueEnd = html.size();
                }
                p = std::min(valueEnd + 1, html.size());
            } else {
                while (valueEnd < html.size() && !isSpace(html[valueEnd]) &&
                       html[valueEnd] != '>') {
                    ++valueEnd;
                }
                p = valueEnd;
            }
            // The attribute name is matched in any case; empty values add no range.
            if (equalNoCase(attribute, "style") && valueEnd > valueStart) {
                ranges.push_back({valueStart, valueEnd - valueStart});
            }
        }
        // A tag with no closing '>' ends the scan.
        if (p >= html.size()) {
            break;
        }
        i = p + 1;
        // For "<style>a{}</style>" at offset 0, i is 7 and close is 10, which gives the range {7,
        // 3}.
        if (equalNoCase(tagName, "style")) {
            const std::size_t close = findNoCase(html, "</style", i);
            const std::size_t end = close == std::string_view::npos ? html.size() : close;
            if (end > i) {
                ranges.push_back({i, end - i});
            }
            // The next search resumes at "</style", so the end tag is then read as an ordinary
            // tag.
            i = end;
        }
    }
    return ranges;
}

} // namespace ostinel::assist
