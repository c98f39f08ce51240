#pragma once
// The stylesheet's file dialogs: Open's, and Save As's with its question before a file
// that exists is replaced. Through platform::dialogs(); each starts in the folder given.

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

namespace ostinel::document {

class CssFileDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::document::CssFileDialogs)
public:
    // The file to open, or nothing when the dialog is cancelled.
    static std::optional<QString> fileToOpen(QWidget* parent, const QString& folder);
    // The file to save to, starting on `current` (the document's file, empty for an
    // untitled one). A file that exists is taken only after "Файл «NAME» уже существует.
    // Заменить его?" is answered Да; Нет goes back to the dialog on the name just chosen.
    // Nothing: the dialog or the question was cancelled.
    static std::optional<QString> fileToSaveAs(QWidget* parent, const QString& current,
                                               const QString& folder);
};

} // namespace ostinel::document
