/*
 * Builds the main window's widgets in code: a toolbar, work tabs and find panel on the left, and a
 * fixed-width column of option tabs on the right. It then hands the editors to the parts that do
 * the work: the document, rule builder, insertion commands, preview, settings group, search and
 * recent files. The constructor's order carries dependencies: createDocumentParts needs
 * OptionTabSheet3, createPreview needs what createActions made, and search and recent files need
 * the document and the settings group. Handlers only forward to a part, and an idle update
 * re-reads the actions' states after input and after each change it watches.
 */
#include "stylesheet-editor/MainCss.h"

#include "stylesheet-editor/about/AboutPanel.h"
#include "stylesheet-editor/about/SuiteHelp.h"
#include "stylesheet-editor/actions/ActionImages.h"
#include "stylesheet-editor/actions/ActionUpdate.h"
#include "stylesheet-editor/actions/IdleUpdate.h"
#include "stylesheet-editor/actions/RecentFilesMenu.h"
#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/actions/UndoCommands.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/find/GoToLineDialog.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/WindowFrame.h"
#include "stylesheet-editor/highlighting/Scheme.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ostinel {

namespace {

// Makes an empty child widget that carries the given object name, used as a tab page or a column.
QWidget* panel(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Zero margins and spacing let nested panels sit flush. The layout is installed on `w` by its
// constructor, so each widget gets this call at most once.
QVBoxLayout* bareColumn(QWidget* w)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Delegates with default Services, whose empty settings file and program folder select the
// fallbacks described in Services.
TMainForm::TMainForm(QWidget* parent)
    : TMainForm(Services{}, parent)
{}

// Defined here, where SuiteHelp is a complete type, so the unique_ptr member can destroy it.
TMainForm::~TMainForm() = default;

TMainForm::TMainForm(const Services& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostinel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // CssPanel: the toolbar over the two work tabs.
    QWidget* cssPanel = panel("CssPanel", central);
    QVBoxLayout* cssColumn = bareColumn(cssPanel);
    ToolBar1 = new QToolBar(cssPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(kToolBarHeight);
    cssColumn->addWidget(ToolBar1);
    WorkPageControl = new QTabWidget(cssPanel);
    WorkPageControl->setObjectName(QStringLiteral("WorkPageControl"));
    cssColumn->addWidget(WorkPageControl, 1);
    // The find panel sits under the tabs in the same column, outside both tab pages.
    findPanel_ = new FindPanel(cssPanel);
    cssColumn->addWidget(findPanel_);

    WorkTabSheet1 = panel("WorkTabSheet1", WorkPageControl);
    MainSyntaxMemo = new TSyntaxMemo(WorkTabSheet1);
    MainSyntaxMemo->setObjectName(QStringLiteral("MainSyntaxMemo"));
    bareColumn(WorkTabSheet1)->addWidget(MainSyntaxMemo);
    WorkPageControl->addTab(WorkTabSheet1, QStringLiteral("Css"));
    WorkTabSheet2 = panel("WorkTabSheet2", WorkPageControl);
    // The preview page stays empty until createPreview puts the pane on it.
    WorkPageControl->addTab(WorkTabSheet2, QStringLiteral("Просмотр"));
    WorkPageControl->setCurrentIndex(0);
    row->addWidget(cssPanel, 1);

    // OptionPanel: the right-hand tabs.
    QWidget* optionPanel = panel("OptionPanel", central);
    optionPanel->setFixedWidth(kOptionPanelWidth);
    OptionPageControl = new QTabWidget(optionPanel);
    OptionPageControl->setObjectName(QStringLiteral("OptionPageControl"));
    bareColumn(optionPanel)->addWidget(OptionPageControl);
    OptionTabSheet1 = panel("OptionTabSheet1", OptionPageControl);
    OptionPageControl->addTab(OptionTabSheet1, QStringLiteral("Селектор"));
    // The rule builder and the insertion commands both act on MainSyntaxMemo, so they are built
    // after it; the optional lets insertion_ be constructed in place at this point.
    ruleBuilder_ = new RuleBuilderPanel(MainSyntaxMemo, OptionTabSheet1);
    bareColumn(OptionTabSheet1)->addWidget(ruleBuilder_);
    insertion_.emplace(MainSyntaxMemo, this);
    OptionTabSheet3 = panel("OptionTabSheet3", OptionPageControl);
    OptionPageControl->addTab(OptionTabSheet3, QStringLiteral("О программе"));
    OptionPageControl->setCurrentIndex(0);
    row->addWidget(optionPanel);
    // Must follow OptionTabSheet3's creation: the settings group and the about panel are placed on
    // that page.
    createDocumentParts();

    // The CSS scheme, active from the start: its styles, options and key bindings.
    SyntaxMemoParser = MainSyntaxMemo->setScheme(highlighting::SchemeId::Css);
    connect(MainSyntaxMemo, &TSyntaxMemo::textChange, this, &TMainForm::MainSyntaxMemoTextChange);
    // Only switching to the preview page refreshes it; switching back to the Css page runs nothing
    // here.
    connect(WorkPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (WorkPageControl->widget(index) == WorkTabSheet2) {
            WorkTabSheet2Show();
        }
    });

    // createActions makes menus_, tools_, shortcuts_, actionUpdate_ and idle_, which createPreview
    // (through attachHtmlEditor) then uses. createSearchAndRecentFiles needs search_ and
    // recentFiles_ from createActions and EditorSyntaxMemo from createPreview.
    createActions();
    createPreview();
    createSearchAndRecentFiles();

    setCentralWidget(central);
    // The design size is set as a minimum so adjustSize cannot shrink the window below 624×369.
    // The minimum is then cleared, so the user can still make the window smaller.
    central->setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    adjustSize();
    central->setMinimumSize(0, 0);
    // Settings load only once every checkbox handler is connected, so the loaded values reach both
    // editors and the preview.
    FormCreate();

    // Screen readers: the two editors by what they edit, picture buttons by their hints.
    MainSyntaxMemo->setAccessibleName(QStringLiteral("Редактор Css"));
    Preview->editor()->setAccessibleName(QStringLiteral("Редактор html"));
    // The colour button takes the Colour menu item's text as its accessible name.
    tools_.ColorToolButton->setAccessibleName(menus_.MMAColor->text());
    platform::nameControlsFromHints(this);
    // The <style> drop-down's own items have no other way in: Ctrl+Shift+T opens it.
    auto* styleMenuKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this);
    styleMenuKey->setObjectName(QStringLiteral("styleMenuKey"));
    connect(styleMenuKey, &QShortcut::activated, tools_.StyleToolButton, &QToolButton::showMenu);
}

// --- Actions, menus, toolbar and keys ------------------------------------------------------

void TMainForm::createActions()
{
    // These four calls fill the structs that every bind and connect below reads, so they come
    // first.
    actions_ = createMainActions(this);
    menus_ = buildMainMenus(menuBar(), actions_, this);
    tools_ = fillMainToolBar(ToolBar1, actions_, menus_);
    search_ = createSearchActions(menus_.MMEdit, this);
    recentFiles_ = new RecentFilesMenu(menus_.MMFile, actions_.CloseAction, this);

    // Connects an action's triggered signal to a no-argument member handler.
    const auto bind = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    bind(actions_.NewAction, &TMainForm::NewActionExecute);
    bind(actions_.SaveAction, &TMainForm::SaveActionExecute);
    bind(actions_.SaveAsAction, &TMainForm::SaveAsActionExecute);
    bind(actions_.CutAction, &TMainForm::CutActionExecute);
    bind(actions_.CopyAction, &TMainForm::CopyActionExecute);
    bind(actions_.PasteAction, &TMainForm::PasteActionExecute);
    bind(actions_.SelectAllAction, &TMainForm::SelectAllActionExecute);
    bind(actions_.ClearAction, &TMainForm::ClearActionExecute);
    bind(actions_.CloseAction, &TMainForm::CloseActionExecute);
    bind(actions_.StyleAction, &TMainForm::StyleActionExecute);
    bind(actions_.EditorCutAction, &TMainForm::EditorCutActionExecute);
    bind(actions_.EditorCopyAction, &TMainForm::EditorCopyActionExecute);
    bind(actions_.EditorPasteAction, &TMainForm::EditorPasteActionExecute);
    bind(actions_.EditorSelectAllAction, &TMainForm::EditorSelectAllActionExecute);
    bind(actions_.RedoAction, &TMainForm::RedoActionExecute);
    bind(actions_.UndoAction, &TMainForm::UndoActionExecute);
    bind(actions_.ShiftLeftAction, &TMainForm::ShiftLeftActionExecute);
    bind(actions_.ShiftRightAction, &TMainForm::ShiftRightActionExecute);
    bind(menus_.MMFOpen, &TMainForm::MMFOpenClick);
    bind(menus_.MMAColor, &TMainForm::ColorToolButtonClick);
    bind(menus_.MMAStyle, &TMainForm::PPSAllTextStyleClick);
    bind(menus_.MMHHelp, &TMainForm::MMHHelpClick);
    bind(menus_.PPSOpenStyle, &TMainForm::PPSOpenStyleClick);
    bind(menus_.PPSCloseStyle, &TMainForm::PPSCloseStyleClick);
    bind(menus_.PPSAllTextStyle, &TMainForm::PPSAllTextStyleClick);
    connect(tools_.OpenToolButton, &QToolButton::clicked, this, &TMainForm::OpenToolButtonClick);
    connect(tools_.ColorToolButton, &QToolButton::clicked, this, &TMainForm::ColorToolButtonClick);

    // The idle-time update: armed by input in the window and by every change it reads.
    actionUpdate_ = new ActionUpdate(actions_, MainSyntaxMemo, this);
    // The modified flag is asked of the document on each run, not stored.
    actionUpdate_->setModified([this] { return documentModified(); });
    idle_ = new IdleUpdate([this] { ActionListUpdate(); }, this);
    idle_->watchInput(this);
    // A generic lambda, so one helper connects any sender's signal, whatever its type, to
    // schedule.
    const auto armOn = [this](auto* sender, auto signal) {
        connect(sender, signal, idle_, &IdleUpdate::schedule);
    };
    armOn(MainSyntaxMemo, &TSyntaxMemo::textChange);
    armOn(MainSyntaxMemo, &TSyntaxMemo::undoHistoryChanged);
    armOn(MainSyntaxMemo, &QsciScintilla::selectionChanged);
    armOn(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    armOn(WorkPageControl, &QTabWidget::currentChanged);
    // Only the actions that exist at this point are connected; an action created after this loop
    // does not arm the update through it.
    for (QAction* a : findChildren<QAction*>()) {
        armOn(a, &QAction::triggered);
    }

    // Shortcut keys: the focused control's context menu, the main menu, the action list.
    shortcuts_ = new ShortcutRouter(this);
    shortcuts_->setMainMenu(menuBar());
    shortcuts_->setActionList(actions_.list());
    shortcuts_->setContextMenu(MainSyntaxMemo, menus_.MainPopupMenu);
    // Any pending idle update runs before a key is routed, so routing sees the actions' current
    // states.
    shortcuts_->setBeforeRoute([this] { idle_->flush(); });
    // One first schedule computes the states without waiting for input.
    idle_->schedule();
}

// Dereferences shortcuts_, actionUpdate_ and idle_, so it must run after createActions.
void TMainForm::attachHtmlEditor(TSyntaxMemo* editor)
{
    EditorSyntaxMemo = editor;
    shortcuts_->setContextMenu(editor, menus_.EditorPopupMenu);
    actionUpdate_->setHtmlEditor(editor);
    // Only the HTML editor's selection arms the update here; its text changes are not connected to
    // it.
    connect(editor, &QsciScintilla::selectionChanged, idle_, &IdleUpdate::schedule);
    idle_->schedule();
}

void TMainForm::createSearchAndRecentFiles()
{
    // The panel and Go to line act on whichever editor last had the focus.
    findPanel_->setEditor(MainSyntaxMemo);
    // Only focus landing on one of the two editors changes the target. Focus moving into the find
    // panel keeps the last editor, so the panel searches the editor the user came from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // `now` is null when focus leaves the application's widgets; that case keeps the current
        // target.
        if (now && (now == MainSyntaxMemo || now == EditorSyntaxMemo)) {
            // The cast holds because `now` has just been matched against the two TSyntaxMemo
            // pointers.
            findPanel_->setEditor(static_cast<TSyntaxMemo*>(now));
        }
    });
    connect(search_.FindAction, &QAction::triggered, findPanel_, &FindPanel::showFind);
    connect(search_.FindNextAction, &QAction::triggered, findPanel_, &FindPanel::findNext);
    connect(search_.FindPreviousAction, &QAction::triggered, findPanel_, &FindPanel::findPrevious);
    connect(search_.ReplaceAction, &QAction::triggered, findPanel_, &FindPanel::showReplace);
    connect(search_.GoToLineAction, &QAction::triggered, this,
            [this] { GoToLineDialog::openFor(findPanel_->editor(), this); });

