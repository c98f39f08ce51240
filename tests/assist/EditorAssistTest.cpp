// The hints on a real editor (offscreen), driven by the small stand-ins for the CSS
// knowledge: the marks Scintilla holds, the keys, the dialog, the list, switching off.
#include "stylesheet-editor/assist/EditorAssist.h"
#include "stylesheet-editor/assist/EditorIndicators.h"

#include "tests/assist/FakeSources.h"
#include "tests/syntaxmemo/MemoTestSupport.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace ostinel::assist {
namespace {

using Sci = QsciScintillaBase;

// make() must run before setText(), since setText drives the assist it creates. stripParent owns
// the problem strip, which strip() finds by object name.
class EditorAssistTest : public ::testing::Test
{
protected:
    memotest::CssMemo memo;
    std::unique_ptr<EditorAssist> assist;
    QWidget stripParent;

    // The HTML scheme is set before the assist is built on the editor. The preview version is
    // fixed at 102 so that version hints are predictable.
    void make(Language language = Language::Css, Sources sources = testing::fakeSources())
    {
        if (language == Language::Html) {
            memo->setScheme(highlighting::SchemeId::Html);
        }
        assist = std::make_unique<EditorAssist>(memo.get(), language, std::move(sources));
        assist->setPreviewChromium(102);
        assist->problemStrip(&stripParent);
    }

    // Refreshes and checks at once, so a short text's marks and problems are in place when setText
    // returns.
    void setText(const char* utf8)
    {
        memo->setText(QString::fromUtf8(utf8));
        assist->refreshSwatches();
        assist->checkNow();
    }

    // The value Scintilla holds for `mark` at byte `at`: 0 when the mark is not there,
    // else SC_INDICVALUEBIT | colour.
    long markAt(Mark mark, long at) const
    {
        return memo->SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(mark), at);
    }
    // Scintilla colours are BGR, so #336699 is expected as 0x996633.
    static long valueOf(std::uint32_t bgr) { return long(Sci::SC_INDICVALUEBIT | bgr); }
    // Bytes of `mark` from `from` on, up to the first byte without it.
    long markRun(Mark mark, long from) const
    {
        // SCI_INDICATOREND gives the position where the run of the mark ends. Subtracting from
        // gives its length in bytes.
        return memo->SendScintilla(Sci::SCI_INDICATOREND, static_cast<unsigned long>(mark), from) -
               from;
    }
    // Whether any of the hints' marks is left on any byte (short texts).
    bool anyMark() const
    {
        const long end = memo->SendScintilla(Sci::SCI_GETLENGTH);
        for (long at = 0; at < end; ++at) {
            // Walks every mark from Error to Translucent, relying on these enum values being
            // contiguous.
            for (int m = int(Mark::Error); m <= int(Mark::Translucent); ++m) {
                if (markAt(Mark(m), at) != 0) {
                    return true;
                }
            }
        }
        return false;
    }
    QLabel* strip() const { return stripParent.findChild<QLabel*>(QStringLiteral("problemStrip")); }
};

TEST_F(EditorAssistTest, SwatchesCarryEachValuesColour)
{
    make();
    // 0         1         2         3         4         5
    // 0123456789012345678901234567890123456789012345678901234567
    setText("a { color: #336699; background: oklch(70% 0.1 200) }\r\nb { color: #f008 }");
    EXPECT_EQ(markAt(Mark::Swatch, 11), valueOf(0x996633));
    EXPECT_EQ(markRun(Mark::Swatch, 11), 7);
    // White text on the dark blue.
    EXPECT_EQ(markAt(Mark::SwatchText, 11), valueOf(0xFFFFFF));
    // The colour outside sRGB is drawn as its mapping.
    const Rgba mapped = testing::FakeColourFinder::kOklchMapped;
    EXPECT_EQ(markAt(Mark::Swatch, 32), valueOf(scintillaColour(mapped)));
    EXPECT_EQ(markRun(Mark::Swatch, 32), long(std::string("oklch(70% 0.1 200)").size()));
    // A colour with alpha gets the half-tone box, not the solid one.
    const long translucent = long(
        std::string("a { color: #336699; background: oklch(70% 0.1 200) }\r\nb { color: ").size());
    EXPECT_EQ(markAt(Mark::Translucent, translucent), valueOf(0x0000FF));
    // The red "#f008" has alpha, so it carries the Translucent mark with BGR 0x0000FF and no
    // Swatch. Offset 10, the space before the first value, has no mark.
    EXPECT_EQ(markAt(Mark::Swatch, translucent), 0);
    EXPECT_EQ(markAt(Mark::Swatch, 10), 0);
}

