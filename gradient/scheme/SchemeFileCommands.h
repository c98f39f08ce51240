#pragma once
// The colour scheme file commands as the user meets them: the open and save dialogs with
// their filter and folder, the chosen file read or written, and a failure shown in the
// error box. The bytes of the lines loaded last are kept here, so that saving a line
// that is still in the list gives back the file's own bytes.

#include "gradient/core/SchemeFormat.h"
#include "platform/desktop/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

class QWidget;

namespace gradient {

class SchemeFileCommands
{
    Q_DECLARE_TR_FUNCTIONS(gradient::SchemeFileCommands)
public:
    // The lines of the file the user chose; nothing when the user cancelled or the file
    // could not be read, which the user has been told.
    std::optional<QStringList> load(QWidget* parent);

    // Writes `entries` to the file the user chose; false when the user cancelled or the
    // file could not be written, which the user has been told.
    bool save(QWidget* parent, const QStringList& entries);

private:
    // Both dialogs offer the same filter, extension and folder.
    static platform::FileDialogOptions dialogOptions();

    SchemeBytes loaded_;
};

} // namespace gradient
