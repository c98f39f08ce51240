/*
 * Sets up and keeps up the Scintilla indicators behind the CSS hints. defineMarks gives each Mark
 * its style and colour. fillMark and clearMark draw or remove one mark over a byte range, and
 * markRuns reads back the runs already drawn. syncMark compares the runs wanted with the runs read
 * back and clears or fills only the ones that differ. The swatch marks take their colour from the
 * value stored with each range, so one indicator can show any number of colours.
 */
#include "stylesheet-editor/assist/EditorIndicators.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace ostinel::assist {

namespace {

using Sci = QsciScintillaBase;

// Red goes in the low byte and blue in the high byte: bgr(255, 140, 0) gives 0x008CFF.
constexpr std::uint32_t bgr(int r, int g, int b)
{
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// An alpha of -1 leaves the indicator's own alpha alone. valueColour makes Scintilla draw with the
// value stored on each range instead of the fixed foreground set here.
void define(Sci& e, Mark mark, int style, std::uint32_t colour, bool under, int alpha = -1,
            bool valueColour = false)
{
    // The Mark enumerators are the Scintilla indicator numbers themselves.
    const auto m = static_cast<unsigned long>(mark);
    e.SendScintilla(Sci::SCI_INDICSETSTYLE, m, long(style));
    e.SendScintilla(Sci::SCI_INDICSETFORE, m, long(colour));
    e.SendScintilla(Sci::SCI_INDICSETUNDER, m, long(under));
    if (alpha >= 0) {
        e.SendScintilla(Sci::SCI_INDICSETALPHA, m, long(alpha));
        e.SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, m, long(alpha));
    }
    if (valueColour) {
        e.SendScintilla(Sci::SCI_INDICSETFLAGS, m, long(Sci::SC_INDICFLAG_VALUEBEFORE));
    }
}

} // namespace

std::uint32_t scintillaColour(const Rgba& colour)
{
    return bgr(colour.red, colour.green, colour.blue);
}

Rgba contrastingText(const Rgba& colour)
{
    // Relative luminance by the sRGB weights on the stored channels: good enough to
    // choose between black and white.
    const double luminance = 0.2126 * colour.red + 0.7152 * colour.green + 0.0722 * colour.blue;
    // The threshold is on the 0–255 scale. Yellow (255, 255, 0) gives about 236.6, so it gets
    // black text; pure blue (0, 0, 255) gives about 18.4, so it gets white.
    return luminance > 140 ? Rgba{0, 0, 0, 1} : Rgba{255, 255, 255, 1};
}

Mark problemMark(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return Mark::Error;
    case Severity::Warning:
        return Mark::Warning;
    case Severity::Note:
        // Note and any value outside the enumerators both end at Mark::Note.
        break;
    }
    return Mark::Note;
}

void defineMarks(QsciScintillaBase& editor)
{
    define(editor, Mark::Error, Sci::INDIC_SQUIGGLE, bgr(230, 0, 0), false);
    define(editor, Mark::Warning, Sci::INDIC_SQUIGGLE, bgr(255, 140, 0), false);
    define(editor, Mark::Note, Sci::INDIC_DOTS, bgr(128, 128, 128), false);
    // The colour argument is 0 because value-coloured marks ignore the fixed foreground.
    define(editor, Mark::Swatch, Sci::INDIC_STRAIGHTBOX, 0, true, 255, true);
    define(editor, Mark::SwatchText, Sci::INDIC_TEXTFORE, 0, false, -1, true);
    // Every other pixel of the box in the colour: the background shows through.
    define(editor, Mark::Translucent, Sci::INDIC_DOTBOX, 0, true, 255, true);
}

void clearMark(QsciScintillaBase& editor, Mark mark, long from, long to)
{
    // An empty or reversed range clears nothing.
    if (to <= from) {
        return;
    }
    // The clear call acts on the current indicator, so the mark must be selected first.
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(mark));
    editor.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
}

void fillMark(QsciScintillaBase& editor, Mark mark, long from, long length, std::uint32_t colour)
{
    if (length <= 0) {
        return;
    }
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(mark));
    // The value bit makes the stored value non-zero even for black (colour 0), so markRuns still
    // sees a black box as drawn.
    editor.SendScintilla(Sci::SCI_SETINDICATORVALUE,
                         static_cast<unsigned long>(Sci::SC_INDICVALUEBIT | colour));
    editor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), length);
}

void addSwatchRuns(std::vector<MarkRun> (&runs)[3], long from, long length, const Rgba& colour)
{
    if (length <= 0) {
        return;
    }
    // A colour with alpha only gets the half-tone box. An opaque colour gets both a box (runs[0])
    // and text in black or white on it (runs[1]).
    if (colour.alpha < 1.0) {
        runs[2].push_back({from, from + length, scintillaColour(colour)});
        return;
    }
    runs[0].push_back({from, from + length, scintillaColour(colour)});
    runs[1].push_back({from, from + length, scintillaColour(contrastingText(colour))});
}

std::vector<MarkRun> markRuns(const QsciScintillaBase& editor, Mark mark, long from, long to)
{
    // The const_cast is needed because SendScintilla is not const.
    auto& e = const_cast<QsciScintillaBase&>(editor); // SendScintilla is not const
    const auto m = static_cast<unsigned long>(mark);
    std::vector<MarkRun> runs;
    long at = from;
    // Each step reads the value at `at` and the end of the run it lies in. Runs with value 0 are
    // gaps and are skipped.
    while (at < to) {
        const auto value = std::uint32_t(e.SendScintilla(Sci::SCI_INDICATORVALUEAT, m, at));
        long end = e.SendScintilla(Sci::SCI_INDICATOREND, m, at);
        // An end that does not move past `at` is taken as the end of the document, so the loop
        // cannot stall.
        if (end <= at) {
            end = to; // the last run of the document
        }
        end = std::min(end, to);
        if (value != 0) {
            // The value bit is stripped here, so the colour compares equal with runs built from
            // scintillaColour.
            runs.push_back({at, end, value & ~std::uint32_t(Sci::SC_INDICVALUEBIT)});
        }
        at = end;
    }
    return runs;
}

void syncMark(QsciScintillaBase& editor, Mark mark, long from, long to, std::vector<MarkRun> wanted)
{
    const auto before = [](const MarkRun& a, const MarkRun& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    };
    // Sorting lets lower_bound search the runs. unique then drops runs that are equal in range and
    // colour.
    std::sort(wanted.begin(), wanted.end(), before);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const std::vector<MarkRun> drawn = markRuns(editor, mark, from, to);
    const auto contains = [&](const std::vector<MarkRun>& runs, const MarkRun& run) {
        const auto at = std::lower_bound(runs.begin(), runs.end(), run, before);
        return at != runs.end() && *at == run;
    };
    // Stale runs are cleared before new ones are filled, so a clear cannot erase a fresh fill. For
    // example, red drawn over [10, 20) with blue wanted there is first cleared, then filled blue.
    for (const MarkRun& run : drawn) {
        if (!contains(wanted, run)) {
            clearMark(editor, mark, run.from, run.to);
        }
    }
    for (const MarkRun& run : wanted) {
        if (!contains(drawn, run)) {
            fillMark(editor, mark, run.from, run.to - run.from, run.colour);
        }
    }
}

} // namespace ostinel::assist
