// The operations the program relies on, with the results it relies on.

#include "tests/syntaxmemo/MemoTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ostinel;
using memotest::CssMemo;
using memotest::typeText;

TEST(EditorOperations, ReplaceSelectionIsOneUnnamedStepWithTheCaretBehindIt)
{
    CssMemo m;
    m->setText(QStringLiteral("a { color: red }"));
    // The spy is attached after setText, so it counts only the notifications of the replacement.
    QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);

    // In "a { color: red }" the "r" of "red" is position 11 and the space after "d" is 14, so
    // 11–14 covers exactly "red".
    m->setSelection(11, 14); // "red"
    m->replaceSelection(QStringLiteral("#FF8000"));
    EXPECT_EQ(m->text(), QStringLiteral("a { color: #FF8000 }"));
    // The caret lands after the inserted text: 11 plus the 7 characters of "#FF8000" gives 18,
    // with nothing selected.
    EXPECT_EQ(m->caretPosition(), 18);
    EXPECT_EQ(m->selLength(), 0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Unnamed);
    ASSERT_EQ(m->undoHistory()->undoCount(), 1u);
    // undoStep(0) is the newest step; its before is the replaced selection and its after the
    // collapsed caret.
    const UndoStep& step = m->undoHistory()->undoStep(0);
    EXPECT_EQ(step.before, (Selection{11, 14}));
    EXPECT_EQ(step.after, (Selection{18, 18}));

    // Line breaks of any kind go in as CR LF, and each counts as one position.
    m->setCaretPosition(0);
    // In positions: "<style>" is 7, each of the three breaks 1 and "</style>" 8, so the caret ends
    // at 18, though the stored string grows by three characters as each break becomes CR LF.
    m->replaceSelection(QStringLiteral("<style>\n\n</style>\r"));
    EXPECT_TRUE(m->text().startsWith(QStringLiteral("<style>\r\n\r\n</style>\r\na {")));
    EXPECT_EQ(m->caretPosition(), 18);
    m->setCaretPosition(8);
    int line = -1;
    int column = -1;
    m->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(column, 0);

    // The first undo takes out the <style> insertion and the second the colour replacement, whose
    // before selection comes back.
    m->undo();
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("a { color: red }"));
    EXPECT_EQ(m->selStart(), 11); // the selection the first insertion replaced
    EXPECT_EQ(m->selEnd(), 14);
}

TEST(EditorOperations, PositionsCountCharactersAndOneForEachLineBreak)
{
    CssMemo m;
    m->setText(QStringLiteral("цвет\r\nфон: 😀x\r\n\r\nend"));
    struct Case
    {
        int position;
        int line;
        int column; // in characters, as QScintilla counts them
    };
    // "цвет" is 4 positions and 8 bytes; the emoji is two positions (a surrogate pair).
    for (const Case c :
         {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 1, 0}, Case{10, 1, 5}, Case{12, 1, 6},
          Case{13, 1, 7}, Case{14, 2, 0}, Case{15, 3, 0}, Case{18, 3, 3}}) {
        SCOPED_TRACE(c.position);
        m->setCaretPosition(c.position);
        int line = -1;
        int column = -1;
        m->getCursorPosition(&line, &column);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(column, c.column);
        // Reading the caret back checks that the conversion round-trips.
        EXPECT_EQ(m->caretPosition(), c.position);
    }
    m->setCaretPosition(1000); // beyond the end: the end
    EXPECT_EQ(m->caretPosition(), 18);
    m->setSelection(2, 7);
    EXPECT_EQ(m->selLength(), 5);
    // selectedText gives the line break as CR LF, so the string has six characters while selLength
    // counts five positions.
    EXPECT_EQ(m->selectedText(), QStringLiteral("ет\r\nфо"));
}

