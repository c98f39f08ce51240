// The designer window driven offscreen: start-up, list commands and their messages,
// scheme files through the dialogs, font and background, the pop-up menu and its keys.

#include "gradient/ColourListBox.h"
#include "gradient/HtmlTextBox.h"
#include "gradient/PreviewImage.h"
#include "gradient/Ugrad.h"
#include "gradient/core/ColourList.h"
#include "gradient/core/GradientText.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace gradient;
using platform::ScriptedDialogs;

namespace {

const QString kStartingText = QStringLiteral("Введите Ваш текст...");
const QStringList kStart = {"0000ff", "00ff00", "ff0000"};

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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DesignerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->show();
    }

    // The last message shown, checked to be the plain error box.
    QString lastMessage() const
    {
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

    void setList(const QStringList& entries, int selected)
    {
        form->ListBox1->clear();
        form->ListBox1->addItems(entries);
        if (selected >= 0) {
            form->ListBox1->setCurrentRow(selected);
        }
    }

    bool listHasFocus() const { return form->focusWidget() == form->ListBox1; }

    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(DesignerWindow, StartsWithTheLayoutAndTheFirstGradient)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Дизайнер текстового градиента"));
    EXPECT_EQ(form->size(), QSize(537, 425));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a fixed border";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->Edit1->text(), kStartingText);
    EXPECT_EQ(form->Edit1->geometry(), QRect(228, 161, 307, 21)) << "441 capped at 307";
    EXPECT_EQ(form->Image1->size(), QSize(531, 36));
    EXPECT_EQ(form->previewImage().size(), QSize(531, 36));
    EXPECT_EQ(form->Memo1->geometry(), QRect(1, 41, 535, 198));
    EXPECT_EQ(form->Memo1->toolTip(), QStringLiteral("HTML text"));
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Дизайнер текстового градиента v1.00"));
    EXPECT_EQ(form->agURLLabel1->mapTo(form->GroupBox1, QPoint(0, 0)), QPoint(8, 70));

    const std::pair<QToolButton*, const char*> hints[] = {
        {form->Button3, "Получить градиент"},
        {form->Button1, "Добавить цвет"},
        {form->Button6, "Удалить цвет"},
        {form->Button7, "Изменить цвет"},
        {form->Button8, "Инвертировать цвета"},
        {form->Button4, "Изменить шрифт..."},
        {form->Button9, "Загрузить цветовую схему..."},
        {form->Button10, "Сохранить цветовую схему..."},
        {form->Button2, "Переместить цвет вверх"},
        {form->Button5, "Переместить цвет вниз"},
    };
    int left = -1;
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_FALSE(button->icon().isNull()) << hint;
        if (button->parentWidget() == form->CoolBar1) {
            EXPECT_GT(button->x(), left) << "left to right";
            left = button->x();
        }
    }

    QStringList captions;
    for (QAction* action : form->PopupMenu1->actions()) {
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(captions,
              QStringList({"Изменить цвет...", "Удалить цвет...", "-",
                           "Загрузить цветовую схему...", "Сохранить цветовую схему...", "-",
                           "Фоновый цвет...", "-", "Выделить все", "Копировать", "-", "Выйти"}));
    EXPECT_EQ(form->SelectAll1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(form->Copytoclipboard1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    EXPECT_EQ(form->colourEntries(), kStart);
    EXPECT_EQ(form->selectedRow(), -1);
    EXPECT_EQ(form->gradientFont().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form->textStyle().points, 8);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, kStart));
    EXPECT_EQ(form->memoText().split(QStringLiteral("\r\n")).size(), 5);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(DesignerWindow, AddingAColourSelectsItAndRebuilds)
{
    dialogs.colorAnswers = {QColor(255, 0, 0), std::nullopt};
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->colourEntries(), QStringList({"0000ff", "00ff00", "ff0000", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 3);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_TRUE(listHasFocus());

    // Cancelling adds nothing and says nothing; the dialog opened on the last colour.
    form->Memo1->setFocus();
    form->Button1Click();
    EXPECT_EQ(form->colourEntries().size(), 4);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].initialColor, QColor(Qt::black)) << "black the first time";
    EXPECT_EQ(dialogs.calls[1].initialColor, QColor(Qt::red));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindow, ChangingNeedsASelectionAndAConfirmedColour)
{
    dialogs.colorAnswers = {QColor(255, 0, 0)};
    form->Button7Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    EXPECT_EQ(dialogs.colorAnswers.size(), 1u) << "no dialog without a selection";
    EXPECT_EQ(form->colourEntries(), kStart);

    setList(kStart, 0);
    form->Modifycolor1->trigger();
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "00ff00", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_EQ(dialogs.messages().size(), 1);

    dialogs.colorAnswers = {std::nullopt};
    form->Button7Click();
    EXPECT_EQ(dialogs.messages().size(), 2) << "a cancelled change says nothing was chosen";
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    EXPECT_EQ(form->colourEntries().constFirst(), QStringLiteral("FF0000"));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindow, DeletingSelectsThePreviousRowAndTheLastDeleteEmptiesTheOutputs)
{
    form->Button6Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет"));
    EXPECT_EQ(form->colourEntries(), kStart);

    setList(kStart, 2);
    form->Deletecolor1->trigger();
    EXPECT_EQ(form->colourEntries(), QStringList({"0000ff", "00ff00"}));
    EXPECT_EQ(form->selectedRow(), 1);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));

    setList(kStart, 0);
    form->Button6Click();
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), -1);

    setList({"123456"}, 0);
    const int shown = static_cast<int>(dialogs.messages().size());
    form->Button6Click();
    EXPECT_TRUE(form->colourEntries().isEmpty());
    EXPECT_EQ(dialogs.messages().size(), shown + 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Нет цвета в списке!"));
    EXPECT_TRUE(form->memoText().isEmpty());
    const QImage& preview = form->previewImage();
    EXPECT_EQ(preview.pixelColor(2, 5), QColor(Qt::white));
    EXPECT_EQ(preview.pixelColor(20, 5), QColor(Qt::white));
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindow, MovingCarriesTheColourAndSaysNothingAtTheEnds)
{
    form->Button2Click();
    form->Button5Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList({"Не выбран ни один цвет", "Не выбран ни один цвет"}));

    setList(kStart, 1);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "0000ff", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    const QString before = form->memoText();
    form->Memo1->appendPlainText(QStringLiteral("user edit"));
    form->Button2Click();
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_TRUE(form->memoText().endsWith(QStringLiteral("user edit"))) << "no rebuild at the top";

    setList(kStart, 2);
    form->Button5Click();
    EXPECT_EQ(form->colourEntries(), kStart);
    setList(kStart, 0);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    EXPECT_EQ(form->colourEntries(), QStringList({"00ff00", "0000ff", "ff0000"}));
    EXPECT_EQ(form->selectedRow(), 1);
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(listHasFocus());
}

