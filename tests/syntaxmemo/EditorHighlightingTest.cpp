// Highlighting through the engine: what is visible is styled from the tokens, edits restyle
// what they changed, and the option switches it off and on.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include "stylesheet-editor/highlighting/SchemeNames.h"

#include <QPointer>

#include <functional>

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

namespace cssStyle = hl::css::style;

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
    for (const Case c : {Case{0, cssStyle::Selectors}, Case{1, cssStyle::Punctuation},
                         Case{2, cssStyle::Selectors}, Case{3, cssStyle::DefaultText},
                         Case{4, cssStyle::Punctuation}, Case{6, cssStyle::DefaultText},
                         Case{10, cssStyle::Punctuation}, Case{12, cssStyle::Numbers},
                         Case{14, cssStyle::Values}, Case{17, cssStyle::Numbers},
                         Case{23, cssStyle::Numbers}, Case{25, cssStyle::Punctuation}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, c.position), c.style);
    }
}

TEST(EditorHighlighting, StyleColoursAndFontsFollowTheScheme)
{
    CssMemo m;
    const SchemeLexer& lexer = *m.lexer;
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(cssStyle::Selectors)), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(cssStyle::Properties)), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(cssStyle::Comments)), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(lexer.font(lexer.slotOfStyle(cssStyle::Punctuation)).bold());
    EXPECT_TRUE(lexer.font(lexer.slotOfStyle(cssStyle::Strings)).italic());
    // Use-default colours take those of the plain-text style: black on white.
    EXPECT_EQ(lexer.color(lexer.slotOfStyle(1)), QColor(Qt::black));
    EXPECT_EQ(lexer.paper(lexer.slotOfStyle(cssStyle::Selectors)), QColor(Qt::white));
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
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 17), cssStyle::Selectors); // "b"

    // Opening a comment turns the rest of the text into comment, past the edited line.
    m->setCaretPosition(0);
    typeText(m.get(), QStringLiteral("/*"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 20), cssStyle::Comments);
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 33), cssStyle::Comments);
    m->undo();
    m->undo();
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 17), cssStyle::Selectors);

    // A change in the middle of a word restyles the word from its start.
    m->setCaretPosition(6); // "co|lor"
    typeText(m.get(), QStringLiteral(":"));
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 4), cssStyle::Properties);  // "co"
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 6), cssStyle::Punctuation); // ":"
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 7), cssStyle::Values);      // "lor"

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
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), cssStyle::Selectors);

    m->setOptions(m->options() & ~smoSyntaxHighlight);
    styleAll(*m.get());
    for (int p = 0; p < 16; ++p) {
        EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, p), cssStyle::DefaultText) << p;
    }
    typeText(m.get(), QStringLiteral("x")); // tokens are kept up to date meanwhile
    m->setOptions(m->options() | smoSyntaxHighlight);
    styleAll(*m.get());
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), cssStyle::Selectors);
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 1), cssStyle::Selectors); // "xa"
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
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, 0), cssStyle::Selectors);

    // Styling further, an edit, or the idle moment completes the tokens.
    m->setCaretPosition(0);
    typeText(m.get(), QStringLiteral("a"));
    EXPECT_TRUE(m.lexer->tokensComplete());
    styleAll(*m.get());
    const int end = m->editorPosition(m->SendScintilla(Sci::SCI_GETLENGTH));
    EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, end - 2), cssStyle::Comments);

    m->setText(big);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.lexer->tokensComplete(); }, 30000))
        << "the idle moment never completed the tokens";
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
    EXPECT_NE(schemeStyleAt(*m.get(), *html, 1), cssStyle::DefaultText); // the tag name
    // The key table and settings came with it.
    QTest::keyClick(m.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m->caretPosition(), 8);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    EXPECT_EQ(m->options(), hl::standardEditorSettings().options);
}

