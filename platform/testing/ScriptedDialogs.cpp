/*
 * Records every dialog call in `calls` and answers it from the front of the queue for its kind.
 * messages() and errors() filter that record by kind, keeping the order of the calls. The
 * constructor and destructor register and unregister the object through setDialogs, so calls reach
 * it only while it lives.
 */
#include "platform/testing/ScriptedDialogs.h"

namespace platform {

namespace {

// Pops and returns the front answer; on an empty queue it returns `whenEmpty`, which each caller
// sets to its own cancel value (an empty optional, or the button that closes a message).
template <typename T>
T next(std::deque<T>& answers, T whenEmpty)
{
    if (!answers.empty()) {
        whenEmpty = std::move(answers.front());
        answers.pop_front();
    }
    return whenEmpty;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(nullptr);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList texts;
    for (const Call& call : calls) {
        if (call.kind == Call::Kind::Message) {
            texts << call.text;
        }
    }
    return texts;
}

QStringList ScriptedDialogs::errors() const
{
    QStringList texts;
    for (const Call& call : calls) {
        if (call.kind == Call::Kind::Error) {
            texts << call.text;
        }
    }
    return texts;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const FileDialogOptions& options)
{
    // The aggregate follows Call's field order: kind, text, caption, icon, buttons, file,
    // initialColor, initialFont. The title goes in `text` and the whole options in `file`.
    calls.push_back({Call::Kind::OpenFile, options.title, {}, {}, {}, options, {}, {}});
    return next(openAnswers, std::optional<QString>{});
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileDialogOptions& options)
{
    calls.push_back({Call::Kind::SaveFile, options.title, {}, {}, {}, options, {}, {}});
    return next(saveAnswers, std::optional<QString>{});
}

std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor& initial)
{
    // The initial colour is kept so a test can check what the picker would have opened on.
    calls.push_back({Call::Kind::Color, {}, {}, {}, {}, {}, initial, {}});
    return next(colorAnswers, std::optional<QColor>{});
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(QWidget*, const FontChoice& initial)
{
    calls.push_back({Call::Kind::Font, {}, {}, {}, {}, {}, {}, initial});
    return next(fontAnswers, std::optional<FontChoice>{});
}

MessageResult ScriptedDialogs::message(QWidget*, const QString& text, const QString& caption,
                                       MessageIcon icon, MessageButtons buttons)
{
    calls.push_back({Call::Kind::Message, text, caption, icon, buttons, {}, {}, {}});
    // With no scripted answer, an Ok-only box counts as closed with Ok, and any other button set
    // counts as Cancel.
    const MessageResult closed =
        buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::Cancel;
    return next(messageAnswers, closed);
}

void ScriptedDialogs::showError(QWidget*, const QString& text)
{
    // Errors take no answer and touch no queue; they are recorded with the Error icon and the Ok
    // button.
    calls.push_back({Call::Kind::Error, text, {}, MessageIcon::Error, MessageButtons::Ok, {}, {}, {}});
}

} // namespace platform