// Editor positions are counted on from the last one asked for, which edits before it move
// or invalidate: after every kind of edit, before, at and after that point, on its line
// and on others, every position still equals the count of the characters before it.
TEST(EditorOperations, PositionsStayRightAfterEditsAroundTheLastOneAskedFor)
{
    CssMemo m;
    QString line;
    // Forty rules on one line, each with two-byte Cyrillic letters and a four-byte emoji, so bytes
    // and positions drift further apart along the line.
    for (int i = 0; i < 40; ++i) {
        line += QStringLiteral(".ц%1{фон:😀;margin:0}").arg(i);
    }
    m->setText(QStringLiteral("a\r\n") + line + QStringLiteral("\r\nb"));
    // From the caret outwards, so the positions near it are counted from the anchor.
    const auto expectAllPositions = [&] {
        // Expected values come from the raw bytes, not from the editor's own counting.
        const QByteArray bytes = m->documentBytes();
        const qsizetype caret = m->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        std::vector<qsizetype> order;
        // For each distance d both caret−d and caret+d are taken, d = 0 only once and bytes
        // outside 0..size skipped, so every byte boundary, the end included, is visited nearest
        // first.
        for (qsizetype d = 0; d <= bytes.size(); ++d) {
            for (const qsizetype byte : {caret - d, caret + d}) {
                if (byte >= 0 && byte <= bytes.size() && (d > 0 || byte == caret)) {
                    order.push_back(byte);
                }
            }
        }
        for (const qsizetype byte : order) {
            // A byte 10xxxxxx continues a UTF-8 character; an LF after the first byte is the
            // second half of a CR LF, as setText stores every break that way.
            if (byte < bytes.size() &&
                ((bytes[byte] & 0xC0) == 0x80 || (bytes[byte] == '\n' && byte > 0))) {
                continue; // inside a character or a line break
            }
            const QByteArray before = bytes.left(byte);
            // The position is the UTF-16 length of the prefix less one per CR LF: byte 3, just
            // after "a\r\n", gives 3 − 1 = 2.
            const int expected = int(QString::fromUtf8(before).size() - before.count("\r\n"));
            // Both directions are checked: byte to position, and that position back to the same
            // byte.
            if (m->editorPosition(byte) != expected || m->bytePosition(expected) != byte) {
                ADD_FAILURE() << "byte " << byte << ": position " << m->editorPosition(byte)
                              << ", expected " << expected << ", back "
                              << m->bytePosition(expected);
                // Stopping at the first mismatch gives one failure per case rather than one per
                // byte.
                return;
            }
        }
    };
    // The long line starts at position 2, after "a" and its break, so this lands near its middle.
    const int middle = 3 + int(line.size()) / 2;
    struct Case
    {
        const char* name;
        std::function<void()> edit;
    };
    // The cases run in order on the same editor, each on the text the previous ones left. Byte 20
    // is a character boundary: after "a\r\n" the first rule's ".", "ц", "0", "{", "фон", ":" and
    // emoji fill bytes 3–18 and ";" is 19, so "ёё" goes in just before "margin".
    const Case cases[] = {
        {"typing in the middle", [&] { typeText(m.get(), QStringLiteral("ж😀")); }},
        {"Backspace before the caret", [&] { QTest::keyClick(m.get(), Qt::Key_Backspace); }},
        {"Delete after the caret", [&] { QTest::keyClick(m.get(), Qt::Key_Delete); }},
        {"an insertion further back on the line",
         [&] { m->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 20UL, "ёё"); }},
        {"an emoji deleted further back on the line",
         [&] {
             // indexOf finds the first byte of the first emoji, and 4 is its length in UTF-8, so
             // the whole character goes.
             const long emoji = long(m->documentBytes().indexOf("😀"));
             m->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(emoji),
                              4L);
         }},
        {"a line break typed before it",
         [&] {
             // The caret is asked for at the middle first, then moved to 5, early on the long
             // line, where the break is typed.
             m->setCaretPosition(middle);
             m->setCaretPosition(5);
             QTest::keyClick(m.get(), Qt::Key_Return);
         }},
        {"a line removed before it",
         [&] {
             m->setCaretPosition(middle);
             // Positions 0–3 cover "a", its line break and the first "." of the long line.
             m->setSelection(0, 3);
             QTest::keyClick(m.get(), Qt::Key_Delete);
         }},
        {"undo and redo",
         [&] {
             m->setCaretPosition(middle);
             // Three undos and two redos, with the caret moved between them, shift the text back
             // and forth.
             m->undoSteps(3);
             m->setCaretPosition(middle + 5);
             m->redoSteps(2);
         }},
    };
    m->setCaretPosition(middle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->caretPosition(); // the anchor at the caret
        c.edit();
        expectAllPositions();
    }
}

