#pragma once
// Reading and writing colour scheme files on disk.

#include <QString>
#include <QStringList>

#include <optional>

namespace gradient {

// Larger files are refused rather than read: a colour list of millions of rows is no
// colour scheme, and reading it would freeze the window.
inline constexpr qint64 kMaxSchemeFileSize = 16 * 1024 * 1024;

// The entries of the scheme file at `path`, or nothing with `error` set to a message
// that names the file.
std::optional<QStringList> readSchemeFile(const QString& path, QString* error = nullptr);

// Writes `entries` to `path` through a temporary file, so a failed save leaves an
// existing file whole. Entries are written in Windows-1251 when they read back the same
// from it (colours are plain ASCII), otherwise in UTF-8. Returns false with `error` set
// to a message that names the file.
bool writeSchemeFile(const QString& path, const QStringList& entries, QString* error = nullptr);

} // namespace gradient
