/*
 * Turns the gathered ActionInputs into ActionStates. It builds the Undo and Redo captions from the
 * kind of the next step and sets the enabled flags, most copied straight from one input. The kind
 * words and the bare captions are translated in the context "ostinel::ActionState", the same
 * context their QT_TRANSLATE_NOOP marks use.
 */
#include "stylesheet-editor/actions/ActionState.h"

#include <QCoreApplication>

#include <array>

namespace ostinel {

namespace {

constexpr const char* kContext = "ostinel::ActionState";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Indexed by the named kinds, which come first in UndoKind.
const std::array<const char*, 8> kKindWords{
    QT_TRANSLATE_NOOP("ostinel::ActionState", "Drag/drop"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "ввода"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "удаления"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "вставки"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "вырезать"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "шаблона"),
    // Beside the six words of the Undo captions: the layout commands.
    QT_TRANSLATE_NOOP("ostinel::ActionState", "форматирования"),
    QT_TRANSLATE_NOOP("ostinel::ActionState", "сжатия")};

QString caption(const QString& bare, std::optional<UndoKind> next)
{
    const QString word = next ? undoKindWord(*next) : QString();
    // An empty word leaves the bare caption with no trailing space: with typing next it gives
    // "Отмена ввода", with an unnamed kind just "Отмена".
    return word.isEmpty() ? bare : bare + QLatin1Char(' ') + word;
}

} // namespace

QString undoKindWord(UndoKind kind)
{
    const auto index = std::size_t(kind);
    // Any kind whose index is 8 or more has no word and gives an empty string.
    return index < kKindWords.size() ? translated(kKindWords[index]) : QString();
}

QString undoCaption(std::optional<UndoKind> next)
{
    return caption(QCoreApplication::translate("ostinel::ActionState", "Отмена"), next);
}

QString redoCaption(std::optional<UndoKind> next)
{
    return caption(QCoreApplication::translate("ostinel::ActionState", "Повтор"), next);
}

ActionStates actionStates(const ActionInputs& in)
{
    ActionStates s;
    s.undoCaption = undoCaption(in.nextUndo);
    // Undo is enabled exactly when the target editor has a next step, whether its kind is named or
    // not.
    s.undoEnabled = in.nextUndo.has_value();
    s.redoCaption = redoCaption(in.nextRedo);
    s.redoEnabled = in.nextRedo.has_value();
    s.cutCopyShift = in.cssSelection;
    s.editorCutCopy = in.htmlSelection;
    s.paste = in.clipboardText;
    s.save = in.modified;
    s.editorUndo = in.htmlUndo;
    s.editorRedo = in.htmlRedo;
    return s;
}

} // namespace ostinel
