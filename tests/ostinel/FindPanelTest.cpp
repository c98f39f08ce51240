// The find panel on its editors, and the window's recent files: what the panel takes from
// the selection, its messages instead of boxes, faulty expressions that change nothing,
// "Заменить все" undone in either editor; the recent list's question and missing files.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/actions/RecentFilesMenu.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/find/GoToLineDialog.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

// Lets gtest print QString values in failure messages as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace ostinel;

namespace {

// The panel under two editors, a CSS one and an HTML one, as in the window.
class FindPanelTest : public ::testing::Test
{
protected:
    // The destructor checks that no dialog was called at all, because the panel reports in its own
    // message line.
    platform::ScriptedDialogs dialogs; // nothing may be asked
    QWidget host;
    TSyntaxMemo* css = new TSyntaxMemo(&host);
    TSyntaxMemo* html = new TSyntaxMemo(&host);
    FindPanel* panel = new FindPanel(&host);

    FindPanelTest()
    {
        css->setScheme(highlighting::SchemeId::Css);
        html->setScheme(highlighting::SchemeId::Html);
        auto* column = new QVBoxLayout(&host);
        column->addWidget(css);
        column->addWidget(html);
        column->addWidget(panel);
        host.resize(700, 600);
        // Showing and activating the window is needed for the hasFocus checks;
        // qWaitForWindowActive waits until the window really is active.
        host.show();
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        panel->setEditor(css);
    }
    ~FindPanelTest() override { EXPECT_TRUE(dialogs.calls.empty()); }

    // Opens the replace row and fills both fields; the replacement defaults to empty.
    void look(const QString& pattern, const QString& replacement = {})
    {
        panel->showReplace();
        panel->findEdit()->setText(pattern);
        panel->replaceEdit()->setText(replacement);
    }
};

TEST_F(FindPanelTest, TheFieldStartsWithASelectionOfOneLine)
{
    css->setText(QStringLiteral("a{color:red}\r\nb{}"));
    // "color" occupies characters 2 to 6 of "a{color:red}", so the selection from 2 to 7 is
    // exactly that word.
    css->setSelection(2, 7);
    panel->showFind();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findEdit()->text(), QStringLiteral("color"));
    EXPECT_TRUE(panel->findEdit()->hasFocus());

    // The first line is 12 characters long, so 15 runs past the CRLF into "b".
    css->setSelection(2, 15); // over the line break: the field keeps what it had
    panel->showFind();
    EXPECT_EQ(panel->findEdit()->text(), QStringLiteral("color"));
    // Replacing what "Найти" holds: the focus goes on to "Заменить на".
    panel->showReplace();
    EXPECT_TRUE(panel->replaceEdit()->hasFocus());
}

