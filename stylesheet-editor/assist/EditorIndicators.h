#pragma once
// The Scintilla indicators the CSS hints draw with: three squiggles for problems, and for
// colours a box in the colour behind the value with the text in a colour that stands out
// on it, or a half-tone box for a colour that lets the background through.
//
// Colours go to Scintilla as 0xBBGGRR; a box takes its colour from the value stored with
// its range (SC_INDICVALUEBIT | colour), so one indicator draws any number of colours.

#include "stylesheet-editor/assist/AssistSources.h"

#include <cstdint>
#include <vector>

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
// One stretch of bytes a mark covers, with the value it is drawn with.
struct MarkRun
{
    long from = 0;
    long to = 0;
    std::uint32_t colour = 0;

    bool operator==(const MarkRun&) const = default;
};

// The runs of `mark` within [from, to), in order.
std::vector<MarkRun> markRuns(const QsciScintillaBase& editor, Mark mark, long from, long to);
// Makes `mark` cover exactly `wanted` within [from, to), touching only the runs that
// differ: Scintilla moves marks with the text, so after a key almost all of them are right
// already, and each change of a mark repaints its lines.
void syncMark(QsciScintillaBase& editor, Mark mark, long from, long to,
              std::vector<MarkRun> wanted);
// The runs of a swatch, for each of the three swatch marks.
void addSwatchRuns(std::vector<MarkRun> (&runs)[3], long from, long length, const Rgba& colour);

} // namespace ostinel::assist
