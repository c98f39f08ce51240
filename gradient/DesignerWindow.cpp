/*
 * Builds the designer window from fixed pixel geometries and keeps its outputs, the HTML text box
 * and the preview image, in step with its inputs. Edits to the colour model and changes to the
 * font or background colour reach Design through signals. Design rebuilds through buildOutputs,
 * which clears both outputs first. Colour list commands go through colourModel->apply, and a
 * NoSelection result becomes a message. The output format and mixing choices are read from the
 * settings store at construction and written back each time one changes.
 */
#include "gradient/DesignerWindow.h"

#include "gradient/AboutBox.h"
#include "gradient/HtmlTextBox.h"
#include "gradient/PreviewImage.h"
#include "gradient/ToolIcons.h"
#include "gradient/core/GradientColour.h"
#include "gradient/core/Preview.h"
#include "gradient/list/ColourListBox.h"
#include "gradient/list/ColourListModel.h"
#include "gradient/menu/PopupMenu.h"
#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/WindowFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace gradient {

namespace {

// A raised panel with a one-pixel border; children placed at 1,1 sit just inside it.
QFrame* panel(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

// A two-pixel sunken vertical line at y 1, 25 high, which matches the 25-pixel tool buttons beside
// it.
QFrame* separator(QWidget* parent, int left, const char* name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(left, 1, 2, 25);
    return bevel;
}

} // namespace

DesignerWindow::DesignerWindow(QWidget* parent)
    : DesignerWindow(QString(), parent)
{}

// The colour model is made in the initializer list, before createControls hands it to the list
// box.
DesignerWindow::DesignerWindow(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , colourModel(new ColourListModel(this))
    , settingsFile_(settingsFile)
{
    setObjectName(QStringLiteral("DesignerWindow"));
    setWindowTitle(tr("Дизайнер текстового градиента"));
    setWindowIcon(programIcon());
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    setAutoFillBackground(true);
    QPalette p = palette();
    // The window's background takes the palette's button colour.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    resize(kClientWidth, kClientHeight);
    platform::setFixedBorder(this, false);
    platform::centreOnFirstShow(this);

    // The order matters: createCommands needs toolBar and topPanel, createPopupMenu needs the four
    // stored actions and htmlBox, and Design needs the text field, the preview, the HTML box and
    // output_.
    createControls();
    createCommands();
    createOutputChoices();
    createPopupMenu();
    FormCreate();
    makeAccessible();
    watchInputs();
    // The window opens with the outputs for its starting text and colours.
    Design();
}

DesignerWindow::~DesignerWindow()
{
    // The menu goes first: its key filter must not outlive the controls it acts on.
    delete popupMenu;
}

void DesignerWindow::watchInputs()
{
    // The text line is no input here: typing rebuilds nothing until the get-gradient
    // command asks for it.
    connect(colourModel, &ColourListModel::edited, this, &DesignerWindow::Design);
    // outputStyleChanged is emitted by ChangeFont and chooseBackgroundColour.
    connect(this, &DesignerWindow::outputStyleChanged, this, &DesignerWindow::Design);
}

void DesignerWindow::makeAccessible()
{
    // Screen readers say the tool buttons' hints; the controls the form gives no caption,
    // label or hint get a short name of what they are.
    colourListBox->setAccessibleName(tr("Список цветов"));
    textField->setAccessibleName(tr("Текст"));
    platform::markAsImage(preview, tr("Образец градиента"));
    platform::nameControlsFromHints(this);

    // The pop-up menu opens from the keyboard too (the Menu key works through the window
    // system where the keyboard has one), at the control that has the focus.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("popupMenuKey"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        // With no focused control the menu opens at the window's own top left corner.
        const QWidget* origin = focusWidget() ? focusWidget() : this;
        popupMenu->popup(origin->mapToGlobal(QPoint(0, 0)));
    });
}

