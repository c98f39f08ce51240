// The preview browser on Qt WebEngine, built as a module that the program loads the first
// time it shows a page, so that the engine costs nothing at start.

#include "stylesheet-editor/preview/LiveStyleScript.h"
#include "stylesheet-editor/preview/PreviewBrowser.h"

#include <QBuffer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <utility>

namespace ostinel {
namespace {

// The scheme must be known before the engine starts, which is when the first profile is
// made: this library is loaded just before that. Pages from local files may load from it
// (they are allowed local access); pages from the network may not.
void registerLiveStyleScheme()
{
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(kLiveStyleScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    (void)registered;
}

// Serves the unsaved stylesheet: every address of the scheme gets the same text, led by a
// byte-order mark so that the page's own encoding never decides how it reads.
class LiveStyleHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void setText(const QByteArray& text) { text_ = QByteArray("\xEF\xBB\xBF") + text; }
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        auto* body = new QBuffer(job);
        body->setData(text_);
        job->reply("text/css", body);
    }

private:
    QByteArray text_;
};

class WebPreviewBrowser final : public PreviewBrowser
{
public:
    WebPreviewBrowser(QWidget* parent, std::function<void(bool)> loaded)
        : profile_(new QWebEngineProfile) // no storage name: nothing is kept on disk
        , view_(new QWebEngineView(parent))
    {
        view_->setObjectName(QStringLiteral("WebBrowser"));
        view_->setPage(new QWebEnginePage(profile_, view_));
        liveStyle_ = new LiveStyleHandler(profile_);
        profile_->installUrlSchemeHandler(kLiveStyleScheme, liveStyle_);
        // A page loaded anew links its files again: the unsaved text goes back in first.
        QObject::connect(view_, &QWebEngineView::loadFinished, view_,
                         [this, loaded = std::move(loaded)](bool ok) {
                             if (!livePath_.isEmpty()) {
                                 applyLiveStyle([loaded, ok] { loaded(ok); });
                             } else {
                                 loaded(ok);
                             }
                         });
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
    void setLiveStylesheet(const QString& stylesheetPath, const QByteArray& text) override
    {
        const bool wasLive = !livePath_.isEmpty();
        livePath_ = stylesheetPath;
        liveStyle_->setText(text);
        if (!livePath_.isEmpty() || wasLive) {
            applyLiveStyle({});
        }
    }

private:
    // Each new text gets an address of its own, so the page asks for it again.
    void applyLiveStyle(std::function<void()> done)
    {
        const QString url = livePath_.isEmpty() ? QString()
                                                : QStringLiteral("%1:stylesheet-%2.css")
                                                      .arg(QLatin1String(kLiveStyleScheme))
                                                      .arg(++generation_);
        view_->page()->runJavaScript(liveStyleScript(livePath_, url),
                                     QWebEngineScript::ApplicationWorld,
                                     [done = std::move(done)](const QVariant&) {
                                         if (done) {
                                             done();
                                         }
                                     });
    }

    QWebEngineProfile* profile_;
    QWebEngineView* view_;
    LiveStyleHandler* liveStyle_ = nullptr;
    QString livePath_;
    quint64 generation_ = 0;
};

} // namespace
} // namespace ostinel

extern "C" Q_DECL_EXPORT ostinel::PreviewBrowser*
ostinelMakePreviewBrowser(QWidget* parent, std::function<void(bool)> loaded)
{
    ostinel::registerLiveStyleScheme();
    return new ostinel::WebPreviewBrowser(parent, std::move(loaded));
}
