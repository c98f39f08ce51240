/*
 * Holds the editor's scheme state and pushes it into the QScintilla editor: settings, options, the
 * lexer, the line-number margin and the caret. setScheme applies the scheme's editor settings
 * first, then builds and attaches a new lexer and deletes the one it made before. The settings
 * pointer kept by applyEditorSettings is read again by setLexer and setOptions, so those settings
 * must outlive their use here. Highlighting and the caret style are derived from options_ and the
 * overwrite mode, and are applied again whenever either changes.
 */
#include "stylesheet-editor/syntaxmemo/MemoScheme.h"

#include "stylesheet-editor/syntaxmemo/MemoAppearance.h"
#include "stylesheet-editor/syntaxmemo/MemoEditing.h"
#include "stylesheet-editor/syntaxmemo/MemoFonts.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"

#include <Qsci/qsciscintilla.h>

namespace ostinel {

MemoScheme::MemoScheme(QsciScintilla& editor, MemoEditing& editing)
    : editor_(editor)
    , editing_(editing)
{}

void MemoScheme::applyEditorSettings(const highlighting::EditorSettings& settings)
{
    settings_ = &settings;
    textFont_ = schemeTextFont(settings.font);
    showEditorSettings(editor_, settings, textFont_);
    setIndentStep(settings.indentStep);
    showEditorColours(editor_, settings);
    setOptions(settings.options);
}

SchemeLexer* MemoScheme::setScheme(highlighting::SchemeId scheme)
{
    const highlighting::Scheme& s = highlighting::scheme(scheme);
    // The settings first: the new lexer takes its font from them.
    applyEditorSettings(s.editor ? *s.editor : highlighting::standardEditorSettings());
    SchemeLexer* previous = ownLexer_;
    ownLexer_ = new SchemeLexer(scheme, &editor_);
    setLexer(ownLexer_);
    // The old lexer is deleted only after the new one is attached, so the editor never holds a
    // deleted one.
    delete previous;
    return ownLexer_;
}

void MemoScheme::setLexer(SchemeLexer* lexer)
{
    // MemoEditing is told first, so it and the editor agree on the lexer.
    editing_.setLexer(lexer);
    if (lexer) {
        // Set before attaching, because the editor reads each style's font from the lexer as it
        // takes it.
        lexer->setBaseFont(textFont_);
    }
    editor_.setLexer(lexer);
    if (lexer) {
        // Done after attaching, so the lexer can read the editor's text to tokenize it.
        lexer->documentReset();
    }
    showEditorColours(editor_, *settings_);
    applyHighlighting();
}

void MemoScheme::setOptions(MemoOptions options)
{
    options_ = options;
    showOptions(editor_, options, settings_->gutterWidth);
    // Forced, so the margin follows the new options even when the digit count is unchanged.
    applyLineNumberMargin(true);
    applyCaretStyle();
    applyHighlighting();
}

void MemoScheme::setShowFocusLine(bool show)
{
    if (show == showFocusLine_) {
        return;
    }
    showFocusLine_ = show;
    editor_.setCaretLineVisible(show);
}

void MemoScheme::setShowLineNumbers(bool show)
{
    if (show == showLineNumbers_) {
        return;
    }
    showLineNumbers_ = show;
    applyLineNumberMargin(true);
}

// Measured again only when the last line's number gets or loses a digit, not at every
// change.
void MemoScheme::applyLineNumberMargin(bool force)
{
    const bool shown = showLineNumbers_ || (options_ & smoLineNumbers);
    int digits = 0;
    if (shown) {
        digits = 1;
        for (long n = editor_.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT); n >= 10;
             n /= 10) {
            ++digits;
        }
    }
    if (!force && digits == lineNumberDigits_) {
        return;
    }
    lineNumberDigits_ = digits;
    editor_.setMarginLineNumbers(0, shown);
    if (shown) {
        // One digit to spare, so the numbers do not touch the text.
        editor_.setMarginWidth(0, QString(digits + 1, u'9'));
    } else {
        editor_.setMarginWidth(0, 0);
    }
}

void MemoScheme::setIndentStep(int columns)
{
    // Zero or negative steps become 1.
    indentStep_ = qMax(1, columns);
}

bool MemoScheme::overwriteMode() const
{
    return editor_.SendScintilla(QsciScintillaBase::SCI_GETOVERTYPE) != 0;
}

void MemoScheme::toggleOverwrite()
{
    editor_.SendScintilla(QsciScintillaBase::SCI_SETOVERTYPE,
                          static_cast<unsigned long>(!overwriteMode()));
    applyCaretStyle();
}

void MemoScheme::applyCaretStyle()
{
    const bool block = overwriteMode() && (options_ & smoBlockOverwriteCursor);
    editor_.SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE,
                          static_cast<unsigned long>(block ? QsciScintillaBase::CARETSTYLE_BLOCK
                                                           : QsciScintillaBase::CARETSTYLE_LINE));
}

void MemoScheme::applyHighlighting()
{
    SchemeLexer* lexer = editing_.lexer();
    if (!lexer) {
        return;
    }
    const bool on = options_ & smoSyntaxHighlight;
    // When highlighting is unchanged there is no restyle, which would otherwise redo the whole
    // text.
    if (lexer->highlighting() == on) {
        return;
    }
    lexer->setHighlighting(on);
    // Restyle lazily from the start: what is on screen is styled again at once.
    editor_.SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0x1fL);
    editor_.viewport()->update();
}

} // namespace ostinel