void DesignerWindow::createControls()
{
    // topPanel is 537 wide, the window's whole width, and the toolbar sits one pixel inside its
    // border.
    topPanel = panel(this, {0, 0, 537, 185}, "topPanel");
    toolBar = panel(topPanel, {1, 1, 535, 31}, "toolBar");
    separator(toolBar, 27, "getGradientSeparator");
    separator(toolBar, 130, "fontSeparator");

    colourListBox = new ColourListBox(colourModel, topPanel);
    colourListBox->setObjectName(QStringLiteral("colourListBox"));
    colourListBox->setGeometry(3, 35, 193, 147);
    // Mouse movement over each of the three regions sets which pop-up items are enabled.
    connect(colourListBox, &ColourListBox::mouseMoved, this, &DesignerWindow::offerColourListItems);

    auto* aboutBox = new AboutBox(topPanel);
    aboutBox->setGeometry(228, 35, 307, 121);

    // The prompt is real text, not a placeholder, so it is turned into a gradient until the user
    // replaces it; cursor position 0 keeps its start in view.
    textField = new QLineEdit(tr("Введите Ваш текст..."), topPanel);
    textField->setObjectName(QStringLiteral("textField"));
    textField->setGeometry(228, 161, 306, 21);
    // FormResize uses this maximum as the cap on the field's width.
    textField->setMaximumWidth(307);
    textField->setCursorPosition(0);

    // It starts right under topPanel at y 185; 185 plus 240 gives 425, kClientHeight.
    QFrame* bottomPanel = panel(this, {0, 185, 537, 240}, "bottomPanel");
    auto* previewFrame = new QFrame(bottomPanel);
    previewFrame->setObjectName(QStringLiteral("previewFrame"));
    previewFrame->setFrameStyle(QFrame::Box | QFrame::Raised);
    previewFrame->setLineWidth(1);
    previewFrame->setMidLineWidth(0);
    previewFrame->setGeometry(1, 1, 535, 40);
    preview = new PreviewImage(previewFrame);
    preview->setObjectName(QStringLiteral("preview"));
    // Inset two pixels on each side of the 535 by 40 frame: 535 - 4 = 531 and 40 - 4 = 36.
    preview->setGeometry(2, 2, 531, 36);
    connect(preview, &PreviewImage::mouseMoved, this, &DesignerWindow::offerPreviewItems);

    htmlBox = new HtmlTextBox(bottomPanel);
    htmlBox->setObjectName(QStringLiteral("htmlBox"));
    // Starts at y 41, just below the preview frame (1 + 40), and ends at 239 inside the 240-pixel
    // panel.
    htmlBox->setGeometry(1, 41, 535, 198);
    htmlBox->setToolTip(tr("HTML text"));
    htmlBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    htmlBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long runs of tags without spaces break anywhere instead of running past the box's width.
    htmlBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(htmlBox, &HtmlTextBox::mouseMoved, this, &DesignerWindow::offerHtmlItems);
}

// hint comes in untranslated and is translated by tr here; the callers mark their strings with
// QT_TR_NOOP so that the text is collected for translation but translated only once.
QAction* DesignerWindow::addCommand(const char* hint, ToolPicture picture, QKeyCombination key,
                                    void (DesignerWindow::*run)(), const char* buttonName,
                                    QWidget* buttonParent, const QRect& buttonPlace)
{
    // No text: the button shows its picture only and says its hint.
    auto* action = new QAction(this);
    action->setToolTip(tr(hint));
    action->setIcon(toolIcon(picture));
    // run is a member pointer, so every command is a parameterless method of this window.
    connect(action, &QAction::triggered, this, run);

    // The flat buttons take no focus: the command's key works wherever the focus is,
    // unless the focused control uses the key itself. The key belongs to the button, which
    // runs the action, because screen readers announce a button's own key only.
    auto* button = new QToolButton(buttonParent);
    button->setObjectName(QLatin1String(buttonName));
    button->setDefaultAction(action);
    button->setShortcut(QKeySequence(key));
    button->setAutoRaise(true);
    button->setGeometry(buttonPlace);
    // 16-pixel icons in 25-pixel buttons.
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    return action;
}

