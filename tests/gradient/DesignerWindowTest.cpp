// The designer window driven offscreen: start-up, list commands and their messages,
// scheme files through the dialogs, font and background, the pop-up menu and its keys.

#include "gradient/core/ColourList.h"
#include "gradient/core/GradientText.h"
#include "platform/core/LimitedFile.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/gradient/DesignerControls.h"
#include "tests/support/LayoutChecks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

using namespace gradient;
using gradient::tests::DesignerControls;
using platform::ScriptedDialogs;

namespace {

// The text the window's text field starts with; several tests build their expected HTML from it.
const QString kStartingText = QStringLiteral("Введите Ваш текст...");
// The three entries the colour list starts with. With three characters, each one gets one of these
// colours in order.
const QStringList kStart = {"0000ff", "00ff00", "ff0000"};

// Sends a button-less mouse move at (5, 5) straight to `widget`. sendEvent delivers it at once, so
// the window's hover handling has run before the next line. The menu tests use this to pick which
// area the pop-up items follow.
void mouseMoveOver(QWidget* widget)
{
    const QPoint at(5, 5);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Types `text` as key presses; QTest's own typing takes ASCII only.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Reads the whole file, or returns an empty array if it cannot be opened. A missing file and an
// empty file therefore compare the same here.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DesignerWindowTest : public ::testing::Test
{
protected:
    // The form is made before the controls, since DesignerControls is built from it. `ui` is
    // declared after `form`, so members are destroyed in reverse order and `ui` goes first.
    void SetUp() override
    {
        form = std::make_unique<DesignerWindow>();
        ui = std::make_unique<DesignerControls>(*form);
        form->show();
    }

    // The list's measure-item handler: the height of every row.
    int measureItem() const
    {
        // Stays -1 if the slot is not found by name; the EXPECT then fails and -1 comes back.
        int height = -1;
        EXPECT_TRUE(QMetaObject::invokeMethod(form.get(), "colourRowHeight", Qt::DirectConnection,
                                              Q_RETURN_ARG(int, height)));
        return height;
    }

    // The last message shown, checked to be the plain error box.
    QString lastMessage() const
    {
        // Walks the recorded calls from newest to oldest. The first Message call found is checked
        // for caption, icon and buttons. Returns empty if no message was ever shown.
        for (auto it = dialogs.calls.rbegin(); it != dialogs.calls.rend(); ++it) {
            if (it->kind == ScriptedDialogs::Call::Kind::Message) {
                EXPECT_EQ(it->caption, QStringLiteral("Ошибка"));
                EXPECT_EQ(it->icon, platform::MessageIcon::None);
                EXPECT_EQ(it->buttons, platform::MessageButtons::Ok);
                return it->text;
            }
        }
        return {};
    }

    QString expectedHtml(const QString& text, const QStringList& entries,
                         const TextStyle& style = {}) const
    {
        return designText(text, entries, style);
    }

    // A list of `entries`, with row `selected` picked in the list box as the user does.
    void setList(const QStringList& entries, int selected)
    {
        // The list is set with no selection (-1). Then the row is picked through the control, so
        // the window's own selection handling runs, as it does for a click.
        form->setColourList({entries, -1});
        if (selected >= 0) {
            ui->selectRow(selected);
        }
    }

    bool listHasFocus() const { return form->focusWidget() == ui->colourListBox; }

    ScriptedDialogs dialogs;
    std::unique_ptr<DesignerWindow> form;
    std::unique_ptr<DesignerControls> ui;
};

} // namespace

TEST_F(DesignerWindowTest, StartsWithTheLayoutAndTheFirstGradient)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Дизайнер текстового градиента"));
    // A fixed border means the minimum and maximum sizes match the 537 by 425 size.
    EXPECT_EQ(form->size(), QSize(537, 425));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a fixed border";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(ui->textField->text(), kStartingText);
    // The form makes the text field wider than the room beside it: it ends at the edge.
    EXPECT_EQ(testsupport::childrenCutOff(ui->textField->parentWidget()), QStringList());
    EXPECT_EQ(testsupport::overlappingChildren(ui->textField->parentWidget()), QStringList());
    EXPECT_EQ(ui->preview->size(), QSize(531, 36));
    EXPECT_EQ(form->previewImage().size(), QSize(531, 36));
    EXPECT_EQ(testsupport::childrenCutOff(ui->htmlBox->parentWidget()), QStringList());
    EXPECT_EQ(testsupport::overlappingChildren(ui->htmlBox->parentWidget()), QStringList());
    EXPECT_EQ(ui->htmlBox->toolTip(), QStringLiteral("HTML text"));
    EXPECT_EQ(ui->aboutBox->title(), QStringLiteral("Дизайнер текстового градиента v1.00"));
    EXPECT_EQ(ui->siteLink->mapTo(ui->aboutBox, QPoint(0, 0)), QPoint(8, 70));

