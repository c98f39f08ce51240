#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/about/AboutPanel.h"
#include "stylesheet-editor/about/SuiteHelp.h"
#include "stylesheet-editor/actions/ActionImages.h"
#include "stylesheet-editor/actions/ActionUpdate.h"
#include "stylesheet-editor/actions/EditCommands.h"
#include "stylesheet-editor/actions/IdleUpdate.h"
#include "stylesheet-editor/actions/RecentFilesMenu.h"
#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/assist/WindowAssist.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/find/GoToLineDialog.h"
#include "stylesheet-editor/formatting/LayoutCommands.h"
#include "stylesheet-editor/formatting/LongLineBar.h"
#include "stylesheet-editor/preview/LivePreview.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/recovery/RecoveryFiles.h"
#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/BareLayout.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/FilenameEdit.h"
#include "platform/desktop/WindowFrame.h"
#include "stylesheet-editor/highlighting/Scheme.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace ostinel {

namespace {

QWidget* panel(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

using platform::bareColumn;

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(Services{}, parent)
{}

MainWindow::~MainWindow()
{
    // The page field reports an edit when it loses the focus, which can happen while the
    // window's children are torn down; by then there is no window left to ask.
    OptionGroupBox->htmFilenameEdit()->blockSignals(true);
    // Nor is there a window to update once its children start to go.
    qApp->removeEventFilter(idle_);
}

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Ostinel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));

    auto* central = new QWidget(this);
    QBoxLayout* row = platform::bareRow(central);

    // CssPanel: the toolbar over the two work tabs.
    QWidget* cssPanel = panel("CssPanel", central);
    QBoxLayout* cssColumn = bareColumn(cssPanel);
    cssToolBar_ = new QToolBar(cssPanel);
    cssToolBar_->setObjectName(QStringLiteral("cssToolBar"));
    cssToolBar_->setFixedHeight(kToolBarHeight);
    cssColumn->addWidget(cssToolBar_);
    WorkPageControl = new QTabWidget(cssPanel);
    WorkPageControl->setObjectName(QStringLiteral("WorkPageControl"));
    cssColumn->addWidget(WorkPageControl, 1);
    findPanel_ = new FindPanel(cssPanel);
    cssColumn->addWidget(findPanel_);

    cssTab_ = panel("cssTab", WorkPageControl);
    MainSyntaxMemo = new TSyntaxMemo(cssTab_);
    MainSyntaxMemo->setObjectName(QStringLiteral("MainSyntaxMemo"));
    QBoxLayout* editorColumn = bareColumn(cssTab_);
    longLineBar_ = new formatting::LongLineBar(cssTab_);
    editorColumn->addWidget(longLineBar_);
    editorColumn->addWidget(MainSyntaxMemo, 1);
    WorkPageControl->addTab(cssTab_, QStringLiteral("Css"));
    previewTab_ = panel("previewTab", WorkPageControl);
    WorkPageControl->addTab(previewTab_, tr("Просмотр"));
    WorkPageControl->setCurrentIndex(0);
    row->addWidget(cssPanel, 1);

    // OptionPanel: the right-hand tabs.
    QWidget* optionPanel = panel("OptionPanel", central);
    optionPanel->setFixedWidth(kOptionPanelWidth);
    OptionPageControl = new QTabWidget(optionPanel);
    OptionPageControl->setObjectName(QStringLiteral("OptionPageControl"));
    bareColumn(optionPanel)->addWidget(OptionPageControl);
    selectorTab_ = panel("selectorTab", OptionPageControl);
    OptionPageControl->addTab(selectorTab_, tr("Селектор"));
    ruleBuilder_ = new RuleBuilderPanel(MainSyntaxMemo, selectorTab_);
    bareColumn(selectorTab_)->addWidget(ruleBuilder_);
    insertion_.emplace(MainSyntaxMemo, this);
    aboutTab_ = panel("aboutTab", OptionPageControl);
    OptionPageControl->addTab(aboutTab_, tr("О программе"));
    OptionPageControl->setCurrentIndex(0);
    row->addWidget(optionPanel);
    createDocumentParts();

    // The CSS scheme, active from the start: its styles, options and key bindings.
    SyntaxMemoParser = MainSyntaxMemo->setScheme(highlighting::SchemeId::Css);
    // Every change of the text marks the document modified.
    connect(MainSyntaxMemo, &TSyntaxMemo::textChange, document_,
            &document::CssDocument::markModified);
    connect(WorkPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (WorkPageControl->widget(index) == previewTab_) {
            Preview->showPage();
            livePreview_->tabShown();
        }
    });

    createActions();
    createPreview();
    createSearchAndRecentFiles();
    createAssist();

    setCentralWidget(central);
    central->setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    adjustSize();
    central->setMinimumSize(0, 0);
    FormCreate();

    // Screen readers: the two editors by what they edit, picture buttons by their hints.
    MainSyntaxMemo->setAccessibleName(tr("Редактор Css"));
    Preview->editor()->setAccessibleName(tr("Редактор html"));
    tools_.ColorToolButton->setAccessibleName(menus_.MMAColor->text());
    platform::nameControlsFromHints(this);
    // The <style> drop-down's own items have no other way in: Ctrl+Shift+T opens it.
    auto* styleMenuKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this);
    styleMenuKey->setObjectName(QStringLiteral("styleMenuKey"));
    connect(styleMenuKey, &QShortcut::activated, tools_.StyleToolButton, &QToolButton::showMenu);
}