void DesignerWindow::createCommands()
{
    // Toolbar buttons step 25 pixels: 1, 29, 54, 79, 104, then a gap for the separator at 130,
    // then 133, 158, 183.
    addCommand(QT_TR_NOOP("Получить градиент"), ToolPicture::GetGradient, Qt::Key_F5,
               &DesignerWindow::GetGradient, "getGradientButton", toolBar, {1, 1, 25, 25});
    addCommand(QT_TR_NOOP("Добавить цвет"), ToolPicture::AddColor, Qt::Key_Insert,
               &DesignerWindow::AddColor, "addColourButton", toolBar, {29, 1, 25, 25});
    // These four actions are kept because the pop-up menu offers them too.
    deleteColourAction =
        addCommand(QT_TR_NOOP("Удалить цвет"), ToolPicture::DeleteColor, Qt::Key_Delete,
                   &DesignerWindow::DeleteColor, "deleteColourButton", toolBar, {54, 1, 25, 25});
    modifyColourAction =
        addCommand(QT_TR_NOOP("Изменить цвет"), ToolPicture::ModifyColor, Qt::Key_F2,
                   &DesignerWindow::ModifyColor, "modifyColourButton", toolBar, {79, 1, 25, 25});
    addCommand(QT_TR_NOOP("Инвертировать цвета"), ToolPicture::InvertColors, Qt::CTRL | Qt::Key_I,
               &DesignerWindow::InvertColors, "invertButton", toolBar, {104, 1, 25, 25});
    addCommand(QT_TR_NOOP("Изменить шрифт..."), ToolPicture::Font, Qt::CTRL | Qt::Key_F,
               &DesignerWindow::ChangeFont, "fontButton", toolBar, {133, 1, 25, 25});
    loadSchemeAction = addCommand(
        QT_TR_NOOP("Загрузить цветовую схему..."), ToolPicture::LoadScheme, Qt::CTRL | Qt::Key_O,
        &DesignerWindow::LoadGradient, "loadSchemeButton", toolBar, {158, 1, 25, 25});
    saveSchemeAction = addCommand(
        QT_TR_NOOP("Сохранить цветовую схему..."), ToolPicture::SaveScheme, Qt::CTRL | Qt::Key_S,
        &DesignerWindow::SaveGradient, "saveSchemeButton", toolBar, {183, 1, 25, 25});
    // The move buttons stand at x 200, right of the list, which ends at 3 + 193 = 196. Up is level
    // with the list's top at 35; down at 159 ends at 181, beside the list's bottom at 182.
    addCommand(QT_TR_NOOP("Переместить цвет вверх"), ToolPicture::MoveUp, Qt::CTRL | Qt::Key_Up,
               &DesignerWindow::MoveColorUp, "moveUpButton", topPanel, {200, 35, 25, 22});
    addCommand(QT_TR_NOOP("Переместить цвет вниз"), ToolPicture::MoveDown, Qt::CTRL | Qt::Key_Down,
               &DesignerWindow::MoveColorDown, "moveDownButton", topPanel, {200, 159, 25, 22});
}

