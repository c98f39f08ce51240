#include "stylesheet-editor/actions/ActionState.h"

#include <array>

namespace ostinel {

namespace {

// Indexed by the named kinds, which come first in UndoKind.
const std::array<const char*, 6> kKindWords{"Drag/drop", "ввода",    "удаления",
                                            "вставки",   "вырезать", "шаблона"};

QString caption(const char* prefix, std::optional<UndoKind> next)
{
    const QString bare = QString::fromUtf8(prefix);
    const QString word = next ? undoKindWord(*next) : QString();
    return word.isEmpty() ? bare : bare + QLatin1Char(' ') + word;
}

} // namespace

QString undoKindWord(UndoKind kind)
{
    const auto index = std::size_t(kind);
    return index < kKindWords.size() ? QString::fromUtf8(kKindWords[index]) : QString();
}

QString undoCaption(std::optional<UndoKind> next)
{
    return caption("Отмена", next);
}

QString redoCaption(std::optional<UndoKind> next)
{
    return caption("Повтор", next);
}

ActionStates actionStates(const ActionInputs& in)
{
    ActionStates s;
    s.undoCaption = undoCaption(in.nextUndo);
    s.undoEnabled = in.nextUndo.has_value();
    s.redoCaption = redoCaption(in.nextRedo);
    s.redoEnabled = in.nextRedo.has_value();
    s.cutCopyShift = in.cssSelection;
    s.editorCutCopy = in.htmlSelection;
    s.paste = in.clipboardText;
    s.save = in.modified;
    return s;
}

} // namespace ostinel