// --- Actions, menus, toolbar and keys ------------------------------------------------------

void MainWindow::createActions()
{
    actions_ = createMainActions(this);
    menus_ = buildMainMenus(menuBar(), actions_, this);
    tools_ = fillMainToolBar(cssToolBar_, actions_, menus_);
    format_ = createFormatActions(menus_.MMEdit, this);
    search_ = createSearchActions(menus_.MMEdit, this);
    recentFiles_ = new RecentFilesMenu(menus_.MMFile, actions_.CloseAction, this);

    const auto onTriggered = [this](QAction* action, auto work) {
        connect(action, &QAction::triggered, this, std::move(work));
    };
    // The document's lifecycle.
    document::CssDocument* document = document_;
    connect(actions_.NewAction, &QAction::triggered, document, &document::CssDocument::newCss);
    connect(menus_.MMFOpen, &QAction::triggered, document, &document::CssDocument::open);
    connect(tools_.OpenToolButton, &QToolButton::clicked, document, &document::CssDocument::open);
    connect(actions_.SaveAction, &QAction::triggered, document, &document::CssDocument::saveCss);
    connect(actions_.SaveAsAction, &QAction::triggered, document,
            &document::CssDocument::saveCssAs);
    connect(actions_.CloseAction, &QAction::triggered, this, &QWidget::close);

    // The editors' own commands.
    edits_ = new EditCommands(
        actions_, MainSyntaxMemo, [this] { return OptionGroupBox->groupedUndo(); }, this);
    TSyntaxMemo* memo = MainSyntaxMemo;
    connect(format_.FormatAction, &QAction::triggered, this, &MainWindow::FormatActionExecute);
    connect(format_.MinifyAction, &QAction::triggered, this, &MainWindow::MinifyActionExecute);
    connect(longLineBar_, &formatting::LongLineBar::formatAsked, this,
            &MainWindow::FormatActionExecute);
    // A text put in whole (opened, restored, reloaded, New) is offered for formatting when
    // a line of it is too long to read; nothing changes unless the user asks.
    connect(memo, &TSyntaxMemo::textReplaced, this, [this] {
        longLineBar_->setVisible(
            formatting::hasLineLongerThan(*MainSyntaxMemo, formatting::LongLineBar::kLongLine));
    });

    // Colour and <style> insertion.
    InsertionCommands* insertion = &*insertion_;
    onTriggered(actions_.StyleAction, [insertion] { insertion->insertStyleElement(); });
    onTriggered(menus_.MMAColor, [insertion] { insertion->insertColour(); });
    connect(tools_.ColorToolButton, &QToolButton::clicked, this,
            [insertion] { insertion->insertColour(); });
    onTriggered(menus_.PPSOpenStyle, [insertion] { insertion->insertOpeningTag(); });
    onTriggered(menus_.PPSCloseStyle, [insertion] { insertion->insertClosingTag(); });
    onTriggered(menus_.PPSAllTextStyle, [insertion] { insertion->wrapWholeText(); });
    onTriggered(menus_.MMAStyle, [insertion] { insertion->wrapWholeText(); });

    onTriggered(menus_.MMHHelp, [this] { help_->show(this); });

    // The idle-time update: armed by input in the window and by every change it reads.
    actionUpdate_ = new ActionUpdate(actions_, MainSyntaxMemo, this);
    actionUpdate_->setModified([this] { return document_->isModified(); });
    actionUpdate_->setUndoTarget([this] { return edits_->undoTarget(); });
    idle_ = new IdleUpdate([this] { actionUpdate_->run(); }, this);
    idle_->watchInput(this);
    const auto armOn = [this](auto* sender, auto signal) {
        connect(sender, signal, idle_, &IdleUpdate::schedule);
    };
    armOn(MainSyntaxMemo, &TSyntaxMemo::textChange);
    armOn(&document_->state(), &document::DocumentState::modifiedChanged); // Save's state
    armOn(MainSyntaxMemo, &TSyntaxMemo::undoHistoryChanged);
    armOn(MainSyntaxMemo, &QsciScintilla::selectionChanged);
    armOn(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    armOn(WorkPageControl, &QTabWidget::currentChanged);
    armOn(qApp, &QApplication::focusChanged); // Undo's caption follows the focused editor
    for (QAction* a : findChildren<QAction*>()) {
        armOn(a, &QAction::triggered);
    }

    // Shortcut keys: the focused control's context menu, the main menu, the action list.
    shortcuts_ = new ShortcutRouter(this);
    shortcuts_->setMainMenu(menuBar());
    shortcuts_->setActionList(actions_.list());
    shortcuts_->setContextMenu(MainSyntaxMemo, menus_.MainPopupMenu);
    shortcuts_->setBeforeRoute([this] { idle_->flush(); });
    idle_->schedule();
}

void MainWindow::attachHtmlEditor(TSyntaxMemo* editor)
{
    EditorSyntaxMemo = editor;
    edits_->attachHtmlEditor(editor);
    shortcuts_->setContextMenu(editor, menus_.EditorPopupMenu);
    // Clear empties the stylesheet; in the page's editor Ctrl+Del deletes the next word.
    shortcuts_->keepOwnKeys(editor, {Qt::CTRL | Qt::Key_Delete});
    actionUpdate_->setHtmlEditor(editor);
    connect(editor, &QsciScintilla::selectionChanged, idle_, &IdleUpdate::schedule);
    connect(editor, &TSyntaxMemo::undoHistoryChanged, idle_, &IdleUpdate::schedule);
    idle_->schedule();
}

void MainWindow::createSearchAndRecentFiles()
{
    // The panel and Go to line act on whichever editor last had the focus.
    findPanel_->setEditor(MainSyntaxMemo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && (now == MainSyntaxMemo || now == EditorSyntaxMemo)) {
            findPanel_->setEditor(static_cast<TSyntaxMemo*>(now));
        }
    });
    connect(search_.FindAction, &QAction::triggered, findPanel_, &FindPanel::showFind);
    connect(search_.FindNextAction, &QAction::triggered, findPanel_, &FindPanel::findNext);
    connect(search_.FindPreviousAction, &QAction::triggered, findPanel_, &FindPanel::findPrevious);
    connect(search_.ReplaceAction, &QAction::triggered, findPanel_, &FindPanel::showReplace);
    connect(search_.GoToLineAction, &QAction::triggered, this,
            [this] { GoToLineDialog::openFor(findPanel_->editor(), this); });

    connect(recentFiles_, &RecentFilesMenu::chosen, this, &MainWindow::RecentFileClick);
    connect(document_, &document::CssDocument::fileUsed, recentFiles_, &RecentFilesMenu::add);
    OptionGroupBox->setRecentFilesAccess(
        [this] { return recentFiles_->paths(); },
        [this](const QStringList& paths) { recentFiles_->setPaths(paths); });
    // Both editors at once; loading the settings runs it as a click does.
    connect(OptionGroupBox->lineNumbersCheckBox(), &QCheckBox::toggled, this,
            &MainWindow::LineNumbersCheckBoxClick);
}

