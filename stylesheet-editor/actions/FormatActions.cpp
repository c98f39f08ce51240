/*
 * Makes the Format and Minify actions and appends them, in that order, to the given Edit menu
 * after a separator. Captions are translated in the context "ostinel::FormatActions", which
 * matches their marks.
 */
#include "stylesheet-editor/actions/FormatActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace ostinel {

namespace {

QAction* action(QMenu* menu, QObject* owner, const char* name, const char* caption,
                const QKeySequence& key)
{
    // The action is a QObject child of owner, which deletes it; the menu only refers to it.
    auto* a = new QAction(QCoreApplication::translate("ostinel::FormatActions", caption), owner);
    a->setObjectName(QLatin1String(name));
    // An empty QKeySequence, as Minify gets, leaves the action with no shortcut.
    a->setShortcut(key);
    // Qt's shortcut map never fires it on its own: see ShortcutRouter.
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    return a;
}

} // namespace

FormatActions createFormatActions(QMenu* editMenu, QObject* owner)
{
    editMenu->addSeparator();
    return FormatActions{
        action(editMenu, owner, "FormatAction",
               QT_TRANSLATE_NOOP("ostinel::FormatActions", "Форматировать"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)),
        action(editMenu, owner, "MinifyAction",
               QT_TRANSLATE_NOOP("ostinel::FormatActions", "Сжать"), QKeySequence()),
    };
}

} // namespace ostinel
