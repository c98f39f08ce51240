#include "stylesheet-editor/syntaxmemo/MemoAppearance.h"

#include "stylesheet-editor/syntaxmemo/MemoBookmarks.h"
#include "stylesheet-editor/syntaxmemo/MemoFonts.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

namespace ostinel {

namespace {

using Sci = QsciScintillaBase;

constexpr int kGutterMargin = 1;
const QColor kFocusLineBack(0xE8, 0xEE, 0xF8);

} // namespace

void setUpScintilla(QsciScintilla& e)
{
    e.setUtf8(true);
    e.setEolMode(QsciScintilla::EolWindows);
    e.SendScintilla(Sci::SCI_SETPASTECONVERTENDINGS, 1UL);
    e.SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    e.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    e.SendScintilla(Sci::SCI_SETMODEVENTMASK, static_cast<unsigned long>(Sci::SC_MOD_BEFOREINSERT |
                                                                         Sci::SC_MOD_BEFOREDELETE));
    e.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX,
                    static_cast<unsigned long>(Sci::SC_LINECHARACTERINDEX_UTF16));

    // Every key goes through the editor's own table (MemoKeyDispatch); QScintilla's
    // bindings would act behind the history's back.
    e.standardCommands()->clearKeys();
    e.standardCommands()->clearAlternateKeys();

    e.setPaper(Qt::white);
    e.setMarginWidth(0, 0);
    e.setMarginLineNumbers(0, false);
    e.setMarginType(kGutterMargin, QsciScintilla::SymbolMarginColor);
    e.setMarginMarkerMask(kGutterMargin, MemoBookmarks::kMarkerMask);
    e.setMarginWidth(2, 0);
    e.setWrapMode(QsciScintilla::WrapNone);
    e.setIndentationWidth(0); // indentation width follows the tab width
    // Both scroll bars always shown, as a memo with both shows them.
    e.SendScintilla(Sci::SCI_SETHSCROLLBAR, 1UL);
    e.SendScintilla(Sci::SCI_SETVSCROLLBAR, 1UL);
    e.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e.SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, 1UL);
    // Long lines. Scintilla measures a whole line whenever it changes, in pieces cut
    // where the style changes, and remembers the widths of short pieces in a cache of 1024
    // by default; a minified stylesheet has thousands of different tokens on its one line,
    // so nearly every piece was measured again after each key. The larger cache keeps them
    // (about 1 MB when full).
    e.SendScintilla(Sci::SCI_SETPOSITIONCACHE, 65536UL);
    // QScintilla answers every caret move with the caret's column, counted character by
    // character from the start of the line (milliseconds per move far along a long line),
    // only to emit cursorPositionChanged and to match braces; the editor uses neither.
    QObject::disconnect(&e, SIGNAL(SCN_UPDATEUI(int)), &e, SLOT(handleUpdateUI(int)));
}

void showEditorSettings(QsciScintilla& e, const highlighting::EditorSettings& settings,
                        const QFont& textFont)
{
    e.setFont(textFont);
    e.setColor(schemeColour(settings.font.colour));
    e.SendScintilla(Sci::SCI_SETMARGINLEFT, 0UL, long(settings.marginWidth));
    e.setEdgeColumn(settings.rightMargin);
    e.setTabWidth(settings.tabWidth);
}

void showEditorColours(QsciScintilla& e, const highlighting::EditorSettings& settings)
{
    e.setMarginsFont(schemeFont(settings.gutterFont));
    e.setMarginBackgroundColor(kGutterMargin, schemeColour(settings.gutterColour));
    e.setSelectionForegroundColor(schemeColour(settings.selectedForeground));
    e.setSelectionBackgroundColor(schemeColour(settings.selectedBackground));
    e.setCaretLineBackgroundColor(kFocusLineBack);
}

void showOptions(QsciScintilla& e, MemoOptions options, int gutterWidth)
{
    e.setAutoIndent(options & smoAutoIndent);
    e.setEdgeMode((options & smoShowRMargin) ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
    e.setMarginWidth(kGutterMargin, (options & smoShowGutter) ? gutterWidth : 0);
    if (options & smoLineNumbers) {
        e.setMarginLineNumbers(0, true);
        e.setMarginWidth(0, QStringLiteral("00000"));
    } else {
        e.setMarginLineNumbers(0, false);
        e.setMarginWidth(0, 0);
    }
    e.setWrapMode((options & smoWordWrap) ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    e.setWhitespaceVisibility((options & smoShowAllChars) ? QsciScintilla::WsVisible
                                                          : QsciScintilla::WsInvisible);
    e.setEolVisibility(options & smoShowAllChars);
    e.setIndentationsUseTabs(options & smoUseTAB);
}

} // namespace ostinel
