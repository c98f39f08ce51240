/*
 * Walks the accessibility tree of a window, and of its pop-up menus that are separate windows, to
 * check what a screen reader would find. It reports controls with no accessible name, a count of
 * interactive controls, and every spoken text with its source. Each node is identified by a path
 * of child indices starting from the root's object name. A QWebEngineView is visited itself, but
 * its children are not.
 */
#include "platform/testing/AccessibleTree.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QWidget>

#include <functional>

namespace platform {

namespace {

QString describe(QAccessibleInterface* node, const QString& path)
{
    QObject* object = node->object();
    const QString className =
        object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-");
    const QString objectName = object ? object->objectName() : QString();
    // The text gives the role, object name, class in brackets and path; a node with no QObject
    // shows "-" as its class.
    return QStringLiteral("%1 %2 (%3) at %4")
        .arg(qAccessibleRoleString(node->role()), objectName, className, path);
}

bool isBrowser(QAccessibleInterface* node)
{
    QObject* object = node->object();
    return object && object->inherits("QWebEngineView");
}

void walk(QAccessibleInterface* node, const QString& path,
          const std::function<void(QAccessibleInterface*, const QString&)>& visit)
{
    if (!node || !node->isValid()) {
        return;
    }
    visit(node, path);
    // The walk stops at a QWebEngineView: the view is visited, but its children are not.
    if (isBrowser(node)) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        // Paths grow by child index: starting from root "main", child 2 of child 0 is "main/0/2".
        walk(node->child(i), path + QLatin1Char('/') + QString::number(i), visit);
    }
}

void walkWindow(QWidget* root,
                const std::function<void(QAccessibleInterface*, const QString&)>& visit)
{
    walk(QAccessible::queryAccessibleInterface(root), root->objectName(), visit);
    // Pop-up menus are windows of their own: the tree reaches them only while shown.
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        // Only menus that are top-level windows are walked separately here.
        if (menu->isWindow()) {
            walk(QAccessible::queryAccessibleInterface(menu), menu->objectName(), visit);
        }
    }
}

} // namespace

// Graphic counts as interactive, so an image without a name is reported too.
bool isInteractiveRole(int role)
{
    switch (static_cast<QAccessible::Role>(role)) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Graphic:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QStringList unnamedControls(QWidget* root)
{
    QStringList unnamed;
    walkWindow(root, [&](QAccessibleInterface* node, const QString& path) {
        if (!isInteractiveRole(node->role())) {
            return;
        }
        // A name made only of whitespace counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << describe(node, path);
        }
    });
    return unnamed;
}

int interactiveControlCount(QWidget* root)
{
    int count = 0;
    walkWindow(root, [&](QAccessibleInterface* node, const QString&) {
        count += isInteractiveRole(node->role()) ? 1 : 0;
    });
    return count;
}

QStringList spokenTexts(QWidget* root)
{
    QStringList texts;
    auto add = [&](const QString& text, const QString& where) {
        if (!text.trimmed().isEmpty()) {
            // Each entry is the text, then "  <- ", then where it came from.
            texts << text + QStringLiteral("  <- ") + where;
        }
    };
    walkWindow(root, [&](QAccessibleInterface* node, const QString& path) {
        add(node->text(QAccessible::Name), QStringLiteral("name of ") + describe(node, path));
        add(node->text(QAccessible::Description),
            QStringLiteral("description of ") + describe(node, path));
    });
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren returns only descendants, so the root is added first to include its own
    // tooltip.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        add(widget->toolTip(), QStringLiteral("tooltip of ") + widget->objectName());
    }
    for (QAction* action : root->findChildren<QAction*>()) {
        // Toolbar buttons show these; an action without one of its own gives its text.
        add(action->toolTip(), QStringLiteral("tooltip of action ") + action->objectName());
    }
    return texts;
}

} // namespace platform