TEST_F(FindPanelTest, EscapeClosesThePanelAndTheEditorHasTheFocusAgain)
{
    panel->showFind();
    ASSERT_TRUE(panel->findEdit()->hasFocus());
    QTest::keyClick(panel->findEdit(), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(css->hasFocus());
}

TEST_F(FindPanelTest, NothingFoundIsSaidInThePanel)
{
    css->setText(QStringLiteral("a{}"));
    look(QStringLiteral("зелёный"));
    QTest::mouseClick(panel->findNextButton(), Qt::LeftButton);
    EXPECT_EQ(panel->message(), QStringLiteral("Не найдено: зелёный"));
    // Replace All on a missing pattern gives the same message as Find Next.
    panel->replaceAll();
    EXPECT_EQ(panel->message(), QStringLiteral("Не найдено: зелёный"));
    // A new pattern clears the message.
    QTest::keyClick(panel->findEdit(), Qt::Key_A);
    EXPECT_TRUE(panel->message().isEmpty());
}

TEST_F(FindPanelTest, AFaultyExpressionOrReplacementChangesNothing)
{
    const QString text = QStringLiteral("a(b) c(d)");
    css->setText(text);
    panel->regularExpressionCheckBox()->setChecked(true);
    // Each row gives a pattern, a replacement and a piece the message must contain: the first
    // pattern leaves a group unclosed, and the second replacement names group 2 where the pattern
    // has only one.
    const struct
    {
        const char* pattern;
        const char* replacement;
        const char* says;
    } rows[] = {
        {"(\\w", "x", "символ"},
        {"\\((\\w)\\)", "\\2", "\\2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        look(QString::fromUtf8(row.pattern), QString::fromUtf8(row.replacement));
        panel->replaceAll();
        EXPECT_TRUE(panel->message().contains(QString::fromUtf8(row.says)))
            << panel->message().toStdString();
        // A single replace is tried as well; the text must stay the same and no undo step may be
        // recorded.
        panel->replace();
        EXPECT_EQ(css->text(), text);
        EXPECT_FALSE(css->nextUndoKind().has_value());
    }
    // A valid expression: \1 is the captured letter, so "a(b) c(d)" becomes "a[b] c[d]" with two
    // replacements.
    look(QStringLiteral("\\((\\w)\\)"), QStringLiteral("[\\1]"));
    panel->replaceAll();
    EXPECT_EQ(css->text(), QStringLiteral("a[b] c[d]"));
    EXPECT_EQ(panel->message(), QStringLiteral("Заменено: 2"));
}

TEST_F(FindPanelTest, ReplaceAllIsOneUndoStepInEitherEditor)
{
    for (TSyntaxMemo* editor : {css, html}) {
        SCOPED_TRACE(editor == css ? "css" : "html");
        // Match case is off here, so both "color" and "Color" match, and the count of "colour"
        // afterwards is 2.
        const QString before = QStringLiteral("<p style=\"color:red\">\r\n<b style=\"Color:x\">");
        editor->setText(before);
        // A typing step is made first, so the test can show that one undo removes only the Replace
        // All and leaves the typed space.
        editor->replaceSelection(QStringLiteral(" "), UndoKind::Typing); // an earlier step
        panel->setEditor(editor);
        look(QStringLiteral("color"), QStringLiteral("colour"));
        panel->replaceAll();
        EXPECT_EQ(editor->text().count(QStringLiteral("colour")), 2);
        // The whole Replace All sits on top of the stack as one unnamed step.
        EXPECT_EQ(editor->nextUndoKind(), UndoKind::Unnamed);
        editor->undo();
        EXPECT_EQ(editor->text(), QStringLiteral(" ") + before);
        EXPECT_EQ(editor->nextUndoKind(), UndoKind::Typing);
    }
}

TEST_F(FindPanelTest, NothingFoundIsAnnouncedThroughTheFields)
{
    css->setText(QStringLiteral("a { }"));
    look(QStringLiteral("zzz"));
    panel->findNext();
    ASSERT_FALSE(panel->message().isEmpty());
    // A screen reader in the field hears the message as the field's description.
    EXPECT_EQ(panel->findEdit()->accessibleDescription(), panel->message());
    look(QStringLiteral("a"));
    panel->findNext();
    EXPECT_TRUE(panel->findEdit()->accessibleDescription().isEmpty());
}

TEST_F(FindPanelTest, GoToLineTakesAnyNumberTyped)
{
    // 121 lines, so the dialog's range is 1–121.
    QStringList lines;
    for (int i = 1; i <= 121; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    css->setText(lines.join(QStringLiteral("\r\n")));
    struct Row
    {
        const char* typed;
        int line; // where the caret goes, 1-based
    };
    const Row rows[] = {
        {"5", 5},     {"121", 121},
        {"1", 1},     {"150", 121}, // past the end: the last line, not line 15
        {"999", 121}, {"1000000", 121},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        css->setCursorPosition(60, 0);
        auto* dialog = GoToLineDialog::openFor(css, &host);
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("LineNumberLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(QStringLiteral("1–121"))) << label->text().toStdString();
        QSpinBox* box = dialog->lineNumberBox();
        // Selecting all first means the typed digits replace the box's value instead of being
        // added to it.
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(row.typed));
        dialog->accept();
        int line = 0;
        int index = 0;
        css->getCursorPosition(&line, &index);
        // getCursorPosition gives a 0-based line, so 1 is added before comparing with the 1-based
        // row.
        EXPECT_EQ(line + 1, row.line);
    }
}

TEST_F(FindPanelTest, MatchCaseAndWholeWordBoxesNarrowTheSearch)
{
    // With both boxes checked, "Color" fails on case and "colors" fails as a whole word, so only
    // the last word is replaced.
    css->setText(QStringLiteral("Color colors color"));
    panel->matchCaseCheckBox()->setChecked(true);
    panel->wholeWordCheckBox()->setChecked(true);
    look(QStringLiteral("color"), QStringLiteral("X"));
    panel->replaceAll();
    EXPECT_EQ(css->text(), QStringLiteral("Color colors X"));
}

// --- The window's recent files -------------------------------------------------------------

class RecentFilesWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    // Held by pointer and declared last, so the window is destroyed before the dialogs and the
    // directory it uses.
    std::unique_ptr<MainWindow> form;

    RecentFilesWindowTest()
    {
        form = std::make_unique<MainWindow>(
            MainWindow::Services{dir.filePath(QStringLiteral("Ostinel.conf")), dir.path()});
        form->show();
    }
    // Writes `body` to a new file in the temporary directory; the QFile closes when it goes out of
    // scope, before the path is returned.
    QString file(const QString& name, const QByteArray& body = "p{}")
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
        return path;
    }
    RecentFilesMenu* recent() const { return form->recentFilesMenu(); }
    // Reads the modified state from the star the window puts in front of the first tab's title.
    bool modified() const
    {
        return form->findChild<QTabWidget*>(QStringLiteral("WorkPageControl"))
            ->tabText(0)
            .startsWith(u'*');
    }
};

TEST_F(RecentFilesWindowTest, OpeningAndSavingListNewestFirstUpToEight)
{
    // Nine opens and one Save As make ten paths; the list keeps eight, newest first, so 1.css and
    // 2.css drop off.
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(form->cssDocument()->openPath(file(QStringLiteral("%1.css").arg(i))));
    }
    dialogs.saveAnswers.push_back(dir.filePath(QStringLiteral("saved.css")));
    ASSERT_TRUE(form->cssDocument()->saveCssAs());
    const QList<QAction*>& items = recent()->items();
    ASSERT_EQ(items.size(), 8);
    // Each item's text is "&N name", with N as the accelerator; the tooltip holds the full path.
    EXPECT_EQ(items.front()->text(), QStringLiteral("&1 saved.css"));
    EXPECT_EQ(items.at(1)->text(), QStringLiteral("&2 9.css"));
    EXPECT_EQ(items.back()->text(), QStringLiteral("&8 3.css"));
    EXPECT_EQ(items.back()->toolTip(), dir.filePath(QStringLiteral("3.css")));
}

