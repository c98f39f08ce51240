/*
 * Runs find and replace over a cached copy of the editor's text in which each CR LF is one
 * character, so indices match editor positions. The cache is dropped on every textChange and
 * rebuilt on the next text() call. Matches are selected through the editor. replaceAll applies
 * every replacement as one replacement of the stretch they cover, converting its ends to byte
 * positions for Scintilla.
 */
#include "stylesheet-editor/syntaxmemo/MemoSearch.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <algorithm>
#include <utility>

namespace ostinel {

MemoSearch::MemoSearch(TSyntaxMemo* editor, QObject* parent)
    : QObject(parent)
    , editor_(editor)
{
    connect(editor, &TSyntaxMemo::textChange, this, [this] {
        textValid_ = false;
        text_.clear();
    });
}

const QString& MemoSearch::text()
{
    if (!textValid_ && editor_) {
        text_ = editor_->text();
        // The document's breaks are CR LF, one editor position each. In one pass:
        // QString::replace moves the rest of the text for every thousand matches, which is
        // seconds on a 10 MB file.
        QChar* out = text_.data();
        const QChar* in = out;
        const QChar* end = in + text_.size();
        // For example, "a\r\nb" becomes "a\nb", going from 4 characters to 3; a lone CR stays.
        while (in != end) {
            if (*in == u'\r' && in + 1 != end && in[1] == u'\n') {
                ++in;
            }
            *out++ = *in++;
        }
        text_.truncate(out - text_.constData());
        textValid_ = true;
    }
    return text_;
}

void MemoSearch::select(TextMatch match)
{
    editor_->setSelection(match.start, match.end);
}

bool MemoSearch::findNext(const TextSearch& search, bool backward)
{
    if (!editor_) {
        return false;
    }
    const TextMatch current{editor_->selStart(), editor_->selEnd()};
    const std::optional<TextMatch> found =
        backward ? search.findBackward(text(), current) : search.findForward(text(), current);
    if (!found) {
        return false;
    }
    select(*found);
    return true;
}

bool MemoSearch::replace(const TextSearch& search, const QString& replacement)
{
    if (!editor_) {
        return false;
    }
    const TextMatch current{editor_->selStart(), editor_->selEnd()};
    bool replaced = false;
    // Only a selection that is exactly a match is replaced; otherwise the call just moves on to
    // the next match.
    if (const auto m = search.matchAt(text(), current)) {
        const ReplacementTemplate parsed(replacement, search.options().regularExpression);
        editor_->replaceSelection(parsed.expand(*m));
        replaced = true;
    }
    // findNext is evaluated first, so the next match is selected even when a replacement was made.
    return findNext(search) || replaced;
}

int MemoSearch::replaceAll(const TextSearch& search, const QString& replacement)
{
    if (!editor_) {
        return 0;
    }
    const TextSearch::Replaced done = search.replaceAll(text(), replacement);
    if (done.count == 0) {
        return 0;
    }
    // Selected without scrolling: the one layout is the one after the change.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETANCHOR,
                           static_cast<unsigned long>(editor_->bytePosition(done.span.start)));
    editor_->SendScintilla(QsciScintillaBase::SCI_SETCURRENTPOS,
                           static_cast<unsigned long>(editor_->bytePosition(done.span.end)));
    editor_->replaceSelection(done.spanText);
    return done.count;
}

void goToLine(TSyntaxMemo& editor, int line)
{
    const int target = qBound(1, line, lineCount(editor)) - 1;
    // Scintilla's own command: caret at the line's start, the line scrolled into view.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, static_cast<unsigned long>(target));
    // Makes the caret's new column the one kept by up and down moves.
    editor.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

int lineCount(const TSyntaxMemo& editor)
{
    return int(std::max(1L, editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)));
}

} // namespace ostinel