    connect(recentFiles_, &RecentFilesMenu::chosen, this, &TMainForm::RecentFileClick);
    // Each file the document reports using is added to the recent list.
    connect(document_, &document::CssDocument::fileUsed, recentFiles_, &RecentFilesMenu::add);
    // The settings group reads and writes the list only through these two callbacks, so recent
    // files are loaded and stored with the other settings.
    OptionGroupBox->setRecentFilesAccess(
        [this] { return recentFiles_->paths(); },
        [this](const QStringList& paths) { recentFiles_->setPaths(paths); });
    // Both editors at once; loading the settings runs it as a click does.
    connect(OptionGroupBox->lineNumbersCheckBox(), &QCheckBox::toggled, this,
            &TMainForm::LineNumbersCheckBoxClick);
}

bool TMainForm::documentModified() const
{
    return document_->isModified();
}

bool TMainForm::groupedUndo() const
{
    return OptionGroupBox->groupedUndo();
}

void TMainForm::ActionListUpdate()
{
    actionUpdate_->run();
}

// --- Document ------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event)
{
    // FormClose may ignore the event; the base handler runs only when the close is accepted.
    FormClose(event);
    if (event->isAccepted()) {
        QMainWindow::closeEvent(event);
    }
}

void TMainForm::createDocumentParts()
{
    // "О программе": the settings group over the about panel.
    OptionGroupBox = new settings::SettingsGroup(MainSyntaxMemo, OptionTabSheet3);
    AboutPanel = new about::AboutPanel(OptionTabSheet3);
    QVBoxLayout* optionsColumn = bareColumn(OptionTabSheet3);
    optionsColumn->addWidget(OptionGroupBox);
    optionsColumn->addStretch(1);
    optionsColumn->addWidget(AboutPanel);
    connect(OptionGroupBox->lightCodeCheckBox(), &QCheckBox::toggled, this,
            &TMainForm::LightCodeCheckBoxClick);
    connect(OptionGroupBox->lineCheckBox(), &QCheckBox::toggled, this,
            &TMainForm::LineCheckBoxClick);

    // The document reaches the settings only through these three callbacks: whether undo survives
    // a save, and where to record the CSS and HTML sample paths.
    document_ = new document::CssDocument(
        this, MainSyntaxMemo, WorkPageControl, WorkTabSheet1,
        document::DocumentFields{
            [this] { return OptionGroupBox->keepUndoOnSave(); },
            [this](const QString& path) { OptionGroupBox->setCssSamplePath(path); },
            [this](const QString& path) { OptionGroupBox->setHtmlSamplePath(path); }},
        this);
    // Help is made even with an empty folder. The document gets a folder only when one was given,
    // and otherwise keeps its own.
    help_ = std::make_unique<about::SuiteHelp>(services_.programFolder);
    if (!services_.programFolder.isEmpty()) {
        document_->setProgramFolder(services_.programFolder);
    }
}