TEST_F(EditorAssistTest, OnlyTheVisibleLinesGetSwatchesAndTheyFollowTheScreen)
{
    make();
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        // The same length, with an error on line 1900 ("colr").
        text += i == 1900 ? "a { colrr: #102030 }\r\n" : "a { color: #102030 }\r\n";
    }
    setText(text.c_str());
    const long lineLength = 22;
    EXPECT_NE(markAt(Mark::Swatch, 11), 0);
    EXPECT_EQ(markAt(Mark::Swatch, 1900 * lineLength + 11), 0);
    // Counted, but not drawn while off the screen.
    EXPECT_EQ(assist->problems().size(), 1u);
    EXPECT_EQ(markAt(Mark::Error, 1900 * lineLength + 4), 0);
    memo->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 1900);
    assist->refreshSwatches();
    EXPECT_NE(markAt(Mark::Swatch, 1900 * lineLength + 11), 0);
    EXPECT_NE(markAt(Mark::Error, 1900 * lineLength + 4), 0);
    EXPECT_EQ(markAt(Mark::Swatch, 11), 0);
}

// Scintilla moves the marks with the text, so a key changes none of them but those of the
// value it was typed in: each change of a mark repaints its lines.
TEST_F(EditorAssistTest, AKeyRedrawsOnlyTheMarksOfTheValueItChanged)
{
    make();
    setText("a { color: #336699 }\r\nb { margin: 0 }\r\nc { background: #ff8000 }\r\n");
    // Indicator changes only raise SCN_MODIFIED when SC_MOD_CHANGEINDICATOR is in the event mask,
    // so it is added before counting.
    memo->SendScintilla(Sci::SCI_SETMODEVENTMASK,
                        static_cast<unsigned long>(memo->SendScintilla(Sci::SCI_GETMODEVENTMASK) |
                                                   Sci::SC_MOD_CHANGEINDICATOR));
    int markChanges = 0;
    QObject::connect(memo.get(),
                     qOverload<int, int, const char*, int, int, int, int, int, int, int>(
                         &QsciScintillaBase::SCN_MODIFIED),
                     [&](int, int type, const char*, int, int, int, int, int, int, int) {
                         markChanges += (type & Sci::SC_MOD_CHANGEINDICATOR) ? 1 : 0;
                     });
    // The caret goes right after "margin: 0". Typing " 1px" there changes no colour, so the count
    // must stay 0 while the orange swatch shifts 4 bytes with the text.
    const long margin = long(std::string("a { color: #336699 }\r\nb { margin: 0").size());
    memo->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(margin));
    QTest::keyClicks(memo.get(), QStringLiteral(" 1px"));
    assist->refreshSwatches();
    EXPECT_EQ(markChanges, 0);
    // Both swatches still there, the second moved with the text.
    EXPECT_EQ(markAt(Mark::Swatch, 11), valueOf(0x996633));
    const long orange =
        long(std::string("a { color: #336699 }\r\nb { margin: 0 1px }\r\nc { background: ").size());
    EXPECT_EQ(markAt(Mark::Swatch, orange), valueOf(0x0080FF));
    EXPECT_EQ(markRun(Mark::Swatch, orange), 7);

    // "#336699" becomes "#336600": its swatch alone is drawn again.
    memo->SendScintilla(Sci::SCI_GOTOPOS, 18UL);
    QTest::keyClick(memo.get(), Qt::Key_Backspace);
    QTest::keyClick(memo.get(), Qt::Key_Backspace);
    QTest::keyClicks(memo.get(), QStringLiteral("00"));
    assist->refreshSwatches();
    EXPECT_GT(markChanges, 0);
    EXPECT_EQ(markAt(Mark::Swatch, 11), valueOf(0x006633));
    EXPECT_EQ(markRun(Mark::Swatch, 11), 7);
    EXPECT_EQ(markAt(Mark::Swatch, orange), valueOf(0x0080FF));
}

