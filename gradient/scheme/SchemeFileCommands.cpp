/*
 * Shows the open and save dialogs for .grd scheme files, reads or writes the chosen file, and
 * reports any failure in an error box. A successful load keeps the file's source bytes in loaded_,
 * and each later save passes them to writeSchemeFile. A cancelled or failed load leaves the
 * earlier bytes in place.
 */
#include "gradient/scheme/SchemeFileCommands.h"

#include "gradient/io/SchemeFile.h"
#include "platform/desktop/Dialogs.h"

#include <QDir>

namespace gradient {

namespace {

// The folder the dialogs open in: "Gradients" in the current folder when there is one,
// else the current folder itself.
QString schemeFolder()
{
    const QDir folder(QDir::current().absoluteFilePath(QStringLiteral("Gradients")));
    return folder.exists() ? folder.absolutePath() : QDir::currentPath();
}

} // namespace

platform::FileDialogOptions SchemeFileCommands::dialogOptions()
{
    platform::FileDialogOptions options;
    options.filter = tr("Цветовая схема|*.grd");
    // filterIndex 1 picks the single filter given above.
    options.filterIndex = 1;
    options.defaultExtension = QStringLiteral("grd");
    options.initialDir = schemeFolder();
    return options;
}

std::optional<QStringList> SchemeFileCommands::load(QWidget* parent)
{
    const auto path = platform::dialogs().openFile(parent, dialogOptions());
    if (!path) {
        return std::nullopt;
    }
    auto scheme = readSchemeFile(*path);
    if (!scheme) {
        platform::dialogs().showError(parent, scheme.error());
        return std::nullopt;
    }
    // The source bytes are replaced only after the file has been read.
    loaded_ = std::move(scheme->source);
    return std::move(scheme->entries);
}

bool SchemeFileCommands::save(QWidget* parent, const QStringList& entries)
{
    const auto path = platform::dialogs().saveFile(parent, dialogOptions());
    if (!path) {
        return false;
    }
    // The bytes of the last successful load go with every save, whichever file the user picks.
    if (const auto saved = writeSchemeFile(*path, entries, loaded_); !saved) {
        platform::dialogs().showError(parent, saved.error());
        return false;
    }
    return true;
}

} // namespace gradient