void TMainForm::LoadSettings()
{
    // An empty settingsFile selects the per-user store (see Services). Failures surface as
    // exceptions, which FormCreate and FormClose catch.
    OptionGroupBox->load(*settings::openSettingsStore(services_.settingsFile));
}

void TMainForm::SaveSettings()
{
    OptionGroupBox->save(*settings::openSettingsStore(services_.settingsFile));
}

void TMainForm::FormCreate()
{
    // What cannot be read keeps the form's value; start-up reports nothing.
    try {
        // Any std::exception is swallowed here; an exception of another type still propagates out
        // of the constructor.
        LoadSettings();
    } catch (const std::exception&) {
    }
}

void TMainForm::FormClose(QCloseEvent* event)
{
    // When queryClose returns false, the window stays open and the settings are not saved.
    if (!document_->queryClose()) {
        event->ignore();
        return;
    }
    // The document is settled; a failure to store the settings is reported, and the
    // window still closes.
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        // The exception text is read as UTF-8.
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
    }
}

void TMainForm::NewActionExecute()
{
    document_->newCss();
}

void TMainForm::OpenToolButtonClick()
{
    // The toolbar button and the File menu item both lead to the same open.
    document_->open();
}

void TMainForm::MMFOpenClick()
{
    document_->open();
}