TEST_F(EditorAssistTest, ALongLineGetsSwatchesWhereTheScreenShowsIt)
{
    make();
    std::string line = "a { color: #102030";
    for (int i = 0; i < 400; ++i) {
        line += ", #102030";
    }
    line += " }";
    setText(line.c_str());
    EXPECT_NE(markAt(Mark::Swatch, 11), 0);
    // The line is 18 + 400 * 9 + 2 bytes. Six bytes from the end lands inside the last value, far
    // off the first screen.
    const long far = long(line.size()) - 6; // in the last "#102030"
    EXPECT_EQ(markAt(Mark::Swatch, far), 0);
    const long x = memo->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, far);
    // Scrolls sideways so the far value sits 100 pixels from the left edge.
    memo->SendScintilla(Sci::SCI_SETXOFFSET, static_cast<unsigned long>(x - 100));
    assist->refreshSwatches();
    EXPECT_NE(markAt(Mark::Swatch, far), 0);
    // Every value drawn is drawn whole: a swatch never starts or ends inside "#102030".
    for (long at = 0; at + 1 < long(line.size()); ++at) {
        // At each byte where a swatch ends, the 7 bytes ending there must be one whole value.
        if (markAt(Mark::Swatch, at) != 0 && markAt(Mark::Swatch, at + 1) == 0) {
            ASSERT_EQ(line.substr(std::size_t(at - 6), 7), "#102030") << at;
        }
    }
}

TEST_F(EditorAssistTest, ProblemsAreMarkedCountedAndVisited)
{
    make();
    // 0         1         2         3
    // 0123456789012345678901234567890123456
    setText("a { colr: red; top: 0 !warn /*note*/ }");
    EXPECT_EQ(assist->problems().size(), 3u);
    EXPECT_NE(markAt(Mark::Error, 4), 0);
    EXPECT_EQ(markRun(Mark::Error, 4), 4);
    EXPECT_NE(markAt(Mark::Warning, 22), 0);
    EXPECT_NE(markAt(Mark::Note, 28), 0);
    EXPECT_EQ(markAt(Mark::Error, 22), 0);
    ASSERT_TRUE(strip());
    EXPECT_EQ(strip()->text(), QStringLiteral("Проблемы: 3"));
    EXPECT_FALSE(strip()->isHidden());

    memo->setCaretPosition(0);
    // F8 follows problem order from caret 0: first 4, then 22. Shift+F8 from 22 goes back to 4,
    // and from 4 wraps around to the last problem at 28.
    QTest::keyClick(memo.get(), Qt::Key_F8);
    EXPECT_EQ(memo->caretPosition(), 4);
    // The caret's problem is what screen readers get.
    EXPECT_EQ(assist->caretProblemText(), QStringLiteral("Ошибка: Неизвестное свойство «colr»"));
    EXPECT_EQ(memo->accessibleDescription(), assist->caretProblemText());
    QTest::keyClick(memo.get(), Qt::Key_F8);
    EXPECT_EQ(memo->caretPosition(), 22);
    QTest::keyClick(memo.get(), Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(memo->caretPosition(), 4);
    QTest::keyClick(memo.get(), Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(memo->caretPosition(), 28);
    // The keys moved the caret only.
    EXPECT_EQ(memo->text(), QStringLiteral("a { colr: red; top: 0 !warn /*note*/ }"));

    // Fixed: the marks and the strip go.
    setText("a { color: red }");
    EXPECT_TRUE(assist->problems().empty());
    EXPECT_EQ(markAt(Mark::Error, 4), 0);
    EXPECT_TRUE(strip()->isHidden());
}

TEST_F(EditorAssistTest, ProblemsFollowTypingOnceItPauses)
{
    make();
    setText("a { color: red }");
    QSignalSpy changed(assist.get(), &EditorAssist::problemsChanged);
    memo->setCaretPosition(4);
    // Typing goes through the key path and leaves the problem list untouched. problemsChanged
    // arrives only after the pause; the new "colr" starts at 4.
    memotest::typeText(memo.get(), QStringLiteral("colr: blue; "));
    // Nothing on the key path.
    EXPECT_TRUE(assist->problems().empty());
    ASSERT_TRUE(changed.wait(5000));
    ASSERT_EQ(assist->problems().size(), 1u);
    EXPECT_EQ(assist->problems()[0].offset, 4u);
}

TEST_F(EditorAssistTest, ALargeTextIsCheckedOnAWorkerThread)
{
    make();
    // Just over the threaded size, so checkNow returns before any result exists.
    std::string text(EditorAssist::kThreadedCheckSize + 10, ' ');
    text += "a { colr: red }";
    memo->setText(QString::fromStdString(text));
    QSignalSpy changed(assist.get(), &EditorAssist::problemsChanged);
    assist->checkNow();
    // Not on this thread: the result comes through the event loop.
    EXPECT_TRUE(assist->problems().empty());
    ASSERT_TRUE(changed.wait(10000));
    ASSERT_EQ(assist->problems().size(), 1u);
    EXPECT_NE(markAt(Mark::Error, long(text.find("colr"))), 0);

    // A check of a text changed since is dropped, and the newest text checked after it.
    assist->checkNow();
    memo->setCaretPosition(0);
    memotest::typeText(memo.get(), QStringLiteral("x"));
    assist->checkNow();
    // The typed "x" shifts everything by one byte. The final single problem at "colr" + 1 shows
    // the result that is kept belongs to the newer text.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !assist->checkRunning() && assist->problems().size() == 1 &&
                   assist->problems()[0].offset == text.find("colr") + 1;
        },
        10000));
}

