#include "stylesheet-editor/preview/PreviewPane.h"

#include "stylesheet-editor/preview/BrowserModule.h"

#include "stylesheet-editor/document/EditorSave.h"
#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/LimitedFile.h"
#include "platform/desktop/BareLayout.h"
#include "platform/desktop/Dialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace ostinel {

namespace {

// The splitter's bar: a plain grey strip.
class GreyHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(128, 128, 128));
    }
};

} // namespace

// The panel below keeps the height it was given while the tab changes size; the browser
// takes what is left. A drag of the bar resizes both as it moves.
class PreviewPane::Splitter : public QSplitter
{
public:
    Splitter(std::function<void()> onResize, QWidget* parent)
        : QSplitter(Qt::Vertical, parent)
        , onResize_(std::move(onResize))
    {}

protected:
    QSplitterHandle* createHandle() override { return new GreyHandle(orientation(), this); }
    void resizeEvent(QResizeEvent* e) override
    {
        QSplitter::resizeEvent(e);
        onResize_();
    }

private:
    std::function<void()> onResize_;
};

PreviewPane::PreviewPane(std::function<QString()> pagePath, QWidget* parent)
    : QWidget(parent)
    , pagePath_(std::move(pagePath))
    , browserModuleFiles_(browserModuleFiles())
{
    setObjectName(QStringLiteral("PreviewPane"));

    splitter_ = new Splitter([this] { layOutPanel(); }, this);
    splitter_->setObjectName(QStringLiteral("Splitter"));
    splitter_->setHandleWidth(kSplitterWidth);
    splitter_->setOpaqueResize(true);
    splitter_->setChildrenCollapsible(true);
    platform::bareColumn(this)->addWidget(splitter_);

    // Until the browser is made, its place looks like an empty page.
    browserArea_ = new QWidget(splitter_);
    browserArea_->setObjectName(QStringLiteral("BrowserArea"));
    browserArea_->setBackgroundRole(QPalette::Base);
    browserArea_->setAutoFillBackground(true);
    browserArea_->setMinimumHeight(1);
    platform::bareColumn(browserArea_);
    // Said where the page would be while no page is chosen.
    hint_ = new QLabel(tr("Выберите страницу на вкладке настроек"), browserArea_);
    hint_->setObjectName(QStringLiteral("NoPageHint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->hide();
    browserArea_->layout()->addWidget(hint_);

    panel_ = new QWidget(splitter_);
    panel_->setObjectName(QStringLiteral("HtmlEditorPanel"));
    // Any height down to 0 is the user's to choose; what does not fit is cut off.
    panel_->setMinimumHeight(1);
    QBoxLayout* column = platform::bareColumn(panel_);

    toolBar_ = new QToolBar(panel_);
    toolBar_->setObjectName(QStringLiteral("EditorToolBar"));
    toolBar_->setFixedHeight(kToolBarHeight);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setMovable(false);
    saveButton_ = new QToolButton(toolBar_);
    saveButton_->setObjectName(QStringLiteral("EditorSaveToolButton"));
    saveButton_->setToolTip(tr("Сохранить html"));
    saveButton_->setAutoRaise(true);
    saveButton_->setEnabled(false); // nothing to save until the page has edits
    toolBar_->addWidget(saveButton_);
    toolBar_->addSeparator();
    column->addWidget(toolBar_);

    editor_ = new TSyntaxMemo(panel_);
    editor_->setObjectName(QStringLiteral("EditorSyntaxMemo"));
    editor_->setScheme(highlighting::SchemeId::Html);
    column->addWidget(editor_, 1);
    // Edits of a page: text typed while no page is loaded belongs to no file, and the
    // first page shown replaces it as before.
    connect(editor_, &TSyntaxMemo::textChange, this, [this] {
        if (!loading_ && !page_.path().isEmpty()) {
            page_.markEdited();
        }
    });
    connect(&page_, &document::DocumentState::modifiedChanged, this, &PreviewPane::showModified);

    splitter_->addWidget(browserArea_);
    splitter_->addWidget(panel_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { height_.setHeight(splitter_->sizes().at(1)); });
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::setEditorActions(QAction* cut, QAction* copy, QAction* paste)
{
    const std::pair<QAction*, const char*> buttons[] = {
        {cut, "EditorCutToolButton"},
        {copy, "EditorCopyToolButton"},
        {paste, "EditorPasteToolButton"},
    };
    for (const auto& [action, name] : buttons) {
        auto* button = new QToolButton(toolBar_);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        toolBar_->addWidget(button);
    }
}

void PreviewPane::setSaveIcon(const QIcon& icon)
{
    saveButton_->setIcon(icon);
}

bool PreviewPane::makeBrowser()
{
    // Said once: the tab is shown again and again, and the library will not appear.
    if (browserFailed_) {
        return false;
    }
    MadeBrowser made = makePreviewBrowser(browserModuleFiles_, browserArea_,
                                          [this](bool ok) { emit pageLoaded(ok); });
    if (!made.browser) {
        browserFailed_ = true;
        platform::dialogs().showError(
            window(), tr("The page cannot be shown: the browser's library could not be "
                         "loaded. The HTML editor works without it.\n\n%1")
                          .arg(made.error));
        return false;
    }
    browser_ = std::move(made.browser);
    browserArea_->layout()->addWidget(browser_->widget());
    return true;
}

void PreviewPane::showPage()
{
    const QString path = pagePath_();
    hint_->setVisible(path.isEmpty());
    if (browser_) {
        browser_->widget()->setVisible(!path.isEmpty());
    }
    if (path.isEmpty()) {
        return;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!confirmPageChange(absolute)) {
        return;
    }
    // The editor first: making the browser runs events, and keys typed meanwhile must
    // land in the page's text, not in a text about to be replaced.
    if (!page_.isModified()) {
        loadPage(absolute);
    } else {
        offerChangedPage(absolute);
    }
    // A FIFO or a device would block or flood the browser's reading; the editor's load
    // refused it with a message.
    if (!platform::isSpecialFile(absolute)) {
        if (browser_ || makeBrowser()) {
            browser_->load(QUrl::fromLocalFile(absolute));
        }
    }
}

void PreviewPane::offerChangedPage(const QString& path)
{
    // The edits stay, unless the page changed on disk and the user takes that instead.
    const platform::FileStamp now = platform::fileStamp(path);
    if (!now.exists || now == page_.stamp() || now == askedAbout_) {
        return;
    }
    askedAbout_ = now;
    const QString text = tr("Страница «%1» изменена другой программой. Загрузить её заново? "
                            "Несохранённые изменения будут потеряны.")
                             .arg(shownName());
    if (platform::dialogs().message(
            window(), text, tr("Подтверждение"), platform::MessageIcon::Question,
            platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes) {
        loadPage(path);
    }
}

bool PreviewPane::loadPage(const QString& path)
{
    platform::EditorFile file = page_.file();
    const platform::Result<QByteArray> loaded = file.read(path);
    if (!loaded) {
        platform::dialogs().showError(window(), loaded.error());
        return false;
    }
    loading_ = true;
    editor_->setDocumentBytes(*loaded);
    loading_ = false;
    page_.setCurrent(path, file);
    askedAbout_ = page_.stamp();
    return true;
}

bool PreviewPane::savePage()
{
    // Where the text came from: a path changed meanwhile was asked about already.
    const QString path = page_.path().isEmpty() ? pagePath_() : page_.path();
    // The page keeps no undo across a save.
    if (!document::saveEditor(window(), *editor_, page_, path, document::UndoAfterSave::Empty)) {
        return false;
    }
    // Known by its full path from now on, whatever the field held.
    page_.setPath(QFileInfo(path).absoluteFilePath());
    askedAbout_ = page_.stamp();
    if (browser_) {
        browser_->reload();
    }
    return true;
}

void PreviewPane::showModified(bool modified)
{
    saveButton_->setEnabled(modified);
    saveButton_->setToolTip(modified
                                ? tr("Сохранить html") + QLatin1Char('\n') + tr("Страница изменена")
                                : tr("Сохранить html"));
}

QString PreviewPane::shownName() const
{
    return QFileInfo(page_.path()).fileName();
}

bool PreviewPane::confirmDropEdits()
{
    if (!page_.isModified() || asking_) {
        return !asking_;
    }
    asking_ = true;
    const auto answer = platform::dialogs().message(
        window(), tr("Сохранить изменения в странице «%1»?").arg(shownName()), tr("Подтверждение"),
        platform::MessageIcon::Question, platform::MessageButtons::YesNoCancel);
    asking_ = false;
    switch (answer) {
    case platform::MessageResult::Yes:
        return savePage();
    case platform::MessageResult::No:
        page_.setModified(false);
        return true;
    default:
        return false;
    }
}

bool PreviewPane::confirmPageChange(const QString& path)
{
    if (!page_.isModified() || path.isEmpty() ||
        QFileInfo(path).absoluteFilePath() == page_.path()) {
        return !asking_;
    }
    return confirmDropEdits();
}

std::optional<recovery::RecoveredPage> PreviewPane::unsavedPage() const
{
    if (!page_.isModified()) {
        return std::nullopt;
    }
    const platform::EditorFile& file = page_.file();
    return recovery::RecoveredPage{page_.path(), file.encoding(), file.hasBom(), file.lineBreak(),
                                   editor_->documentBytes()};
}

void PreviewPane::restorePage(const recovery::RecoveredPage& page)
{
    loading_ = true;
    editor_->setDocumentBytes(page.utf8);
    loading_ = false;
    platform::EditorFile file;
    file.setEncoding(page.encoding, page.hadBom);
    file.setLineBreak(page.lineBreak);
    page_.setRestored(page.path, file);
    askedAbout_ = page_.stamp();
}

void PreviewPane::setEditorShown(bool shown)
{
    height_.setShown(shown);
    layOutPanel();
}

void PreviewPane::setEditorHeight(int height)
{
    height_.setHeight(height);
    layOutPanel();
}

void PreviewPane::layOutPanel()
{
    const int room = std::max(0, splitter_->height() - splitter_->handleWidth());
    const int panel = std::min(height_.height(), room);
    splitter_->setSizes({room - panel, panel});
}

} // namespace ostinel