    const std::pair<QToolButton*, const char*> hints[] = {
        {ui->getGradientButton, "Получить градиент"},
        {ui->addColourButton, "Добавить цвет"},
        {ui->deleteColourButton, "Удалить цвет"},
        {ui->modifyColourButton, "Изменить цвет"},
        {ui->invertButton, "Инвертировать цвета"},
        {ui->fontButton, "Изменить шрифт..."},
        {ui->loadSchemeButton, "Загрузить цветовую схему..."},
        {ui->saveSchemeButton, "Сохранить цветовую схему..."},
        {ui->moveUpButton, "Переместить цвет вверх"},
        {ui->moveDownButton, "Переместить цвет вниз"},
    };
    int left = -1;
    // Only buttons that sit directly on the tool bar are checked for left-to-right order. `left`
    // starts at -1 so the first such button always passes.
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_FALSE(button->icon().isNull()) << hint;
        if (button->parentWidget() == ui->toolBar) {
            EXPECT_GT(button->x(), left) << "left to right";
            left = button->x();
        }
    }

    QStringList captions;
    // Separators are written as "-" so the whole menu layout compares as one list. Every item must
    // start enabled.
    for (QAction* action : ui->popupMenu->actions()) {
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(captions,
              QStringList({"Изменить цвет...", "Удалить цвет...", "-",
                           "Загрузить цветовую схему...", "Сохранить цветовую схему...", "-",
                           "Фоновый цвет...", "-", "Выделить все", "Копировать", "-", "Выйти"}));
    EXPECT_EQ(ui->selectAllItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(ui->copyItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    EXPECT_EQ(form->colourEntries(), kStart);
    EXPECT_EQ(form->selectedRow(), -1);
    EXPECT_EQ(form->gradientFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form->textStyle().points, 8);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, kStart));
    // Five CRLF-separated lines: the font tag, the heading, the pieces, the closing heading and
    // the closing font tag.
    EXPECT_EQ(form->memoText().split(QStringLiteral("\r\n")).size(), 5);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DesignerWindowTest, AddingAColourSelectsItAndRebuilds)
{
    // Answers are taken in order: the first Add gets pure red, the second is cancelled.
    dialogs.colorAnswers = {QColor(255, 0, 0), std::nullopt};
    QTest::mouseClick(ui->addColourButton, Qt::LeftButton);
    // The added colour is written in lower case, unlike the upper case a Change writes.
    EXPECT_EQ(form->colourEntries(), QStringList({"0000ff", "00ff00", "ff0000", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 3);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_TRUE(listHasFocus());

    // Cancelling adds nothing and says nothing; the dialog opened on the last colour.
    ui->htmlBox->setFocus();
    ui->addColourButton->click();
    EXPECT_EQ(form->colourEntries().size(), 4);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.calls.size(), 2u);
    // The second dialog opens on the colour added before it, not on black again.
    EXPECT_EQ(dialogs.calls[0].initialColor, QColor(Qt::black)) << "black the first time";
    EXPECT_EQ(dialogs.calls[1].initialColor, QColor(Qt::red));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindowTest, ChangingNeedsASelectionAndAConfirmedColour)
{
    dialogs.colorAnswers = {QColor(255, 0, 0)};
    ui->modifyColourButton->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    // The queued answer is still there, so no colour dialog was opened.
    EXPECT_EQ(dialogs.colorAnswers.size(), 1u) << "no dialog without a selection";
    EXPECT_EQ(form->colourEntries(), kStart);

    setList(kStart, 0);
    ui->modifyColourItem->trigger();
    // Change writes the chosen colour in upper case, and the selection stays on the changed row.
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "00ff00", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_EQ(dialogs.messages().size(), 1);

    dialogs.colorAnswers = {std::nullopt};
    ui->modifyColourButton->click();
    // A cancelled change shows the same no-selection message, so the message count goes from 1 to
    // 2.
    EXPECT_EQ(dialogs.messages().size(), 2) << "a cancelled change says nothing was chosen";
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    EXPECT_EQ(form->colourEntries().constFirst(), QStringLiteral("FF0000"));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindowTest, DeletingSelectsThePreviousRowAndTheLastDeleteEmptiesTheOutputs)
{
    ui->deleteColourButton->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    EXPECT_EQ(form->colourEntries(), kStart);

    // Deleting row 2 of 3 selects row 1, the row before it.
    setList(kStart, 2);
    ui->deleteColourItem->trigger();
    EXPECT_EQ(form->colourEntries(), QStringList({"0000ff", "00ff00"}));
    EXPECT_EQ(form->selectedRow(), 1);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));

    // Deleting row 0 has no row before it, so the selection becomes -1.
    setList(kStart, 0);
    ui->deleteColourButton->click();
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), -1);

    // Deleting the only entry empties the list. This shows one more message and clears both
    // outputs: the HTML becomes empty and the preview white.
    setList({"123456"}, 0);
    const int shown = static_cast<int>(dialogs.messages().size());
    ui->deleteColourButton->click();
    EXPECT_TRUE(form->colourEntries().isEmpty());
    EXPECT_EQ(dialogs.messages().size(), shown + 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Нет цвета в списке!"));
    EXPECT_TRUE(form->memoText().isEmpty());
    const QImage& preview = form->previewImage();
    EXPECT_EQ(preview.pixelColor(2, 5), QColor(Qt::white));
    EXPECT_EQ(preview.pixelColor(20, 5), QColor(Qt::white));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindowTest, MovingCarriesTheColourAndSaysNothingAtTheEnds)
{
    // With no selection, each move shows the no-selection message. These two are the only messages
    // in the whole test.
    ui->moveUpButton->click();
    ui->moveDownButton->click();
    EXPECT_EQ(dialogs.messages(),
              QStringList({"Не выбран ни один цвет", "Не выбран ни один цвет"}));

    setList(kStart, 1);
    // Row 1 moves to row 0, and the selection follows the colour.
    QTest::mouseClick(ui->moveUpButton, Qt::LeftButton);
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "0000ff", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    const QString before = form->memoText();
    // The appended line shows whether the next move rebuilds the HTML. A rebuild would replace it.
    ui->htmlBox->appendPlainText(QStringLiteral("user edit"));
    ui->moveUpButton->click();
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_TRUE(form->memoText().endsWith(QStringLiteral("user edit"))) << "no rebuild at the top";

    // Moving down from the last row changes nothing and says nothing.
    setList(kStart, 2);
    ui->moveDownButton->click();
    EXPECT_EQ(form->colourEntries(), kStart);
    setList(kStart, 0);
    QTest::mouseClick(ui->moveDownButton, Qt::LeftButton);
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "0000ff", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 1);
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindowTest, InvertingMirrorsTheListAndKeepsTheSelectedColour)
{
    setList({"111111", "222222", "333333", "444444"}, 1);
    ui->htmlBox->setFocus();
    ui->invertButton->click();
    EXPECT_EQ(form->colourEntries(), QStringList({"444444", "333333", "222222", "111111"}));
    // The selection follows the colour. Row 1 of 4 ends at row 4 - 1 - 1 = 2.
    EXPECT_EQ(form->selectedRow(), 2);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_EQ(form->focusWidget(), ui->htmlBox) << "inverting leaves the focus alone";

    // An empty list cannot be inverted, and this shows the no-colour message.
    setList({}, -1);
    ui->invertButton->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Нет цвета в списке!"});
}

