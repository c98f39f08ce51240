#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// QTest::keyClicks cannot type characters outside Latin-1: send them as key events
// that carry their text, as a keyboard layout would.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

} // namespace

TEST(ScintillaSmoke, EditsCyrillicTextAsUtf8)
{
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.setEolMode(QsciScintilla::EolWindows);
    editor.show();
    editor.setFocus();

    typeText(&editor, QStringLiteral("body { цвет: красный }"));
    EXPECT_EQ(editor.text(), QStringLiteral("body { цвет: красный }"));
    // The document holds UTF-8 bytes: each Cyrillic letter is two of them.
    EXPECT_EQ(editor.length(), QStringLiteral("body { цвет: красный }").toUtf8().size());

    editor.setSelection(0, 7, 0, 11);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("цвет"));
    editor.replaceSelectedText(QStringLiteral("color"));
    EXPECT_EQ(editor.text(), QStringLiteral("body { color: красный }"));

    QTest::keyClick(&editor, Qt::Key_End);
    QTest::keyClick(&editor, Qt::Key_Return);
    typeText(&editor, QStringLiteral("ё"));
    EXPECT_EQ(editor.text(), QStringLiteral("body { color: красный }\r\nё"));

    // Scintilla merges typing into one undo action (the editor keeps its own history).
    editor.undo();
    EXPECT_EQ(editor.text(), QStringLiteral("body { color: красный }"));
}