TEST_F(EditorAssistTest, EditingAColourKeepsItsNotationInOneUndoStep)
{
    make();
    const struct
    {
        const char* text;
        QColor chosen;
        const char* expected;
    } rows[] = {
        {"a { color: #336699 }", QColor(0x12, 0xAB, 0xEF), "a { color: #12abef }"},
        {"a { color: #33669A }", QColor(1, 2, 3), "a { color: #010203 }"},
        {"a { color: #33669980 }", QColor(255, 0, 0), "a { color: #ff000080 }"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        platform::ScriptedDialogs dialogs;
        dialogs.colorAnswers.push_back(row.chosen);
        setText(row.text);
        EXPECT_TRUE(assist->editColourAt(13));
        EXPECT_EQ(memo->text(), QString::fromUtf8(row.expected));
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].initialColor.rgb(),
                  QColor(QString::fromUtf8(row.text).mid(11, 7)).rgb());
        memo->undo();
        EXPECT_EQ(memo->text(), QString::fromUtf8(row.text));
        // One undo restores the text and leaves nothing more to undo, so the rewrite was a single
        // step.
        EXPECT_FALSE(memo->nextUndoKind());
    }
    // Cancelled, or not on a colour: nothing changes.
    platform::ScriptedDialogs dialogs;
    setText("a { color: #336699 }");
    EXPECT_FALSE(assist->editColourAt(13));
    EXPECT_FALSE(assist->editColourAt(2));
    EXPECT_EQ(memo->text(), QStringLiteral("a { color: #336699 }"));
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST_F(EditorAssistTest, CtrlClickAndTheContextMenuEditTheColour)
{
    make();
    QMenu menu;
    menu.addAction(QStringLiteral("Вырезать"));
    assist->addToContextMenu(&menu);
    auto* action = menu.findChild<QAction*>(QStringLiteral("editColourAction"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), QStringLiteral("Изменить цвет..."));

    platform::ScriptedDialogs dialogs;
    dialogs.colorAnswers = {QColor(0, 0, 0), QColor(255, 255, 255)};
    setText("a { color: #336699 }");
    const int x = int(memo->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, 13L));
    const int y = int(memo->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, 13L));
    // Clicks a few pixels inside character 13 with Ctrl held. The first scripted answer, black,
    // replaces the value.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(x + 2, y + 4));
    EXPECT_EQ(memo->text(), QStringLiteral("a { color: #000000 }"));

    memo->setCaretPosition(13);
    // The action is enabled only when the menu is about to show and the caret is on a colour:
    // enabled at 13, disabled at 1.
    emit menu.aboutToShow();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(memo->text(), QStringLiteral("a { color: #ffffff }"));
    emit menu.aboutToHide();
    QCoreApplication::processEvents();
    memo->setCaretPosition(1);
    emit menu.aboutToShow();
    EXPECT_FALSE(action->isEnabled());
    emit menu.aboutToHide();
    QCoreApplication::processEvents();

    // A click without Ctrl only moves the caret.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x + 2, y + 4));
    // Only the Ctrl+click and the menu action opened the dialog, so the plain click added no call.
    EXPECT_EQ(dialogs.calls.size(), 2u);
}