void DesignerWindow::createOutputChoices()
{
    // The choices are read once here; after that output_ is the value in force and the store is
    // only written.
    output_ = loadOutputChoice(*openOutputStore(settingsFile_));
    // At 210, just past the save button, which ends at 183 + 25 = 208.
    separator(toolBar, 210, "OutputBevel");

    // A button with a drop-down list of choices, showing the choice in force.
    auto choiceButton = [this](const char* name, const QString& hint, const QRect& place) {
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        button->setAutoRaise(true);
        button->setGeometry(place);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Unlike the command buttons it has no key of its own: Tab reaches it, Space opens it.
        button->setFocusPolicy(Qt::TabFocus);
        button->setMenu(new QMenu(button));
        // A QActionGroup is exclusive by default, so checking one choice unchecks the other.
        auto* group = new QActionGroup(button);
        return std::pair{button, group};
    };
    auto addChoice = [](QToolButton* button, QActionGroup* group, const QString& caption,
                        int value) {
        QAction* item = button->menu()->addAction(caption);
        item->setCheckable(true);
        // The enum value kept as an int: showOutputChoice matches it, and the triggered handlers
        // cast it back.
        item->setData(value);
        group->addAction(item);
        return item;
    };

    // The format button spans 214 to 304 and the mixing button 306 to 366.
    std::tie(formatButton, formatItems) =
        choiceButton("OutputFormatButton", tr("Формат вывода"), {214, 1, 90, 25});
    // The names of formats and colour spaces are the same in every language.
    addChoice(formatButton, formatItems, QStringLiteral("HTML (font)"),
              static_cast<int>(OutputFormat::FontTags));
    addChoice(formatButton, formatItems, QStringLiteral("HTML (span)"),
              static_cast<int>(OutputFormat::Spans));
    addChoice(formatButton, formatItems, QStringLiteral("BBCode"),
              static_cast<int>(OutputFormat::BBCode));
    connect(formatItems, &QActionGroup::triggered, this, [this](QAction* item) {
        // Picking the choice already in force does nothing, because setOutputFormat returns early.
        setOutputFormat(static_cast<OutputFormat>(item->data().toInt()));
    });

    std::tie(mixingButton, mixingItems) =
        choiceButton("ColourMixingButton", tr("Смешивание цветов"), {306, 1, 60, 25});
    addChoice(mixingButton, mixingItems, QStringLiteral("sRGB"),
              static_cast<int>(ColourMixing::Srgb));
    addChoice(mixingButton, mixingItems, QStringLiteral("OKLab"),
              static_cast<int>(ColourMixing::Oklab));
    connect(mixingItems, &QActionGroup::triggered, this, [this](QAction* item) {
        setColourMixing(static_cast<ColourMixing>(item->data().toInt()));
    });
    // Marks the loaded choices before the user can open either menu.
    showOutputChoice();
}

void DesignerWindow::showOutputChoice()
{
    // Each group is paired with the value now in force; a value that matches no item leaves its
    // group unchecked and its button's text unchanged.
    const std::pair<QActionGroup*, int> choices[] = {
        {formatItems, static_cast<int>(output_.format)},
        {mixingItems, static_cast<int>(output_.mixing)},
    };
    for (const auto& [group, value] : choices) {
        for (QAction* item : group->actions()) {
            if (item->data().toInt() == value) {
                // setChecked emits no triggered signal, so showing a choice never comes back into
                // setOutputFormat or setColourMixing.
                item->setChecked(true);
                auto* button = group == formatItems ? formatButton : mixingButton;
                button->setText(item->text());
                // Screen readers say what the button is and what is chosen.
                button->setAccessibleName(button->toolTip() + QStringLiteral(": ") + item->text());
            }
        }
    }
}

void DesignerWindow::setOutputFormat(OutputFormat format)
{
    // Returning early skips both the store write and the rebuild.
    if (format == output_.format) {
        return;
    }
    output_.format = format;
    // The choice is shown before it is stored, so it holds even when storeChoice reports a failed
    // write.
    showOutputChoice();
    storeChoice([format](platform::SettingsStore& store) { saveOutputFormat(store, format); });
    Design();
}

void DesignerWindow::setColourMixing(ColourMixing mixing)
{
    if (mixing == output_.mixing) {
        return;
    }
    output_.mixing = mixing;
    showOutputChoice();
    storeChoice([mixing](platform::SettingsStore& store) { saveColourMixing(store, mixing); });
    Design();
}

void DesignerWindow::storeChoice(const std::function<void(platform::SettingsStore&)>& write)
{
    try {
        // A fresh store is opened for each write, for the same settingsFile_ the choices were read
        // from.
        write(*openOutputStore(settingsFile_));
    } catch (const platform::SettingsError& error) {
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
    }
}

