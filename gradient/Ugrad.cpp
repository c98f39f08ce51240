#include "gradient/Ugrad.h"

#include "gradient/ColourListBox.h"
#include "gradient/HtmlTextBox.h"
#include "gradient/PreviewImage.h"
#include "gradient/ToolIcons.h"
#include "gradient/core/GradientColour.h"
#include "gradient/core/Preview.h"
#include "gradient/io/SchemeFile.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cmath>

namespace gradient {

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка");
const QString kNoSelection = QStringLiteral("Не выбран ни один цвет");
const QString kNoColours = QStringLiteral("Нет цвета в списке!");
const QString kTwoColours = QStringLiteral("Необходимо как минимум два цвета!");
const QString kStartingText = QStringLiteral("Введите Ваш текст...");
const QString kSchemeFilter = QStringLiteral("Цветовая схема|*.grd");
const QString kSiteAddress = QStringLiteral("www.verbask.example");

QFrame* panel(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

QFrame* separator(QWidget* parent, int left, const char* name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(left, 1, 2, 25);
    return bevel;
}

// The output font's size in whole points; a font given in pixels counts at 96 dots per
// inch, as the window's own font is (11 pixels are 8 points).
int fontPoints(const QFont& font)
{
    if (font.pointSizeF() > 0) {
        return static_cast<int>(std::lround(font.pointSizeF()));
    }
    return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

// The folder the scheme dialogs open in: "Gradients" in the current folder when there
// is one, else the current folder itself.
QString schemeFolder()
{
    const QDir folder(QDir::current().absoluteFilePath(QStringLiteral("Gradients")));
    return folder.exists() ? folder.absolutePath() : QDir::currentPath();
}

platform::FileDialogOptions schemeDialogOptions()
{
    platform::FileDialogOptions options;
    options.filter = kSchemeFilter;
    options.filterIndex = 1;
    options.defaultExtension = QStringLiteral("grd");
    options.initialDir = schemeFolder();
    return options;
}

bool isPlainControl(const QKeyEvent* event, Qt::Key key)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == key && modifiers == Qt::ControlModifier;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Дизайнер текстового градиента"));
    setWindowIcon(programIcon());
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
    platform::centreOnFirstShow(this);

    createControls();
    createPopupMenu();
    // Ctrl+A and Ctrl+C belong to the pop-up menu whichever control has the focus.
    qApp->installEventFilter(this);
    FormCreate();
}

TForm1::~TForm1()
{
    // The controls go after this body; no key of theirs may reach a half-gone window.
    qApp->removeEventFilter(this);
}

void TForm1::createControls()
{
    Panel1 = panel(this, {0, 0, 537, 185}, "Panel1");
    CoolBar1 = panel(Panel1, {1, 1, 535, 31}, "CoolBar1");
    createToolBar();

    ListBox1 = new ColourListBox(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(3, 35, 193, 147);
    connect(ListBox1, &ColourListBox::mouseMoved, this, &TForm1::ListBox1MouseMove);

    Button2 = toolButton(Panel1, QStringLiteral("Переместить цвет вверх"), 200, 35, 22);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setIcon(toolIcon(ToolPicture::MoveUp));
    connect(Button2, &QToolButton::clicked, this, &TForm1::Button2Click);
    Button5 = toolButton(Panel1, QStringLiteral("Переместить цвет вниз"), 200, 159, 22);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setIcon(toolIcon(ToolPicture::MoveDown));
    connect(Button5, &QToolButton::clicked, this, &TForm1::Button5Click);

    createAboutBox();

    Edit1 = new QLineEdit(kStartingText, Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(228, 161, 306, 21);
    Edit1->setMaximumWidth(307);
    Edit1->setCursorPosition(0);

    Panel2 = panel(this, {0, 185, 537, 240}, "Panel2");
    Panel3 = new QFrame(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel3->setLineWidth(1);
    Panel3->setMidLineWidth(0);
    Panel3->setGeometry(1, 1, 535, 40);
    Image1 = new PreviewImage(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 2, 531, 36);
    connect(Image1, &PreviewImage::mouseMoved, this, &TForm1::Image1MouseMove);

    Memo1 = new HtmlTextBox(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 41, 535, 198);
    Memo1->setToolTip(QStringLiteral("HTML text"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->viewport()->setMouseTracking(true);
    Memo1->viewport()->installEventFilter(this);
}

QToolButton* TForm1::toolButton(QWidget* parent, const QString& hint, int left, int top, int height)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setGeometry(left, top, 25, height);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TForm1::createToolBar()
{
    struct Tool
    {
        QToolButton** button;
        const char* name;
        const char* hint;
        int left;
        ToolPicture picture;
        void (TForm1::*click)();
    };
    const Tool tools[] = {
        {&Button3, "Button3", "Получить градиент", 1, ToolPicture::GetGradient,
         &TForm1::Button3Click},
        {&Button1, "Button1", "Добавить цвет", 29, ToolPicture::AddColor, &TForm1::Button1Click},
        {&Button6, "Button6", "Удалить цвет", 54, ToolPicture::DeleteColor, &TForm1::Button6Click},
        {&Button7, "Button7", "Изменить цвет", 79, ToolPicture::ModifyColor, &TForm1::Button7Click},
        {&Button8, "Button8", "Инвертировать цвета", 104, ToolPicture::InvertColors,
         &TForm1::Button8Click},
        {&Button4, "Button4", "Изменить шрифт...", 133, ToolPicture::Font, &TForm1::Button4Click},
        {&Button9, "Button9", "Загрузить цветовую схему...", 158, ToolPicture::LoadScheme,
         &TForm1::Button9Click},
        {&Button10, "Button10", "Сохранить цветовую схему...", 183, ToolPicture::SaveScheme,
         &TForm1::Button10Click},
    };
    for (const Tool& tool : tools) {
        QToolButton* button = toolButton(CoolBar1, QString::fromUtf8(tool.hint), tool.left, 1, 25);
        button->setObjectName(QLatin1String(tool.name));
        button->setIcon(toolIcon(tool.picture));
        connect(button, &QToolButton::clicked, this, tool.click);
        *tool.button = button;
    }
    Bevel2 = separator(CoolBar1, 27, "Bevel2");
    Bevel1 = separator(CoolBar1, 130, "Bevel1");
}

void TForm1::createAboutBox()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Дизайнер текстового градиента v1.00"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(228, 35, 307, 121);

    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 16, 269, 52);
    QFont labelFont = platform::designFont(QStringLiteral("MS Sans Serif"), 11);
    labelFont.setFixedPitch(true);
    Label1->setFont(labelFont);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(QStringLiteral("Дизайнер текстового градиента предназначен \n"
                                   "для получения разноцветного текста на основе \n"
                                   "html тегов. \n"
                                   "Утилита входит в состав html - редактора Verbask"));

    Image2 = new QLabel(GroupBox1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(270, 10, 32, 32);
    Image2->setPixmap(programPixmap(32));

    agURLLabel1 = new platform::LinkLabel(kSiteAddress, GroupBox1);
    agURLLabel1->setObjectName(QStringLiteral("agURLLabel1"));
    QFont linkFont = platform::designFont(QStringLiteral("MS Sans Serif"), 12);
    linkFont.setUnderline(true);
    agURLLabel1->setFont(linkFont);
    agURLLabel1->move(8, 70);
    agURLLabel1->adjustSize();
}

void TForm1::createPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Modifycolor1 =
        item("Modifycolor1", QStringLiteral("Изменить цвет..."), &TForm1::Modifycolor1Click);
    Deletecolor1 =
        item("Deletecolor1", QStringLiteral("Удалить цвет..."), &TForm1::Deletecolor1Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    LoadGradient1 = item("LoadGradient1", QStringLiteral("Загрузить цветовую схему..."),
                         &TForm1::LoadGradient1Click);
    SaveGradient1 = item("SaveGradient1", QStringLiteral("Сохранить цветовую схему..."),
                         &TForm1::SaveGradient1Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N4"));
    Backcolor1 = item("Backcolor1", QStringLiteral("Фоновый цвет..."), &TForm1::Backcolor1Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    SelectAll1 = item("SelectAll1", QStringLiteral("Выделить все"), &TForm1::SelectAll1Click);
    Copytoclipboard1 =
        item("Copytoclipboard1", QStringLiteral("Копировать"), &TForm1::Copytoclipboard1Click);
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit1 = item("Exit1", QStringLiteral("Выйти"), &TForm1::Exit1Click);

    // The keys are shown in the menu; the window's key filter runs them, so they work in
    // every control and never reach the focused one.
    SelectAll1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Copytoclipboard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    for (QAction* action : {SelectAll1, Copytoclipboard1}) {
        action->setShortcutContext(Qt::WidgetShortcut);
    }

    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel1),
                            static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(Image1),
                            static_cast<QWidget*>(Memo1)}) {
        attachPopupMenu(widget);
    }
}

void TForm1::attachPopupMenu(QWidget* widget)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint& at) {
        // Scroll areas report the position in their viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        const QWidget* origin = area ? area->viewport() : widget;
        PopupMenu1->popup(origin->mapToGlobal(at));
    });
}

void TForm1::FormCreate()
{
    GradientFont = font();
    BackColor = QColor(Qt::white);
    setListState({startingEntries(), -1});
}

void TForm1::FormResize()
{
    Edit1->resize(std::min(Panel1->width() - 96, Edit1->maximumWidth()), Edit1->height());
    Design();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

TextStyle TForm1::textStyle() const
{
    TextStyle style;
    style.face = GradientFont.family();
    style.points = fontPoints(GradientFont);
    style.bold = GradientFont.bold();
    style.italic = GradientFont.italic();
    style.underline = GradientFont.underline();
    return style;
}

void TForm1::Design()
{
    Memo1->clear();
    QImage& image = Image1->image();
    clearPreview(image, BackColor);
    Image1->update();
    const QStringList entries = colourEntries();
    if (entries.isEmpty()) {
        showProblem(kNoColours);
        return;
    }
    const Characters characters(Edit1->text());
    const auto colours =
        characterColours(static_cast<std::uint64_t>(characters.size()), entryColours(entries));
    drawPreview(image, characters, colours, GradientFont, BackColor);
    Memo1->setLines(designText(characters, colours, textStyle()));
}

void TForm1::showProblem(const QString& text)
{
    platform::dialogs().message(this, text, kErrorCaption, platform::MessageIcon::None,
                                platform::MessageButtons::Ok);
}

QStringList TForm1::colourEntries() const
{
    QStringList entries;
    entries.reserve(ListBox1->count());
    for (int row = 0; row < ListBox1->count(); ++row) {
        entries.append(ListBox1->item(row)->text());
    }
    return entries;
}

int TForm1::selectedRow() const
{
    const QModelIndexList selected = ListBox1->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

ColourList TForm1::listState() const
{
    return {colourEntries(), selectedRow()};
}

void TForm1::setListState(const ColourList& list)
{
    const int count = static_cast<int>(list.entries.size());
    if (ListBox1->count() == count) {
        for (int row = 0; row < count; ++row) {
            ListBox1->item(row)->setText(list.entries.at(row));
        }
    } else {
        ListBox1->clear();
        ListBox1->addItems(list.entries);
    }
    selectRow(list.selected);
    ListBox1->viewport()->update();
}

void TForm1::selectRow(int row)
{
    if (row >= 0 && row < ListBox1->count()) {
        ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(-1);
    }
}

int TForm1::ListBox1MeasureItem() const
{
    return ColourRowDelegate::rowHeight(ListBox1->font());
}

void TForm1::AddColor()
{
    const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
    if (chosen) {
        lastChosenColour_ = *chosen;
        ColourList list = listState();
        appendEntry(list, addedEntry(*chosen));
        setListState(list);
        Design();
    }
    ListBox1->setFocus();
}

void TForm1::ModifyColor()
{
    ColourList list = listState();
    bool changed = false;
    if (list.hasSelection()) {
        const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
        if (chosen) {
            lastChosenColour_ = *chosen;
            replaceSelected(list, changedEntry(*chosen));
            setListState(list);
            Design();
            changed = true;
        }
    }
    if (!changed) {
        showProblem(kNoSelection);
    }
    ListBox1->setFocus();
}

void TForm1::applyListCommand(ListChange (*command)(ColourList&))
{
    ColourList list = listState();
    const ListChange change = command(list);
    if (change == ListChange::NoSelection) {
        showProblem(kNoSelection);
    } else if (change == ListChange::Changed) {
        setListState(list);
        Design();
    }
    ListBox1->setFocus();
}

void TForm1::DeleteColor()
{
    applyListCommand(deleteSelected);
}

void TForm1::MoveColorUp()
{
    applyListCommand(moveSelectedUp);
}

void TForm1::MoveColorDown()
{
    applyListCommand(moveSelectedDown);
}

void TForm1::InvertColors()
{
    ColourList list = listState();
    invertList(list);
    setListState(list);
    Design();
}

void TForm1::LoadGradient()
{
    const auto path = platform::dialogs().openFile(this, schemeDialogOptions());
    if (!path) {
        return;
    }
    QString error;
    const auto entries = readSchemeFile(*path, &error);
    if (!entries) {
        platform::dialogs().showError(this, error);
        return;
    }
    setListState({*entries, -1});
    Design();
}

void TForm1::SaveGradient()
{
    const auto path = platform::dialogs().saveFile(this, schemeDialogOptions());
    if (!path) {
        return;
    }
    QString error;
    if (!writeSchemeFile(*path, colourEntries(), &error)) {
        platform::dialogs().showError(this, error);
        return;
    }
    Design();
}

void TForm1::Button3Click()
{
    if (ListBox1->count() < 2) {
        showProblem(kTwoColours);
        return;
    }
    Design();
}

void TForm1::Button4Click()
{
    const auto chosen = platform::dialogs().chooseFont(this, {GradientFont, fontColour_});
    if (!chosen) {
        return;
    }
    GradientFont = chosen->font;
    fontColour_ = chosen->color;
    Design();
}

void TForm1::Backcolor1Click()
{
    const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
    if (!chosen) {
        return;
    }
    lastChosenColour_ = *chosen;
    BackColor = *chosen;
    Design();
}

void TForm1::SelectAll1Click()
{
    Memo1->selectAll();
}

void TForm1::Copytoclipboard1Click()
{
    // The lines go to the clipboard with CR LF, as the generator wrote them.
    const QString selected = Memo1->selectedLines();
    if (!selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(selected);
    }
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::setMenuEnabling(bool colourItems, bool textItems, bool backgroundItem)
{
    for (QAction* action : {Modifycolor1, Deletecolor1, LoadGradient1, SaveGradient1}) {
        action->setEnabled(colourItems);
    }
    SelectAll1->setEnabled(textItems);
    Copytoclipboard1->setEnabled(textItems);
    Backcolor1->setEnabled(backgroundItem);
}

void TForm1::ListBox1MouseMove()
{
    setMenuEnabling(true, false, false);
}

void TForm1::Image1MouseMove()
{
    setMenuEnabling(false, false, true);
}

void TForm1::Memo1MouseMove()
{
    setMenuEnabling(false, true, false);
}

QString TForm1::memoText() const
{
    return Memo1->lines();
}

const QImage& TForm1::previewImage() const
{
    return Image1->image();
}

bool TForm1::handleMenuShortcut(QKeyEvent* event)
{
    QAction* action = nullptr;
    if (isPlainControl(event, Qt::Key_A)) {
        action = SelectAll1;
    } else if (isPlainControl(event, Qt::Key_C)) {
        action = Copytoclipboard1;
    } else {
        return false;
    }
    if (event->type() == QEvent::KeyPress && action->isEnabled()) {
        action->trigger();
    }
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseMove) {
        Memo1MouseMove();
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (handleMenuShortcut(key)) {
                // A ShortcutOverride taken here lets the key press come through to this
                // filter instead of the focused control's own select-all and copy.
                event->accept();
                return event->type() == QEvent::KeyPress;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gradient
