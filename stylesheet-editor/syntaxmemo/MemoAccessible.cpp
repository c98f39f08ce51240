/*
 * Gives assistive technology an editable text view of the editor whose offsets are UTF-16 code
 * units, while Scintilla holds UTF-8 bytes. offsetOf and byteOf translate between the two one line
 * at a time: they take the line's start from Scintilla's UTF-16 line index and count code units
 * only inside that line. Each text-interface method converts its offsets through these two and
 * then sends Scintilla a few messages. attach installs the factory once per process, and for each
 * editor it turns selection updates into cursor events while a client listens.
 */
#include "stylesheet-editor/syntaxmemo/MemoAccessible.h"

#include "stylesheet-editor/syntaxmemo/MemoBytes.h"

#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

namespace ostinel {

using Sci = QsciScintillaBase;

MemoAccessible::MemoAccessible(TSyntaxMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText)
{}

void MemoAccessible::attach(TSyntaxMemo* memo)
{
    // Installed after QScintilla's own accessible factory (the base class installs it),
    // so it is asked first: QScintilla's accessible counts the characters from the start of
    // the document at every caret move and paint, which makes a large file crawl even with
    // no screen reader listening.
    static const bool installed = [] {
        QAccessible::installFactory(MemoAccessible::create);
        return true;
    }();
    Q_UNUSED(installed);
    // Each editor gets its own connection. Only selection updates matter here, and the event is
    // built only while accessibility is active, so a caret move with no client costs one flag
    // test.
    QObject::connect(memo, &QsciScintillaBase::SCN_UPDATEUI, memo, [memo](int updated) {
        if ((updated & QsciScintillaBase::SC_UPDATE_SELECTION) && QAccessible::isActive()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(memo);
            // The query may give no interface, or one without text, so both are checked before the
            // caret's offset is asked for.
            if (QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr) {
                QAccessibleTextCursorEvent moved(memo, text->cursorPosition());
                QAccessible::updateAccessibility(&moved);
            }
        }
    });
}

QAccessibleInterface* MemoAccessible::create(const QString& className, QObject* object)
{
    // Only an object that reports exactly TSyntaxMemo's class name gets this accessible; the cast
    // then rejects an object whose class merely has the same name.
    if (className == QLatin1String(TSyntaxMemo::staticMetaObject.className())) {
        if (auto* memo = qobject_cast<TSyntaxMemo*>(object)) {
            return new MemoAccessible(memo);
        }
    }
    return nullptr;
}

TSyntaxMemo* MemoAccessible::memo() const
{
    // The static cast holds because the constructor accepts only a TSyntaxMemo.
    return static_cast<TSyntaxMemo*>(widget());
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is this object itself; every other interface comes from the widget base.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Read from the editor at each query, so the two flags are always opposite and follow the
    // current read-only setting.
    s.editable = !memo()->isReadOnly();
    s.readOnly = memo()->isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString MemoAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return memo()->text();
    }
    return QAccessibleWidget::text(t);
}

int MemoAccessible::offsetOf(long bytePosition) const
{
    TSyntaxMemo* m = memo();
    const long line =
        m->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePosition));
    const long lineStart =
        m->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return int(m->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                long(Sci::SC_LINECHARACTERINDEX_UTF16)) +
               m->SendScintilla(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart),
                                bytePosition));
}

long MemoAccessible::byteOf(int offset) const
{
    TSyntaxMemo* m = memo();
    const long length = m->SendScintilla(Sci::SCI_GETLENGTH);
    if (offset <= 0) {
        return 0;
    }
    const long line =
        m->SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
                         long(Sci::SC_LINECHARACTERINDEX_UTF16));
    const long lineStart =
        m->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long within =
        offset - m->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                  long(Sci::SC_LINECHARACTERINDEX_UTF16));
    const long byte = m->SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS,
                                       static_cast<unsigned long>(lineStart), within);
    return byte < lineStart ? length : byte;
}

void MemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const long start = memo()->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = memo()->SendScintilla(Sci::SCI_GETSELECTIONEND);
    // Only the main selection exists; an empty one, or any other index, reports 0 to 0.
    if (selectionIndex != 0 || start == end) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = offsetOf(start);
    *endOffset = offsetOf(end);
}

int MemoAccessible::selectionCount() const
{
    return memo()->selLength() > 0 ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        // Passing false deselects rather than selecting everything.
        memo()->selectAll(false);
    }
}

void MemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // Anchor at the start offset and caret at the end offset; other indices are ignored,
        // matching selectionCount's single selection.
        memo()->SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(byteOf(startOffset)),
                              byteOf(endOffset));
    }
}

int MemoAccessible::cursorPosition() const
{
    return offsetOf(memo()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void MemoAccessible::setCursorPosition(int position)
{
    memo()->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(byteOf(position)));
}

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    const long start = byteOf(startOffset);
    const long end = byteOf(endOffset);
    // An inverted range gives empty text as well as an empty one.
    if (end <= start) {
        return {};
    }
    return QString::fromUtf8(documentRange(*memo(), start, end));
}

int MemoAccessible::characterCount() const
{
    // The offset of the document's end is the total count of code units, so a CR LF counts two.
    return offsetOf(memo()->SendScintilla(Sci::SCI_GETLENGTH));
}

QRect MemoAccessible::characterRect(int offset) const
{
    TSyntaxMemo* m = memo();
    const long position = byteOf(offset);
    const int x = int(m->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(m->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    const long next =
        m->SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
    const int right = int(m->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, next));
    const int height = int(m->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    QRect rect(x, y, qMax(1, right - x), height);
    rect.moveTo(m->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int MemoAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint p = memo()->viewport()->mapFromGlobal(point);
    // The CLOSE variant gives -1 for a point away from any text, and that is reported as -1.
    const long position = memo()->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                                static_cast<unsigned long>(p.x()), long(p.y()));
    return position < 0 ? -1 : offsetOf(position);
}

void MemoAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Scintilla's scroll range puts its second argument first, so the start of the substring is
    // what gets shown.
    memo()->SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(byteOf(endIndex)),
                          byteOf(startIndex));
}

QString MemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

} // namespace ostinel
