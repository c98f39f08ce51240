/*
 * Decides whether editor text may be saved in a file's current encoding and asks the user when it
 * does not fit. It then writes the text through the file and shows any error, so the caller only
 * needs to check the returned bool.
 */
#include "stylesheet-editor/syntaxmemo/EncodingQuestion.h"

#include "platform/core/EditorFile.h"
#include "platform/desktop/Dialogs.h"

#include <QCoreApplication>

namespace ostinel {

bool confirmSaveEncoding(QWidget* parent, const platform::EditorFile& file, const QByteArray& utf8)
{
    // Text that fits is saved without asking.
    if (file.textFitsEncoding(utf8)) {
        return true;
    }
    const QString text = QCoreApplication::translate(
        "ostinel::EncodingQuestion", "В тексте есть символы, которых нет в кодировке "
                                     "windows-1251. Сохранить файл в UTF-8?");
    const QString caption =
        QCoreApplication::translate("ostinel::EncodingQuestion", "Подтверждение");
    // Any answer other than Yes, including closing the dialog, counts as a refusal.
    return platform::dialogs().message(parent, text, caption, platform::MessageIcon::Question,
                                       platform::MessageButtons::YesCancel) ==
           platform::MessageResult::Yes;
}

bool saveEditorText(QWidget* parent, platform::EditorFile& file, const QString& path,
                    const QByteArray& utf8)
{
    if (!confirmSaveEncoding(parent, file, utf8)) {
        return false;
    }
    // A failed write is reported here with the error it returned; the caller sees only false.
    if (const auto saved = file.write(path, utf8); !saved) {
        platform::dialogs().showError(parent, saved.error());
        return false;
    }
    return true;
}

} // namespace ostinel
