/*
 * Owns the F12 action that opens a top-level LivePreviewWindow over the main window and feeds it
 * the CSS editor's unsaved bytes. Each textChange only restarts a single-shot timer, and only
 * while the window is open; its timeout sends one copy of the text, so a burst of typing costs one
 * read. The same text goes to the "Просмотр" tab's browser when the option is on, at the switch
 * and again on each tabShown. The window's geometry is kept across close and reopen, and is read
 * from or written to a settings string "X Y WIDTH HEIGHT".
 */
#include "stylesheet-editor/preview/LivePreview.h"

#include "stylesheet-editor/preview/LivePreviewWindow.h"
#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace ostinel {

LivePreview::LivePreview(Sources sources, QWidget* owner)
    : QObject(owner)
    , sources_(std::move(sources))
    , owner_(owner)
    , action_(new QAction(tr("Просмотр в отдельном окне"), this))
{
    action_->setObjectName(QStringLiteral("LivePreviewAction"));
    action_->setIcon(owner->style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    action_->setToolTip(action_->text());
    action_->setShortcut(QKeySequence(Qt::Key_F12));
    // Like the window's other actions, its key is routed by ShortcutRouter.
    action_->setShortcutContext(Qt::WidgetShortcut);
    connect(action_, &QAction::triggered, this, &LivePreview::openWindow);

    // Single-shot and restarted by every keystroke, so it fires once, kQuietTime after the last
    // key.
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietTime);
    connect(&quiet_, &QTimer::timeout, this, &LivePreview::pushText);
    connect(sources_.stylesheet, &TSyntaxMemo::textChange, this, [this] {
        if (window_) {
            quiet_.start();
        }
    });
}

LivePreview::~LivePreview()
{
    // window_ is a QPointer that goes null once the window deletes itself on close, so only a
    // window still open is deleted here.
    delete window_;
}

LivePreviewWindow* LivePreview::window() const
{
    return window_;
}

QByteArray LivePreview::text() const
{
    return sources_.stylesheet->documentBytes();
}

QString LivePreview::stylesheetPath() const
{
    const QString path = sources_.stylesheetPath();
    // An empty path stays empty, which tells the browser to give the links their files back.
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void LivePreview::openWindow()
{
    if (!window_) {
        window_ = new LivePreviewWindow(owner_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        if (geometry_.isValid()) {
            window_->setGeometry(geometry_);
        }
        // Runs while the window still exists, so its last geometry is kept for the next open; a
        // push still pending is dropped.
        connect(window_, &LivePreviewWindow::closed, this, [this] {
            geometry_ = window_->geometry();
            quiet_.stop();
        });
        window_->setPreviewProblems(previewProblems_);
        window_->show();
        // The page is loaded afresh each time the window opens: a closed window keeps none.
        window_->showPage(sources_.pagePath(), stylesheetPath(), text());
        geometry_ = window_->geometry();
    }
    window_->raise();
    window_->activateWindow();
}

void LivePreview::pushText()
{
    if (window_) {
        window_->setStylesheet(stylesheetPath(), text());
    }
}

void LivePreview::setPreviewProblems(const QStringList& messages)
{
    previewProblems_ = messages;
    if (window_) {
        window_->setPreviewProblems(messages);
    }
}

void LivePreview::setShownInTab(bool on)
{
    if (shownInTab_ == on) {
        return;
    }
    shownInTab_ = on;
    if (PreviewBrowser* browser = sources_.tab->browser()) {
        // Switching off sends an empty path, which restores the linked files. With no browser yet
        // nothing is sent, and tabShown sends the text once a page loads.
        browser->setLiveStylesheet(on ? stylesheetPath() : QString(), on ? text() : QByteArray());
    }
}

void LivePreview::tabShown()
{
    if (!shownInTab_) {
        return;
    }
    if (PreviewBrowser* browser = sources_.tab->browser()) {
        browser->setLiveStylesheet(stylesheetPath(), text());
    }
}

QString LivePreview::storedGeometry() const
{
    // The open window's current geometry; otherwise the last one remembered.
    const QRect r = window_ ? window_->geometry() : geometry_;
    if (!r.isValid()) {
        return {};
    }
    // For example, a window at 100,50 sized 640×480 gives "100 50 640 480".
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void LivePreview::setStoredGeometry(const QString& stored)
{
    // Empty parts are skipped, so "10  20 640 480" with a doubled space still gives four parts.
    const QStringList parts = stored.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4) {
        return;
    }
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) {
            return;
        }
    }
    // A window no pixel wide is no place to come back to.
    const QRect r(values[0], values[1], values[2], values[3]);
    // For example, "0 0 50 480" is ignored and the previous geometry_ stays.
    if (r.width() >= 100 && r.height() >= 100) {
        geometry_ = r;
    }
}

} // namespace ostinel
