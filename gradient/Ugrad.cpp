/*
 * Builds the gradient designer window from controls at fixed pixel positions and keeps its colour
 * list in colours_. Whenever the list, the text field, GradientFont or BackColor changes, it
 * regenerates both outputs, the preview bitmap and the HTML text. Each command edits colours_
 * through the list functions, then calls showColourList to mirror it into the list box and Design
 * to rebuild the outputs. showingList_ keeps the box's own selection signals from writing back
 * while it is being refilled. A single pop-up menu serves every area, its items enabled by the
 * control the mouse last moved over, and an application-wide event filter runs its Ctrl+A and
 * Ctrl+C keys.
 */
#include "gradient/Ugrad.h"

#include "gradient/ColourListBox.h"
#include "gradient/HtmlTextBox.h"
#include "gradient/PreviewImage.h"
#include "gradient/ToolIcons.h"
#include "gradient/core/GradientColour.h"
#include "gradient/core/Preview.h"
#include "gradient/io/SchemeFile.h"
#include "platform/desktop/Accessibility.h"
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
#include <QShortcut>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace gradient {

namespace {

// Captions and messages for showProblem, the text field's starting text and the filter of the
// scheme dialogs.
const QString kErrorCaption = QStringLiteral("Ошибка");
const QString kNoSelection = QStringLiteral("Не выбран ни один цвет");
const QString kNoColours = QStringLiteral("Нет цвета в списке!");
const QString kTwoColours = QStringLiteral("Необходимо как минимум два цвета!");
const QString kStartingText = QStringLiteral("Введите Ваш текст...");
const QString kSchemeFilter = QStringLiteral("Цветовая схема|*.grd");
const QString kSiteAddress = QStringLiteral("www.verbask.example");

// Creates a raised panel with a one-pixel line at a fixed geometry under parent, which owns it.
QFrame* panel(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

// A sunken vertical line two pixels wide and 25 high, starting at y 1, set between groups of
// tool-bar buttons.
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
    // A point size wins when set; pointSizeF is -1 for a font sized in pixels, so that case falls
    // to the conversion below, for example 16 pixels give 16 * 72 / 96 = 12 points.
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

// Shared by the open and save dialogs, so both start in the same folder with the scheme filter and
// grd as the default extension.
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
    // A keypad key still counts, so Ctrl with the keypad modifier matches, while Ctrl+Shift+A or
    // Ctrl+Alt+C does not.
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

    // The order matters: the controls must exist before the menu attaches to them, FormCreate sets
    // the font, background and list that Design reads, and makeAccessible needs both the buttons
    // and popupMenu.
    createControls();
    createPopupMenu();
    // Ctrl+A and Ctrl+C belong to the pop-up menu whichever control has the focus.
    qApp->installEventFilter(this);
    FormCreate();
    makeAccessible();
    // The window opens with the outputs for its starting text and colours.
    Design();
}

void TForm1::makeAccessible()
{
    // Screen readers say the tool buttons' hints; the controls the form gives no caption,
    // label or hint get a short name of what they are.
    colourListBox->setAccessibleName(QStringLiteral("Список цветов"));
    textField->setAccessibleName(QStringLiteral("Текст"));
    platform::markAsImage(preview, QStringLiteral("Образец градиента"));
    platform::nameControlsFromHints(this);

    // The flat buttons take no focus: each command has a key of its own as well, which
    // screen readers announce with the button.
    const std::pair<QToolButton*, QKeySequence> keys[] = {
        {getGradientButton, QKeySequence(Qt::Key_F5)},
        {addColourButton, QKeySequence(Qt::Key_Insert)},
        {deleteColourButton, QKeySequence(Qt::Key_Delete)},
        {modifyColourButton, QKeySequence(Qt::Key_F2)},
        {invertButton, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {fontButton, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {loadSchemeButton, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {saveSchemeButton, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {moveUpButton, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {moveDownButton, QKeySequence(Qt::CTRL | Qt::Key_Down)},
    };
    // Tool-button shortcuts are window-wide by default, so they fire even though the buttons never
    // take the focus.
    for (const auto& [button, key] : keys) {
        button->setShortcut(key);
    }
    // The pop-up menu opens from the keyboard too (the Menu key works through the window
    // system where the keyboard has one), at the control that has the focus.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("popupMenuKey"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        // The menu opens at the top-left corner of the focused control, or of the window when
        // nothing inside it has the focus.
        const QWidget* origin = focusWidget() ? focusWidget() : this;
        popupMenu->popup(origin->mapToGlobal(QPoint(0, 0)));
    });
}

TForm1::~TForm1()
{
    // The controls go after this body; no key of theirs may reach a half-gone window.
    qApp->removeEventFilter(this);
}

void TForm1::createControls()
{
    // Every control sits at a fixed pixel geometry inside two panels. The top panel holds the tool
    // bar, colour list, move buttons, about box and text field; the bottom one holds the preview
    // and the HTML box.
    topPanel = panel(this, {0, 0, 537, 185}, "Panel1");
    toolBar = panel(topPanel, {1, 1, 535, 31}, "CoolBar1");
    // The tool bar's buttons need toolBar to exist, so they are made right after it.
    createToolBar();

    colourListBox = new ColourListBox(topPanel);
    colourListBox->setObjectName(QStringLiteral("ListBox1"));
    colourListBox->setGeometry(3, 35, 193, 147);
    connect(colourListBox, &ColourListBox::mouseMoved, this, &TForm1::ListBox1MouseMove);
    connect(colourListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TForm1::colourListSelectionChanged);

    moveUpButton = toolButton(topPanel, QStringLiteral("Переместить цвет вверх"), 200, 35, 22);
    moveUpButton->setObjectName(QStringLiteral("Button2"));
    moveUpButton->setIcon(toolIcon(ToolPicture::MoveUp));
    connect(moveUpButton, &QToolButton::clicked, this, &TForm1::moveUpButtonClick);
    moveDownButton = toolButton(topPanel, QStringLiteral("Переместить цвет вниз"), 200, 159, 22);
    moveDownButton->setObjectName(QStringLiteral("Button5"));
    moveDownButton->setIcon(toolIcon(ToolPicture::MoveDown));
    connect(moveDownButton, &QToolButton::clicked, this, &TForm1::moveDownButtonClick);

    createAboutBox();

    textField = new QLineEdit(kStartingText, topPanel);
    textField->setObjectName(QStringLiteral("Edit1"));
    textField->setGeometry(228, 161, 306, 21);
    textField->setMaximumWidth(307);
    // Shows the beginning of the starting text rather than its end.
    textField->setCursorPosition(0);

    QFrame* bottomPanel = panel(this, {0, 185, 537, 240}, "Panel2");
    auto* previewFrame = new QFrame(bottomPanel);
    previewFrame->setObjectName(QStringLiteral("Panel3"));
    previewFrame->setFrameStyle(QFrame::Box | QFrame::Raised);
    previewFrame->setLineWidth(1);
    previewFrame->setMidLineWidth(0);
    previewFrame->setGeometry(1, 1, 535, 40);
    preview = new PreviewImage(previewFrame);
    preview->setObjectName(QStringLiteral("Image1"));
    // The preview sits two pixels inside its boxed frame, so the bitmap made at this size during
    // the first Design is 531 by 36.
    preview->setGeometry(2, 2, 531, 36);
    connect(preview, &PreviewImage::mouseMoved, this, &TForm1::Image1MouseMove);

    htmlBox = new HtmlTextBox(bottomPanel);
    htmlBox->setObjectName(QStringLiteral("Memo1"));
    htmlBox->setGeometry(1, 41, 535, 198);
    htmlBox->setToolTip(QStringLiteral("HTML text"));
    // HtmlTextBox::lineWidth subtracts the scroll bar's width only under this policy, so the
    // pieces it breaks lines into fit beside the bar.
    htmlBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor's own wrapping stays on for any piece that still comes out wider than the box.
    htmlBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    htmlBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    htmlBox->viewport()->setMouseTracking(true);
    // Mouse moves over the text reach eventFilter here and switch the menu to its text items.
    htmlBox->viewport()->installEventFilter(this);
}

// Each button is 25 pixels wide with a 16-pixel icon and takes no focus, so a click leaves the
// focus where it was; the keys set in makeAccessible stand in for keyboard use.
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
    // Each row names the member that receives the button, its object name, hint, left edge and
    // picture, and the handler that its clicked signal calls.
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
        {&getGradientButton, "Button3", "Получить градиент", 1, ToolPicture::GetGradient,
         &TForm1::getGradientButtonClick},
        {&addColourButton, "Button1", "Добавить цвет", 29, ToolPicture::AddColor,
         &TForm1::addColourButtonClick},
        {&deleteColourButton, "Button6", "Удалить цвет", 54, ToolPicture::DeleteColor,
         &TForm1::deleteColourButtonClick},
        {&modifyColourButton, "Button7", "Изменить цвет", 79, ToolPicture::ModifyColor,
         &TForm1::modifyColourButtonClick},
        {&invertButton, "Button8", "Инвертировать цвета", 104, ToolPicture::InvertColors,
         &TForm1::invertButtonClick},
        {&fontButton, "Button4", "Изменить шрифт...", 133, ToolPicture::Font,
         &TForm1::fontButtonClick},
        {&loadSchemeButton, "Button9", "Загрузить цветовую схему...", 158, ToolPicture::LoadScheme,
         &TForm1::loadSchemeButtonClick},
        {&saveSchemeButton, "Button10", "Сохранить цветовую схему...", 183, ToolPicture::SaveScheme,
         &TForm1::saveSchemeButtonClick},
    };
    // The left edges leave room for the separators: the first button spans 1 to 26 with a line at
    // 27, and the invert button ends at 129 with a line at 130 before the font button at 133.
    for (const Tool& tool : tools) {
        // The hints are UTF-8 literals, hence fromUtf8.
        QToolButton* button = toolButton(toolBar, QString::fromUtf8(tool.hint), tool.left, 1, 25);
        button->setObjectName(QLatin1String(tool.name));
        button->setIcon(toolIcon(tool.picture));
        connect(button, &QToolButton::clicked, this, tool.click);
        *tool.button = button;
    }
    separator(toolBar, 27, "Bevel2");
    separator(toolBar, 130, "Bevel1");
}

void TForm1::createAboutBox()
{
    auto* aboutBox = new QGroupBox(QStringLiteral("Дизайнер текстового градиента v1.00"), topPanel);
    aboutBox->setObjectName(QStringLiteral("GroupBox1"));
    aboutBox->setGeometry(228, 35, 307, 121);

    auto* aboutText = new QLabel(aboutBox);
    aboutText->setObjectName(QStringLiteral("Label1"));
    aboutText->setGeometry(8, 16, 269, 52);
    QFont labelFont = platform::designFont(QStringLiteral("MS Sans Serif"), 11);
    // The label's font is marked fixed-pitch so the lines of the about text line up.
    labelFont.setFixedPitch(true);
    aboutText->setFont(labelFont);
    aboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aboutText->setText(QStringLiteral("Дизайнер текстового градиента предназначен \n"
                                      "для получения разноцветного текста на основе \n"
                                      "html тегов. \n"
                                      "Утилита входит в состав html - редактора Verbask"));

    auto* programIconLabel = new QLabel(aboutBox);
    programIconLabel->setObjectName(QStringLiteral("Image2"));
    programIconLabel->setGeometry(270, 10, 32, 32);
    // A 32-pixel copy of the program icon drawn in code.
    programIconLabel->setPixmap(programPixmap(32));
    programIconLabel->setAccessibleName(QStringLiteral("Значок программы"));

    auto* siteLink = new platform::LinkLabel(kSiteAddress, aboutBox);
    siteLink->setObjectName(QStringLiteral("agURLLabel1"));
    QFont linkFont = platform::designFont(QStringLiteral("MS Sans Serif"), 12);
    linkFont.setUnderline(true);
    siteLink->setFont(linkFont);
    siteLink->move(8, 70);
    // Only the position is given, so the label is sized to fit its text.
    siteLink->adjustSize();
}

void TForm1::createPopupMenu()
{
    popupMenu = new QMenu(this);
    popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // Adds one item, names it and connects it to the handler; each returned action is stored so
    // setMenuEnabling can switch it on and off.
    auto item = [this](const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = popupMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Modifycolor1 =
        item("Modifycolor1", QStringLiteral("Изменить цвет..."), &TForm1::Modifycolor1Click);
    Deletecolor1 =
        item("Deletecolor1", QStringLiteral("Удалить цвет..."), &TForm1::Deletecolor1Click);
    popupMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    LoadGradient1 = item("LoadGradient1", QStringLiteral("Загрузить цветовую схему..."),
                         &TForm1::LoadGradient1Click);
    SaveGradient1 = item("SaveGradient1", QStringLiteral("Сохранить цветовую схему..."),
                         &TForm1::SaveGradient1Click);
    popupMenu->addSeparator()->setObjectName(QStringLiteral("N4"));
    Backcolor1 = item("Backcolor1", QStringLiteral("Фоновый цвет..."), &TForm1::Backcolor1Click);
    popupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    SelectAll1 = item("SelectAll1", QStringLiteral("Выделить все"), &TForm1::SelectAll1Click);
    Copytoclipboard1 =
        item("Copytoclipboard1", QStringLiteral("Копировать"), &TForm1::Copytoclipboard1Click);
    popupMenu->addSeparator()->setObjectName(QStringLiteral("N2"));
    Exit1 = item("Exit1", QStringLiteral("Выйти"), &TForm1::Exit1Click);

    // The keys are shown in the menu; the window's key filter runs them, so they work in
    // every control and never reach the focused one.
    SelectAll1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    Copytoclipboard1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    for (QAction* action : {SelectAll1, Copytoclipboard1}) {
        // WidgetShortcut limits these keys to the menu widget itself, so they are not registered
        // as window shortcuts that would compete with the event filter.
        action->setShortcutContext(Qt::WidgetShortcut);
    }

    // Every area of the window opens the same menu; which of its items are enabled depends on
    // where the mouse last moved.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(topPanel),
                            static_cast<QWidget*>(colourListBox), static_cast<QWidget*>(preview),
                            static_cast<QWidget*>(htmlBox)}) {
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
        popupMenu->popup(origin->mapToGlobal(at));
    });
}

