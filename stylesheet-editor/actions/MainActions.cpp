/*
 * Creates the window's actions from one table, kRows. Each row names the MainActions member that
 * receives the action, plus its object name, caption, optional hint, optional picture and optional
 * key. createMainActions() walks the table to build and store every action, and list() walks the
 * same table to return them. The list therefore follows the table's order and covers exactly the
 * members the table names; adding an action means adding both a member and a row.
 */
#include "stylesheet-editor/actions/MainActions.h"

#include "stylesheet-editor/actions/ActionImages.h"

#include <QAction>
#include <QKeySequence>

#include <optional>

namespace ostinel {

namespace {

struct ActionRow
{
    // A pointer to a member of MainActions, so one loop can fill the struct field by field and
    // another can read it back.
    QAction* MainActions::*member;
    const char* name;
    const char* caption;
    const char* hint; // null: none
    std::optional<ActionImage> image;
    QKeyCombination key; // Qt::Key_unknown: none
};

// Qt::Key_unknown marks a row with no key; createMainActions checks key() against it.
constexpr QKeyCombination kNoKey = QKeyCombination(Qt::Key_unknown);

// Cut, Copy, Paste, Select all, Undo and Redo carry the same keys as their Editor counterparts.
// Every action gets the WidgetShortcut context, so which one a key press reaches is left to
// ShortcutRouter.
const ActionRow kRows[] = {
    {&MainActions::NewAction, "NewAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Новый"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Новый Css"), ActionImage::New,
     Qt::CTRL | Qt::Key_N},
    {&MainActions::SaveAction, "SaveAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Сохранить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сохранить Css"), ActionImage::Save,
     Qt::CTRL | Qt::Key_S},
    {&MainActions::SaveAsAction, "SaveAsAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сохранить как..."), nullptr, std::nullopt,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {&MainActions::CutAction, "CutAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Вырезать"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вырезать"), ActionImage::Cut, Qt::CTRL | Qt::Key_X},
    {&MainActions::CopyAction, "CopyAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Копировать"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Копировать"), ActionImage::Copy,
     Qt::CTRL | Qt::Key_C},
    {&MainActions::PasteAction, "PasteAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить"), ActionImage::Paste,
     Qt::CTRL | Qt::Key_V},
    {&MainActions::SelectAllAction, "SelectAllAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Выделить все"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Выделить все"), std::nullopt, Qt::CTRL | Qt::Key_A},
    {&MainActions::ClearAction, "ClearAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Очистить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Очистить"), ActionImage::Clear,
     Qt::CTRL | Qt::Key_Delete},
    {&MainActions::CloseAction, "CloseAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Закрыть"),
     nullptr, std::nullopt, Qt::ALT | Qt::Key_X},
    {&MainActions::StyleAction, "StyleAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить тег стиля"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить тег <style>"), ActionImage::StyleTag,
     kNoKey},
    {&MainActions::EditorCutAction, "EditorCutAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вырезать"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вырезать"), ActionImage::Cut, Qt::CTRL | Qt::Key_X},
    {&MainActions::EditorCopyAction, "EditorCopyAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Копировать"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Копировать"), ActionImage::Copy,
     Qt::CTRL | Qt::Key_C},
    {&MainActions::EditorPasteAction, "EditorPasteAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Вставить"), ActionImage::Paste,
     Qt::CTRL | Qt::Key_V},
    {&MainActions::EditorSelectAllAction, "EditorSelectAllAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Выделить все"), nullptr, std::nullopt,
     Qt::CTRL | Qt::Key_A},
    {&MainActions::RedoAction, "RedoAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Повторить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Повторить"), ActionImage::Redo,
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {&MainActions::UndoAction, "UndoAction", QT_TRANSLATE_NOOP("ostinel::MainActions", "Вернуть"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Отменить"), ActionImage::Undo,
     Qt::CTRL | Qt::Key_Z},
    {&MainActions::ShiftLeftAction, "ShiftLeftAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сдвинуть влево"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сдвинуть влево"), ActionImage::ShiftLeft, kNoKey},
    {&MainActions::ShiftRightAction, "ShiftRightAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сдвинуть вправо"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Сдвинуть вправо"), ActionImage::ShiftRight, kNoKey},
    // The HTML editor's own undo, in its context menu: its keys never reach the CSS
    // editor's history while it has the focus.
    {&MainActions::EditorUndoAction, "EditorUndoAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Отменить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Отменить"), ActionImage::Undo,
     Qt::CTRL | Qt::Key_Z},
    {&MainActions::EditorRedoAction, "EditorRedoAction",
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Повторить"),
     QT_TRANSLATE_NOOP("ostinel::MainActions", "Повторить"), ActionImage::Redo,
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
};

} // namespace

QList<QAction*> MainActions::list() const
{
    QList<QAction*> all;
    // One slot per row: the list has exactly as many entries as kRows.
    all.reserve(std::size(kRows));
    for (const ActionRow& row : kRows) {
        // Reads each member through its row's pointer, in row order.
        all.append(this->*row.member);
    }
    return all;
}

MainActions createMainActions(QObject* owner)
{
    MainActions actions;
    for (const ActionRow& row : kRows) {
        // tr translates with the class's own context, which has to be the "ostinel::MainActions"
        // of the marks for the translations to be found.
        auto* a = new QAction(MainActions::tr(row.caption), owner);
        a->setObjectName(QLatin1String(row.name));
        // Rows with a null hint get no tooltip. The status tip repeats the tooltip so the status
        // bar shows the same text.
        if (row.hint) {
            a->setToolTip(MainActions::tr(row.hint));
            a->setStatusTip(a->toolTip());
        }
        if (row.image) {
            // Each action gets its own QIcon drawn anew by actionImage, so rows that share a
            // picture, such as Cut and EditorCut, draw it twice.
            a->setIcon(actionImage(*row.image));
        }
        // kNoKey rows get no shortcut set at all.
        if (row.key.key() != Qt::Key_unknown) {
            a->setShortcut(QKeySequence(row.key));
        }
        // Qt's shortcut map never fires it on its own: see ShortcutRouter.
        a->setShortcutContext(Qt::WidgetShortcut);
        // The new action is stored through the row's member pointer; owner, as its QObject parent,
        // deletes it.
        actions.*row.member = a;
    }
    return actions;
}

} // namespace ostinel
