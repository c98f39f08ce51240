#include "stylesheet-editor/actions/ShortcutRouter.h"

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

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

// The keys a text field edits its own text with.
bool isEditingKey(const QKeyEvent* key)
{
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteEndOfWord}) {
        if (key->matches(editing)) {
            return true;
        }
    }
    return false;
}

} // namespace

// What an editor is told about the window's keys: the window's table less the keys the
// editor keeps, so it hands over only what the window should take from it.
class ShortcutRouter::EditorKeys final : public WindowKeys
{
public:
    EditorKeys(ShortcutRouter* router, const QWidget* editor)
        : router_(router)
        , editor_(editor)
    {}
    bool carriesKey(QKeyCombination key) const override
    {
        return router_->takesKeyFrom(key, editor_);
    }
    void runKey(QKeyCombination key, QWidget* focus) override { router_->runKey(key, focus); }

private:
    ShortcutRouter* router_;
    const QWidget* editor_;
};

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
        auto keys = std::make_shared<EditorKeys>(this, memo);
        editorKeys_.insert(owner, keys);
        memo->setPopupMenu(menu);
        memo->setWindowKeys(keys.get());
    }
    connect(owner, &QObject::destroyed, this, [this, owner] {
        contextMenus_.remove(owner);
        ownKeys_.remove(owner);
        // The editor is gone and asks nothing more; its key table may go with it.
        editorKeys_.remove(owner);
    });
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

bool ShortcutRouter::takesKeyFrom(QKeyCombination key, const QWidget* focus) const
{
    return carriesKey(key) && !isKeptKey(focus, key);
}

bool ShortcutRouter::isKeptKey(const QWidget* widget, QKeyCombination key) const
{
    const int combined = MemoKeyMap::normalised(key).toCombined();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto kept = ownKeys_.constFind(w); kept != ownKeys_.cend()) {
            return kept->contains(combined);
        }
    }
    return false;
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

void ShortcutRouter::keepOwnKeys(QWidget* owner, const QList<QKeyCombination>& keys)
{
    QSet<int>& kept = ownKeys_[owner];
    for (const QKeyCombination key : keys) {
        kept.insert(MemoKeyMap::normalised(key).toCombined());
    }
}

bool ShortcutRouter::takesText(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)) {
        return true;
    }
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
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
    if (auto* memo = qobject_cast<TSyntaxMemo*>(widget);
        memo && editorKeys_.contains(memo) && memo->windowKeys() == editorKeys_.value(memo).get()) {
        return false;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (!takesKeyFrom(keyEvent->keyCombination(), widget)) {
        return false;
    }
    // A field's own text takes its editing keys, as in any other program.
    if (takesText(widget) && isEditingKey(keyEvent)) {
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