void TForm1::FormCreate()
{
    // The gradient font starts as the window's own font, the background as white, and the list as
    // the starting entries with nothing selected.
    GradientFont = font();
    BackColor = QColor(Qt::white);
    setColourList({startingEntries(), -1});
}

void TForm1::FormResize()
{
    // Keeps a 96-pixel right margin up to the field's maximum: with the top panel 537 wide that
    // gives 441, so the 307-pixel maximum applies.
    textField->resize(std::min(topPanel->width() - 96, textField->maximumWidth()),
                      textField->height());
    // The outputs follow, but no message box may open from inside a resize: an empty
    // list has been reported by the command that emptied it.
    buildOutputs();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

TextStyle TForm1::textStyle() const
{
    // Hands designText the font's family, its size in whole points and its style flags.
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
    // Only the empty-list case is reported; the outputs are rebuilt in either case.
    if (!buildOutputs()) {
        showProblem(kNoColours);
    }
}

bool TForm1::buildOutputs()
{
    // Both outputs are cleared first, so an empty list leaves an empty HTML box and a blank
    // preview in BackColor.
    htmlBox->clear();
    QImage& image = preview->image();
    clearPreview(image, BackColor);
    preview->update();
    if (colours_.entries.isEmpty()) {
        return false;
    }
    // The colours are computed once for each character of the text field and drive both the
    // preview and the HTML.
    const Characters characters(textField->text());
    const auto colours = characterColours(static_cast<std::uint64_t>(characters.size()),
                                          entryColours(colours_.entries));
    drawPreview(image, characters, colours, GradientFont, BackColor);
    // setLines breaks the generated text into pieces that fit the box's current width.
    htmlBox->setLines(designText(characters, colours, textStyle()));
    return true;
}

void TForm1::showProblem(const QString& text)
{
    platform::dialogs().message(this, text, kErrorCaption, platform::MessageIcon::None,
                                platform::MessageButtons::Ok);
}

void TForm1::setColourList(const ColourList& list)
{
    colours_ = list;
    // Whatever hasSelection rejects is stored as -1, so the rest of the form sees one value for no
    // selection.
    if (!colours_.hasSelection()) {
        colours_.selected = -1;
    }
    showColourList();
}

void TForm1::showColourList()
{
    // Replacing and reselecting rows emits selection signals; while this flag is up,
    // colourListSelectionChanged ignores them instead of copying the box's intermediate state into
    // colours_.selected.
    showingList_ = true;
    const int count = static_cast<int>(colours_.entries.size());
    // With an unchanged row count the texts are updated in place and the rows are kept; otherwise
    // the box is cleared and refilled.
    if (colourListBox->count() == count) {
        for (int row = 0; row < count; ++row) {
            colourListBox->item(row)->setText(colours_.entries.at(row));
        }
    } else {
        colourListBox->clear();
        colourListBox->addItems(colours_.entries);
    }
    if (colours_.hasSelection()) {
        colourListBox->setCurrentRow(colours_.selected, QItemSelectionModel::ClearAndSelect);
    } else {
        colourListBox->clearSelection();
        colourListBox->setCurrentRow(-1);
    }
    showingList_ = false;
    colourListBox->viewport()->update();
}

void TForm1::colourListSelectionChanged()
{
    // The user picked a row (or the box dropped its selection).
    if (showingList_) {
        return;
    }
    const QModelIndexList selected = colourListBox->selectionModel()->selectedIndexes();
    // Only the first selected row is kept, and an empty selection becomes -1.
    colours_.selected = selected.isEmpty() ? -1 : selected.constFirst().row();
}

int TForm1::ListBox1MeasureItem() const
{
    // The row height follows the list box's font, as the row delegate computes it.
    return ColourRowDelegate::rowHeight(colourListBox->font());
}

void TForm1::AddColor()
{
    // lastChosenColour_ seeds the colour dialog and is shared with ModifyColor and
    // Backcolor1Click, so each opens on the colour last picked.
    const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
    if (chosen) {
        lastChosenColour_ = *chosen;
        appendEntry(colours_, addedEntry(*chosen));
        showColourList();
        Design();
    }
    // The focus goes back to the list whether or not a colour was added.
    colourListBox->setFocus();
}

void TForm1::ModifyColor()
{
    bool changed = false;
    if (colours_.hasSelection()) {
        const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
        if (chosen) {
            lastChosenColour_ = *chosen;
            // The chosen colour replaces the selected entry through changedEntry, which is why the
            // dialog opens only when a row is selected.
            replaceSelected(colours_, changedEntry(*chosen));
            showColourList();
            Design();
            changed = true;
        }
    }
    if (!changed) {
        showProblem(kNoSelection);
    }
    colourListBox->setFocus();
}

void TForm1::applyListCommand(ListChange (*command)(ColourList&))
{
    // The command edits colours_ and reports the outcome: NoSelection shows the message, Changed
    // refreshes the box and the outputs, and any other outcome leaves both as they are.
    const ListChange change = command(colours_);
    if (change == ListChange::NoSelection) {
        showProblem(kNoSelection);
    } else if (change == ListChange::Changed) {
        showColourList();
        Design();
    }
    colourListBox->setFocus();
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
    // There is no selection check here: the box and the outputs are refreshed every time.
    invertList(colours_);
    showColourList();
    Design();
}

void TForm1::LoadGradient()
{
    const auto path = platform::dialogs().openFile(this, schemeDialogOptions());
    if (!path) {
        return;
    }
    // On a read failure the error is shown and the current list stays as it was.
    const auto scheme = readSchemeFile(*path);
    if (!scheme) {
        platform::dialogs().showError(this, scheme.error());
        return;
    }
    // Loaded entries start with nothing selected.
    setColourList({scheme->entries, -1});
    // The file's source is kept and handed to writeSchemeFile on the next save.
    loadedScheme_ = scheme->source;
    Design();
}

void TForm1::SaveGradient()
{
    const auto path = platform::dialogs().saveFile(this, schemeDialogOptions());
    if (!path) {
        return;
    }
    // The current entries are written together with the source of the last loaded scheme; on a
    // write failure the error is shown and no redesign follows.
    if (const auto saved = writeSchemeFile(*path, colours_.entries, loadedScheme_); !saved) {
        platform::dialogs().showError(this, saved.error());
        return;
    }
    Design();
}

void TForm1::getGradientButtonClick()
{
    // This command asks for at least two colours, while Design itself works with one; with 0 or 1
    // entries it only shows the message.
    if (colours_.entries.size() < 2) {
        showProblem(kTwoColours);
        return;
    }
    Design();
}

void TForm1::fontButtonClick()
{
    // The dialog opens on the current font and fontColour_, and cancelling keeps both; in this
    // file fontColour_ is only passed back to the next dialog.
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
    // BackColor fills the preview behind the text from the next Design on.
    BackColor = *chosen;
    Design();
}

void TForm1::SelectAll1Click()
{
    htmlBox->selectAll();
}

void TForm1::Copytoclipboard1Click()
{
    // The lines go to the clipboard with CR LF, as the generator wrote them.
    const QString selected = htmlBox->selectedLines();
    // An empty selection leaves the clipboard as it was.
    if (!selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(selected);
    }
}

void TForm1::Exit1Click()
{
    close();
}

// Enables the menu's item groups for the control the mouse was last over: colour and scheme items
// for the list, select and copy for the HTML box, and the background item for the preview. Until
// the first mouse move, every item keeps its enabled state.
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
    return htmlBox->lines();
}

const QImage& TForm1::previewImage() const
{
    // PreviewImage::image makes the bitmap at the preview's size if none exists yet.
    return preview->image();
}

bool TForm1::handleMenuShortcut(QKeyEvent* event)
{
    // Claims Ctrl+A and Ctrl+C for the menu whatever the event type, but triggers the action only
    // on a key press and only while it is enabled, so Ctrl+C after the mouse was last over the
    // list is consumed and does nothing.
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
    // Mouse moves over the HTML box's viewport switch the menu to its text items.
    if (watched == htmlBox->viewport() && event->type() == QEvent::MouseMove) {
        Memo1MouseMove();
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of every object in the application; this check keeps it to
        // the controls of this window.
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (handleMenuShortcut(key)) {
                // A ShortcutOverride taken here lets the key press come through to this
                // filter instead of the focused control's own select-all and copy.
                event->accept();
                // For the ShortcutOverride the filter returns false so the press still follows;
                // the press itself returns true, so the focused control never acts on it.
                return event->type() == QEvent::KeyPress;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace gradient