// --- Format and Minify -----------------------------------------------------------------------

namespace {

void reportLayout(QWidget* window, formatting::LayoutResult result)
{
    if (result == formatting::LayoutResult::TokensWouldDiffer) {
        platform::dialogs().showError(
            window, MainWindow::tr("Текст оставлен как есть: его разбор изменился бы."));
    }
}

} // namespace

void MainWindow::FormatActionExecute()
{
    longLineBar_->hide();
    reportLayout(this, formatting::formatText(*MainSyntaxMemo));
}

void MainWindow::MinifyActionExecute()
{
    reportLayout(this, formatting::minifyText(*MainSyntaxMemo));
}

// --- Document ------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    FormClose(event);
    if (event->isAccepted()) {
        QMainWindow::closeEvent(event);
    }
}

void MainWindow::createDocumentParts()
{
    // "О программе": the settings group over the about panel.
    OptionGroupBox = new settings::SettingsGroup(MainSyntaxMemo, aboutTab_);
    AboutPanel = new about::AboutPanel(aboutTab_);
    QBoxLayout* optionsColumn = bareColumn(aboutTab_);
    optionsColumn->addWidget(OptionGroupBox);
    optionsColumn->addStretch(1);
    optionsColumn->addWidget(AboutPanel);
    connect(OptionGroupBox->lightCodeCheckBox(), &QCheckBox::toggled, OptionGroupBox,
            &settings::SettingsGroup::lightCodeCheckBoxClick);
    connect(OptionGroupBox->lineCheckBox(), &QCheckBox::toggled, OptionGroupBox,
            &settings::SettingsGroup::lineCheckBoxClick);

    document_ = new document::CssDocument(
        this, MainSyntaxMemo, WorkPageControl, cssTab_,
        document::DocumentFields{
            [this] { return OptionGroupBox->keepUndoOnSave(); },
            [this](const QString& path) { OptionGroupBox->setCssSamplePath(path); },
            // New's sample page: edits of another page are asked about first.
            [this](const QString& path) {
                if (Preview->confirmPageChange(path)) {
                    OptionGroupBox->setHtmlSamplePath(path);
                }
            },
            [this]() -> std::optional<recovery::RecoveredPage> {
                if (!Preview || !Preview->pageState().isModified()) {
                    return std::nullopt;
                }
                const document::DocumentState& page = Preview->pageState();
                return recovery::RecoveredPage{page.path(), page.file().encoding(),
                                               page.file().hasBom(), page.file().lineBreak(),
                                               Preview->editor()->documentBytes()};
            },
            [this](const recovery::RecoveredPage& page) {
                OptionGroupBox->setHtmlSamplePath(page.path);
                Preview->restorePage(page.path, page.utf8, page.encoding, page.hadBom,
                                     page.lineBreak);
            }},
        this);
    help_ = std::make_unique<about::SuiteHelp>(services_.programFolder);
    if (!services_.programFolder.isEmpty()) {
        document_->setProgramFolder(services_.programFolder);
    }
    document_->enableRecovery(services_.recoveryFolder.isEmpty() ? recovery::defaultRecoveryFolder()
                                                                 : services_.recoveryFolder);
}

