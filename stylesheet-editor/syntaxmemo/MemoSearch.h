#pragma once
// Find, replace and go to line as operations of one editor.
//
// The editor's text is searched in the form TextSearch expects (one "\n" per line break,
// so indices are editor positions); it is taken from the editor once and kept until the
// text changes. "Заменить все" puts all its replacements in as one replacement of the
// stretch from the first match to the last: one undo step of an unnamed kind, one change
// for the lexer and one layout of the screen, however many matches there are.

#include "stylesheet-editor/syntaxmemo/TextSearch.h"

#include <QObject>
#include <QPointer>

namespace ostinel {

class TSyntaxMemo;

class MemoSearch : public QObject
{
    Q_OBJECT
public:
    explicit MemoSearch(TSyntaxMemo* editor, QObject* parent = nullptr);

    TSyntaxMemo* editor() const { return editor_; }
    // The text as searched, kept until the editor's text changes.
    const QString& text();

    // Selects the next (previous) match and scrolls it into view; false when there is none.
    bool findNext(const TextSearch& search, bool backward = false);
    // Replaces the selection when it is a match (one undo step of an unnamed kind), then
    // selects the next match. False when nothing was replaced and nothing is found.
    bool replace(const TextSearch& search, const QString& replacement);
    // Replaces every match as one undo step; the number replaced. The caret ends behind
    // the last replacement.
    int replaceAll(const TextSearch& search, const QString& replacement);

private:
    void select(TextMatch match);

    QPointer<TSyntaxMemo> editor_;
    QString text_;
    bool textValid_ = false;
};

// Moves the caret to the start of `line` (1-based, kept within the text's lines) and
// scrolls it into view.
void goToLine(TSyntaxMemo& editor, int line);
// The number of lines the editor's text has (at least 1).
int lineCount(const TSyntaxMemo& editor);

} // namespace ostinel
