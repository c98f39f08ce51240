#pragma once
// What assistive technology sees of the editor: an editable, multi-line text whose offsets
// are UTF-16 code units of the whole text (a CR LF counting two), computed from
// Scintilla's line index so that no query costs time in proportion to the file's size.
// It replaces QScintilla's own accessible, which counts characters from the start of the
// document at every caret move.

#include <QAccessibleWidget>

namespace ostinel {

class TSyntaxMemo;

class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MemoAccessible(TSyntaxMemo* memo);

    // The factory that gives TSyntaxMemo widgets this accessible (QAccessible::installFactory).
    static QAccessibleInterface* create(const QString& className, QObject* object);
    // For a new editor: installs the factory (once, after QScintilla's own, so it is asked
    // first) and tells assistive technology of caret moves while it listens.
    static void attach(TSyntaxMemo* memo);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TSyntaxMemo* memo() const;
    int offsetOf(long bytePosition) const;
    long byteOf(int offset) const;
};

} // namespace ostinel
