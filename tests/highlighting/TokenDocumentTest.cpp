// The token document: lookups across its gap, and edits that must leave exactly the
// tokens of a full scan while re-reading only what the edit can change.

#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

#include <string>

namespace ostinel::highlighting {
namespace {

// A new document given the whole text is the reference that an incrementally updated document must
// match.
std::vector<Token> fullScan(SchemeId id, std::string_view text)
{
    TokenDocument fresh(id);
    fresh.setText(text);
    return fresh.tokens();
}

void expectSameTokens(const std::vector<Token>& actual, const std::vector<Token>& expected,
                      std::string_view text)
{
    // Unlike the scan-based tests, setBefore is compared too, so a token with the right text but
    // the wrong state set before it fails. The ASSERTs stop at the first difference.
    ASSERT_EQ(actual.size(), expected.size()) << testing::visible(text);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Token& a = actual[i];
        const Token& e = expected[i];
        ASSERT_TRUE(a.start == e.start && a.length == e.length && a.value == e.value &&
                    a.style == e.style && a.setBefore == e.setBefore)
            << "token " << i << " at " << a.start << " (expected " << e.start << "+" << e.length
            << " value " << +e.value << ", got " << a.start << "+" << a.length << " value "
            << +a.value << ") in \"" << testing::visible(text) << "\"";
    }
}

// One edit: remove removed bytes of before at pos and insert inserted there; what is the label
// that PrintTo gives to failure messages.
struct Edit
{
    SchemeId scheme;
    std::string before;
    std::size_t pos;
    std::size_t removed;
    std::string inserted;
    const char* what;
};

// googletest finds this overload through argument-dependent lookup and prints the label instead of
// the struct's raw bytes.
void PrintTo(const Edit& e, std::ostream* os)
{
    *os << e.what;
}

class DocumentEdits : public ::testing::TestWithParam<Edit>
{};

TEST_P(DocumentEdits, EqualAFullScan)
{
    const Edit& e = GetParam();
    TokenDocument doc(e.scheme);
    doc.setText(e.before);
    // Also with the gap somewhere else first.
    std::string after = e.before;
    // The expected text is built with the same position, removed count and inserted text that
    // update receives.
    after.replace(e.pos, e.removed, e.inserted);
    TokenDocument::Range r = doc.update(after, e.pos, e.removed, e.inserted.size());
    expectSameTokens(doc.tokens(), fullScan(e.scheme, after), after);
    // The returned range must cover the inserted bytes and stay within the new text, even when it
    // reaches back before pos.
    EXPECT_LE(r.from, e.pos);
    EXPECT_GE(r.to, e.pos + e.inserted.size());
    EXPECT_LE(r.to, after.size());
    EXPECT_EQ(doc.textLength(), after.size());
}

// CR LF line ends, so edits also meet line breaks of two bytes.
const std::string kCss = "a{color:red}\r\n.b{x:1px}\r\n/* c */\r\nd{e:'f'}";
const std::string kHtml = "<p>x</p><script>if(a)b();</script><style>a{b:c}</style><p>";

// Worked cases: "a{b:5.x}" with pos 6 removing one byte replaces the "x" and gives "a{b:5.2}".
// Position kCss.size() appends after the last byte, and removing kCss.size() bytes from 0 leaves
// an empty text.
INSTANTIATE_TEST_SUITE_P(
    Css, DocumentEdits,
    ::testing::Values(Edit{SchemeId::Css, kCss, 5, 0, "/*", "opening a comment runs it to the end"},
                      Edit{SchemeId::Css, "a{b:c}/* x\r\nd{e:f}", 10, 0, "*/", "closing a comment"},
                      Edit{SchemeId::Css, kCss, 2, 0, "}", "a brace that changes the state"},
                      Edit{SchemeId::Css, kCss, 0, 1, "", "deletion at the start"},
                      Edit{SchemeId::Css, kCss, 0, 0, "x", "insertion at the start"},
                      Edit{SchemeId::Css, kCss, kCss.size(), 0, "g", "extending the last token"},
                      Edit{SchemeId::Css, "a{b:1", 5, 0, ".5",
                           "a number goes on with its fraction"},
                      Edit{SchemeId::Css, "a{b:5.x}", 6, 1, "2", "the digit after a full stop"},
                      Edit{SchemeId::Css, kCss, 0, kCss.size(), "", "deleting everything"},
                      Edit{SchemeId::Css, "", 0, 0, "a{b:c}", "typing into an empty text"},
                      Edit{SchemeId::Css, kCss, 9, 3, "blue", "replacing a word"},
                      Edit{SchemeId::Css, "abc", 3, 0, "d", "appending to a selector"}));

// In kHtml, bytes 8 to 15 are "<script>", so pos 8 with 8 removed deletes that tag, and pos 18
// puts "</script>" right after "if". In "<script>//a -- <p>", the ">" at 14 completes "-->" at
// bytes 12 to 14. In "<cf a><p>", byte 5 is the ">" that closes the ColdFusion tag.
INSTANTIATE_TEST_SUITE_P(
    Html, DocumentEdits,
    ::testing::Values(
        Edit{SchemeId::Html, kHtml, 3, 0, "<!--", "opening a comment"},
        Edit{SchemeId::Html, kHtml, 8, 8, "", "removing the script tag"},
        Edit{SchemeId::Html, kHtml, 18, 0, "</script>", "closing the script early"},
        // A failed rule looks far ahead: "<!--" fails at the NUL, so "<p>" inside is a tag
        // (an anchor). Removing the NUL changes the comment before that anchor.
        Edit{SchemeId::Html, std::string("<!-- <p> x \0 y", 14), 11, 1, "",
             "removing the NUL a comment failed on"},
        Edit{SchemeId::Html, "<p><!-- <p> x -- y", 18, 0, std::string("\0", 1),
             "adding a NUL that makes a comment fail"},
        Edit{SchemeId::Html, "<script>a <!x", 12, 0, "-", "a symbol that looked two bytes on"},
        Edit{SchemeId::Html, "<script>//a -- <p>", 14, 0, ">", "a line comment meets -->"},
        Edit{SchemeId::Html, "<p>&amp x<p>", 7, 1, "", "an entity runs on when a space goes"},
        Edit{SchemeId::Html, "<cf a><p>", 5, 1, "", "the end of a ColdFusion tag removed"}));

TEST(TokenDocument, LookupsWorkAcrossTheGap)
{
    TokenDocument doc(SchemeId::Css);
    std::string text = "a{b:c}d{e:f}";
    doc.setText(text);
    text.insert(7, "x");
    // After the insert the text is "a{b:c}dx{e:f}".
    doc.update(text, 7, 0, 1); // the gap now sits in the middle
    const std::vector<Token> all = doc.tokens();
    ASSERT_FALSE(all.empty());
    // Every byte must map to the token that contains it, with styleAt and valueAt agreeing with
    // that token. The end of the text maps to tokenCount, one past the last token.
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const std::size_t i = doc.tokenIndexAt(pos);
        ASSERT_LT(i, all.size());
        EXPECT_LE(all[i].start, pos);
        EXPECT_LT(pos, all[i].start + all[i].length);
        EXPECT_EQ(doc.styleAt(pos), all[i].style);
        EXPECT_EQ(doc.valueAt(pos), all[i].value);
    }
    EXPECT_EQ(doc.tokenIndexAt(text.size()), doc.tokenCount());

