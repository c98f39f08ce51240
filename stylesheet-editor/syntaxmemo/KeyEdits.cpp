/*
 * Works out in Scintilla byte positions which range a key press will erase or replace, but only
 * for a plain edit. editsPlainly checks for that case. erasedRange covers Delete and Backspace,
 * and typedRange covers text typed over a selection or in overwrite mode.
 */
#include "stylesheet-editor/syntaxmemo/KeyEdits.h"

#include <Qsci/qsciscintillabase.h>

namespace ostinel {

namespace {

using Sci = QsciScintillaBase;

Selection byteSelection(const QsciScintillaBase& d)
{
    return {d.SendScintilla(Sci::SCI_GETSELECTIONSTART), d.SendScintilla(Sci::SCI_GETSELECTIONEND)};
}

} // namespace

bool editsPlainly(const QsciScintillaBase& d)
{
    // A plain edit needs a single non-rectangular selection, a caret outside virtual space, and no
    // line wrapping; in any other case, positions may not map to one byte range.
    return d.SendScintilla(Sci::SCI_GETSELECTIONS) == 1 &&
           !d.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE) &&
           d.SendScintilla(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL) == 0 &&
           d.SendScintilla(Sci::SCI_GETWRAPMODE) == Sci::SC_WRAP_NONE;
}

std::optional<Selection> erasedRange(const QsciScintillaBase& d, unsigned message)
{
    // With backspace-unindent on, Backspace can remove indentation rather than one character, so
    // no range is predicted. Other messages also return nothing.
    if ((message != Sci::SCI_CLEAR && message != Sci::SCI_DELETEBACK) || !editsPlainly(d) ||
        d.SendScintilla(Sci::SCI_GETBACKSPACEUNINDENTS)) {
        return std::nullopt;
    }
    Selection sel = byteSelection(d);
    // With no selection, the key erases one character. Delete moves the end forward and Backspace
    // moves the start back, each by one whole character. Example: a caret at 10 before a two-byte
    // character gives [10, 12] for Delete.
    if (sel.start == sel.end) {
        if (message == Sci::SCI_CLEAR) {
            sel.end =
                d.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(sel.start));
        } else {
            sel.start =
                d.SendScintilla(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(sel.end));
        }
    }
    return sel;
}

Selection typedRange(const QsciScintillaBase& d, qsizetype characters, bool overwrite)
{
    Selection sel = byteSelection(d);
    // A selection is replaced as it is, even in overwrite mode.
    if (sel.start == sel.end && overwrite) {
        const long lineEnd =
            d.SendScintilla(Sci::SCI_GETLINEENDPOSITION,
                            static_cast<unsigned long>(d.SendScintilla(
                                Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(sel.start))));
        // Overwrite takes up to as many characters as are typed, but stops at the line end.
        // Example: with the caret before the last character "d" of "abcd", typing three characters
        // replaces only "d".
        for (qsizetype n = characters; n > 0 && sel.end < lineEnd; --n) {
            sel.end = d.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(sel.end));
        }
    }
    return sel;
}

} // namespace ostinel