void MainWindow::FormCreate()
{
    // What cannot be read keeps the form's value; start-up reports nothing.
    try {
        OptionGroupBox->load(*settings::openSettingsStore(services_.settingsFile));
    } catch (const std::exception&) {
    }
}

void MainWindow::FormClose(QCloseEvent* event)
{
    // The page's edits first: the stylesheet's question then settles the recovery copy.
    if (!Preview->confirmDropEdits() || !document_->queryClose()) {
        event->ignore();
        return;
    }
    // The document is settled; a failure to store the settings is reported, and the
    // window still closes.
    try {
        OptionGroupBox->save(*settings::openSettingsStore(services_.settingsFile));
    } catch (const std::exception& error) {
        platform::dialogs().showError(this, QString::fromUtf8(error.what()));
    }
}

void MainWindow::RecentFileClick(const QString& path)
{
    if (!document_->askSaveChanges()) {
        return;
    }
    // The load error has been shown; a file that is gone leaves the list.
    if (!document_->openPath(path) && !QFileInfo::exists(path)) {
        recentFiles_->remove(path);
    }
}

// --- Preview -------------------------------------------------------------------------------

void MainWindow::createPreview()
{
    Preview = new PreviewPane([this] { return OptionGroupBox->htmlSamplePath(); }, previewTab_);
    bareColumn(previewTab_)->addWidget(Preview);
    Preview->setSaveIcon(actionImage(ActionImage::Save));
    Preview->setEditorActions(actions_.EditorCutAction, actions_.EditorCopyAction,
                              actions_.EditorPasteAction);
    connect(Preview->saveButton(), &QToolButton::clicked, Preview, &PreviewPane::savePage);
    attachHtmlEditor(Preview->editor());
    // The page's unsaved edits go into the recovery copy with the stylesheet's.
    document_->alsoKeep(Preview->pageState());
    // Another page typed or chosen while this one has edits: asked first; kept edits keep
    // their page's path in the field.
    connect(OptionGroupBox->htmFilenameEdit(), &platform::FilenameEdit::fileNameEdited, Preview,
            [this](const QString& path) {
                if (!Preview->confirmPageChange(path)) {
                    OptionGroupBox->setHtmlSamplePath(Preview->loadedPage());
                }
            });

    // The settings load the box (which runs its handler) and store the panel's height.
    connect(OptionGroupBox->editorCheckBox(), &QCheckBox::toggled, Preview,
            [this] { Preview->setEditorShown(OptionGroupBox->editorShown()); });
    OptionGroupBox->setEditorHeightAccess([this] { return Preview->editorHeight(); },
                                          [this](int height) { Preview->setEditorHeight(height); });

    // The live preview: its own window (Действия menu, the tab's toolbar, F12), and the
    // tab itself when the settings say so.
    livePreview_ = new LivePreview({MainSyntaxMemo, [this] { return document_->fileName(); },
                                    [this] { return OptionGroupBox->htmlSamplePath(); }, Preview},
                                   this);
    QAction* live = livePreview_->action();
    live->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    live->setToolTip(live->text());
    menus_.MMAction->addAction(live);
    Preview->editorToolBar()->addAction(live);
    shortcuts_->refresh();
    connect(OptionGroupBox->livePreviewCheckBox(), &QCheckBox::toggled, livePreview_,
            &LivePreview::setShownInTab);
    OptionGroupBox->setLivePreviewGeometryAccess(
        [this] { return livePreview_->storedGeometry(); },
        [this](const QString& stored) { livePreview_->setStoredGeometry(stored); });
}