TEST(EditorOperations, TextAndWholeTextReplacement)
{
    CssMemo m;
    // This step gives setText a history to clear below.
    m->replaceSelection(QStringLiteral("x"));
    QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);

    m->setText(QStringLiteral("a\nb\rc\r\n"));
    EXPECT_EQ(m->text(), QStringLiteral("a\r\nb\r\nc\r\n")); // nothing added after the last line
    EXPECT_EQ(m->caretPosition(), 0);
    // setText empties the undo history, so the "x" step is gone.
    EXPECT_EQ(m->nextUndoKind(), std::nullopt);
    EXPECT_EQ(changes.count(), 1);

    m->setText(QStringLiteral("last"));
    EXPECT_EQ(m->text(), QStringLiteral("last"));

    // Clear empties text and history, and still reports a change on an empty editor.
    m->replaceSelection(QStringLiteral("y"));
    // clear runs with a step in the history and must empty both.
    m->clear();
    EXPECT_EQ(m->text(), QString());
    EXPECT_FALSE(m->nextUndoKind().has_value());
    changes.clear();
    m->clear();
    // The second clear runs on an already empty editor.
    EXPECT_EQ(changes.count(), 1);
}

TEST(EditorOperations, EveryKindOfChangeIsNotifiedOnce)
{
    // The clipboard is set once; only the paste case reads it, and it comes before the cut case
    // overwrites it.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    struct Case
    {
        const char* name;
        std::function<void(TSyntaxMemo&)> change;
    };
    const Case cases[] = {
        {"typing", [](TSyntaxMemo& m) { typeText(&m, QStringLiteral("q")); }},
        {"backspace", [](TSyntaxMemo& m) { QTest::keyClick(&m, Qt::Key_Backspace); }},
        {"delete",
         [](TSyntaxMemo& m) {
             // Delete at the end of the text would remove nothing, so the caret moves to the
             // start.
             m.setCaretPosition(0);
             QTest::keyClick(&m, Qt::Key_Delete);
         }},
        {"enter", [](TSyntaxMemo& m) { QTest::keyClick(&m, Qt::Key_Return); }},
        {"insertion", [](TSyntaxMemo& m) { m.replaceSelection(QStringLiteral("ins")); }},
        {"paste", [](TSyntaxMemo& m) { m.paste(); }},
        {"cut",
         [](TSyntaxMemo& m) {
             m.selectAll();
             m.cut();
         }},
        {"clear", [](TSyntaxMemo& m) { m.clear(); }},
        {"replace all", [](TSyntaxMemo& m) { m.setText(QStringLiteral("new")); }},
        {"undo", [](TSyntaxMemo& m) { m.undo(); }},
        {"indent",
         [](TSyntaxMemo& m) {
             m.selectAll();
             m.blockIndent();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh editor holding "abcd", the caret at the end and one step to undo,
        // so every change has something to act on.
        CssMemo m;
        m->setText(QStringLiteral("abc"));
        m->setCaretPosition(3);
        m->replaceSelection(QStringLiteral("d")); // something to undo
        QSignalSpy changes(m.get(), &TSyntaxMemo::textChange);
        c.change(*m.get());
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST(EditorOperations, CopyWritesPlainTextAndRtfAndPasteAndCutAreStepsOfTheirKind)
{
    CssMemo m;
    m->setText(QStringLiteral("a { color: red }\r\nb {}"));
    // 0–16 is the first line without its break.
    m->setSelection(0, 16);
    m->copy();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), QStringLiteral("a { color: red }"));
    const QByteArray rtf = mime->data(QStringLiteral("text/rtf"));
    // Only the RTF header and the word "color" are checked, not the exact markup.
    EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).constData();
    EXPECT_TRUE(rtf.contains("color")) << rtf.constData();
    EXPECT_FALSE(m->nextUndoKind().has_value()); // copy changes nothing

    m->setSelection(17, 21); // "b {}"
    m->cut();
    EXPECT_EQ(m->text(), QStringLiteral("a { color: red }\r\n"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b {}"));
    // The cut is recorded as a step of its own kind, not as an unnamed one.
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Cut);

    QApplication::clipboard()->setText(QStringLiteral("p {\nmargin: 0 }"));
    m->paste();
    // The clipboard's LF goes in as CR LF; the caret is 17 + 3 for "p {" + 1 for the break + 11
    // for "margin: 0 }" = 32.
    EXPECT_EQ(m->text(), QStringLiteral("a { color: red }\r\np {\r\nmargin: 0 }"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Paste);
    EXPECT_EQ(m->caretPosition(), 32);
    m->undo();
    EXPECT_EQ(m->nextRedoKind(), UndoKind::Paste);
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Cut);
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("a { color: red }\r\nb {}"));
    // Undoing the cut restores the selection it removed.
    EXPECT_EQ(m->selStart(), 17);
    EXPECT_EQ(m->selEnd(), 21);

    // Nothing selected: copy and cut do nothing; a clipboard without text pastes nothing.
    m->setCaretPosition(0);
    m->cut();
    // setText emptied the history and both steps were undone, so an empty undo side shows the
    // empty cut recorded nothing.
    EXPECT_FALSE(m->nextUndoKind().has_value());
    // setMimeData hands ownership of this object to the clipboard.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    m->paste();
    EXPECT_EQ(m->text(), QStringLiteral("a { color: red }\r\nb {}"));

    EXPECT_FALSE(m->nextUndoKind().has_value());

    m->selectAll();
    // 16 characters, 1 for the break and 4 for "b {}" make 21.
    EXPECT_EQ(m->selLength(), 21);
}

TEST(EditorOperations, TypingAndDeletingRecordOneStepPerKeyWithSelections)
{
    CssMemo m;
    typeText(m.get(), QStringLiteral("ab"));
    QTest::keyClick(m.get(), Qt::Key_Left);
    QTest::keyClick(m.get(), Qt::Key_Left);
    // "ab" left the caret at 2 and two Lefts moved it to 0, so "ж" goes in first: "жab".
    typeText(m.get(), QStringLiteral("ж"));
    QTest::keyClick(m.get(), Qt::Key_End);
    // End moves to 3 and Backspace takes the "b".
    QTest::keyClick(m.get(), Qt::Key_Backspace);
    EXPECT_EQ(m->text(), QStringLiteral("жa"));

    const UndoHistory& h = *m->undoHistory();
    // One step per key stroke; undoStep(0) is the newest, so the list runs from the Backspace back
    // to the "a".
    ASSERT_EQ(h.undoCount(), 4u);
    struct Expected
    {
        UndoKind kind;
        Selection before;
        Selection after;
    };
    const Expected expected[] = {
        {UndoKind::Deletion, {3, 3}, {2, 2}},
        {UndoKind::Typing, {0, 0}, {1, 1}},
        {UndoKind::Typing, {1, 1}, {2, 2}},
        {UndoKind::Typing, {0, 0}, {1, 1}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.undoStep(i).kind, expected[i].kind);
        EXPECT_EQ(h.undoStep(i).before, expected[i].before);
        EXPECT_EQ(h.undoStep(i).after, expected[i].after);
    }
    // Grouped undo would take the deletion alone, then the "ж" alone, then "ab".
    EXPECT_EQ(h.undoGroupLength(), 1u);
    m->undo();
    EXPECT_EQ(h.undoGroupLength(), 1u);
    m->undo();
    // The two "ab" steps form one group; "ж" began at 0, not at 2 where "b" ended.
    EXPECT_EQ(h.undoGroupLength(), 2u);
    m->undoSteps(2);
    EXPECT_EQ(m->text(), QString());
    // Asking for more redos than exist redoes all four.
    m->redoSteps(10);
    EXPECT_EQ(m->text(), QStringLiteral("жa"));

    // Typing over a selection is one typing step that restores the selection on undo.
    m->setSelection(0, 2);
    typeText(m.get(), QStringLiteral("z"));
    EXPECT_EQ(m->text(), QStringLiteral("z"));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("жa"));
    // The undo brings back the two-character selection the typing replaced.
    EXPECT_EQ(m->selLength(), 2);

    // Enter is one typing step that breaks the line with CR LF and keeps the indent.
    m->setText(QStringLiteral("  a"));
    m->setCaretPosition(3);
    QTest::keyClick(m.get(), Qt::Key_Return);
    // Auto-indent copies the two leading spaces onto the new line.
    EXPECT_EQ(m->text(), QStringLiteral("  a\r\n  "));
    EXPECT_EQ(m->undoHistory()->undoCount(), 1u);
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
}