TEST_F(DesignerWindowTest, GetGradientNeedsTwoColoursAndAppliesTheTypedText)
{
    setList({"ff0000"}, -1);
    // Builds the outputs for the one-entry list directly, to get a baseline the refused button
    // must leave alone.
    form->Design();
    const QString oneColour = form->memoText();
    ui->textField->setText(QStringLiteral("new"));
    QTest::mouseClick(ui->getGradientButton, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Необходимо как минимум два цвета!"));
    EXPECT_EQ(form->memoText(), oneColour) << "the outputs stay";

    dialogs.colorAnswers = {QColor(0, 0, 255)};
    // Adding a colour rebuilds with the text now in the field, "new", though the button was never
    // pressed after typing it.
    ui->addColourButton->click();
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("new"), {"ff0000", "0000ff"}));
    ui->textField->setText(QStringLiteral("typed"));
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("new"), {"ff0000", "0000ff"}))
        << "typing alone rebuilds nothing";
    ui->getGradientButton->click();
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("typed"), {"ff0000", "0000ff"}));
}

TEST_F(DesignerWindowTest, FontAndBackgroundRebuildTheOutputs)
{
    QFont bold(QStringLiteral("DejaVu Serif"));
    bold.setPointSize(14);
    bold.setBold(true);
    // The first font click gets a bold 14-point face in dark green; the second click is cancelled.
    dialogs.fontAnswers = {platform::FontChoice{bold, Qt::darkGreen}, std::nullopt};
    ui->fontButton->click();
    TextStyle style;
    style.face = QStringLiteral("DejaVu Serif");
    style.points = 14;
    style.bold = true;
    // 14 points maps to <h3>, and bold adds <b> inside it.
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, kStart, style));
    const QStringList lines = form->memoText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(1, 2), QStringList({"<h3>", "<b>"}));
    EXPECT_EQ(lines.mid(4), QStringList({"</b>", "</h3>", "</font>"}));

    ui->fontButton->click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].initialFont.font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialogs.calls[1].initialFont.font, bold) << "opens on the current output font";
    EXPECT_EQ(dialogs.calls[1].initialFont.color, QColor(Qt::darkGreen));
    EXPECT_EQ(form->gradientFont(), bold) << "cancelling keeps the font";

    const QString html = form->memoText();
    // (530, 35) is the bottom-right pixel of the 531 by 36 preview, away from the text.
    const QColor corner = form->previewImage().pixelColor(530, 35);
    EXPECT_EQ(corner, QColor(Qt::white));
    dialogs.colorAnswers = {QColor(0x20, 0x30, 0x40), std::nullopt};
    ui->backColourItem->trigger();
    EXPECT_EQ(form->backColor(), QColor(0x20, 0x30, 0x40));
    // The background fills the preview but, as the next check shows, leaves the HTML as it was.
    EXPECT_EQ(form->previewImage().pixelColor(530, 35), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(form->memoText(), html) << "the background never reaches the HTML";
    // The colour queue now holds only a cancel. The colour stays, and the dialog opened on the
    // current background.
    ui->backColourItem->trigger();
    EXPECT_EQ(form->backColor(), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(dialogs.calls.back().initialColor, QColor(0x20, 0x30, 0x40));
}

TEST_F(DesignerWindowTest, ListRowsArePaintedInTheirColours)
{
    // The middle entry is not a colour, so its row must show the list's plain base colour.
    setList({"ffff00", "not a colour", "0000ff"}, -1);
    const int height = measureItem();
    EXPECT_EQ(height, ColourRowDelegate::rowHeight(ui->colourListBox->font()));
    // Row height is the window font's single-line height for "Wg" plus 2 pixels.
    EXPECT_EQ(height, QFontMetrics(form->font()).size(Qt::TextSingleLine, "Wg").height() + 2);
    const QRect row0 = ui->colourListBox->visualRect(ui->colourListBox->model()->index(0, 0));
    EXPECT_EQ(row0.height(), height);

    // The viewport is grabbed once. Each row is sampled 3 pixels in from its right edge at its
    // vertical centre, where only the row's fill shows.
    const QImage shot = ui->colourListBox->viewport()->grab().toImage();
    auto rowPixel = [&](int row) {
        const QRect r = ui->colourListBox->visualRect(ui->colourListBox->model()->index(row, 0));
        return shot.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(rowPixel(0), QColor(255, 255, 0));
    EXPECT_EQ(rowPixel(1), ui->colourListBox->palette().color(QPalette::Base));
    EXPECT_EQ(rowPixel(2), QColor(0, 0, 255));
    bool blueText = false;
    // Looks through the first 40 pixels of the yellow row for a strongly blue pixel, which can
    // only come from the row's text.
    for (int x = row0.left(); x < row0.left() + 40; ++x) {
        for (int y = row0.top(); y <= row0.bottom(); ++y) {
            const QColor c = shot.pixelColor(x, y);
            blueText |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    }
    EXPECT_TRUE(blueText) << "the yellow row's text is blue";
}

TEST_F(DesignerWindowTest, SchemeFilesLoadAndSaveThroughTheDialogs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pair.grd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A lone CR separates the two entries. Loading splits on it and keeps each entry's case.
    file.write("FF0000\r0000ff");
    file.close();

    setList(kStart, 1);
    dialogs.openAnswers = {path};
    ui->loadSchemeButton->click();
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "0000ff"}));
    // Loading a scheme clears the selection, so the Change that follows finds nothing selected.
    EXPECT_EQ(form->selectedRow(), -1);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, {"FF0000", "0000ff"}));
    const auto& open = dialogs.calls.back().file;
    // The filter is in "description|pattern" form, and the default extension is given without the
    // dot.
    EXPECT_EQ(open.filter, QStringLiteral("Цветовая схема|*.grd"));
    EXPECT_EQ(open.defaultExtension, QStringLiteral("grd"));
    ui->modifyColourButton->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет")) << "nothing selected";

    const QString saved = dir.filePath(QStringLiteral("saved.grd"));
    dialogs.saveAnswers = {saved};
    ui->saveSchemeItem->trigger();
    // Each saved entry is followed by CRLF, including the last one.
    EXPECT_EQ(fileBytes(saved), QByteArray("FF0000\r\n0000ff\r\n"));
    EXPECT_EQ(dialogs.calls.back().file.filter, QStringLiteral("Цветовая схема|*.grd"));

    // Cancelled dialogs change nothing.
    const std::size_t calls = dialogs.calls.size();
    ui->loadSchemeItem->trigger();
    ui->saveSchemeButton->click();
    EXPECT_EQ(dialogs.calls.size(), calls + 2);
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "0000ff"}));
}

