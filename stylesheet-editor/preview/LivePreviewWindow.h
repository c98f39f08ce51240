#pragma once
// "Просмотр в отдельном окне": the sample page in a browser of its own, in a window the
// user places beside the editor, showing the stylesheet being edited as it is typed.
//
// The browser is made when the window opens and goes with it when the window closes. The
// window shows the page from disk, with the CSS editor's text in place of the stylesheet
// file that the page links when that file is the one being edited; nothing is written.

#include "stylesheet-editor/preview/PreviewBrowser.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QStackedLayout;

namespace ostinel {

class LivePreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LivePreviewWindow(QWidget* parent = nullptr);
    ~LivePreviewWindow() override;

    // The files the browser's library is loaded from; by default the program's own places.
    void setBrowserModuleFiles(const QStringList& files) { browserModuleFiles_ = files; }

    // Shows the page at `pagePath` (empty: a hint to choose one) with `stylesheetText` in
    // place of `stylesheetPath` wherever the page links it.
    void showPage(const QString& pagePath, const QString& stylesheetPath,
                  const QByteArray& stylesheetText);
    // The stylesheet's text changed: the page shows it without being loaded again.
    void setStylesheet(const QString& stylesheetPath, const QByteArray& stylesheetText);

    // What of the stylesheet the preview's engine cannot show (one message each): their
    // count goes in the title, the messages in the window's tip.
    void setPreviewProblems(const QStringList& messages);
    QStringList previewProblems() const { return previewProblems_; }

    // Null while no page is shown, and when the browser's library cannot be loaded.
    PreviewBrowser* browser() const { return browser_.get(); }
    QString pagePath() const { return pagePath_; }

signals:
    // The browser finished loading the page (false: it shows its own error page).
    void pageLoaded(bool ok);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool makeBrowser();
    void updateTitle();

    QStackedLayout* stack_;
    QLabel* hint_;
    QStringList browserModuleFiles_;
    std::unique_ptr<PreviewBrowser> browser_;
    QString pagePath_;
    QString pageName_; // the page's file name in the title; empty while none is shown
    QStringList previewProblems_;
};

} // namespace ostinel
