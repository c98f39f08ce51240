#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/MainWindowUi.h"

#include "stylesheet-editor/about/AboutPanel.h"
#include "stylesheet-editor/about/SuiteHelp.h"
#include "stylesheet-editor/actions/ActionImages.h"
#include "stylesheet-editor/actions/EditCommands.h"
#include "stylesheet-editor/actions/RecentFilesMenu.h"
#include "stylesheet-editor/actions/ShortcutRouter.h"
#include "stylesheet-editor/actions/WindowInput.h"
#include "stylesheet-editor/assist/WindowAssist.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/formatting/FormatCommands.h"
#include "stylesheet-editor/preview/LivePreview.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/desktop/Accessibility.h"
#include "platform/desktop/BareLayout.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/FilenameEdit.h"
#include "platform/desktop/WindowFrame.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace ostinel {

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
    input_->stop();
}

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent)
    , services_(services)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Ostinel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));

    ui_ = setUpMainWindowUi(this);
    insertion_.emplace(ui_.MainSyntaxMemo, this);
    createDocumentParts();

    // The CSS scheme, active from the start: its styles, options and key bindings.
    SyntaxMemoParser = ui_.MainSyntaxMemo->setScheme(highlighting::SchemeId::Css);
    // Every change of the text marks the document modified.
    connect(ui_.MainSyntaxMemo, &TSyntaxMemo::textChange, document_,
            &document::CssDocument::markModified);
    connect(ui_.WorkPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (ui_.WorkPageControl->widget(index) == ui_.previewTab) {
            Preview->showPage();
            livePreview_->tabShown();
        }
    });

    createActions();
    createPreview();
    createSearchAndRecentFiles();
    createAssist();

    setCentralWidget(ui_.central);
    ui_.central->setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    adjustSize();
    ui_.central->setMinimumSize(0, 0);
    FormCreate();

    // Screen readers: the two editors by what they edit, picture buttons by their hints.
    ui_.MainSyntaxMemo->setAccessibleName(tr("Редактор Css"));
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
    tools_ = fillMainToolBar(ui_.cssToolBar, actions_, menus_);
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
        actions_, ui_.MainSyntaxMemo, [this] { return OptionGroupBox->groupedUndo(); }, this);
    new formatting::FormatCommands(format_.FormatAction, format_.MinifyAction, ui_.MainSyntaxMemo,
                                   ui_.longLineBar, this);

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

    // Keys by focus, and the idle-time update of the actions' captions and states.
    input_ = new WindowInput(
        this, actions_, ui_.MainSyntaxMemo, menus_.MainPopupMenu,
        [this] { return document_->isModified(); }, [this] { return edits_->undoTarget(); });
    input_->armOn(&document_->state(), &document::DocumentState::modifiedChanged); // Save
    input_->armOn(ui_.WorkPageControl, &QTabWidget::currentChanged);
}

void MainWindow::attachHtmlEditor(TSyntaxMemo* editor)
{
    EditorSyntaxMemo = editor;
    edits_->attachHtmlEditor(editor);
    input_->attachHtmlEditor(editor, menus_.EditorPopupMenu);
}