void TMainForm::RecentFileClick(const QString& path)
{
    // When askSaveChanges returns false, nothing is opened and the list is left unchanged.
    if (!document_->askSaveChanges()) {
        return;
    }
    // The load error has been shown; a file that is gone leaves the list.
    if (!document_->openPath(path) && !QFileInfo::exists(path)) {
        recentFiles_->remove(path);
    }
}

void TMainForm::SaveActionExecute()
{
    document_->saveCss();
}

void TMainForm::SaveAsActionExecute()
{
    document_->saveCssAs();
}

void TMainForm::CloseActionExecute()
{
    // close() goes through closeEvent, so the same save check and settings save apply as for any
    // other close.
    close();
}

void TMainForm::MainSyntaxMemoTextChange()
{
    // Every text change in the CSS editor marks the document modified; the HTML editor's changes
    // are not connected here.
    document_->markModified();
}

// --- Editing commands of the CSS editor ----------------------------------------------------

void TMainForm::CutActionExecute()
{
    MainSyntaxMemo->cut();
}

void TMainForm::CopyActionExecute()
{
    MainSyntaxMemo->copy();
}

void TMainForm::PasteActionExecute()
{
    MainSyntaxMemo->paste();
    MainSyntaxMemo->viewport()->update();
}

void TMainForm::SelectAllActionExecute()
{
    MainSyntaxMemo->selectAll();
}