TEST_F(DesignerWindow, InvertingMirrorsTheListAndKeepsTheSelectedColour)
{
    setList({"111111", "222222", "333333", "444444"}, 1);
    form->Memo1->setFocus();
    form->Button8Click();
    EXPECT_EQ(form->colourEntries(), QStringList({"444444", "333333", "222222", "111111"}));
    EXPECT_EQ(form->selectedRow(), 2);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, form->colourEntries()));
    EXPECT_EQ(form->focusWidget(), form->Memo1) << "inverting leaves the focus alone";

    setList({}, -1);
    form->Button8Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Нет цвета в списке!"});
}

TEST_F(DesignerWindow, GetGradientNeedsTwoColoursAndAppliesTheTypedText)
{
    setList({"ff0000"}, -1);
    form->Design();
    const QString oneColour = form->memoText();
    form->Edit1->setText(QStringLiteral("new"));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Необходимо как минимум два цвета!"));
    EXPECT_EQ(form->memoText(), oneColour) << "the outputs stay";

    dialogs.colorAnswers = {QColor(0, 0, 255)};
    form->Button1Click();
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("new"), {"ff0000", "0000ff"}));
    form->Edit1->setText(QStringLiteral("typed"));
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("new"), {"ff0000", "0000ff"}))
        << "typing alone rebuilds nothing";
    form->Button3Click();
    EXPECT_EQ(form->memoText(), expectedHtml(QStringLiteral("typed"), {"ff0000", "0000ff"}));
}