// Overwriting, Delete and Backspace at the edges of lines and characters: a line break
// (CR LF) and a Cyrillic character (two bytes) are one character each, overwriting never
// takes the line break, and every key is undone whole.
TEST(EditorOperations, OverwriteDeleteAndBackspaceTakeWholeCharacters)
{
    struct Case
    {
        const char* name;
        const char16_t* text;
        // In editor positions: in "ab\r\ncd" 2 is just before the break and 3 starts "cd"; in "aж"
        // 2 is the end.
        int caret;
        bool overwrite;
        std::function<void(QWidget*)> key;
        const char16_t* expected;
    };
    const auto type = [](const char16_t* text) {
        return [text](QWidget* w) { typeText(w, QString::fromUtf16(text)); };
    };
    const auto press = [](Qt::Key key) { return [key](QWidget* w) { QTest::keyClick(w, key); }; };
    const Case cases[] = {
        {"overwrite before the line break", u"ab\r\ncd", 2, true, type(u"X"), u"abX\r\ncd"},
        {"overwrite a Cyrillic character", u"жa", 0, true, type(u"X"), u"Xa"},
        {"overwrite at the end", u"ab", 2, true, type(u"ц"), u"abц"},
        {"Backspace over the line break", u"ab\r\ncd", 3, false, press(Qt::Key_Backspace), u"abcd"},
        {"Delete of the line break", u"ab\r\ncd", 2, false, press(Qt::Key_Delete), u"abcd"},
        {"Delete of a Cyrillic character", u"жa", 0, false, press(Qt::Key_Delete), u"a"},
        {"Backspace over a Cyrillic character", u"aж", 2, false, press(Qt::Key_Backspace), u"a"},
        {"Backspace at the start", u"ab", 0, false, press(Qt::Key_Backspace), u"ab"},
        {"Delete at the end", u"ab", 2, false, press(Qt::Key_Delete), u"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CssMemo m;
        const QString text = QString::fromUtf16(c.text);
        m->setText(text);
        m->setCaretPosition(c.caret);
        if (c.overwrite) {
            m->toggleOverwrite();
        }
        c.key(m.get());
        EXPECT_EQ(m->text(), QString::fromUtf16(c.expected));
        // For the keys at the edges that change nothing, setText left no history, so the undo
        // takes nothing back.
        m->undo();
        EXPECT_EQ(m->text(), text);
    }
}

TEST(EditorOperations, DroppedTextIsADragAndDropStep)
{
    CssMemo m;
    m->setText(QStringLiteral("ab"));
    QMimeData data;
    data.setText(QStringLiteral("x\ny"));
    // A point 40 pixels across and 5 down inside the viewport, where the text is dropped.
    const QPoint at = m->viewport()->rect().topLeft() + QPoint(40, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag enter precedes the drop at the same point, as in a real drag.
    QCoreApplication::sendEvent(m->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m->viewport(), &drop);
    // The LF arrives as CR LF; where it lands depends on the point, so only containment is
    // checked.
    EXPECT_TRUE(m->text().contains(QStringLiteral("x\r\ny"))) << m->text().toStdString();
    EXPECT_EQ(m->nextUndoKind(), UndoKind::DragDrop);
    m->undo();
    EXPECT_EQ(m->text(), QStringLiteral("ab"));
}

TEST(EditorOperations, BlockIndentAndUnindentWorkOnTheCoveredLines)
{
    struct Case
    {
        const char* name;
        QString text;
        int selStart, selEnd;
        bool indent;
        QString expected;
    };
    const QString nbsp(QChar(0xA0));
    // In "a\r\nb\r\nc" "a" is 0, the breaks 1 and 3, "b" 2 and "c" 4, so a selection ending at 4
    // stops at the start of "c" and leaves that line.
    const Case cases[] = {
        {"indent covered lines", QStringLiteral("a\r\nb\r\nc"), 0, 4, true,
         QStringLiteral(" a\r\n b\r\nc")},
        {"a selection ending at a line start leaves that line", QStringLiteral("a\r\nb\r\nc"), 1, 2,
         true, QStringLiteral(" a\r\nb\r\nc")},
        {"empty lines are indented too", QStringLiteral("a\r\n\r\nc"), 0, 5, true,
         QStringLiteral(" a\r\n \r\n c")},
        {"unindent takes one blank of any kind", QStringLiteral("  a\r\n\tb\r\n") + nbsp + "c\r\nd",
         0, 15, false, QStringLiteral(" a\r\nb\r\nc\r\nd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CssMemo m;
        m->setText(c.text);
        m->setSelection(c.selStart, c.selEnd);
        c.indent ? m->blockIndent() : m->blockUnindent();
        EXPECT_EQ(m->text(), c.expected);
        // Indenting or unindenting several lines is still one undo step.
        EXPECT_EQ(m->undoHistory()->undoCount(), 1u);
        EXPECT_EQ(m->nextUndoKind(), UndoKind::Unnamed);
        m->undo();
        EXPECT_EQ(m->text(), c.text);
    }

    CssMemo m;
    m->setText(QStringLiteral(" a\r\nb"));
    // A caret with nothing selected.
    m->setCaretPosition(1);
    m->blockIndent();
    m->blockUnindent();
    EXPECT_EQ(m->text(), QStringLiteral(" a\r\nb")); // nothing selected: nothing happens
    // This selection lies on the last line, "b", which has no leading blank.
    m->setSelection(4, 5);
    m->blockUnindent(); // nothing to remove: no step
    // Neither the caretless indent and unindent nor this unindent recorded a step, as setText had
    // emptied the history.
    EXPECT_FALSE(m->nextUndoKind().has_value());

    // A larger indent step removes up to that many blanks, no more.
    m->setIndentStep(2);
    m->setText(QStringLiteral("   a\r\n b"));
    m->selectAll();
    // "   a" loses two of its three blanks and " b" its only one.
    m->blockUnindent();
    EXPECT_EQ(m->text(), QStringLiteral(" a\r\nb"));
    m->blockIndent();
    // Indenting adds two blanks to each line.
    EXPECT_EQ(m->text(), QStringLiteral("   a\r\n  b"));
}

TEST(EditorOperations, TakenOutHistoryRecordsNothingAndComesBackWhole)
{
    CssMemo m;
    typeText(m.get(), QStringLiteral("ab"));
    // After typing "ab" and one undo the history holds "a" to undo and "b" to redo.
    m->undo();
    std::unique_ptr<UndoHistory> taken = m->takeUndoHistory();
    ASSERT_TRUE(taken);
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_FALSE(m->nextRedoKind().has_value());
    m->undo(); // nothing to undo without a history
    EXPECT_EQ(m->text(), QStringLiteral("a"));

    // Put back, the history has both sides again, as before it was taken.
    m->putUndoHistory(std::move(taken));
    EXPECT_EQ(m->nextUndoKind(), UndoKind::Typing);
    EXPECT_EQ(m->nextRedoKind(), UndoKind::Typing);
    m->redo();
    EXPECT_EQ(m->text(), QStringLiteral("ab"));

    // While out, edits are not recorded; a history that no longer fits the text is emptied
    // when it comes back rather than undoing the wrong bytes.
    taken = m->takeUndoHistory();
    // Typed while the history is out, so nothing records the "c".
    typeText(m.get(), QStringLiteral("c"));
    m->putUndoHistory(std::move(taken));
    EXPECT_FALSE(m->nextUndoKind().has_value());
    EXPECT_EQ(m->text(), QStringLiteral("abc"));
}

TEST(EditorOperations, SettingsOfTheCssEditor)
{
    CssMemo m;
    using Sci = QsciScintillaBase;
    // Margin 0 is 0 wide, margin 1 34 pixels.
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL), 0);  // no line numbers
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 1UL), 34); // the gutter
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETMARGINLEFT), 2);
    // The edge line is at column 80, wrapping is off and tabs are 4 wide, while the indent step is
    // 1 blank.
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETEDGECOLUMN), 80);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETEDGEMODE), long(QsciScintilla::EdgeLine));
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETWRAPMODE), 0);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETTABWIDTH), 4);
    EXPECT_EQ(m->indentStep(), 1);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETEOLMODE), long(Sci::SC_EOL_CRLF));
    // Scintilla's own undo collection is off; the undo steps seen in these tests are those of the
    // editor's UndoHistory.
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETUNDOCOLLECTION), 0);
    EXPECT_TRUE(m->autoIndent());
    EXPECT_EQ(m->options(), highlighting::standardEditorSettings().options);
    // 13 pixels high, in the points Scintilla sizes its fonts in.
    const QFont font = m->lexer()->font(0);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    EXPECT_GT(font.pointSizeF(), 0);

    // The focus line follows ShowFocusLine; overwrite mode shows a block caret.
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETCARETLINEVISIBLE), 0);
    m->setShowFocusLine(true);
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETCARETLINEVISIBLE), 1);
    // Insert toggles overwrite mode.
    QTest::keyClick(m.get(), Qt::Key_Insert);
    EXPECT_TRUE(m->overwriteMode());
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_BLOCK));
    // In an empty editor "ab" is appended; then "X" at 0 overwrites the "a".
    typeText(m.get(), QStringLiteral("ab"));
    m->setCaretPosition(0);
    typeText(m.get(), QStringLiteral("X"));
    EXPECT_EQ(m->text(), QStringLiteral("Xb"));
    QTest::keyClick(m.get(), Qt::Key_Insert);
    // The second Insert returns to insert mode and the line caret.
    EXPECT_EQ(m->SendScintilla(Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_LINE));
}

