/*
 * Mirrors a RecentFiles list into the file menu: every change to the list rebuilds all its items,
 * and choosing one emits chosen with its path. The items and their separator sit before the given
 * item.
 */
#include "stylesheet-editor/actions/RecentFilesMenu.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace ostinel {

RecentFilesMenu::RecentFilesMenu(QMenu* fileMenu, QAction* before, QObject* parent)
    : QObject(parent)
    , menu_(fileMenu)
    , before_(before)
{
    // Only these items show their tip: the design's items keep their menu as it was.
    connect(menu_, &QMenu::hovered, this, &RecentFilesMenu::showTip);
}

void RecentFilesMenu::setPaths(const QStringList& paths)
{
    files_.setPaths(paths);
    rebuild();
}

void RecentFilesMenu::add(const QString& path)
{
    files_.add(path);
    rebuild();
}

void RecentFilesMenu::remove(const QString& path)
{
    files_.remove(path);
    rebuild();
}

void RecentFilesMenu::rebuild()
{
    // All old items and the separator are removed first, so the names MMFRecent1, MMFRecent2 and
    // so on always follow the current order; an empty list leaves neither items nor a separator.
    qDeleteAll(items_);
    items_.clear();
    delete std::exchange(separator_, nullptr);
    const QStringList& paths = files_.paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths.at(i);
        auto* item = new QAction(document::RecentFiles::menuCaption(i, path), menu_);
        item->setObjectName(QStringLiteral("MMFRecent%1").arg(i + 1));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setData(path);
        // The path is captured by value, so the item still reports its own path after the list
        // changes.
        connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
        menu_->insertAction(before_, item);
        items_.append(item);
    }
    if (!items_.isEmpty()) {
        // Inserted after the items and before `before_`, so it separates the last item from the
        // close item.
        separator_ = menu_->insertSeparator(before_);
    }
}

// The tip follows the cursor for recent items only; hovering any other item hides it so it does
// not linger.
void RecentFilesMenu::showTip(QAction* action)
{
    if (items_.contains(action)) {
        QToolTip::showText(QCursor::pos(), action->toolTip(), menu_);
    } else {
        QToolTip::hideText();
    }
}

} // namespace ostinel
