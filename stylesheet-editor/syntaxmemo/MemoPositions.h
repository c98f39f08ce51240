#pragma once
// Editor positions (characters as QString counts them, a CR LF line break counting one)
// and byte offsets in the editor's UTF-8 document, mapped through Scintilla's UTF-16 line
// index in O(log lines).
//
// A minified stylesheet is one line of megabytes, so counting from the start of the line
// would cost milliseconds per question. The last answer is kept as an anchor and counted
// on from; noteChangeAt moves it back, or drops it, when the text changes before it.

#include <QtGlobal>

class QsciScintillaBase;

namespace ostinel {

class MemoPositions
{
public:
    explicit MemoPositions(const QsciScintillaBase& document)
        : document_(document)
    {}

    int editorPosition(qint64 bytePosition) const;
    qint64 bytePosition(int editorPosition) const;
    // The text is about to change from `bytePosition` on.
    void noteChangeAt(qint64 bytePosition);

private:
    long send(unsigned message, unsigned long w = 0, long l = 0) const;

    struct Anchor
    {
        qint64 byte = -1; // none
        long line = 0;
        int position = 0;
    };
    const QsciScintillaBase& document_;
    mutable Anchor anchor_;
};

} // namespace ostinel
