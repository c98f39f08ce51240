#include "stylesheet-editor/syntaxmemo/EncodingQuestion.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"

#include <QCoreApplication>

namespace ostinel {

bool confirmSaveEncoding(QWidget* parent, const TSyntaxMemo& editor)
{
    if (editor.textFitsEncoding()) {
        return true;
    }
    const QString text = QCoreApplication::translate(
        "ostinel::EncodingQuestion", "В тексте есть символы, которых нет в кодировке "
                                     "windows-1251. Сохранить файл в UTF-8?");
    const QString caption =
        QCoreApplication::translate("ostinel::EncodingQuestion", "Подтверждение");
    return platform::dialogs().message(parent, text, caption, platform::MessageIcon::Question,
                                       platform::MessageButtons::YesCancel) ==
           platform::MessageResult::Yes;
}

} // namespace ostinel
