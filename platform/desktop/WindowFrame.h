#pragma once
// Small helpers that give a window the frame its form describes.

#include <QFont>

class QWidget;

namespace platform {

// A font given by face and pixel height, as the forms give them ("MS Sans Serif", 11).
// Faces missing on the machine fall back through the font system's substitutes.
QFont designFont(const QString& family, int pixelSize);

// Places a top-level window at the centre of the available desktop of its screen.
void centreOnDesktop(QWidget* window);

// Centres the window the first time it is shown (its frame size is known only then).
void centreOnFirstShow(QWidget* window);

// A single, non-sizeable border: the frame cannot be dragged to another size.
// With `maximiseBox` the window may still be maximised and restored.
void setFixedBorder(QWidget* window, bool maximiseBox);

} // namespace platform
