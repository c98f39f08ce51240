#pragma once
// The fonts of a scheme's editor settings as Scintilla takes them. A scheme's point sizes
// are those of a 96 dpi screen (10 points is a face 13 pixels high); Scintilla sizes its
// fonts in points of the screen it is on.

#include "stylesheet-editor/highlighting/EditorSettings.h"
#include "stylesheet-editor/highlighting/Scheme.h"

#include <QFont>

namespace ostinel {

QFont schemeFont(const highlighting::SchemeFont& font);
// The text font: a monospace face with Cyrillic where the scheme's face is missing.
QFont schemeTextFont(const highlighting::SchemeFont& font);

} // namespace ostinel
