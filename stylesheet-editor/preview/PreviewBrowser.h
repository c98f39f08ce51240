#pragma once
// The preview's web browser as the pane sees it. The browser engine is large and slow to
// load, so it lives in a library of its own (ostinel_browser) that is loaded the first time
// a page is shown; nothing outside that library names the engine's classes.

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace ostinel {

class PreviewBrowser
{
public:
    virtual ~PreviewBrowser() = default;

    // The browser's widget, a child of the parent it was made with.
    virtual QWidget* widget() const = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void reload() = 0;
    // Runs a script in the page shown and hands its result to `done` once it is known.
    virtual void runJavaScript(const QString& script,
                               std::function<void(const QVariant&)> done) = 0;
    // Shows `text` (UTF-8) wherever the page links the stylesheet file `stylesheetPath`,
    // in place of that file, until this is called again; the page is not reloaded and
    // nothing is written to disk. An empty path gives the links their files back.
    virtual void setLiveStylesheet(const QString& stylesheetPath, const QByteArray& text) = 0;
};

// The library's one entry point: a browser in `parent` that browses with a profile of its
// own keeping nothing on disk, calling `loaded` at the end of every load (false: the
// browser shows its own error page).
using MakePreviewBrowser = PreviewBrowser* (*)(QWidget* parent, std::function<void(bool)> loaded);
inline constexpr char kMakePreviewBrowserSymbol[] = "ostinelMakePreviewBrowser";

} // namespace ostinel