void TMainForm::ClearActionExecute()
{
    MainSyntaxMemo->clear();
}

void TMainForm::UndoActionExecute()
{
    // groupedUndo is read on each call, so a change to the setting takes effect on the next undo
    // or redo.
    undoCommand(*MainSyntaxMemo, groupedUndo());
}

void TMainForm::RedoActionExecute()
{
    redoCommand(*MainSyntaxMemo, groupedUndo());
}

void TMainForm::ShiftLeftActionExecute()
{
    MainSyntaxMemo->blockUnindent();
}

void TMainForm::ShiftRightActionExecute()
{
    MainSyntaxMemo->blockIndent();
}

// Only the CSS editor's history is asked; the HTML editor's is not consulted.
std::optional<UndoKind> TMainForm::NextUndoKind() const
{
    return MainSyntaxMemo->nextUndoKind();
}

std::optional<UndoKind> TMainForm::NextRedoKind() const
{
    return MainSyntaxMemo->nextRedoKind();
}

void TMainForm::UndoGroup()
{
    undoGroup(*MainSyntaxMemo);
}

void TMainForm::RedoGroup()
{
    redoGroup(*MainSyntaxMemo);
}

// --- Preview -------------------------------------------------------------------------------

void TMainForm::createPreview()
{
    // The pane reads the HTML sample path through this callback, so it gets the value current at
    // the time of reading, not a copy taken now.
    Preview = new PreviewPane([this] { return OptionGroupBox->htmlSamplePath(); }, WorkTabSheet2);
    bareColumn(WorkTabSheet2)->addWidget(Preview);
    Preview->setSaveIcon(actionImage(ActionImage::Save));
    // The preview's toolbar shares the Editor* actions, so the idle update's states apply to its
    // buttons too.
    Preview->setEditorActions(actions_.EditorCutAction, actions_.EditorCopyAction,
                              actions_.EditorPasteAction);
    connect(Preview->saveButton(), &QToolButton::clicked, this,
            &TMainForm::EditorSaveToolButtonClick);
    // Must follow createActions (see attachHtmlEditor). From here EditorSyntaxMemo is set, which
    // the Editor* handlers and LineNumbersCheckBoxClick dereference.
    attachHtmlEditor(Preview->editor());

    // The settings load the box (which runs its handler) and store the panel's height.
    connect(OptionGroupBox->editorCheckBox(), &QCheckBox::toggled, this,
            &TMainForm::EditorCheckBoxClick);
    OptionGroupBox->setEditorHeightAccess([this] { return Preview->editorHeight(); },
                                          [this](int height) { Preview->setEditorHeight(height); });
}