void DesignerWindow::createPopupMenu()
{
    // The commands only the menu offers are its items, named for what they do.
    auto item = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QAction* backColour = item("backColourItem", tr("Фоновый цвет..."));
    connect(backColour, &QAction::triggered, this, &DesignerWindow::chooseBackgroundColour);
    QAction* selectAll = item("selectAllItem", tr("Выделить все"));
    connect(selectAll, &QAction::triggered, htmlBox, &QPlainTextEdit::selectAll);
    // The text box copies its lines with CR LF, as the generator wrote them.
    QAction* copy = item("copyItem", tr("Копировать"));
    connect(copy, &QAction::triggered, htmlBox, &QPlainTextEdit::copy);
    QAction* exit = item("exitItem", tr("Выйти"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // The menu gets eight actions in this order: the four tool commands it shares, then the four
    // items made above.
    popupMenu = new PopupMenu({modifyColourAction, deleteColourAction, loadSchemeAction,
                               saveSchemeAction, backColour, selectAll, copy, exit},
                              this);
    // Only these five widgets open the menu; the text field and the buttons are not attached. The
    // casts give the initializer list a single element type.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(topPanel),
                            static_cast<QWidget*>(colourListBox), static_cast<QWidget*>(preview),
                            static_cast<QWidget*>(htmlBox)}) {
        popupMenu->attachTo(widget);
    }
}

void DesignerWindow::FormCreate()
{
    // The window's font, set in the constructor, becomes the output font until ChangeFont replaces
    // it.
    GradientFont = font();
    BackColor = QColor(Qt::white);
    // The starting entries with -1 as the selected row, the same value LoadGradient uses.
    setColourList({startingEntries(), -1});
}

void DesignerWindow::FormResize()
{
    // The width is the panel's width less 96, capped at the field's maximum: a 537-pixel panel
    // gives 441, which is cut to 307.
    textField->resize(std::min(topPanel->width() - 96, textField->maximumWidth()),
                      textField->height());
    // The outputs follow, but no message box may open from inside a resize: an empty
    // list has been reported by the command that emptied it.
    buildOutputs();
}

void DesignerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // FormResize runs after the base handler, once the new size is in place.
    FormResize();
}

TextStyle DesignerWindow::textStyle() const
{
    return textStyleOf(GradientFont);
}

void DesignerWindow::Design()
{
    // buildOutputs has already cleared both outputs when it returns false.
    if (!buildOutputs()) {
        showProblem(tr("Нет цвета в списке!"));
    }
}

bool DesignerWindow::buildOutputs()
{
    // Both outputs are cleared before the list is checked, so an empty list leaves them blank
    // instead of stale.
    htmlBox->clear();
    QImage& image = preview->image();
    clearPreview(image, BackColor);
    preview->update();
    const QStringList entries = colourEntries();
    if (entries.isEmpty()) {
        return false;
    }
    // The text is read at call time, so edits in the field show only once something calls Design.
    const Characters characters(textField->text());
    // One colour per character, mixed between the entries' colours in the colour space chosen in
    // output_.
    const auto colours = characterColours(static_cast<std::uint64_t>(characters.size()),
                                          entryColours(entries), output_.mixing);
    drawPreview(image, characters, colours, GradientFont, BackColor);
    htmlBox->setLines(designText(characters, colours, textStyle(), output_.format));
    return true;
}

void DesignerWindow::showProblem(const QString& text)
{
    platform::dialogs().message(this, text, tr("Ошибка"), platform::MessageIcon::None,
                                platform::MessageButtons::Ok);
}

ColourList DesignerWindow::colourList() const
{
    return colourModel->list();
}

void DesignerWindow::setColourList(const ColourList& list)
{
    colourModel->setList(list);
}

int DesignerWindow::colourRowHeight() const
{
    return ColourRowDelegate::rowHeight(colourListBox->font());
}

std::optional<QColor> DesignerWindow::chooseColour()
{
    // A cancelled dialog leaves the remembered colour as it was. Adding, changing and background
    // colours all share it.
    const auto chosen = platform::dialogs().chooseColor(this, lastChosenColour_);
    if (chosen) {
        lastChosenColour_ = *chosen;
    }
    return chosen;
}

