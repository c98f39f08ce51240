#include "stylesheet-editor/actions/ShortcutRouter.h"

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace ostinel {

namespace {

bool carries(const QAction* a, const QKeySequence& key)
{
    return a->shortcuts().contains(key);
}

// The first item of `actions` (submenus included, in the order shown) carrying `key`.
QAction* findIn(const QList<QAction*>& actions, const QKeySequence& key)
{
    for (QAction* a : actions) {
        if (carries(a, key)) {
            return a;
        }
        if (QMenu* sub = a->menu()) {
            if (QAction* found = findIn(sub->actions(), key)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

ShortcutRouter::ShortcutRouter(QWidget* window)
    : QObject(window)
    , window_(window)
{
    // Sees every key before the control it goes to; anything else passes at the cost of
    // one comparison of the event type.
    qApp->installEventFilter(this);
}

ShortcutRouter::~ShortcutRouter() = default;

void ShortcutRouter::setContextMenu(QWidget* owner, QMenu* menu)
{
    contextMenus_.insert(owner, menu);
    if (auto* memo = qobject_cast<TSyntaxMemo*>(owner)) {
        memo->setPopupMenu(menu);
        memo->setWindowKeys(this);
    }
    connect(owner, &QObject::destroyed, this, [this, owner] { contextMenus_.remove(owner); });
    refresh();
}

void ShortcutRouter::setMainMenu(QMenuBar* bar)
{
    mainMenu_ = bar;
    refresh();
}

void ShortcutRouter::setActionList(const QList<QAction*>& actions)
{
    actions_.clear();
    for (QAction* a : actions) {
        actions_.append(a);
    }
    refresh();
}

void ShortcutRouter::addKeysOf(const QList<QAction*>& actions)
{
    for (const QAction* a : actions) {
        for (const QKeySequence& s : a->shortcuts()) {
            if (s.count() == 1) {
                keys_.insert(MemoKeyMap::normalised(s[0]).toCombined());
            }
        }
        if (const QMenu* sub = a->menu()) {
            addKeysOf(sub->actions());
        }
    }
}

void ShortcutRouter::refresh()
{
    keys_.clear();
    for (const QPointer<QMenu>& menu : std::as_const(contextMenus_)) {
        if (menu) {
            addKeysOf(menu->actions());
        }
    }
    if (mainMenu_) {
        addKeysOf(mainMenu_->actions());
    }
    for (const QPointer<QAction>& a : std::as_const(actions_)) {
        if (a) {
            addKeysOf({a.data()});
        }
    }
}

bool ShortcutRouter::carriesKey(QKeyCombination key) const
{
    return keys_.contains(MemoKeyMap::normalised(key).toCombined());
}

QAction* ShortcutRouter::route(QKeyCombination key, const QWidget* focus) const
{
    const QKeySequence wanted(MemoKeyMap::normalised(key));
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        const QMenu* menu = contextMenus_.value(w);
        if (!menu) {
            continue;
        }
        if (QAction* a = findIn(menu->actions(), wanted)) {
            return a;
        }
    }
    if (mainMenu_) {
        if (QAction* a = findIn(mainMenu_->actions(), wanted)) {
            return a;
        }
    }
    for (const QPointer<QAction>& a : actions_) {
        if (a && carries(a, wanted)) {
            return a;
        }
    }
    return nullptr;
}

void ShortcutRouter::runKey(QKeyCombination key, QWidget* focus)
{
    if (beforeRoute_) {
        beforeRoute_();
    }
    if (QAction* a = route(key, focus)) {
        a->trigger(); // does nothing while the action is disabled
    }
}

void ShortcutRouter::keepEditingKeys(QWidget* owner)
{
    ownEditingKeys_.append(owner);
}

bool ShortcutRouter::isEditingKeyOfOwnField(const QWidget* widget, const QKeyEvent* key) const
{
    const bool inOwner = std::any_of(
        ownEditingKeys_.begin(), ownEditingKeys_.end(),
        [widget](const QPointer<QWidget>& owner) { return owner && owner->isAncestorOf(widget); });
    if (!inOwner) {
        return false;
    }
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (key->matches(editing)) {
            return true;
        }
    }
    return false;
}

bool ShortcutRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) {
        return false;
    }
    // An editor that knows the table hands the key over itself (after a pending two-key
    // sequence, whose second key is its own).
    if (auto* memo = qobject_cast<TSyntaxMemo*>(widget); memo && memo->windowKeys() == this) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (!carriesKey(keyEvent->keyCombination())) {
        return false;
    }
    if (isEditingKeyOfOwnField(widget, keyEvent)) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Claimed: the control's own handling of the key and Qt's shortcuts stay out.
        event->accept();
        return true;
    }
    runKey(keyEvent->keyCombination(), widget);
    return true;
}

} // namespace ostinel