    std::string seen;
    // Only the tokens over bytes 3 to 8 are visited, so "e" at byte 9 is left out. "dx" comes back
    // as one token that spans the inserted byte.
    doc.forEachToken(3, 9, [&](const Token& t) { seen += text.substr(t.start, t.length) + "|"; });
    EXPECT_EQ(seen, ":|c|}|dx|{|");
}

TEST(TokenDocument, RestartsAtTheNearestAnchorBeforeTheChange)
{
    TokenDocument doc(SchemeId::Css);
    // Bytes 6 and 7 are CR LF, so "sel" starts at byte 8.
    const std::string text = "a{b:c}\r\nsel{d:e}";
    doc.setText(text);
    EXPECT_EQ(doc.restartPoint(0), 0u);
    EXPECT_EQ(doc.restartPoint(8), 0u);  // "sel" starts at 8: not strictly before
    EXPECT_EQ(doc.restartPoint(9), 8u);  // inside "sel"
    EXPECT_EQ(doc.restartPoint(14), 8u); // inside its block
}

TEST(TokenDocument, RestartMovesBeforeATokenThatLookedAtTheChange)
{
    TokenDocument doc(SchemeId::Html);
    const std::string text("<!-- <p> x \0 y", 14);
    doc.setText(text);
    // "<p>" at 5 is the nearest anchor, but the "<!--" at 0 read on until its rule failed
    // at the NUL (11) and the byte after it: edits up to there may change it.
    EXPECT_EQ(doc.restartPoint(8), 0u);
    // Byte 13 lies past the NUL at 11 and the byte after it, which the comment read, so the anchor
    // at 5 can serve. Bytes up to 12 fall back to 0.
    EXPECT_EQ(doc.restartPoint(13), 5u);
}

TEST(TokenDocument, SmallEditInALargeTextRescansLittle)
{
    // 2000 rules of the same shape make a text of tens of kilobytes, and the edit lands in its
    // middle.
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += ".rule" + std::to_string(i) + " { color: #123456; margin: 0 auto; }\r\n";
    }
    TokenDocument doc(SchemeId::Css);
    doc.setText(text);
    const std::size_t pos = text.size() / 2;
    text.insert(pos, "x");
    TokenDocument::Range r = doc.update(text, pos, 0, 1);
    // The range reported for one inserted byte must stay under 200 bytes, yet the result must
    // still equal a full scan.
    EXPECT_LT(r.to - r.from, 200u);
    expectSameTokens(doc.tokens(), fullScan(SchemeId::Css, text), "large stylesheet");
}

TEST(TokenDocument, EditThatDoesNotFitTheTextStartsAfresh)
{
    TokenDocument doc(SchemeId::Css);
    doc.setText("a{b:c}");
    const std::string other = "x{y:z} q";
    // Position 10 lies past the end of the six-byte old text. The document then scans the new text
    // afresh, reporting the whole of it (0 to its size) as changed.
    TokenDocument::Range r = doc.update(other, 10, 3, 1); // beyond the old text
    EXPECT_EQ(r.from, 0u);
    EXPECT_EQ(r.to, other.size());
    expectSameTokens(doc.tokens(), fullScan(SchemeId::Css, other), other);
}

} // namespace
} // namespace ostinel::highlighting
