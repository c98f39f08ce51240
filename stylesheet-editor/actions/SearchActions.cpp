/*
 * Creates the five search commands from one table and appends them to "Правка". Each row names the
 * SearchActions field that receives its action through a pointer to member, so adding a command
 * means adding a field and a row.
 */
#include "stylesheet-editor/actions/SearchActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace ostinel {

namespace {

struct SearchRow
{
    // Pointer to the field of SearchActions this row fills.
    QAction* SearchActions::*member;
    const char* name;
    // Only marked for translation here; it is translated in createSearchActions under the same
    // context.
    const char* caption;
    QKeyCombination key;
};

const SearchRow kRows[] = {
    {&SearchActions::FindAction, "FindAction",
     QT_TRANSLATE_NOOP("ostinel::SearchActions", "Найти..."), Qt::CTRL | Qt::Key_F},
    {&SearchActions::FindNextAction, "FindNextAction",
     QT_TRANSLATE_NOOP("ostinel::SearchActions", "Найти далее"), QKeyCombination(Qt::Key_F3)},
    {&SearchActions::FindPreviousAction, "FindPreviousAction",
     QT_TRANSLATE_NOOP("ostinel::SearchActions", "Найти ранее"), Qt::SHIFT | Qt::Key_F3},
    {&SearchActions::ReplaceAction, "ReplaceAction",
     QT_TRANSLATE_NOOP("ostinel::SearchActions", "Заменить..."), Qt::CTRL | Qt::Key_H},
    {&SearchActions::GoToLineAction, "GoToLineAction",
     QT_TRANSLATE_NOOP("ostinel::SearchActions", "Перейти к строке..."), Qt::CTRL | Qt::Key_G},
};

} // namespace

SearchActions createSearchActions(QMenu* editMenu, QObject* owner)
{
    SearchActions actions;
    // One separator sets off the whole group from the items already in the menu.
    editMenu->addSeparator();
    for (const SearchRow& row : kRows) {
        auto* a =
            new QAction(QCoreApplication::translate("ostinel::SearchActions", row.caption), owner);
        a->setObjectName(QLatin1String(row.name));
        a->setShortcut(QKeySequence(row.key));
        // Qt's shortcut map never fires it on its own: see ShortcutRouter.
        a->setShortcutContext(Qt::WidgetShortcut);
        editMenu->addAction(a);
        // Stores the action in the field named by the row, so each field is set exactly once.
        actions.*row.member = a;
    }
    return actions;
}

} // namespace ostinel
