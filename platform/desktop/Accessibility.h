#pragma once
// What screen readers are told about controls whose look says more than their text.
//
// Qt names a control from its own caption, or from the label whose buddy it is. Controls
// that show only a picture, and pictures that mean something, have neither: these helpers
// give them a name from their hint, say which widgets are images, and let an image tell
// its colour as text. None of them changes what is drawn.

#include <QString>

class QColor;
class QWidget;

namespace platform {

// Names every control under `root` (and `root` itself) that has no accessible name from
// its hint: a tool button with an action takes the action's hint, else its text; any other
// control takes its tool tip. A name already given is kept. Call once the controls exist.
void nameControlsFromHints(QWidget* root);

// Makes `widget` an image for screen readers, named `name` (kept when empty). Its value is
// its accessible description: the colour it shows, see showColour.
void markAsImage(QWidget* widget, const QString& name = {});

// Tells screen readers the colour an image shows, as "#RRGGBB".
void showColour(QWidget* image, const QColor& colour);

} // namespace platform