TEST_F(RecentFilesWindowTest, ChoosingOneAsksAboutUnsavedChangesFirst)
{
    const QString a = file(QStringLiteral("a.css"), "a{}");
    const QString b = file(QStringLiteral("b.css"), "b{}");
    form->cssDocument()->openPath(a);
    form->cssDocument()->openPath(b);
    // Typing "x" into the editor marks the document modified before any recent item is chosen.
    form->mainSyntaxMemo()->replaceSelection(QStringLiteral("x"), UndoKind::Typing);
    ASSERT_TRUE(modified());

    dialogs.messageAnswers.push_back(platform::MessageResult::Cancel);
    // b.css was opened last, so item 1 is a.css.
    recent()->items().at(1)->trigger(); // a.css
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Текущий файл был изменен. Сохранить измения?")});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + b);

    // "No" throws the edit away and opens a.css, which moves to the front of the list.
    dialogs.messageAnswers.push_back(platform::MessageResult::No);
    recent()->items().at(1)->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + a);
    EXPECT_EQ(form->mainSyntaxMemo()->text(), QStringLiteral("a{}"));
    EXPECT_EQ(recent()->paths().front(), a);
}

TEST_F(RecentFilesWindowTest, AFileThatIsGoneIsReportedAndLeavesTheList)
{
    const QString gone = file(QStringLiteral("gone.css"));
    const QString kept = file(QStringLiteral("kept.css"));
    form->cssDocument()->openPath(gone);
    form->cssDocument()->openPath(kept);
    ASSERT_TRUE(QFile::remove(gone));

    // kept.css was opened last, so item 1 is the deleted file.
    recent()->items().at(1)->trigger();
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("File '%1' cannot be opened for reading").arg(gone)});
    // The missing file leaves the list, and the window stays on kept.css.
    EXPECT_EQ(recent()->paths(), QStringList{kept});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ostinel :: ") + kept);
}

} // namespace