void DesignerWindow::runListCommand(const std::function<ListChange(ColourList&)>& command)
{
    // Any result other than NoSelection needs no word to the user.
    if (colourModel->apply(command) == ListChange::NoSelection) {
        showProblem(tr("Не выбран ни один цвет"));
    }
    colourListBox->setFocus();
}

void DesignerWindow::AddColor()
{
    // Cancelling adds nothing; adding never needs a selection, so it never shows the selection
    // message.
    if (const auto chosen = chooseColour()) {
        colourModel->apply([&](ColourList& list) {
            appendEntry(list, addedEntry(*chosen));
            return ListChange::Changed;
        });
    }
    colourListBox->setFocus();
}

void DesignerWindow::ModifyColor()
{
    // The dialog opens only when a row is selected; without one, chosen stays empty and the
    // message shows without a dialog.
    const auto chosen = colourList().hasSelection() ? chooseColour() : std::nullopt;
    runListCommand([&](ColourList& list) {
        // A cancelled dialog gets the message of a missing selection.
        return chosen ? replaceSelected(list, changedEntry(*chosen)) : ListChange::NoSelection;
    });
}

void DesignerWindow::DeleteColor()
{
    // The list function converts to the std::function that runListCommand takes.
    runListCommand(deleteSelected);
}

void DesignerWindow::MoveColorUp()
{
    runListCommand(moveSelectedUp);
}

void DesignerWindow::MoveColorDown()
{
    runListCommand(moveSelectedDown);
}

void DesignerWindow::InvertColors()
{
    // An empty or one-entry list is edited too: Design runs and reports an empty list.
    colourModel->apply([](ColourList& list) {
        invertList(list);
        return ListChange::Changed;
    });
}

void DesignerWindow::LoadGradient()
{
    // A cancelled or failed load gives no entries and leaves the list untouched.
    if (auto entries = schemeFiles_.load(this)) {
        colourModel->apply([&](ColourList& list) {
            // The loaded entries replace the list, with -1 as the selected row.
            list = {std::move(*entries), -1};
            return ListChange::Changed;
        });
    }
}

void DesignerWindow::SaveGradient()
{
    // Rebuilds after a successful save; with an empty list this also shows the empty-list message.
    if (schemeFiles_.save(this, colourEntries())) {
        Design();
    }
}

void DesignerWindow::GetGradient()
{
    // Only this command demands two colours. With a single entry the message shows and nothing is
    // rebuilt, although Design itself would accept one colour.
    if (colourEntries().size() < 2) {
        showProblem(tr("Необходимо как минимум два цвета!"));
        return;
    }
    Design();
}

void DesignerWindow::ChangeFont()
{
    // The dialog opens on the current font and the colour effect; a cancel leaves both unchanged.
    const auto chosen = platform::dialogs().chooseFont(this, {GradientFont, fontColour_});
    if (!chosen) {
        return;
    }
    GradientFont = chosen->font;
    fontColour_ = chosen->color;
    emit outputStyleChanged();
}

void DesignerWindow::chooseBackgroundColour()
{
    if (const auto chosen = chooseColour()) {
        BackColor = *chosen;
        emit outputStyleChanged();
    }
}

void DesignerWindow::offerColourListItems()
{
    // Each mouse-moved handler sets exactly one of the three flags: the first for the list, the
    // second for the HTML box and the third for the preview.
    popupMenu->setItemsEnabled(true, false, false);
}

void DesignerWindow::offerPreviewItems()
{
    popupMenu->setItemsEnabled(false, false, true);
}

void DesignerWindow::offerHtmlItems()
{
    popupMenu->setItemsEnabled(false, true, false);
}

QString DesignerWindow::memoText() const
{
    return htmlBox->lines();
}

const QImage& DesignerWindow::previewImage() const
{
    return preview->image();
}

} // namespace gradient