TEST_F(DesignerWindow, FontAndBackgroundRebuildTheOutputs)
{
    QFont bold(QStringLiteral("DejaVu Serif"));
    bold.setPointSize(14);
    bold.setBold(true);
    dialogs.fontAnswers = {platform::FontChoice{bold, Qt::darkGreen}, std::nullopt};
    form->Button4Click();
    TextStyle style;
    style.face = QStringLiteral("DejaVu Serif");
    style.points = 14;
    style.bold = true;
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, kStart, style));
    const QStringList lines = form->memoText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(1, 2), QStringList({"<h3>", "<b>"}));
    EXPECT_EQ(lines.mid(4), QStringList({"</b>", "</h3>", "</font>"}));

    form->Button4Click();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].initialFont.font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialogs.calls[1].initialFont.font, bold) << "opens on the current output font";
    EXPECT_EQ(dialogs.calls[1].initialFont.color, QColor(Qt::darkGreen));
    EXPECT_EQ(form->gradientFont(), bold) << "cancelling keeps the font";

    const QString html = form->memoText();
    const QColor corner = form->previewImage().pixelColor(530, 35);
    EXPECT_EQ(corner, QColor(Qt::white));
    dialogs.colorAnswers = {QColor(0x20, 0x30, 0x40), std::nullopt};
    form->Backcolor1->trigger();
    EXPECT_EQ(form->backColor(), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(form->previewImage().pixelColor(530, 35), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(form->memoText(), html) << "the background never reaches the HTML";
    form->Backcolor1Click();
    EXPECT_EQ(form->backColor(), QColor(0x20, 0x30, 0x40));
    EXPECT_EQ(dialogs.calls.back().initialColor, QColor(0x20, 0x30, 0x40));
}

TEST_F(DesignerWindow, ListRowsArePaintedInTheirColours)
{
    setList({"ffff00", "not a colour", "0000ff"}, -1);
    const int height = form->ListBox1MeasureItem();
    EXPECT_EQ(height, ColourRowDelegate::rowHeight(form->ListBox1->font()));
    EXPECT_EQ(height, QFontMetrics(form->font()).size(Qt::TextSingleLine, "Wg").height() + 2);
    const QRect row0 = form->ListBox1->visualItemRect(form->ListBox1->item(0));
    EXPECT_EQ(row0.height(), height);

    const QImage shot = form->ListBox1->viewport()->grab().toImage();
    auto rowPixel = [&](int row) {
        const QRect r = form->ListBox1->visualItemRect(form->ListBox1->item(row));
        return shot.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(rowPixel(0), QColor(255, 255, 0));
    EXPECT_EQ(rowPixel(1), form->ListBox1->palette().color(QPalette::Base));
    EXPECT_EQ(rowPixel(2), QColor(0, 0, 255));
    bool blueText = false;
    for (int x = row0.left(); x < row0.left() + 40; ++x) {
        for (int y = row0.top(); y <= row0.bottom(); ++y) {
            const QColor c = shot.pixelColor(x, y);
            blueText |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
        }
    }
    EXPECT_TRUE(blueText) << "the yellow row's text is blue";
}

TEST_F(DesignerWindow, SchemeFilesLoadAndSaveThroughTheDialogs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pair.grd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FF0000\r0000ff");
    file.close();

    setList(kStart, 1);
    dialogs.openAnswers = {path};
    form->Button9Click();
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "0000ff"}));
    EXPECT_EQ(form->selectedRow(), -1);
    EXPECT_EQ(form->memoText(), expectedHtml(kStartingText, {"FF0000", "0000ff"}));
    const auto& open = dialogs.calls.back().file;
    EXPECT_EQ(open.filter, QStringLiteral("Цветовая схема|*.grd"));
    EXPECT_EQ(open.defaultExtension, QStringLiteral("grd"));
    form->Button7Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Не выбран ни один цвет")) << "nothing selected";

    const QString saved = dir.filePath(QStringLiteral("saved.grd"));
    dialogs.saveAnswers = {saved};
    form->SaveGradient1->trigger();
    EXPECT_EQ(fileBytes(saved), QByteArray("FF0000\r\n0000ff\r\n"));
    EXPECT_EQ(dialogs.calls.back().file.filter, QStringLiteral("Цветовая схема|*.grd"));

    // Cancelled dialogs change nothing.
    const std::size_t calls = dialogs.calls.size();
    form->LoadGradient1Click();
    form->Button10Click();
    EXPECT_EQ(dialogs.calls.size(), calls + 2);
    EXPECT_EQ(form->colourEntries(), QStringList({"FF0000", "0000ff"}));
}

TEST_F(DesignerWindow, SchemeDialogsOpenInTheGradientsFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    form->Button9Click();
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Gradients")));
    form->Button10Click();
    QDir::setCurrent(previous);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(QDir(dialogs.calls[0].file.initialDir), QDir(dir.path())) << "no folder yet";
    EXPECT_EQ(QDir(dialogs.calls[1].file.initialDir), QDir(dir.filePath("Gradients")));
}

TEST_F(DesignerWindow, UnreadableOrUnwritableFilesAreReportedAndChangeNothing)
{
    QTemporaryDir dir;
    setList({"123456", "abcdef"}, 0);
    form->Design();
    const QString html = form->memoText();
    const QString missing = dir.filePath(QStringLiteral("missing.grd"));
    dialogs.openAnswers = {missing};
    form->Memo1->appendPlainText(QStringLiteral("edit"));
    form->Button9Click();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(
        dialogs.errors()[0].startsWith(QStringLiteral("Cannot open file \"%1\"").arg(missing)));
    EXPECT_EQ(form->colourEntries(), QStringList({"123456", "abcdef"}));
    EXPECT_EQ(form->selectedRow(), 0);
    EXPECT_TRUE(form->memoText().endsWith(QStringLiteral("edit"))) << "no rebuild";

    const QString nowhere = dir.filePath(QStringLiteral("none/x.grd"));
    dialogs.saveAnswers = {nowhere};
    form->Button10Click();
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_TRUE(
        dialogs.errors()[1].startsWith(QStringLiteral("Cannot create file \"%1\"").arg(nowhere)));
    EXPECT_FALSE(QFile::exists(nowhere));

    const QString empty = dir.filePath(QStringLiteral("empty.grd"));
    QFile(empty).open(QIODevice::WriteOnly);
    dialogs.openAnswers = {empty};
    form->Button9Click();
    EXPECT_TRUE(form->colourEntries().isEmpty());
    EXPECT_EQ(lastMessage(), QStringLiteral("Нет цвета в списке!"));
}

