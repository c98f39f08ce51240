#pragma once
// Finds and loads the preview browser's library the first time a browser is asked for.
// The library is looked for beside the program (the build's bin folder) and then where
// `cmake --install` puts it, relative to the installed program.

#include "stylesheet-editor/preview/PreviewBrowser.h"

#include <QStringList>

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

} // namespace ostinel
