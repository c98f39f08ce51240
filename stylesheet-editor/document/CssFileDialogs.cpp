/*
 * Runs the stylesheet's Open and Save As dialogs through platform::dialogs(). Open returns
 * whatever the file dialog gives back. Save As loops: a chosen path that does not exist, or is a
 * folder, is returned at once. An existing file is returned only after Yes to the replace
 * question, and any other answer reopens the dialog in that file's folder on that name.
 */
#include "stylesheet-editor/document/CssFileDialogs.h"

#include "platform/desktop/Dialogs.h"

#include <QFileInfo>

namespace ostinel::document {

std::optional<QString> CssFileDialogs::fileToOpen(QWidget* parent, const QString& folder)
{
    platform::FileDialogOptions options;
    options.title = tr("Открытие файлов Css");
    options.filter = tr("Файлы Css|*.css|Все файлы|*.*");
    options.initialDir = folder;
    return platform::dialogs().openFile(parent, options);
}

std::optional<QString> CssFileDialogs::fileToSaveAs(QWidget* parent, const QString& current,
                                                    const QString& folder)
{
    platform::FileDialogOptions options;
    options.filter = tr("Файлы Css|*.css");
    options.defaultExtension = QStringLiteral("css");
    options.initialDir = folder;
    // Starts on the current file's name, so a save under a new name begins from the old one.
    if (!current.isEmpty()) {
        options.fileName = current;
    }
    for (;;) {
        std::optional<QString> path = platform::dialogs().saveFile(parent, options);
        if (!path) {
            return std::nullopt;
        }
        // A folder is returned as it is; only an existing file raises the question.
        if (const QFileInfo chosen(*path); !chosen.exists() || chosen.isDir()) {
            return path;
        }
        const QString text =
            tr("Файл «%1» уже существует. Заменить его?").arg(QFileInfo(*path).fileName());
        // The question defaults to No, so Enter does not overwrite. Any result other than Yes
        // falls through and reopens the dialog rather than returning.
        if (platform::dialogs().message(
                parent, text, tr("Подтверждение"), platform::MessageIcon::Question,
                platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes) {
            return path;
        }
        // Нет: back to the dialog, on the name just chosen.
        options.initialDir = QFileInfo(*path).absolutePath();
        options.fileName = *path;
    }
}

} // namespace ostinel::document