TEST_F(DesignerWindow, MenuItemsFollowTheAreaTheMouseLastMovedOver)
{
    struct Case
    {
        QWidget* area;
        bool colourItems;
        bool textItems;
        bool background;
    };
    const Case cases[] = {
        {form->Image1, false, false, true},
        {form->Memo1->viewport(), false, true, false},
        {form->ListBox1->viewport(), true, false, false},
    };
    for (const Case& c : cases) {
        mouseMoveOver(c.area);
        for (QAction* item :
             {form->Modifycolor1, form->Deletecolor1, form->LoadGradient1, form->SaveGradient1}) {
            EXPECT_EQ(item->isEnabled(), c.colourItems) << item->text().toStdString();
        }
        EXPECT_EQ(form->SelectAll1->isEnabled(), c.textItems);
        EXPECT_EQ(form->Copytoclipboard1->isEnabled(), c.textItems);
        EXPECT_EQ(form->Backcolor1->isEnabled(), c.background);
        EXPECT_TRUE(form->Exit1->isEnabled());

        // Other controls leave the state as the last area set it.
        mouseMoveOver(form->Edit1);
        mouseMoveOver(form->Panel1);
        mouseMoveOver(form->GroupBox1);
        EXPECT_EQ(form->Backcolor1->isEnabled(), c.background);
    }

    QSignalSpy shown(form->PopupMenu1, &QMenu::aboutToShow);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                           form->ListBox1->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->ListBox1->viewport(), &menu);
    EXPECT_EQ(shown.count(), 1);
    form->PopupMenu1->hide();
}

TEST_F(DesignerWindow, MenuKeysWorkInEveryControlOnlyWhileTheirItemsAreEnabled)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form->Edit1->setFocus();
    form->Edit1->deselect();

    mouseMoveOver(form->Image1);
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(form->Edit1->hasSelectedText()) << "the key never reaches the text field";
    EXPECT_FALSE(form->Memo1->textCursor().hasSelection());
    form->Memo1->selectAll();
    QTest::keyClick(form->Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"))
        << "disabled Copy copies nothing, not even in the text box itself";

    form->Memo1->moveCursor(QTextCursor::Start);
    mouseMoveOver(form->Memo1->viewport());
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(form->Edit1->hasSelectedText());
    EXPECT_TRUE(form->Memo1->textCursor().hasSelection());
    QTest::keyClick(form->ListBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form->memoText());
}

TEST_F(DesignerWindow, CopiesOnlyTheSelectionWithCrLfLines)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form->Memo1->moveCursor(QTextCursor::Start);
    form->Copytoclipboard1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << "no selection";

    QTextCursor cursor = form->Memo1->textCursor();
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    form->Memo1->setTextCursor(cursor);
    form->Copytoclipboard1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("<font face=\"MS Sans Serif\">\r\n<h6>\r\n"));
}

TEST_F(DesignerWindow, AboutLinkOpensTheSiteAndExitClosesTheWindow)
{
    QUrl opened;
    platform::LinkLabel::setOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(form->agURLLabel1, Qt::LeftButton);
    platform::LinkLabel::setOpener({});
    EXPECT_EQ(opened.host(), QStringLiteral("www.verbask.example"));
    EXPECT_EQ(form->Label1->text().split('\n').size(), 4);

    EXPECT_TRUE(form->isVisible());
    form->Exit1->trigger();
    EXPECT_FALSE(form->isVisible());
}

// A person's session: start, type a text, get the gradient, select all and copy.
TEST_F(DesignerWindow, EndToEndFromStartUpToCopyingTheHtml)
{
    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_End);
    QTest::keyClick(form->Edit1, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    typeText(form->Edit1, QStringLiteral("Привет, мир¤<ok>"));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    const QString html = expectedHtml(QStringLiteral("Привет, мир¤<ok>"), kStart);
    EXPECT_EQ(form->memoText(), html);

    mouseMoveOver(form->Memo1->viewport());
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), html);
    EXPECT_TRUE(html.contains(QStringLiteral("<font color=\"#0000ff\">П</font>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;")));
    EXPECT_TRUE(dialogs.calls.empty());
}
