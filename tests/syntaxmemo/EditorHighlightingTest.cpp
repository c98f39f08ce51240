// Highlighting through the engine: what is visible is styled from the tokens, edits restyle
// what they changed, and the option switches it off and on.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace ostinel;
using memotest::CssMemo;
using memotest::typeText;

namespace {

using Sci = QsciScintillaBase;
namespace hl = highlighting;

// Styles everything up to the end, as painting would for what is shown.
void styleAll(TSyntaxMemo& m)
{
    m.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
}

// The scheme style shown at an editor position.
int schemeStyleAt(TSyntaxMemo& m, const SchemeLexer& lexer, int position)
{
    const int slot = int(
        m.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(m.bytePosition(position))));
    return lexer.styleOfSlot(slot);
}

constexpr int kComments = 10;
constexpr int kSelectors = 11;
constexpr int kProperties = 13;
constexpr int kValues = 14;
constexpr int kPunctuation = 4;
constexpr int kNumbers = 3;
constexpr int kPlain = 0;

} // namespace

TEST(EditorHighlighting, StylesComeFromTheTokensOfTheCssScheme)
{
    CssMemo m;
    // Positions:      0123456789012345678901234567
    m->setText(QStringLiteral("a.b { цвет: 12px #339999 }"));
    styleAll(*m.get());
    struct Case
    {
        int position;
        int style;
    };
    for (const Case c :
         {Case{0, kSelectors}, Case{1, kPunctuation}, Case{2, kSelectors}, Case{3, kPlain},
          Case{4, kPunctuation}, Case{6, kPlain}, Case{10, kPunctuation}, Case{12, kNumbers},
          Case{14, kValues}, Case{17, kNumbers}, Case{23, kNumbers}, Case{25, kPunctuation}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, c.position), c.style);
    }
}

TEST(EditorHighlighting, StyleColoursAndFontsFollowTheScheme)
{
    CssMemo m;
    const SchemeLexer& lexer = *m.lexer;
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(kSelectors)), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(kProperties)), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(kComments)), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(lexer.font(lexer.slotOfStyle(kPunctuation)).bold());
    EXPECT_TRUE(lexer.font(lexer.slotOfStyle(1)).italic()); // "Strings"
    // Use-default colours take those of the plain-text style: black on white.
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(1)), QColor(Qt::black));
    EXPECT_EQ(lexer.paper(lexer.slotOfStyle(kSelectors)), QColor(Qt::white));
    // Scintilla's own style numbers are never used for the scheme's styles.
    for (const hl::Style& s : lexer.scheme().styles) {
        const int slot = lexer.slotOfStyle(s.number);
        EXPECT_FALSE(slot >= 32 && slot < 40) << s.name;
        EXPECT_EQ(lexer.styleOfSlot(slot), s.number);
    }
}

TEST(EditorHighlighting, EditsRestyleWhatTheyChangeBeforeAndAfterThemselves)
{
    CssMemo m;
    m->setText(QStringLiteral("a { color: red }\r\nb { margin: 0 }"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 17), kSelectors); // "b"

    // Opening a comment turns the rest of the text into comment, past the edited line.
    m->setCaretPosition(0);
    typeText(m.get(), QStringLiteral("/*"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 20), kComments);
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 33), kComments);
    m->undo();
    m->undo();
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 17), kSelectors);

    // A change in the middle of a word restyles the word from its start.
    m->setCaretPosition(6); // "co|lor"
    typeText(m.get(), QStringLiteral(":"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 4), kProperties);  // "co"
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 6), kPunctuation); // ":"
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 7), kValues);      // "lor"

    // The tokens always equal those of a full scan of the current text.
    hl::TokenDocument fresh(hl::SchemeId::Css);
    const std::string text = m->text().toStdString();
    fresh.setText(text);
    const auto mine = m.lexer->tokens().tokens();
    const auto full = fresh.tokens();
    ASSERT_EQ(mine.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(mine[i].start, full[i].start);
        EXPECT_EQ(mine[i].value, full[i].value);
    }
}

TEST(EditorHighlighting, TheOptionSwitchesHighlightingOffAndOn)
{
    CssMemo m;
    m->setText(QStringLiteral("a { color: red }"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), kSelectors);

    m->setOptions(m->options() & ~smoSyntaxHighlight);
    styleAll(*m.get());
    for (int p = 0; p < 16; ++p) {
        EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, p), kPlain) << p;
    }
    typeText(m.get(), QStringLiteral("x")); // tokens are kept up to date meanwhile
    m->setOptions(m->options() | smoSyntaxHighlight);
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), kSelectors);
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 1), kSelectors); // "xa"
}

TEST(EditorHighlighting, ALargeDocumentShowsItsFirstScreenBeforeItIsWhollyTokenized)
{
    QString big;
    while (big.size() < 400 * 1024) {
        big += QStringLiteral("p.note { margin: 0 auto; color: #339999 }\r\n");
    }
    CssMemo m;
    m->setText(big + QStringLiteral("/* open"));
    EXPECT_FALSE(m.lexer->tokensComplete());
    m->SendScintilla(Sci::SCI_COLOURISE, 0UL, 2000L); // the first screen
    EXPECT_FALSE(m.lexer->tokensComplete());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), kSelectors);

    // Styling further, an edit, or the idle moment completes the tokens.
    m->setCaretPosition(0);
    typeText(m.get(), QStringLiteral("a"));
    EXPECT_TRUE(m.lexer->tokensComplete());
    styleAll(*m.get());
    const int end = m->editorPosition(m->SendScintilla(Sci::SCI_GETLENGTH));
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, end - 2), kComments);

    m->setText(big);
    QTest::qWait(1);
    EXPECT_TRUE(m.lexer->tokensComplete());
    hl::TokenDocument fresh(hl::SchemeId::Css);
    fresh.setText(m->text().toStdString());
    EXPECT_EQ(m.lexer->tokens().tokenCount(), fresh.tokenCount());
}

TEST(EditorHighlighting, ASecondSchemeReplacesTheLexerTheEditorMade)
{
    CssMemo m;
    QPointer<SchemeLexer> css = m.lexer;
    m->setText(QStringLiteral("<b>x</b>"));
    SchemeLexer* html = m->setScheme(hl::SchemeId::Html);
    EXPECT_TRUE(css.isNull());
    EXPECT_EQ(m->schemeLexer(), html);
    EXPECT_EQ(m->lexer(), html);
    EXPECT_EQ(html->scheme().id, hl::SchemeId::Html);
    styleAll(*m.get());
    EXPECT_NE(schemeStyleAt(*m.get(), *html, 1), kPlain); // the tag name
    // The key table and settings came with it.
    QTest::keyClick(m.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m->caretPosition(), 8);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    EXPECT_EQ(m->options(), hl::standardEditorSettings().options);
}