// A minified stylesheet: one long line whose long tokens (a data URL, a comment with
// Cyrillic text) are styled in pieces. The text stays as it was, one line, and every
// character of those tokens shows its token's style, also after typing inside them.
TEST(EditorHighlighting, LongTokensOnOneLineKeepTheirTextAndStyle)
{
    CssMemo m;
    const QString url = QStringLiteral("'data:image/svg+xml,%3csvg xmlns=%27http://www.w3.org/"
                                       "2000/svg%27 viewBox=%270 0 16 16%27%3e%3c/svg%3e'");
    const QString comment = QStringLiteral("/* длинный комментарий: ёлки-палки, "
                                           "съешь же ещё этих мягких французских булок */");
    QString line;
    for (int i = 0; i < 50; ++i) {
        line += QStringLiteral(".b%1{background:url(%2)}%3").arg(i).arg(url, comment);
    }
    m->setText(line);
    m->resize(600, 200);
    m->show();
    m->viewport()->repaint();
    styleAll(*m.get());
    EXPECT_EQ(m->text(), line);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETLINECOUNT), 1);

    const auto expectStyle = [&](int from, int length, int style) {
        for (int p = from; p < from + length; ++p) {
            if (schemeStyleAt(*m.get(), *m.lexer, p) != style) {
                ADD_FAILURE() << "position " << p << " of "
                              << m->text().mid(from, length).toStdString();
                return;
            }
        }
    };
    const int lastUrl = int(line.lastIndexOf(url));
    const int lastComment = int(line.lastIndexOf(comment));
    expectStyle(int(line.indexOf(url)), int(url.size()), cssStyle::Strings);
    expectStyle(lastComment, int(comment.size()), cssStyle::Comments);

    // Typing in the middle of the last data URL keeps the whole string one string.
    m->setCaretPosition(lastUrl + 40);
    typeText(m.get(), QStringLiteral("abc"));
    m->viewport()->repaint();
    styleAll(*m.get());
    expectStyle(lastUrl, int(url.size()) + 3, cssStyle::Strings);
    expectStyle(lastComment + 3, int(comment.size()), cssStyle::Comments);
    EXPECT_EQ(m->text(), QString(line).insert(lastUrl + 40, QStringLiteral("abc")));
}

// Scintilla lays out the whole edited line as soon as it shows the caret after a key, and
// again whenever its styles change after that. So a key leaves the styles final at once:
// right after it, with nothing painted, the styles of the whole text are those a full
// restyle gives (twin pieces of long tokens included), and nothing is left to style.
TEST(EditorHighlighting, AKeyLeavesTheStylesOfTheWholeTextFinal)
{
    const QString url = QStringLiteral("'data:image/svg+xml,%3csvg xmlns=%27http://www.w3.org/"
                                       "2000/svg%27 viewBox=%270 0 16 16%27%3e%3c/svg%3e'");
    const QString line = QStringLiteral(".a{color:red;background:url(%1)}/* ещё комментарий, "
                                        "длиннее тридцати байт */.b{margin:0}")
                             .arg(url);
    const QString text = line + QStringLiteral("\r\n") + line;
    const int inUrl = int(line.indexOf(url)) + 30;
    const int inColor = int(line.indexOf(QStringLiteral("color"))) + 2; // "co|lor"
    struct Case
    {
        const char* name;
        int caret;
        int selectTo; // -1: no selection
        std::function<void(QWidget*)> key;
        int styleAtCaret; // the scheme style the character before the caret shows after the key
    };
    const auto type = [](const char* text) {
        return [text](QWidget* w) { typeText(w, QString::fromUtf8(text)); };
    };
    const auto press = [](Qt::Key key) { return [key](QWidget* w) { QTest::keyClick(w, key); }; };
    const Case cases[] = {
        {"a character inside a long data URL", inUrl, -1, type("x"), cssStyle::Strings},
        {"a word cut in two before the caret", inColor, -1, type(":"), cssStyle::Punctuation},
        {"a comment opened, running to the end", 0, -1, type("/*"), cssStyle::Comments},
        {"a Cyrillic character inside the comment", int(line.indexOf(QStringLiteral("ещё"))), -1,
         type("ж"), cssStyle::Comments},
        {"Backspace joining a word again", inColor + 1, -1, press(Qt::Key_Backspace),
         cssStyle::Properties},
        {"Delete inside the data URL", inUrl, -1, press(Qt::Key_Delete), cssStyle::Strings},
        {"typing over a selection across tokens", inColor, inColor + 8, type("1"),
         cssStyle::Properties},
    };
    const auto styles = [](TSyntaxMemo& m) {
        const qsizetype length = m.SendScintilla(Sci::SCI_GETLENGTH);
        QByteArray out(length, '\0');
        for (qsizetype i = 0; i < length; ++i) {
            out[i] = char(m.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(i)));
        }
        return out;
    };
    // Plain text too: its tokens take style 0 or its twin.
    for (const bool highlighted : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(highlighted ? "highlighted" : "plain text");
            CssMemo m;
            if (!highlighted) {
                m->setOptions(m->options() & ~smoSyntaxHighlight);
            }
            m->setText(text);
            m->resize(600, 200);
            m->viewport()->repaint();
            styleAll(*m.get()); // the whole text styled, as a paint of a long enough view would
            if (c.selectTo >= 0) {
                m->setSelection(c.caret, c.selectTo);
            } else {
                m->setCaretPosition(c.caret);
            }
            c.key(m.get());

            const long length = m->SendScintilla(Sci::SCI_GETLENGTH);
            EXPECT_EQ(m->SendScintilla(Sci::SCI_GETENDSTYLED), length);
            EXPECT_EQ(schemeStyleAt(*m.get(), *m.lexer, m->caretPosition() - 1),
                      highlighted ? c.styleAtCaret : int(cssStyle::DefaultText));
            const QByteArray afterKey = styles(*m.get());
            styleAll(*m.get());
            EXPECT_EQ(afterKey, styles(*m.get()));
        }
    }
}