void TMainForm::EditorCutActionExecute()
{
    // Acts on the HTML editor even when the CSS editor has focus; the context menu and the
    // preview's buttons lead here.
    EditorSyntaxMemo->cut();
}

void TMainForm::EditorCopyActionExecute()
{
    EditorSyntaxMemo->copy();
}

void TMainForm::EditorPasteActionExecute()
{
    EditorSyntaxMemo->paste();
    EditorSyntaxMemo->viewport()->update();
}

void TMainForm::EditorSelectAllActionExecute()
{
    EditorSyntaxMemo->selectAll();
}

void TMainForm::WorkTabSheet2Show()
{
    Preview->showPage();
}

void TMainForm::EditorCheckBoxClick()
{
    // Reads the setting rather than the toggled argument, so a call made while loading gives the
    // same result as a click.
    Preview->setEditorShown(OptionGroupBox->editorShown());
}

void TMainForm::EditorSaveToolButtonClick()
{
    Preview->savePage();
}

// --- Rule builder and insertion -----------------------------------------------------------

void TMainForm::StyleActionExecute()
{
    // insertion_ is engaged in the constructor before createActions connects these handlers, so
    // each dereference finds it built.
    insertion_->insertStyleElement();
}

void TMainForm::ColorToolButtonClick()
{
    insertion_->insertColour();
}

void TMainForm::PPSOpenStyleClick()
{
    insertion_->insertOpeningTag();
}

void TMainForm::PPSCloseStyleClick()
{
    insertion_->insertClosingTag();
}

void TMainForm::PPSAllTextStyleClick()
{
    insertion_->wrapWholeText();
}

// --- Settings and help ---------------------------------------------------------------------

void TMainForm::MMHHelpClick()
{
    // help_ exists from createDocumentParts onward, which runs before any menu is connected.
    help_->show(this);
}

void TMainForm::LightCodeCheckBoxClick()
{
    OptionGroupBox->lightCodeCheckBoxClick();
}

void TMainForm::LineCheckBoxClick()
{
    OptionGroupBox->lineCheckBoxClick();
}

void TMainForm::LineNumbersCheckBoxClick()
{
    // One setting drives both editors, so their line numbers are always shown or hidden together.
    const bool on = OptionGroupBox->lineNumbers();
    MainSyntaxMemo->setShowLineNumbers(on);
    EditorSyntaxMemo->setShowLineNumbers(on);
}

// --- Start -----------------------------------------------------------------------------------

void TMainForm::showStartup()
{
    // Centring first sets the normal geometry, so the window sits in the middle of the desktop
    // when the user un-maximises it.
    platform::centreOnDesktop(this);
    showMaximized();
    // Focusing the CSS editor also makes it the find panel's target, through the focusChanged
    // connection.
    MainSyntaxMemo->setFocus();
}

} // namespace ostinel
