#pragma once
// Dialogs for tests: every call takes the next scripted answer of its kind (cancel when
// the script has none left) and is recorded, so a test can check what a person would
// have been asked.

#include "platform/desktop/Dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace platform {

class ScriptedDialogs final : public Dialogs
{
public:
    struct Call
    {
        enum class Kind { OpenFile, SaveFile, Color, Font, Message, Error } kind;
        QString text;    // message text, error text or dialog title
        QString caption; // message caption
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        FileDialogOptions file;
        QColor initialColor;
        FontChoice initialFont;
    };

    // Installs itself as the program's dialogs for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<MessageResult> messageAnswers;
    std::vector<Call> calls;

    // Texts of the messages and errors shown, in order.
    QStringList messages() const;
    QStringList errors() const;

    std::optional<QString> openFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> saveFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    MessageResult message(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) override;
    void showError(QWidget* parent, const QString& text) override;
};

} // namespace platform