void MainWindow::createSearchAndRecentFiles()
{
    // The panel and Go to line act on whichever editor last had the focus.
    ui_.findPanel->setEditor(ui_.MainSyntaxMemo);
    ui_.findPanel->followFocus();
    connect(search_.FindAction, &QAction::triggered, ui_.findPanel, &FindPanel::showFind);
    connect(search_.FindNextAction, &QAction::triggered, ui_.findPanel, &FindPanel::findNext);
    connect(search_.FindPreviousAction, &QAction::triggered, ui_.findPanel,
            &FindPanel::findPrevious);
    connect(search_.ReplaceAction, &QAction::triggered, ui_.findPanel, &FindPanel::showReplace);
    connect(search_.GoToLineAction, &QAction::triggered, ui_.findPanel, &FindPanel::goToLine);

    connect(recentFiles_, &RecentFilesMenu::chosen, this, &MainWindow::RecentFileClick);
    connect(document_, &document::CssDocument::fileUsed, recentFiles_, &RecentFilesMenu::add);
    OptionGroupBox->setRecentFilesAccess(
        [this] { return recentFiles_->paths(); },
        [this](const QStringList& paths) { recentFiles_->setPaths(paths); });
    // Both editors at once; loading the settings runs it as a click does.
    connect(OptionGroupBox->lineNumbersCheckBox(), &QCheckBox::toggled, this,
            &MainWindow::LineNumbersCheckBoxClick);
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
    OptionGroupBox = new settings::SettingsGroup(ui_.MainSyntaxMemo, ui_.aboutTab);
    AboutPanel = new about::AboutPanel(ui_.aboutTab);
    QBoxLayout* optionsColumn = bareColumn(ui_.aboutTab);
    optionsColumn->addWidget(OptionGroupBox);
    optionsColumn->addStretch(1);
    optionsColumn->addWidget(AboutPanel);
    connect(OptionGroupBox->lightCodeCheckBox(), &QCheckBox::toggled, OptionGroupBox,
            &settings::SettingsGroup::lightCodeCheckBoxClick);
    connect(OptionGroupBox->lineCheckBox(), &QCheckBox::toggled, OptionGroupBox,
            &settings::SettingsGroup::lineCheckBoxClick);

    document_ = new document::CssDocument(
        this, ui_.MainSyntaxMemo, ui_.WorkPageControl, ui_.cssTab,
        document::DocumentFields{
            [this] { return OptionGroupBox->keepUndoOnSave(); },
            [this](const QString& path) { OptionGroupBox->setCssSamplePath(path); },
            // New's sample page: edits of another page are asked about first.
            [this](const QString& path) {
                if (Preview->confirmPageChange(path)) {
                    OptionGroupBox->setHtmlSamplePath(path);
                }
            },
            [this] { return Preview ? Preview->unsavedPage() : std::nullopt; },
            [this](const recovery::RecoveredPage& page) {
                OptionGroupBox->setHtmlSamplePath(page.path);
                Preview->restorePage(page);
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
    Preview = new PreviewPane([this] { return OptionGroupBox->htmlSamplePath(); }, ui_.previewTab);
    bareColumn(ui_.previewTab)->addWidget(Preview);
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
    livePreview_ = new LivePreview({ui_.MainSyntaxMemo, [this] { return document_->fileName(); },
                                    [this] { return OptionGroupBox->htmlSamplePath(); }, Preview},
                                   this);
    menus_.MMAction->addAction(livePreview_->action());
    Preview->editorToolBar()->addAction(livePreview_->action());
    input_->shortcuts()->refresh();
    connect(OptionGroupBox->livePreviewCheckBox(), &QCheckBox::toggled, livePreview_,
            &LivePreview::setShownInTab);
    OptionGroupBox->setLivePreviewGeometryAccess(
        [this] { return livePreview_->storedGeometry(); },
        [this](const QString& stored) { livePreview_->setStoredGeometry(stored); });
}

void MainWindow::LineNumbersCheckBoxClick()
{
    const bool on = OptionGroupBox->lineNumbers();
    ui_.MainSyntaxMemo->setShowLineNumbers(on);
    EditorSyntaxMemo->setShowLineNumbers(on);
}

void MainWindow::createAssist()
{
    assist_ = new assist::WindowAssist(
        services_.cssKnowledge ? *services_.cssKnowledge : assist::programSources(), this);
    assist_->attachCssEditor(ui_.MainSyntaxMemo, menus_.MainPopupMenu,
                             qobject_cast<QBoxLayout*>(ui_.cssTab->layout()));
    assist_->attachHtmlEditor(EditorSyntaxMemo, menus_.EditorPopupMenu);
    // Loading the settings sets the box, which runs this as a click does.
    connect(OptionGroupBox->cssAssistCheckBox(), &QCheckBox::toggled, assist_,
            &assist::WindowAssist::setEnabled);
    assist_->setEnabled(OptionGroupBox->cssAssist());
    // The live window's title counts what its engine cannot show of the stylesheet.
    connect(assist_->css(), &assist::EditorAssist::problemsChanged, livePreview_,
            [this] { livePreview_->setPreviewProblems(assist_->previewProblems()); });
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
    ui_.MainSyntaxMemo->setFocus();
}

} // namespace ostinel
