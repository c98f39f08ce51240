#pragma once
// Finds and loads the preview browser's library the first time a browser is asked for.
// The library is looked for beside the program (the build's bin folder) and then where
// `cmake --install` puts it, relative to the installed program.

#include "stylesheet-editor/preview/PreviewBrowser.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace ostinel {

// The library files tried in order for this program.
QStringList browserModuleFiles();

struct BrowserModule
{
    MakePreviewBrowser make = nullptr; // null: none of the files could be loaded
    QString error;                     // why, one line per file tried
};

// Loads the first of `files` that loads and has the entry point. A loaded library stays
// loaded for the life of the process.
BrowserModule loadBrowserModule(const QStringList& files);

struct MadeBrowser
{
    std::unique_ptr<PreviewBrowser> browser; // null: the library could not be loaded
    QString error;                           // then why, one line per file tried
};

// A browser in `parent` from the first of `files` that loads, with the graphics context and
// the sandbox set up as the engine needs them before its first browser.
MadeBrowser makePreviewBrowser(const QStringList& files, QWidget* parent,
                               std::function<void(bool)> loaded);

} // namespace ostinel
