// The preview browser on Qt WebEngine, built as a module that the program loads the first
// time it shows a page, so that the engine costs nothing at start.

#include "stylesheet-editor/preview/PreviewBrowser.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <utility>

namespace ostinel {
namespace {

class WebPreviewBrowser final : public PreviewBrowser
{
public:
    WebPreviewBrowser(QWidget* parent, std::function<void(bool)> loaded)
        : profile_(new QWebEngineProfile) // no storage name: nothing is kept on disk
        , view_(new QWebEngineView(parent))
    {
        view_->setObjectName(QStringLiteral("WebBrowser"));
        view_->setPage(new QWebEnginePage(profile_, view_));
        QObject::connect(view_, &QWebEngineView::loadFinished, view_, std::move(loaded));
    }
    ~WebPreviewBrowser() override
    {
        // A page must go before the profile it browses with.
        delete view_;
        delete profile_;
    }

    QWidget* widget() const override { return view_; }
    void load(const QUrl& url) override { view_->load(url); }
    void reload() override { view_->reload(); }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        view_->page()->runJavaScript(script, std::move(done));
    }

private:
    QWebEngineProfile* profile_;
    QWebEngineView* view_;
};

} // namespace
} // namespace ostinel

extern "C" Q_DECL_EXPORT ostinel::PreviewBrowser*
ostinelMakePreviewBrowser(QWidget* parent, std::function<void(bool)> loaded)
{
    return new ostinel::WebPreviewBrowser(parent, std::move(loaded));
}
