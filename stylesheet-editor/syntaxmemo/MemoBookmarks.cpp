/*
 * Keeps bookmarks 0-9 as Scintilla markers of the same numbers, so the marker on a line is the
 * bookmark and no separate list exists. The constructor defines one digit glyph per marker. set
 * toggles the bookmark on the caret's line, line finds where a bookmark is, and go moves the caret
 * there.
 */
#include "stylesheet-editor/syntaxmemo/MemoBookmarks.h"

#include "platform/desktop/WindowFrame.h"

#include <Qsci/qsciscintilla.h>

#include <QPainter>
#include <QPixmap>

namespace ostinel {

namespace {

using Sci = QsciScintillaBase;

QPixmap bookmarkGlyph(int number)
{
    // A 13-pixel square with a rounded frame and the digit centred in it.
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(255, 255, 192));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    QFont f = platform::designFont(QStringLiteral("Sans Serif"), 10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QString::number(number));
    return pm;
}

bool isBookmark(int number)
{
    // Ten numbers, matching the ten bits of kMarkerMask.
    return number >= 0 && number <= 9;
}

} // namespace

MemoBookmarks::MemoBookmarks(QsciScintilla& editor)
    : editor_(editor)
{
    for (int n = 0; n < 10; ++n) {
        editor_.markerDefine(bookmarkGlyph(n), n);
    }
}

void MemoBookmarks::set(int number)
{
    if (!isBookmark(number)) {
        return;
    }
    const long line = editor_.SendScintilla(
        Sci::SCI_LINEFROMPOSITION,
        static_cast<unsigned long>(editor_.SendScintilla(Sci::SCI_GETCURRENTPOS)));
    const bool here = this->line(number) == line;
    // Removed from every line first, so a bookmark is on one line at most; if it already sat on
    // the caret's line it stays removed.
    editor_.SendScintilla(Sci::SCI_MARKERDELETEALL, number);
    if (!here) {
        editor_.SendScintilla(Sci::SCI_MARKERADD, static_cast<unsigned long>(line), long(number));
    }
}

void MemoBookmarks::go(int number)
{
    const int line = this->line(number);
    if (line < 0) {
        return;
    }
    editor_.SendScintilla(Sci::SCI_GOTOLINE, static_cast<unsigned long>(line));
    editor_.SendScintilla(Sci::SCI_SCROLLCARET);
}

int MemoBookmarks::line(int number) const
{
    if (!isBookmark(number)) {
        return -1;
    }
    return int(editor_.SendScintilla(Sci::SCI_MARKERNEXT, 0UL, long(1 << number)));
}

void MemoBookmarks::clearAll()
{
    // -1 deletes markers of every number.
    editor_.SendScintilla(Sci::SCI_MARKERDELETEALL, -1);
}

} // namespace ostinel
