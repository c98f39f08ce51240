/*
 * Finds the preview browser's shared library at run time and makes a browser through the factory
 * symbol it exports. makePreviewBrowser sets the order: the shared OpenGL context first, then the
 * library load, then the sandbox set-up, and the factory call last.
 */
#include "stylesheet-editor/preview/BrowserModule.h"

#include "stylesheet-editor/preview/BrowserGraphics.h"
#include "stylesheet-editor/preview/BrowserSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ostinel {

// Lists the candidates in the order they are tried: next to the program, then the install folder
// relative to it, with cleanPath removing any "..".
QStringList browserModuleFiles()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("libostinel_browser.so");
    return {
        programDir.filePath(name),
        QDir::cleanPath(
            programDir.filePath(QStringLiteral(OSTINEL_BROWSER_INSTALL_DIR "/") + name)),
    };
}

BrowserModule loadBrowserModule(const QStringList& files)
{
    BrowserModule module;
    QStringList errors;
    // The first file that both loads and exports the factory is used; otherwise each failure
    // message is collected, one per line, as the module's error.
    for (const QString& file : files) {
        // Never unloaded: the engine keeps threads and state for the life of the process.
        QLibrary library(file);
        if (!library.load()) {
            errors << library.errorString();
            continue;
        }
        module.make =
            reinterpret_cast<MakePreviewBrowser>(library.resolve(kMakePreviewBrowserSymbol));
        if (module.make) {
            return module;
        }
        errors << library.errorString();
    }
    module.error = errors.join(QLatin1Char('\n'));
    return module;
}

MadeBrowser makePreviewBrowser(const QStringList& files, QWidget* parent,
                               std::function<void(bool)> loaded)
{
    prepareBrowserGraphics();
    const BrowserModule module = loadBrowserModule(files);
    if (!module.make) {
        return {nullptr, module.error};
    }
    prepareBrowserSandbox();
    // The caller takes ownership of the made browser.
    return {std::unique_ptr<PreviewBrowser>(module.make(parent, std::move(loaded))), {}};
}

} // namespace ostinel