TEST_F(EditorAssistTest, CompletionInsertsTheChosenName)
{
    make();
    setText("a { disp");
    memo->setCaretPosition(8);
    // Ctrl+Space opens the list with "display" alone. Return replaces "disp" with "display: ".
    QTest::keyClick(memo.get(), Qt::Key_Space, Qt::ControlModifier);
    QAbstractItemView* list = assist->completer()->popup();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Варианты"));
    EXPECT_EQ(list->model()->rowCount(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(memo->text(), QStringLiteral("a { display: "));
    EXPECT_FALSE(list->isVisible());
    // The list opens by itself after the colon; typing narrows it, Tab takes it.
    memotest::typeText(memo.get(), QStringLiteral("g"));
    // Typing a letter after the inserted value text does not open the list by itself.
    EXPECT_FALSE(list->isVisible());
    QTest::keyClick(memo.get(), Qt::Key_Backspace);
    memo->setText(QStringLiteral("a { display"));
    memo->setCaretPosition(11);
    memotest::typeText(memo.get(), QStringLiteral(":"));
    ASSERT_TRUE(list->isVisible());
    // The colon opens the list on its own with 9 entries. "fl" typed into the list narrows it to
    // one, and Tab replaces the typed "fl" with "flex".
    EXPECT_EQ(list->model()->rowCount(), 4 + 5);
    memotest::typeText(list, QStringLiteral("fl"));
    EXPECT_EQ(list->model()->rowCount(), 1);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(memo->text(), QStringLiteral("a { display:flex"));
    // One undo step takes the inserted name back.
    memo->undo();
    EXPECT_EQ(memo->text(), QStringLiteral("a { display:fl"));
    // Escape closes without inserting.
    QTest::keyClick(memo.get(), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(memo->text(), QStringLiteral("a { display:fl"));
}

TEST_F(EditorAssistTest, FactsUnderTheMouse)
{
    make();
    setText("a { container-type: size; color: #336699; colr: x }");
    assist->setPreviewChromium(102);
    // Offset 6 is inside "container-type", so the facts warn about preview 102, and the rich form
    // carries the link. Offset 21 is inside "size", 36 inside "#336699", and 44 inside "colr",
    // where the problem's text alone is shown.
    const QString property = assist->hoverTextAt(6, false);
    EXPECT_TRUE(property.contains(QStringLiteral("container-type")));
    EXPECT_TRUE(property.contains(QStringLiteral("просмотр (Chromium 102) не покажет это")));
    EXPECT_TRUE(assist->hoverTextAt(6, true).contains(QStringLiteral("<a href=")));
    // A value tells nothing.
    EXPECT_TRUE(assist->hoverTextAt(21, false).isEmpty());
    const QString colour = assist->hoverTextAt(36, false);
    EXPECT_TRUE(colour.contains(QStringLiteral("#336699")));
    EXPECT_TRUE(colour.contains(QStringLiteral("oklch(")));
    EXPECT_EQ(assist->hoverTextAt(44, false),
              QStringLiteral("Ошибка: Неизвестное свойство «colr»"));
}

TEST_F(EditorAssistTest, ThePagesStyleBlocksAndAttributesGetSwatches)
{
    // Only a colour finder is given. The "#ff0000" in title and the "#0000ff" in body text get no
    // swatch. The style attribute's colour at 34 does, and so does "#123" in the style block at
    // 66, which expands to BGR 0x332211.
    make(Language::Html, {std::make_shared<testing::FakeColourFinder>(), nullptr, nullptr});
    // 0         1         2         3         4         5
    // 0123456789012345678901234567890123456789012345678901234567
    setText("<p title=\"#ff0000\" style=\"color: #00ff00\">#0000ff<style>b{color:#123}</style>");
    EXPECT_EQ(markAt(Mark::Swatch, 11), 0);
    EXPECT_EQ(markAt(Mark::Swatch, 34), valueOf(0x00FF00));
    EXPECT_EQ(markAt(Mark::Swatch, 43), 0);
    EXPECT_EQ(markAt(Mark::Swatch, 66), valueOf(0x332211));
    // F8, Ctrl+Space and problems belong to the CSS editor.
    EXPECT_FALSE(assist->completer());
    EXPECT_FALSE(assist->openCompletion());
}

TEST_F(EditorAssistTest, SwitchedOffNothingIsLeft)
{
    make();
    setText("a { colr: #336699 }");
    ASSERT_TRUE(anyMark());
    // Switching off clears every mark, hides the strip and empties the caret text. F8 no longer
    // moves the caret, Ctrl+Space opens nothing, and refreshing or checking puts nothing back
    // until the assist is switched on again.
    assist->setEnabled(false);
    EXPECT_FALSE(anyMark());
    EXPECT_TRUE(strip()->isHidden());
    EXPECT_TRUE(assist->caretProblemText().isEmpty());
    // Its keys are the editor's again, and nothing comes back while typing.
    memo->setCaretPosition(0);
    QTest::keyClick(memo.get(), Qt::Key_F8);
    EXPECT_EQ(memo->caretPosition(), 0);
    QTest::keyClick(memo.get(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(assist->completer()->popup()->isVisible());
    assist->refreshSwatches();
    assist->checkNow();
    EXPECT_FALSE(anyMark());
    assist->setEnabled(true);
    EXPECT_TRUE(anyMark());
    EXPECT_EQ(assist->problems().size(), 1u);
}

} // namespace
} // namespace ostinel::assist
