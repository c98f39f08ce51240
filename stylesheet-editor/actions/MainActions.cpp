#include "stylesheet-editor/actions/MainActions.h"

#include "stylesheet-editor/actions/ActionImages.h"

#include <QAction>
#include <QKeySequence>

#include <optional>

namespace ostinel {

namespace {

struct ActionRow
{
    QAction* MainActions::*member;
    const char* name;
    const char* caption;
    const char* hint; // null: none
    std::optional<ActionImage> image;
    QKeyCombination key; // Qt::Key_unknown: none
};

constexpr QKeyCombination kNoKey = QKeyCombination(Qt::Key_unknown);

const ActionRow kRows[] = {
    {&MainActions::NewAction, "NewAction", "Новый", "Новый Css", ActionImage::New,
     Qt::CTRL | Qt::Key_N},
    {&MainActions::SaveAction, "SaveAction", "Сохранить", "Сохранить Css", ActionImage::Save,
     Qt::CTRL | Qt::Key_S},
    {&MainActions::SaveAsAction, "SaveAsAction", "Сохранить как...", nullptr, std::nullopt,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {&MainActions::CutAction, "CutAction", "Вырезать", "Вырезать", ActionImage::Cut,
     Qt::CTRL | Qt::Key_X},
    {&MainActions::CopyAction, "CopyAction", "Копировать", "Копировать", ActionImage::Copy,
     Qt::CTRL | Qt::Key_C},
    {&MainActions::PasteAction, "PasteAction", "Вставить", "Вставить", ActionImage::Paste,
     Qt::CTRL | Qt::Key_V},
    {&MainActions::SelectAllAction, "SelectAllAction", "Выделить все", "Выделить все", std::nullopt,
     Qt::CTRL | Qt::Key_A},
    {&MainActions::ClearAction, "ClearAction", "Очистить", "Очистить", ActionImage::Clear,
     Qt::CTRL | Qt::Key_Delete},
    {&MainActions::CloseAction, "CloseAction", "Закрыть", nullptr, std::nullopt,
     Qt::ALT | Qt::Key_X},
    {&MainActions::StyleAction, "StyleAction", "Вставить тег стиля", "Вставить тег <style>",
     ActionImage::StyleTag, kNoKey},
    {&MainActions::EditorCutAction, "EditorCutAction", "Вырезать", "Вырезать", ActionImage::Cut,
     Qt::CTRL | Qt::Key_X},
    {&MainActions::EditorCopyAction, "EditorCopyAction", "Копировать", "Копировать",
     ActionImage::Copy, Qt::CTRL | Qt::Key_C},
    {&MainActions::EditorPasteAction, "EditorPasteAction", "Вставить", "Вставить",
     ActionImage::Paste, Qt::CTRL | Qt::Key_V},
    {&MainActions::EditorSelectAllAction, "EditorSelectAllAction", "Выделить все", nullptr,
     std::nullopt, Qt::CTRL | Qt::Key_A},
    {&MainActions::RedoAction, "RedoAction", "Повторить", "Повторить", ActionImage::Redo,
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {&MainActions::UndoAction, "UndoAction", "Вернуть", "Отменить", ActionImage::Undo,
     Qt::CTRL | Qt::Key_Z},
    {&MainActions::ShiftLeftAction, "ShiftLeftAction", "Сдвинуть влево", "Сдвинуть влево",
     ActionImage::ShiftLeft, kNoKey},
    {&MainActions::ShiftRightAction, "ShiftRightAction", "Сдвинуть вправо", "Сдвинуть вправо",
     ActionImage::ShiftRight, kNoKey},
};

} // namespace

QList<QAction*> MainActions::list() const
{
    QList<QAction*> all;
    all.reserve(std::size(kRows));
    for (const ActionRow& row : kRows) {
        all.append(this->*row.member);
    }
    return all;
}

MainActions createMainActions(QObject* owner)
{
    MainActions actions;
    for (const ActionRow& row : kRows) {
        auto* a = new QAction(QString::fromUtf8(row.caption), owner);
        a->setObjectName(QLatin1String(row.name));
        if (row.hint) {
            a->setToolTip(QString::fromUtf8(row.hint));
            a->setStatusTip(a->toolTip());
        }
        if (row.image) {
            a->setIcon(actionImage(*row.image));
        }
        if (row.key.key() != Qt::Key_unknown) {
            a->setShortcut(QKeySequence(row.key));
        }
        // Qt's shortcut map never fires it on its own: see ShortcutRouter.
        a->setShortcutContext(Qt::WidgetShortcut);
        actions.*row.member = a;
    }
    return actions;
}

} // namespace ostinel
