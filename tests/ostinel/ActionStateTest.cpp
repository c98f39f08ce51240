// Undo and Redo captions and the enabled states the action update derives.

#include "stylesheet-editor/actions/ActionState.h"

#include <gtest/gtest.h>

using namespace ostinel;

TEST(ActionState, CaptionsNameTheSixKindsAndNothingElse)
{
    struct Row
    {
        std::optional<UndoKind> kind;
        const char* undo;
        const char* redo;
    };
    const Row rows[] = {
        {UndoKind::DragDrop, "Отмена Drag/drop", "Повтор Drag/drop"},
        {UndoKind::Typing, "Отмена ввода", "Повтор ввода"},
        {UndoKind::Deletion, "Отмена удаления", "Повтор удаления"},
        {UndoKind::Paste, "Отмена вставки", "Повтор вставки"},
        {UndoKind::Cut, "Отмена вырезать", "Повтор вырезать"},
        {UndoKind::Template, "Отмена шаблона", "Повтор шаблона"},
        {UndoKind::Format, "Отмена форматирования", "Повтор форматирования"},
        {UndoKind::Minify, "Отмена сжатия", "Повтор сжатия"},
        // Program insertion, block indent and the rest: the bare caption, no space.
        {UndoKind::Unnamed, "Отмена", "Повтор"},
        // Nothing to undo or redo.
        {std::nullopt, "Отмена", "Повтор"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(undoCaption(r.kind), QString::fromUtf8(r.undo));
        EXPECT_EQ(redoCaption(r.kind), QString::fromUtf8(r.redo));
    }
}

TEST(ActionState, EachInputGovernsItsOwnActions)
{
    const ActionStates idle = actionStates({});
    EXPECT_EQ(idle.undoCaption, QStringLiteral("Отмена"));
    EXPECT_EQ(idle.redoCaption, QStringLiteral("Повтор"));
    EXPECT_FALSE(idle.undoEnabled || idle.redoEnabled || idle.cutCopyShift || idle.editorCutCopy ||
                 idle.paste || idle.save);

    // Undo and Redo are enabled by a kind, whether named or not.
    ActionInputs in;
    in.nextUndo = UndoKind::Unnamed;
    ActionStates s = actionStates(in);
    EXPECT_TRUE(s.undoEnabled);
    EXPECT_FALSE(s.redoEnabled);
    in = {};
    in.nextRedo = UndoKind::Paste;
    s = actionStates(in);
    EXPECT_FALSE(s.undoEnabled);
    EXPECT_TRUE(s.redoEnabled);
    EXPECT_EQ(s.redoCaption, QStringLiteral("Повтор вставки"));

    // A selection only in the HTML editor enables its actions and not the CSS editor's.
    in = {};
    in.htmlSelection = true;
    s = actionStates(in);
    EXPECT_TRUE(s.editorCutCopy);
    EXPECT_FALSE(s.cutCopyShift);
    in = {};
    in.cssSelection = true;
    s = actionStates(in);
    EXPECT_TRUE(s.cutCopyShift);
    EXPECT_FALSE(s.editorCutCopy);

    in = {};
    in.clipboardText = true;
    EXPECT_TRUE(actionStates(in).paste);
    in = {};
    in.modified = true;
    EXPECT_TRUE(actionStates(in).save);
}
