#pragma once
// What a user notices of a hand-placed form, whatever the numbers: controls on top of one
// another, controls the form's edge cuts off, and a Tab key that jumps around.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace testsupport {

inline QString describe(const QWidget* w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// The visible child widgets placed directly on `parent`.
inline QList<QWidget*> placedChildren(const QWidget* parent)
{
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow()) {
            children.append(child);
        }
    }
    return children;
}

// Pairs of children of `parent` that cover one another, as "A / B".
inline QStringList overlappingChildren(const QWidget* parent)
{
    const QList<QWidget*> children = placedChildren(parent);
    QStringList pairs;
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            if (children[i]->geometry().intersects(children[j]->geometry())) {
                pairs << describe(children[i]) + QStringLiteral(" / ") + describe(children[j]);
            }
        }
    }
    return pairs;
}

// Children of `parent` that reach past its edges.
inline QStringList childrenCutOff(const QWidget* parent)
{
    QStringList cut;
    for (const QWidget* child : placedChildren(parent)) {
        if (!parent->rect().contains(child->geometry())) {
            cut << describe(child);
        }
    }
    return cut;
}

// The controls Tab reaches from `first`, in the order it reaches them, up to the first
// one that is not a descendant of `within`.
inline QList<QWidget*> tabOrder(QWidget* first, const QWidget* within)
{
    QList<QWidget*> order;
    QWidget* w = first;
    do {
        if (w->isVisibleTo(within->window()) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            order.append(w);
        }
        w = w->nextInFocusChain();
    } while (w != first && within->isAncestorOf(w));
    return order;
}

} // namespace testsupport
