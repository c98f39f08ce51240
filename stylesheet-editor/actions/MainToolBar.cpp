/*
 * Fills the CSS editor's toolbar with 13 icon-only buttons, left to right in the order of the
 * calls. Eleven are bound to shared actions with setDefaultAction, so each shows that action's
 * icon, hint and enabled state and triggers it when clicked. The Open and Colour buttons carry no
 * action; the window connects their clicks itself. The actions and the menus have to be built
 * first, since the style button takes StylePopupMenu from them.
 */
#include "stylesheet-editor/actions/MainToolBar.h"

#include "stylesheet-editor/actions/ActionImages.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"

#include "platform/desktop/PlainToolTip.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace ostinel {

namespace {

// Each button is appended to `bar` as soon as it is created, so calling order is screen order.
QToolButton* button(QToolBar* bar, const char* name)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    // A click leaves the keyboard focus on the editor, which matters because ShortcutRouter picks
    // the receiver of a key by the focused control.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIconSize(QSize(kActionImageSize, kActionImageSize));
    // The hints are plain text: "Вставить тег <style>" shows its tag.
    platform::showToolTipAsPlainText(b);
    bar->addWidget(b);
    return b;
}

QToolButton* actionButton(QToolBar* bar, const char* name, QAction* action)
{
    // The default action supplies icon, hint and enabled state and follows later changes to them.
    QToolButton* b = button(bar, name);
    b->setDefaultAction(action);
    return b;
}

} // namespace

MainToolBarButtons fillMainToolBar(QToolBar* bar, const MainActions& a, const MainMenus& m)
{
    bar->setMovable(false);
    bar->setFloatable(false);
    // Edge lines along the top and the bottom of the strip.
    bar->setStyleSheet(QStringLiteral("QToolBar { border-top: 1px solid #a0a0a0;"
                                      " border-bottom: 1px solid #a0a0a0; }"));
    bar->setIconSize(QSize(kActionImageSize, kActionImageSize));

    MainToolBarButtons t;
    t.NewToolButton = actionButton(bar, "NewToolButton", a.NewAction);
    // No action stands behind this button, so its hint is set here, with the key written into the
    // text; the Ctrl+O key itself belongs to MMFOpen.
    t.OpenToolButton = button(bar, "OpenToolButton");
    t.OpenToolButton->setIcon(actionImage(ActionImage::Open));
    t.OpenToolButton->setToolTip(
        QCoreApplication::translate("ostinel::MainToolBar", "Открыть Css... (Ctrl+O)"));
    t.SaveToolButton = actionButton(bar, "SaveToolButton", a.SaveAction);
    bar->addSeparator();
    t.CutToolButton = actionButton(bar, "CutToolButton", a.CutAction);
    t.CopyToolButton = actionButton(bar, "CopyToolButton", a.CopyAction);
    t.PasteToolButton = actionButton(bar, "PasteToolButton", a.PasteAction);
    bar->addSeparator();
    t.undoToolButton = actionButton(bar, "undoToolButton", a.UndoAction);
    t.redoToolButton = actionButton(bar, "redoToolButton", a.RedoAction);
    bar->addSeparator();
    t.ClearToolButton = actionButton(bar, "ClearToolButton", a.ClearAction);
    t.SLeftToolButton = actionButton(bar, "SLeftToolButton", a.ShiftLeftAction);
    t.SRightToolButton = actionButton(bar, "SRightToolButton", a.ShiftRightAction);
    bar->addSeparator();
    t.StyleToolButton = actionButton(bar, "StyleToolButton", a.StyleAction);
    // With MenuButtonPopup the button's face triggers StyleAction and only its arrow opens the
    // drop-down.
    t.StyleToolButton->setMenu(m.StylePopupMenu);
    t.StyleToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    // Like Open, it gets only an icon here; no hint is set on it.
    t.ColorToolButton = button(bar, "ColorToolButton");
    t.ColorToolButton->setIcon(actionImage(ActionImage::Colour));
    return t;
}

} // namespace ostinel