TEST_F(DesignerWindowTest, SchemeDialogsOpenInTheGradientsFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The working directory is switched so the dialogs' start folder can be compared with a known
    // path.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ui->loadSchemeButton->click();
    // The folder is created only between the two clicks. Load opens in the working directory, and
    // Save opens in the new Gradients folder.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Gradients")));
    ui->saveSchemeButton->click();
    // The working directory is restored before the checks.
    QDir::setCurrent(previous);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(QDir(dialogs.calls[0].file.initialDir), QDir(dir.path())) << "no folder yet";
    EXPECT_EQ(QDir(dialogs.calls[1].file.initialDir), QDir(dir.filePath("Gradients")));
}

TEST_F(DesignerWindowTest, UnreadableOrUnwritableFilesAreReportedAndChangeNothing)
{
    QTemporaryDir dir;
    setList({"123456", "abcdef"}, 0);
    form->Design();
    const QString html = form->memoText();
    const QString missing = dir.filePath(QStringLiteral("missing.grd"));
    dialogs.openAnswers = {missing};
    // The appended edit shows whether a failed load rebuilds anything; it must still end the HTML
    // afterwards.
    ui->htmlBox->appendPlainText(QStringLiteral("edit"));
    ui->loadSchemeButton->click();
    // File errors are recorded apart from the plain messages, and start with the quoted path.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(
        dialogs.errors()[0].startsWith(QStringLiteral("Cannot open file \"%1\"").arg(missing)));
    EXPECT_EQ(form->colourEntries(), QStringList({"123456", "abcdef"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_TRUE(form->memoText().endsWith(QStringLiteral("edit"))) << "no rebuild";

    // The parent folder "none" does not exist, so the file cannot be created.
    const QString nowhere = dir.filePath(QStringLiteral("none/x.grd"));
    dialogs.saveAnswers = {nowhere};
    ui->saveSchemeButton->click();
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_TRUE(
        dialogs.errors()[1].startsWith(QStringLiteral("Cannot create file \"%1\"").arg(nowhere)));
    EXPECT_FALSE(QFile::exists(nowhere));

    const QString empty = dir.filePath(QStringLiteral("empty.grd"));
    // An empty file opens and reads as no entries. The list is emptied, and the no-colour message
    // follows.
    QFile(empty).open(QIODevice::WriteOnly);
    dialogs.openAnswers = {empty};
    ui->loadSchemeButton->click();
    EXPECT_TRUE(form->colourEntries().isEmpty());
    EXPECT_EQ(lastMessage(), QStringLiteral("Нет цвета в списке!"));
}

TEST_F(DesignerWindowTest, MenuItemsFollowTheAreaTheMouseLastMovedOver)
{
    struct Case
    {
        QWidget* area;
        bool colourItems;
        bool textItems;
        bool background;
    };
    // Each case names an area and the enabled state of the colour items, the text items and the
    // background item after the mouse moves over it.
    const Case cases[] = {
        {ui->preview, false, false, true},
        {ui->htmlBox->viewport(), false, true, false},
        {ui->colourListBox->viewport(), true, false, false},
    };
    for (const Case& c : cases) {
        mouseMoveOver(c.area);
        for (QAction* item :
             {ui->modifyColourItem, ui->deleteColourItem, ui->loadSchemeItem, ui->saveSchemeItem}) {
            EXPECT_EQ(item->isEnabled(), c.colourItems) << item->text().toStdString();
        }
        EXPECT_EQ(ui->selectAllItem->isEnabled(), c.textItems);
        EXPECT_EQ(ui->copyItem->isEnabled(), c.textItems);
        EXPECT_EQ(ui->backColourItem->isEnabled(), c.background);
        EXPECT_TRUE(ui->exitItem->isEnabled());

        // Other controls leave the state as the last area set it.
        mouseMoveOver(ui->textField);
        // These controls are not among the three areas, so moving over them keeps the enabled
        // state the last area set.
        mouseMoveOver(ui->topPanel);
        mouseMoveOver(ui->aboutBox);
        EXPECT_EQ(ui->backColourItem->isEnabled(), c.background);
    }

    QSignalSpy shown(ui->popupMenu, &QMenu::aboutToShow);
    // A mouse context-menu event on the list viewport must bring up the pop-up once.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                           ui->colourListBox->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui->colourListBox->viewport(), &menu);
    EXPECT_EQ(shown.count(), 1);
    // Hidden here so the menu does not stay open.
    ui->popupMenu->hide();
}

TEST_F(DesignerWindowTest, MenuKeysWorkInEveryControlOnlyWhileTheirItemsAreEnabled)
{
    // A known clipboard value shows whether a later copy wrote anything.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ui->textField->setFocus();
    ui->textField->deselect();

    mouseMoveOver(ui->preview);
    // With the preview hovered, Select All is disabled. The Ctrl+A is still taken by the shortcut
    // and never reaches the text field.
    QTest::keyClick(ui->textField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(ui->textField->hasSelectedText()) << "the key never reaches the text field";
    EXPECT_FALSE(ui->htmlBox->textCursor().hasSelection());
    ui->htmlBox->selectAll();
    QTest::keyClick(ui->htmlBox, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"))
        << "disabled Copy copies nothing, not even in the text box itself";

    ui->htmlBox->moveCursor(QTextCursor::Start);
    // Hovering the HTML box enables Select All and Copy. Ctrl+A pressed in the text field now
    // selects the HTML box's text.
    mouseMoveOver(ui->htmlBox->viewport());
    QTest::keyClick(ui->textField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(ui->textField->hasSelectedText());
    EXPECT_TRUE(ui->htmlBox->textCursor().hasSelection());
    // Ctrl+C pressed in the list copies the HTML box's selection, here all of the HTML.
    QTest::keyClick(ui->colourListBox, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->memoText());
}

TEST_F(DesignerWindowTest, CopiesOnlyTheSelectionWithCrLfLines)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Putting the cursor at the start leaves no selection, so the following Copy leaves the
    // clipboard as it was.
    ui->htmlBox->moveCursor(QTextCursor::Start);
    ui->copyItem->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << "no selection";

    QTextCursor cursor = ui->htmlBox->textCursor();
    // Selects from the start down two lines. The copy carries those two lines, each ending in
    // CRLF.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    ui->htmlBox->setTextCursor(cursor);
    ui->copyItem->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("<font face=\"MS Sans Serif\">\r\n<h6>\r\n"));
}

TEST_F(DesignerWindowTest, AboutLinkOpensTheSiteAndExitClosesTheWindow)
{
    QUrl opened;
    // Replaces the URL opener so the click is captured, not sent out. It is reset to the default
    // right after.
    platform::LinkLabel::setOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(ui->siteLink, Qt::LeftButton);
    platform::LinkLabel::setOpener({});
    EXPECT_EQ(opened.host(), QStringLiteral("www.verbask.example"));
    // The about text spans four lines.
    EXPECT_EQ(ui->aboutText->text().split('\n').size(), 4);

    EXPECT_TRUE(form->isVisible());
    ui->exitItem->trigger();
    EXPECT_FALSE(form->isVisible());
}

// A person's session: start, type a text, get the gradient, select all and copy.
TEST_F(DesignerWindowTest, EndToEndFromStartUpToCopyingTheHtml)
{
    ui->textField->setFocus();
    // End, then Shift+Home, selects the whole starting text so Delete clears it.
    QTest::keyClick(ui->textField, Qt::Key_End);
    QTest::keyClick(ui->textField, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(ui->textField, Qt::Key_Delete);
    // Includes Cyrillic letters, the line-break mark ¤ and angle brackets, to check the escapes
    // end to end.
    typeText(ui->textField, QStringLiteral("Привет, мир¤<ok>"));
    QTest::mouseClick(ui->getGradientButton, Qt::LeftButton);
    const QString html = expectedHtml(QStringLiteral("Привет, мир¤<ok>"), kStart);
    EXPECT_EQ(form->memoText(), html);

    mouseMoveOver(ui->htmlBox->viewport());
    QTest::keyClick(ui->textField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ui->textField, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), html);
    // The first character gets the first colour of the list.
    EXPECT_TRUE(html.contains(QStringLiteral("<font color=\"#0000ff\">П</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;")));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DesignerWindowTest, OutputsExistBeforeTheFirstShowAndAResizeOpensNoMessage)
{
    // Never shown, yet its HTML is already built from the starting text and list.
    DesignerWindow hidden;
    EXPECT_EQ(hidden.memoText(), expectedHtml(kStartingText, kStart));

    setList({"123456"}, 0);
    ui->deleteColourButton->click();
    ASSERT_EQ(dialogs.messages(), QStringList{"Нет цвета в списке!"});
    // A resize while the list is empty must rebuild nothing that shows the no-colour message
    // again.
    QResizeEvent resize(form->size(), form->size());
    QApplication::sendEvent(form.get(), &resize);
    EXPECT_EQ(dialogs.messages().size(), 1) << "no message box from inside a resize";
    EXPECT_TRUE(form->memoText().isEmpty());
}

TEST_F(DesignerWindowTest, ASchemeSavedUnchangedKeepsTheBytesOfItsLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hand.grd"));
    // Windows-1251 that also reads as UTF-8, after a UTF-8 mark.
    const QByteArray bytes("\xEF\xBB\xBF"
                           "ff0000\r\n\xD0\xB8\xD0\x81\r\n0000ff\r\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    dialogs.openAnswers = {path};
    ui->loadSchemeButton->click();
    EXPECT_EQ(form->colourEntries().constFirst(), QStringLiteral("ff0000"));
    dialogs.saveAnswers = {path};
    // Saving an unchanged list back to its file writes the same bytes, including the leading mark
    // and the line that is not a colour.
    ui->saveSchemeButton->click();
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(DesignerWindowTest, FailedSavesShowTheMessageAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray old("0000ff\r\n");
    auto writeOld = [&](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    };

    // A folder that has gone since the dialog showed it.
    const QString gone = dir.filePath(QStringLiteral("gone"));
    // Made and removed again, so the path names a folder that no longer exists.
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    dialogs.saveAnswers = {gone + QStringLiteral("/x.grd")};
    ui->saveSchemeButton->click();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().back().startsWith(QStringLiteral("Cannot create file")));

    // A name taken by a folder.
    const QString folder = dir.filePath(QStringLiteral("folder.grd"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A file inside the folder shows that the failed save left the folder and its contents
    // untouched.
    writeOld(folder + QStringLiteral("/inside"));
    dialogs.saveAnswers = {folder};
    ui->saveSchemeButton->click();
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/inside")), old);
}

TEST_F(DesignerWindowTest, SavingIntoAReadOnlyFolderShowsTheMessageAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QByteArray old("0000ff\r\n");
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString target = locked + QStringLiteral("/old.grd");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Owner may read and enter the folder but not write to it.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString probe = locked + QStringLiteral("/probe");
    // The probe shows whether the permissions actually block this user; if not, the save checks
    // are skipped.
    const bool writable = QFile(probe).open(QIODevice::WriteOnly);
    if (!writable) {
        dialogs.saveAnswers = {target};
        ui->saveSchemeButton->click();
        ASSERT_EQ(dialogs.errors().size(), 1);
        EXPECT_TRUE(dialogs.errors().back().startsWith(
            QStringLiteral("Cannot create file \"%1\"").arg(target)));
        EXPECT_EQ(fileBytes(target), old);
    }
    QFile::remove(probe);
    // Write permission is restored before any skip, so the temporary folder can be removed.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (writable) {
        GTEST_SKIP() << "folder permissions do not bind this user (root)";
    }
}

#if defined(Q_OS_UNIX)
TEST_F(DesignerWindowTest, APipeOrADeviceIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.grd"));
    // Opening a FIFO for reading waits for a writer, and /dev/zero never ends. Each must be
    // refused before it is read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dialogs.openAnswers = {fifo, QStringLiteral("/dev/zero")};
    ui->loadSchemeButton->click();
    // Both load paths are used, one answer each.
    ui->loadSchemeItem->trigger();
    ASSERT_EQ(dialogs.errors().size(), 2);
    for (const QString& error : dialogs.errors()) {
        EXPECT_TRUE(error.contains(platform::notRegularReason())) << error.toStdString();
    }
    EXPECT_EQ(form->colourEntries(), kStart);
}
#endif

// The real font dialog, accepted as it opens: where the window's face is not installed it
// shows another one, which must not replace the face in the HTML.
TEST(DesignerWindowFontDialog, AFaceTheUserDidNotChangeStays)
{
    DesignerWindow form;
    form.show();
    QString shownFace;
    // Runs once the modal font dialog has started its own event loop. It records the face the
    // dialog shows and accepts without a change.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFace = dialog->currentFont().family();
        dialog->accept();
    });
    // The click returns only after the timer has accepted the dialog.
    DesignerControls(form).fontButton->click();
    EXPECT_FALSE(shownFace.isEmpty());
    EXPECT_EQ(form.gradientFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(form.memoText().startsWith(QStringLiteral("<font face=\"MS Sans Serif\">")))
        << form.memoText().left(60).toStdString();
}