TEST(EditorOperations, DoubleClickSelectsAWordOnlyWithWordSelect)
{
    for (const bool wordSelect : {true, false}) {
        SCOPED_TRACE(wordSelect);
        CssMemo m;
        m->setText(QStringLiteral("margin padding"));
        // Only the smoWordSelect bit is cleared; the other options stay.
        const MemoOptions base = m->options() & ~smoWordSelect;
        m->setOptions(wordSelect ? (base | smoWordSelect) : base);
        // Pixel position of position 2, inside "margin"; 3 pixels down moves the point from the
        // line's top edge into the text.
        const long x = m->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 2L);
        const long y = m->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 2L);
        const QPoint at(int(x), int(y) + 3);
        // A single click comes first, as a user's would.
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(m->viewport(), Qt::LeftButton, {}, at);
        // 6 is the length of "margin".
        EXPECT_EQ(m->selLength(), wordSelect ? 6 : 0);
    }
}

TEST(EditorOperations, AssistiveTechnologySeesTheTextWithItsOffsets)
{
    CssMemo m;
    // As a string: "a {" 0–2, CR LF 3–4, two spaces 5–6, "цвет" 7–10, ":" 11, a space 12, "red"
    // 13–15, a space 16, "}" 17, 18 in all.
    m->setText(QStringLiteral("a {\r\n  цвет: red }"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m.get());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    // Offsets are those of the whole text as a string: the CR LF counts two.
    EXPECT_EQ(text->characterCount(), 18);
    EXPECT_EQ(text->text(7, 11), QStringLiteral("цвет"));
    m->setCaretPosition(6); // editor positions count the line break once
    // Editor position 6, the "ц", is string offset 7 because the CR LF counts two there.
    EXPECT_EQ(text->cursorPosition(), 7);
    text->setSelection(0, 13, 16);
    EXPECT_EQ(m->selectedText(), QStringLiteral("red"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 13);
    EXPECT_EQ(end, 16);
    // Offset 18 is the end of the string; less one for the CR LF, it is editor position 17.
    text->setCursorPosition(18);
    EXPECT_EQ(m->caretPosition(), 17);
}

TEST(EditorOperations, TakingTheFocusFailsWhileHidden)
{
    QWidget window;
    // The window owns the memo as its child.
    auto* memo = new TSyntaxMemo(&window);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    EXPECT_TRUE(memo->takeFocus());
    memo->hide();
    // Once hidden, the memo cannot take the focus.
    EXPECT_FALSE(memo->takeFocus());
}