void MainWindow::LineNumbersCheckBoxClick()
{
    const bool on = OptionGroupBox->lineNumbers();
    MainSyntaxMemo->setShowLineNumbers(on);
    EditorSyntaxMemo->setShowLineNumbers(on);
}

void MainWindow::createAssist()
{
    assist_ = new assist::WindowAssist(
        services_.cssKnowledge ? *services_.cssKnowledge : assist::programSources(), this);
    assist_->attachCssEditor(MainSyntaxMemo, menus_.MainPopupMenu,
                             qobject_cast<QBoxLayout*>(cssTab_->layout()));
    assist_->attachHtmlEditor(EditorSyntaxMemo, menus_.EditorPopupMenu);
    // Loading the settings sets the box, which runs this as a click does.
    connect(OptionGroupBox->cssAssistCheckBox(), &QCheckBox::toggled, assist_,
            &assist::WindowAssist::setEnabled);
    assist_->setEnabled(OptionGroupBox->cssAssist());
    // The live window's title counts what its engine cannot show of the stylesheet.
    connect(assist_->css(), &assist::EditorAssist::problemsChanged, livePreview_, [this] {
        QStringList unsupported;
        for (const assist::Problem& p : assist_->css()->problems()) {
            if (p.code == "preview-unsupported") {
                unsupported.append(QString::fromStdString(p.message));
            }
        }
        livePreview_->setPreviewProblems(unsupported);
    });
}

// --- Start -----------------------------------------------------------------------------------

void MainWindow::showStartup()
{
    // The size un-maximising returns to: three quarters of the desktop, never less than
    // the window needs (else the first restore would shrink it to its minimum).
    if (const QScreen* screen = this->screen()) {
        const QSize desktop = screen->availableGeometry().size();
        resize((desktop * 3 / 4).expandedTo(minimumSizeHint()).boundedTo(desktop));
    }
    platform::centreOnDesktop(this);
    showMaximized();
    MainSyntaxMemo->setFocus();
}

} // namespace ostinel
