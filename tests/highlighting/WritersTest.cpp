// The HTML and RTF writers: what they make of styles, special characters and line breaks.

#include "stylesheet-editor/highlighting/HtmlWriter.h"
#include "stylesheet-editor/highlighting/RtfWriter.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"

#include <gtest/gtest.h>

namespace ostinel::highlighting {
namespace {

// Returns the bytes between the first "<pre>" and the last "</pre>"; adding 5 skips the five
// characters of "<pre>" itself. The result is empty when either tag is missing.
std::string bodyOf(const std::string& page)
{
    const std::size_t a = page.find("<pre>");
    const std::size_t b = page.rfind("</pre>");
    return a == std::string::npos || b == std::string::npos ? std::string()
                                                            : page.substr(a + 5, b - a - 5);
}

TEST(HtmlWriter, ColoursTokensByStyleAndEscapesText)
{
    // The text puts '>' between two selector tokens, where it stays outside any span, and quotes
    // "<&>" inside a string token, so escaping is checked both within a styled span and in plain
    // text. The title is escaped too.
    const std::string page = highlightToHtml(cssScheme(), "a>b{c:\"<&>\"}\r\n", "x & y");
    // rfind with position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<title>x &amp; y</title>"), std::string::npos);
    EXPECT_NE(page.find(".s4 { color: #000080; background: #FFFFFF; font-weight: bold }"),
              std::string::npos);
    EXPECT_NE(page.find(".s1 { color: #000000; background: #FFFFFF; font-style: italic }"),
              std::string::npos);
    EXPECT_NE(page.find("font-family: \"Courier New\", monospace; font-size: 10pt"),
              std::string::npos);
    // Plain text goes without a span; CR LF becomes one line break.
    EXPECT_EQ(bodyOf(page), "<span class=\"s11\">a</span>&gt;<span class=\"s11\">b</span>"
                            "<span class=\"s4\">{</span><span class=\"s13\">c</span>"
                            "<span class=\"s4\">:</span><span class=\"s1\">&quot;&lt;&amp;&gt;"
                            "&quot;</span><span class=\"s4\">}</span>\n");
}

// Three writes of style 4 share one span. The CR that ends the second write and the LF that opens
// the third still make a single "\n". The NUL byte of style 0 becomes U+FFFD outside any span, and
// the lone CR written last is still a line break before end() adds the closing tags.
TEST(HtmlWriter, MergesRunsOfOneStyleAndHandlesSplitLineBreaks)
{
    std::string out;
    HtmlWriter w(cssScheme(), out);
    w.write("ab", 4);
    w.write("cd\r", 4);
    w.write("\nx", 4);
    w.write(std::string_view("\0", 1), 0);
    w.write("\r", 0);
    w.end();
    EXPECT_EQ(out, "<span class=\"s4\">abcd\nx</span>&#xFFFD;\n</pre>\n</body>\n</html>\n");
}

TEST(RtfWriter, HasTheColourTableAndStyleCodes)
{
    const std::string rtf = highlightToRtf(cssScheme(), "a{b:1}");
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("{\\f0\\fmodern\\fcharset204 Courier New;}"), std::string::npos);
    // Style order: Comments gray, white; Selectors purple; ...
    EXPECT_NE(rtf.find("{\\colortbl;\\red128\\green128\\blue128;\\red255\\green255\\blue255;"
                       "\\red128\\green0\\blue128;"),
              std::string::npos);
    // The colour table's first entry is empty, before the first ';', so gray is 1, white is 2 and
    // purple is 3.
    EXPECT_NE(rtf.find("\\cf3 a"), std::string::npos); // selector purple
    // A brace is RTF syntax, so it is written with a backslash.
    EXPECT_NE(rtf.find("\\b \\{"), std::string::npos); // punctuation bold
    EXPECT_EQ(rtf.back(), '}');
}

TEST(RtfWriter, EscapesSyntaxLineBreaksAndNonAscii)
{
    std::string out;
    RtfWriter w(cssScheme(), out);
    w.write("{\\}\t\r\n\xD0\x96\xF0\x9F\x98\x80\xFF", 0);
    EXPECT_EQ(out, "\\plain\\f0\\fs20\\cf8 \\{\\\\\\}\\tab \\par\r\n\\u1046?\\u-10179?\\u-8704?"
                   "\\u-3?");
}

TEST(RtfWriter, ACharacterCutBetweenRunsIsWrittenWhole)
{
    // Outside strings and comments each byte of a Cyrillic letter is a token of its own.
    EXPECT_NE(highlightToRtf(cssScheme(), "\xD0\x96 \xF0\x9F\x98\x80")
                  .find("\\u1046? \\u-10179?\\u-8704?"),
              std::string::npos);
    std::string out;
    RtfWriter w(cssScheme(), out);
    // The writes split D0 | 96 E2 82 | AC D0, so U+0416 and U+20AC (8364) each cross a call
    // boundary. The final D0 has no continuation byte, so end() writes it as U+FFFD (-3) before
    // the closing brace.
    w.write("\xD0", 0);
    w.write("\x96\xE2\x82", 0);
    w.write("\xAC\xD0", 0); // U+20AC, then a letter the end of the text cuts
    w.end();
    EXPECT_EQ(out, "\\plain\\f0\\fs20\\cf8 \\u1046?\\u8364?\\u-3?}");
}

TEST(RtfWriter, BackgroundOnlyForStylesThatHaveTheirOwn)
{
    // The ASP style's yellow background is written; a tag's deferred background is not.
    EXPECT_NE(highlightToRtf(htmlScheme(), "<% x %>").find("\\cb"), std::string::npos);
    EXPECT_NE(highlightToRtf(htmlScheme(), "<% x %>").find("\\highlight"), std::string::npos);
    // A plain tag in the HTML scheme gets no colour-background code at all.
    EXPECT_EQ(highlightToRtf(htmlScheme(), "<p>").find("\\cb"), std::string::npos);
}

TEST(RtfWriter, DocumentRangeCutsTokensAtItsEdges)
{
    TokenDocument doc(SchemeId::Css);
    const std::string text = "selector{color:red}";
    doc.setText(text);
    // The range is bytes 3 to 12, end excluded: "ector{col". So "selector" is cut to "ector" and
    // "color" to "col", with nothing of "sel" written.
    const std::string rtf = documentRangeToRtf(doc, text, 3, 12);
    EXPECT_NE(rtf.find(" ector\\plain"), std::string::npos);
    EXPECT_NE(rtf.find(" col}"), std::string::npos);
    EXPECT_EQ(rtf.find("sel"), std::string::npos);
}

} // namespace
} // namespace ostinel::highlighting
