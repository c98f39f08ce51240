// The HTML text box: long lines shown as several paragraphs, text and clipboard joined.

#include "gradient/HtmlTextBox.h"
#include "gradient/core/GradientText.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

QString longHtml(int length)
{
    // Repeats a phrase holding Cyrillic letters, an ampersand and tag-like text so the escaped
    // HTML grows longer than the text, then cuts it to exactly length characters; length 0 gives
    // designText's output for an empty text.
    QString text;
    while (text.size() < length) {
        text += QStringLiteral("Ёлка & <b> ");
    }
    return designText(text.left(length), {"0000ff", "00ff00", "ff0000"}, {});
}

class TextBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed size and an always-on vertical scroll bar keep the usable width the same whether
        // or not the text overflows the height, so the break positions repeat from run to run.
        box.resize(535, 198);
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box.show();
    }

    // Paragraphs as shown, checking that each fits the width without wrapping.
    QStringList shownParagraphs()
    {
        // Collects each document block's text; EXPECT_LE records a failure without stopping the
        // loop, so every paragraph that is too wide gets reported.
        QStringList out;
        const QFontMetricsF metrics(box.font());
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            out << b.text();
            EXPECT_LE(metrics.horizontalAdvance(b.text()), box.lineWidth() + 4)
                << b.text().toStdString();
        }
        return out;
    }

    HtmlTextBox box;
};

} // namespace

TEST_F(TextBox, HoldsLongLinesAsParagraphsBrokenAfterTagsAndGivesThemBackWhole)
{
    // The cases are a 300-character design, an empty design, short CRLF lines with a blank one, a
    // 3000-letter line with no spaces so that breaks must fall mid-word, then a Cyrillic line, 400
    // emoji built by filling high surrogates and replacing each with the whole emoji, and an empty
    // string.
    const QString texts[] = {
        longHtml(300),
        longHtml(0),
        QStringLiteral("short\r\nlines\r\n\r\nonly"),
        QString(3000, QLatin1Char('x')) + QStringLiteral("\r\n") + QString(500, QChar(0x0416)),
        QString(400, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral("\U0001F600")),
        QString(),
    };
    for (const QString& text : texts) {
        box.setLines(text);
        EXPECT_EQ(box.lines(), text) << text.left(60).toStdString();
        shownParagraphs();
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
            // 0xDE00 is the low half of each emoji's surrogate pair, so a block that starts with
            // it had a break placed inside a pair.
            EXPECT_FALSE(b.text().startsWith(QChar(0xDE00))) << "a pair split apart";
        }
    }

    box.setLines(longHtml(300));
    const QStringList shown = shownParagraphs();
    EXPECT_GT(shown.size(), 30);
    // The font and heading openings are paragraphs of their own, and every paragraph of the long
    // coloured line ends with a closing </font>, so breaks fall only after a tag; the last two
    // paragraphs, the closings, are left out of the loop.
    EXPECT_EQ(shown.mid(0, 2), QStringList({"<font face=\"MS Sans Serif\">", "<h6>"}));
    for (int i = 2; i < shown.size() - 2; ++i) {
        EXPECT_TRUE(shown[i].endsWith(QStringLiteral("</font>"))) << shown[i].toStdString();
    }
    // lines() still gives the design's five CRLF lines: the two openings, the one long line and
    // the two closings.
    EXPECT_EQ(box.lines().split(QStringLiteral("\r\n")).size(), 5);
    // The breaks are real blocks in the document, one newline each in the plain text, while
    // lines() joins them back.
    EXPECT_EQ(box.toPlainText().count(QLatin1Char('\n')) + 1, shown.size());
}

TEST_F(TextBox, SelectionAndClipboardJoinTheParagraphsOfALine)
{
    const QString text = longHtml(100);
    box.setLines(text);
    QTextCursor cursor(box.document());
    // Blocks 0 and 1 are the two openings, so the anchor lands on the first paragraph of the long
    // line and the selection covers four of its paragraphs.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    const QString selected = box.selectedLines();
    EXPECT_FALSE(selected.contains(QLatin1Char('\n')));
    // The selection starts at the beginning of a line, so its joined text must follow a CRLF in
    // the original.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + selected)) << "starts the pieces line";

    box.selectAll();
    EXPECT_EQ(box.selectedLines(), text);
    // The key goes through the box's own handling, so the clipboard gets the joined lines and not
    // the shown paragraphs.
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); // the box's own copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST_F(TextBox, EditingAcrossABreakActsOnTheCharactersBesideIt)
{
    box.setLines(QString(2000, QLatin1Char('a')) + QStringLiteral("\r\nend"));
    ASSERT_GT(box.document()->blockCount(), 3);
    const QTextBlock second = box.document()->findBlockByNumber(1);
    // length() counts the block separator, hence the minus one.
    const int firstLength = box.document()->firstBlock().length() - 1;

    QTextCursor cursor(second);
    box.setTextCursor(cursor);
    // Backspace at the start of a continuation paragraph removes the letter before the break
    // instead of joining the paragraphs, so the first paragraph loses exactly one character.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.lines(), QString(1999, QLatin1Char('a')) + QStringLiteral("\r\nend"));
    EXPECT_EQ(box.document()->firstBlock().length() - 1, firstLength - 1);

    cursor = QTextCursor(box.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    box.setTextCursor(cursor);
    // Delete at the end of a paragraph removes the first letter of the next one.
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.lines(), QString(1998, QLatin1Char('a')) + QStringLiteral("\r\nend"));

    cursor = QTextCursor(box.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::NextCharacter);
    box.setTextCursor(cursor);
    // One letter into the second paragraph, Return adds a real line break but no character, so the
    // two parts still hold all 1998 letters.
    QTest::keyClick(&box, Qt::Key_Return);
    const QStringList lines = box.lines().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << "Enter makes a real line break";
    EXPECT_EQ(lines[0].size() + lines[1].size(), 1998);
    EXPECT_EQ(lines[2], QStringLiteral("end"));
}

TEST_F(TextBox, BreaksAgainForANewWidth)
{
    const QString text = longHtml(200);
    box.setLines(text);
    const int blocks = box.document()->blockCount();
    // The narrower width must give more paragraphs for the same lines.
    box.resize(300, 198);
    EXPECT_GT(box.document()->blockCount(), blocks);
    EXPECT_EQ(box.lines(), text);
    shownParagraphs();
}
