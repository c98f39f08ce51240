/*
 * Implements the Dialogs interface with Qt's standard dialogs. Each dialog runs modally through
 * exec() and yields std::nullopt, or a Cancel-like result, when the user backs out. openFile and
 * saveFile share one builder that sets the title, starting folder, filters, preselected filter,
 * default suffix and file name. Each of them then sets only its accept mode and returns the first
 * selected path. chooseColor and chooseFont wrap QColorDialog and QFontDialog, and message and
 * showError map the program's icon and button sets onto QMessageBox.
 */
#include "platform/desktop/QtDialogs.h"

#include "platform/core/DialogFolder.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <memory>

namespace platform {

namespace {

// The caller owns the returned dialog; both callers hold it in a unique_ptr so it is deleted on
// every return path.
QFileDialog* makeFileDialog(QWidget* parent, const FileDialogOptions& options)
{
    // Never an empty or vanished folder: Qt would open where its last dialog was.
    auto* dialog = new QFileDialog(parent, options.title, openableFolder(options.initialDir));
    // The filter is converted to Qt's form, whose entries are joined by ";;", then split into a
    // list so that one entry can be preselected by position.
    const QStringList filters = qtFileFilter(options.filter).split(QStringLiteral(";;"));
    dialog->setNameFilters(filters);
    // filterIndex counts from 1: 1 selects the first filter, while 0 or a number past the list's
    // end leaves Qt's default choice.
    const int index = options.filterIndex - 1;
    if (index >= 0 && index < filters.size()) {
        dialog->selectNameFilter(filters.at(index));
    }
    if (!options.defaultExtension.isEmpty()) {
        dialog->setDefaultSuffix(options.defaultExtension);
    }
    if (!options.fileName.isEmpty()) {
        dialog->selectFile(options.fileName);
    }
    return dialog;
}

} // namespace

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileDialogOptions& options)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, options));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist: opening it then reports the failure.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Rejecting the dialog, or accepting it with no file selected, yields no path.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const FileDialogOptions& options)
{
    std::unique_ptr<QFileDialog> dialog(makeFileDialog(parent, options));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Qt asks no overwrite question, so an existing file that the user picks comes back like any
    // other.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial)
{
    // getColor returns an invalid colour when the user cancels, and that becomes nullopt.
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

std::optional<FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontChoice& initial)
{
    QFontDialog dialog(initial.font, parent);
    // A face that is not installed cannot be shown: the dialog shows another in its place.
    // Unless the user picks a face, the one asked for stays as it was.
    const QString shownFace = dialog.currentFont().family();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    QFont font = dialog.selectedFont();
    // Example: the requested face is missing, so the dialog shows a substitute. If the user
    // accepts without changing the face, selectedFont still carries the substitute, so the
    // requested family is put back while size and style changes are kept.
    if (font.family() == shownFace) {
        font.setFamily(initial.font.family());
    }
    // The colour is passed through unchanged, because the font dialog does not edit it.
    return FontChoice{font, initial.color};
}

MessageResult QtDialogs::message(QWidget* parent, const QString& text, const QString& caption,
                                 MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    // Each icon value maps to one QMessageBox icon; Error becomes Critical.
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    // Sets with Cancel name it as the escape button. YesNoDefaultNo makes No both the default and
    // the escape button, so a stray Enter or Esc both decline.
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    default:
        // Any other code, such as Cancel or a close with no button chosen, reads as Cancel. The
        // exception is a lone Ok button, where the only answer is Ok.
        return buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
    }
}

void QtDialogs::showError(QWidget* parent, const QString& text)
{
    // The caption is the application name, so callers pass only the text.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace platform
