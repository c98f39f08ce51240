#pragma once
// The Chromium version of the Qt WebEngine this program would load, read from the engine's
// library file without loading it: the library names itself "QtWebEngine/6.x Chrome/N..."
// in the user agent it carries. Reading the file takes a few hundred milliseconds, so the
// window asks once, off the user-interface thread, and only when a hint needs it.

#include <QString>

#include <QtCore/qbytearrayview.h>

#include <optional>

namespace ostinel::assist {

// The major version in a piece of the library's bytes; nothing when it is not there.
std::optional<int> chromiumVersionIn(QByteArrayView bytes);

// Reads `libraryFile` in pieces (never loading it); nothing when it cannot be read or
// names no version.
std::optional<int> chromiumVersionOfFile(const QString& libraryFile);

// The engine library beside this program's Qt libraries.
QString webEngineLibraryFile();

} // namespace ostinel::assist
