/*
 * Builds the window's context menu from the given commands and sends Ctrl+A and Ctrl+C to two of
 * its items in every widget of that window. The colour and scheme commands get menu items of their
 * own that forward to the given actions, so the menu can disable its items without disabling the
 * actions. The background, select-all, copy and exit actions are added as they are. An
 * application-wide event filter, installed in the constructor and removed in the destructor,
 * catches the two keys before the focused control handles them.
 */
#include "gradient/menu/PopupMenu.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>

namespace gradient {

namespace {

bool isPlainControl(const QKeyEvent* event, Qt::Key key)
{
    // Only Ctrl may be held, apart from the keypad flag: Ctrl+Shift+A does not match.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == key && modifiers == Qt::ControlModifier;
}

} // namespace

PopupMenu::PopupMenu(const Commands& commands, QWidget* window)
    : QMenu(window)
    , window_(window)
{
    setObjectName(QStringLiteral("popupMenu"));
    modifyColourItem =
        forwardingItem("modifyColourItem", tr("Изменить цвет..."), commands.modifyColour);
    deleteColourItem =
        forwardingItem("deleteColourItem", tr("Удалить цвет..."), commands.deleteColour);
    addSeparator()->setObjectName(QStringLiteral("colourItemsSeparator"));
    loadSchemeItem =
        forwardingItem("loadSchemeItem", tr("Загрузить цветовую схему..."), commands.loadScheme);
    saveSchemeItem =
        forwardingItem("saveSchemeItem", tr("Сохранить цветовую схему..."), commands.saveScheme);
    addSeparator()->setObjectName(QStringLiteral("schemeItemsSeparator"));
    backColourItem = commands.backColour;
    addAction(backColourItem);
    addSeparator()->setObjectName(QStringLiteral("backColourSeparator"));
    selectAllItem = commands.selectAll;
    copyItem = commands.copy;
    addAction(selectAllItem);
    addAction(copyItem);
    addSeparator()->setObjectName(QStringLiteral("exitSeparator"));
    addAction(commands.exit);

    // The keys are shown in the menu; the key filter below runs them, so they work in
    // every control and never reach the focused one.
    selectAllItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    copyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // With WidgetShortcut the keys act only while a widget holding the action has focus, so
    // elsewhere in the window the filter runs the items instead.
    for (QAction* item : {selectAllItem, copyItem}) {
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    // The filter sees the events of every object in the application; eventFilter narrows them to
    // this window.
    qApp->installEventFilter(this);
}

PopupMenu::~PopupMenu()
{
    // Removing the filter keeps the application from calling into a destroyed menu.
    qApp->removeEventFilter(this);
}

QAction* PopupMenu::forwardingItem(const char* name, const QString& caption, QAction* command)
{
    QAction* item = addAction(caption);
    item->setObjectName(QLatin1String(name));
    // The item triggers the command, so disabling the item leaves the command, and any tool button
    // showing it, enabled.
    connect(item, &QAction::triggered, command, &QAction::trigger);
    return item;
}

void PopupMenu::attachTo(QWidget* widget)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // CustomContextMenu makes the widget emit a request with a position instead of showing its own
    // menu.
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint& at) {
        // Scroll areas report the position in their viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        // For a scroll area the position is mapped from the viewport, so the menu opens where the
        // user asked for it.
        const QWidget* origin = area ? area->viewport() : widget;
        popup(origin->mapToGlobal(at));
    });
}

void PopupMenu::setItemsEnabled(bool colourItems, bool textItems, bool backgroundItem)
{
    // Only the four forwarding items follow the colour-list state; the actions they forward to are
    // not changed.
    for (QAction* item : {modifyColourItem, deleteColourItem, loadSchemeItem, saveSchemeItem}) {
        item->setEnabled(colourItems);
    }
    selectAllItem->setEnabled(textItems);
    copyItem->setEnabled(textItems);
    backColourItem->setEnabled(backgroundItem);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return QMenu::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys in other top-level windows, such as dialogs, keep their controls' own handling.
    if (!widget || widget->window() != window_) {
        return QMenu::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* item = isPlainControl(key, Qt::Key_A)   ? selectAllItem
                    : isPlainControl(key, Qt::Key_C) ? copyItem
                                                     : nullptr;
    if (!item) {
        return QMenu::eventFilter(watched, event);
    }
    // A disabled item still takes the key, so the focused control does not act on it either.
    if (event->type() == QEvent::KeyPress && item->isEnabled()) {
        item->trigger();
    }
    // A ShortcutOverride taken here lets the key press come through to this filter
    // instead of the focused control's own select-all and copy.
    event->accept();
    // The override is accepted but passed on by returning false. The key press that follows is
    // consumed by returning true.
    return event->type() == QEvent::KeyPress;
}

} // namespace gradient
