#pragma once
// Reading and writing colour scheme files on disk.

#include "gradient/core/SchemeFormat.h"
#include "platform/core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace gradient {

// Larger files are refused rather than read: a colour list of millions of rows is no
// colour scheme, and reading it would freeze the window.
inline constexpr qint64 kMaxSchemeFileSize = 16 * 1024 * 1024;

// What a scheme path may name.
enum class SchemeSource {
    RegularFile, // the window: a FIFO or a device is refused before it is opened
    AnyFile,     // the command line: pipes and standard input are read as Unix tools do
};

// The scheme file at `path`, or a failure whose message names the file. At most
// kMaxSchemeFileSize bytes are read, whatever size the file reports.
platform::Result<SchemeText> readSchemeFile(const QString& path,
                                            SchemeSource source = SchemeSource::RegularFile);

// Writes `entries` to `path` through a temporary file, so a failed save leaves an
// existing file whole. Lines read from a file come back as the bytes of `source`
// (see formatSchemeBytes). A failure's message names the file.
platform::Result<> writeSchemeFile(const QString& path, const QStringList& entries,
                                   const SchemeBytes& source = {});

} // namespace gradient
