#pragma once
// The Scintilla indicators the CSS hints draw with: three squiggles for problems, and for
// colours a box in the colour behind the value with the text in a colour that stands out
// on it, or a half-tone box for a colour that lets the background through.
//
// Colours go to Scintilla as 0xBBGGRR; a box takes its colour from the value stored with
// its range (SC_INDICVALUEBIT | colour), so one indicator draws any number of colours.

#include "stylesheet-editor/assist/AssistSources.h"

#include <cstdint>

class QsciScintillaBase;

namespace ostinel::assist {

enum class Mark {
    Error = 20,
    Warning = 21,
    Note = 22,
    Swatch = 23,      // an opaque colour: a box behind the value
    SwatchText = 24,  // the value's text on its box
    Translucent = 25, // a colour with alpha: a half-tone box
};

// 0xBBGGRR of a colour.
std::uint32_t scintillaColour(const Rgba& colour);
// Black or white, whichever reads better on `colour`.
Rgba contrastingText(const Rgba& colour);

Mark problemMark(Severity severity);

// Sets the indicators' looks on `editor` (once per editor).
void defineMarks(QsciScintillaBase& editor);
// Removes `mark` from the bytes [from, to).
void clearMark(QsciScintillaBase& editor, Mark mark, long from, long to);
// Draws `mark` over [from, from + length), with `colour` for the marks that take one.
void fillMark(QsciScintillaBase& editor, Mark mark, long from, long length,
              std::uint32_t colour = 0);
// Draws the swatch of one colour over its value.
void fillSwatch(QsciScintillaBase& editor, long from, long length, const Rgba& colour);

} // namespace ostinel::assist
