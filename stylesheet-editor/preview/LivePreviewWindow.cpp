/*
 * A stacked layout holds the hint label, and it holds the browser widget once one is made.
 * showPage picks which of the two shows. The browser is made from the library on the first page
 * shown, and destroyed on close. The title and tooltip combine the page's file name with the list
 * of preview problems.
 */
#include "stylesheet-editor/preview/LivePreviewWindow.h"

#include "stylesheet-editor/preview/BrowserModule.h"

#include "platform/core/LimitedFile.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStackedLayout>
#include <QUrl>

namespace ostinel {

// Qt::Window makes it a top-level window even though it has a parent.
LivePreviewWindow::LivePreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , stack_(new QStackedLayout(this))
    , hint_(new QLabel(tr("Выберите страницу на вкладке настроек"), this))
    , browserModuleFiles_(browserModuleFiles())
{
    setObjectName(QStringLiteral("LivePreviewWindow"));
    updateTitle();
    hint_->setObjectName(QStringLiteral("LivePreviewHint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(hint_);
    resize(640, 480);
}

LivePreviewWindow::~LivePreviewWindow() = default;

bool LivePreviewWindow::makeBrowser()
{
    MadeBrowser made =
        makePreviewBrowser(browserModuleFiles_, this, [this](bool ok) { emit pageLoaded(ok); });
    if (!made.browser) {
        // browser_ stays null, so the next showPage tries the files again.
        hint_->setText(tr("Страницу нельзя показать: не загружается библиотека браузера.\n%1")
                           .arg(made.error));
        return false;
    }
    browser_ = std::move(made.browser);
    stack_->addWidget(browser_->widget());
    return true;
}

void LivePreviewWindow::showPage(const QString& pagePath, const QString& stylesheetPath,
                                 const QByteArray& stylesheetText)
{
    pagePath_ = pagePath;
    const QString absolute =
        pagePath.isEmpty() ? QString() : QFileInfo(pagePath).absoluteFilePath();
    // A FIFO or a device would block or flood the browser's reading.
    if (absolute.isEmpty() || platform::isSpecialFile(absolute)) {
        pageName_.clear();
        updateTitle();
        stack_->setCurrentWidget(hint_);
        return;
    }
    pageName_ = QFileInfo(absolute).fileName();
    updateTitle();
    // The browser is made only once a real page is to be shown.
    if (!browser_ && !makeBrowser()) {
        stack_->setCurrentWidget(hint_);
        return;
    }
    stack_->setCurrentWidget(browser_->widget());
    // Set before the load: the browser puts the text in as soon as the page has loaded.
    browser_->setLiveStylesheet(stylesheetPath, stylesheetText);
    browser_->load(QUrl::fromLocalFile(absolute));
}

void LivePreviewWindow::setStylesheet(const QString& stylesheetPath,
                                      const QByteArray& stylesheetText)
{
    if (browser_) {
        browser_->setLiveStylesheet(stylesheetPath, stylesheetText);
    }
}

void LivePreviewWindow::setPreviewProblems(const QStringList& messages)
{
    // An unchanged list leaves the title and tooltip as they are.
    if (messages == previewProblems_) {
        return;
    }
    previewProblems_ = messages;
    updateTitle();
}

void LivePreviewWindow::updateTitle()
{
    QString title = pageName_.isEmpty() ? tr("Просмотр") : tr("Просмотр — %1").arg(pageName_);
    if (!previewProblems_.isEmpty()) {
        // For example, page.html with 3 problems gives "Просмотр — page.html (движок просмотра не
        // покажет: 3)".
        title = tr("%1 (движок просмотра не покажет: %2)").arg(title).arg(previewProblems_.size());
    }
    setWindowTitle(title);
    // A long stylesheet may have hundreds; the tip names the first few and counts the rest.
    constexpr qsizetype kListed = 15;
    // For example, 20 problems give 15 lines and "…и ещё 5".
    QStringList lines = previewProblems_.mid(0, kListed);
    if (previewProblems_.size() > kListed) {
        lines.append(tr("…и ещё %1").arg(previewProblems_.size() - kListed));
    }
    setToolTip(lines.join(QLatin1Char('\n')));
}

void LivePreviewWindow::closeEvent(QCloseEvent* event)
{
    // The browser and its engine's page go with the window; the library stays loaded.
    if (browser_) {
        // The widget leaves the stack before its browser goes, so a reopened window adds a fresh
        // one beside the hint.
        stack_->removeWidget(browser_->widget());
        browser_.reset();
    }
    QWidget::closeEvent(event);
    // Emitted while the window still exists, so receivers can still read its geometry.
    emit closed();
}

} // namespace ostinel
