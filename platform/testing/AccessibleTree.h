#pragma once
// Reads the accessibility tree the way a screen reader does, for tests.

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// True for the roles a user acts on or reads a value from: buttons, check and radio
// boxes, combo boxes, sliders, spin boxes, edit fields, lists and their rows, page tabs,
// menu items and images.
bool isInteractiveRole(int role);

// Every interactive node under `root` (itself included) and under the pop-up menus it
// owns that has no accessible name, each as "role objectName (class) at path". Web
// content inside a browser is the page's own and is not walked.
QStringList unnamedControls(QWidget* root);

// How many interactive nodes the walk met: a walk that met none walked nothing.
int interactiveControlCount(QWidget* root);

// What a screen reader says of the window besides the user's own text: every node's name
// and description, and the tooltip of every widget and action under `root` (its pop-up
// menus included), each as "text  <- where". Values (an editor's text, a field's
// contents) are left out.
QStringList spokenTexts(QWidget* root);

} // namespace platform
