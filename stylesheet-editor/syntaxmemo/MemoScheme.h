#pragma once
// The editor's active scheme and options: the scheme's editor settings (fonts, gutter,
// margins, tab width, indent step, selection colours, options), the lexer that colours the
// text while smoSyntaxHighlight is set, and what the options and overwrite mode show.

#include "stylesheet-editor/syntaxmemo/MemoOptions.h"

#include "stylesheet-editor/highlighting/Scheme.h"

#include <QFont>

class QsciScintilla;

namespace ostinel {

class MemoEditing;
class SchemeLexer;

class MemoScheme
{
public:
    MemoScheme(QsciScintilla& editor, MemoEditing& editing);

    // Fonts, gutter, margins, tab width, indent step, selection colours and options.
    void applyEditorSettings(const highlighting::EditorSettings& settings);

    // A lexer for the built-in scheme (owned by the editor, the previous one it made
    // deleted) after its editor settings. Returns the lexer.
    SchemeLexer* setScheme(highlighting::SchemeId scheme);
    // Null: plain text.
    void setLexer(SchemeLexer* lexer);

    MemoOptions options() const { return options_; }
    void setOptions(MemoOptions options);
    bool showFocusLine() const { return showFocusLine_; }
    void setShowFocusLine(bool show);
    bool showLineNumbers() const { return showLineNumbers_; }
    void setShowLineNumbers(bool show);
    // The line numbers' margin as wide as the last line's number needs; `force`: set it
    // even when that number kept its digits.
    void applyLineNumberMargin(bool force = false);
    int indentStep() const { return indentStep_; }
    void setIndentStep(int columns);
    bool overwriteMode() const;
    void toggleOverwrite();

private:
    void applyCaretStyle();
    void applyHighlighting();

    QsciScintilla& editor_;
    MemoEditing& editing_;
    int indentStep_ = 1;
    MemoOptions options_ = defaultMemoOptions();
    bool showFocusLine_ = false;
    bool showLineNumbers_ = false;
    int lineNumberDigits_ = 0;        // of the margin's width as last set; 0: hidden
    SchemeLexer* ownLexer_ = nullptr; // the one setScheme made
    const highlighting::EditorSettings* settings_ = &highlighting::standardEditorSettings();
    QFont textFont_;
};

} // namespace ostinel
