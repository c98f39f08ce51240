// The HTML text: heading tags, escapes, the lines around the pieces and the characters.

#include "gradient/core/GradientText.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

// The three colours used as the list in most cases below. With three characters, each character
// gets one of them in order.
const QStringList kStart = {QStringLiteral("0000ff"), QStringLiteral("00ff00"),
                            QStringLiteral("ff0000")};

// One coloured piece as designText writes it: a font tag with `#` and six hex digits around the
// inner HTML.
QString piece(const char* colour, const QString& inner)
{
    return QStringLiteral("<font color=\"#%1\">%2</font>").arg(QLatin1String(colour), inner);
}

// The HTML's lines, split on the CRLF that ends each one.
QStringList lines(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

// The inner texts of the pieces line, in order.
QStringList pieceTexts(const QString& piecesLine)
{
    QStringList out;
    const QString open = QStringLiteral("\">");
    const QString close = QStringLiteral("</font>");
    qsizetype at = 0;
    // Escaped quotes mean `">` appears only at the end of an opening tag. Each inner text runs
    // from there to the next `</font>`.
    while ((at = piecesLine.indexOf(open, at)) >= 0) {
        const qsizetype end = piecesLine.indexOf(close, at);
        out << piecesLine.mid(at + open.size(), end - at - open.size());
        at = end;
    }
    return out;
}

} // namespace

TEST(HeadingTag, GivesTheLevelForEverySize)
{
    // size → level, including the jumps back at 19 and 22 points.
    const int levels[] = {10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4,
                          3,  3, 2, 2, 1, 1, 2, 2, 2, 1, 1, 1};
    // Each index is a point size. For example, 8 points gives levels[8] = 6, "<h6>", the window's
    // default, and 14 points gives levels[14] = 3.
    for (int size = 0; size < static_cast<int>(std::size(levels)); ++size) {
        EXPECT_EQ(HeadingTag(size, true), QStringLiteral("<h%1>").arg(levels[size])) << size;
        EXPECT_EQ(HeadingTag(size, false), QStringLiteral("</h%1>").arg(levels[size])) << size;
    }
    // Sizes past the table still give <h1>.
    EXPECT_EQ(HeadingTag(72, true), QStringLiteral("<h1>"));
}

TEST(CharToHtml, EscapesFiveCharactersAndPassesEverythingElse)
{
    struct Case
    {
        const char16_t* ch;
        const char* html;
    };
    // Space, quote, ampersand and less-than become entities, and ¤ becomes a line break. '>',
    // apostrophes, Cyrillic letters and accented clusters pass through unchanged.
    const Case cases[] = {
        {u" ", "&nbsp;"}, {u"\"", "&quot;"},   {u"&", "&amp;"},
        {u"<", "&lt;"},   {u"\u00A4", "<br>"}, {u">", ">"},
        {u"\u0416", "Ж"}, {u"'", "'"},         {u"e\u0301", "e\u0301"}, // a cluster stays whole
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharToHtml(QString::fromUtf16(c.ch)), QString::fromUtf8(c.html));
    }
}

TEST(DesignText, WritesTheWorkedExampleLineByLine)
{
    // With three characters and three colours, each character takes one colour exactly.
    const QString html = designText(QStringLiteral("abc"), kStart, TextStyle{});
    EXPECT_EQ(html,
              QStringLiteral("<font face=\"MS Sans Serif\">\r\n<h6>\r\n") +
                  piece("0000ff", QStringLiteral("a")) + piece("00ff00", QStringLiteral("b")) +
                  piece("ff0000", QStringLiteral("c")) + QStringLiteral("\r\n</h6>\r\n</font>"));
}

TEST(DesignText, ColoursTheStartingTextAndTheMiddleOfAGreyRun)
{
    const QStringList start = lines(designText(QStringLiteral("Введите Ваш текст..."), kStart, {}));
    ASSERT_EQ(start.size(), 5);
    // The 20-character starting text gives 20 pieces. Piece 10, "ш", falls in the green-to-red
    // half of the list.
    const QStringList pieces = start[2].split(QStringLiteral("</font>"), Qt::SkipEmptyParts);
    ASSERT_EQ(pieces.size(), 20);
    EXPECT_EQ(pieces[10], QStringLiteral("<font color=\"#0df200\">ш"));

    const QStringList blackWhite = {QStringLiteral("000000"), QStringLiteral("FFFFFF")};
    // The middle of three characters is half-way. From black the half-step of 127.5 is written as
    // 0x80, from white as 0x7f.
    EXPECT_TRUE(designText(QStringLiteral("a b"), blackWhite, {})
                    .contains(piece("808080", QStringLiteral("&nbsp;"))));
    const QStringList whiteBlack = {QStringLiteral("ffffff"), QStringLiteral("000000")};
    EXPECT_TRUE(designText(QStringLiteral("a b"), whiteBlack, {})
                    .contains(piece("7f7f7f", QStringLiteral("&nbsp;"))));
}

TEST(DesignText, EscapesEveryPieceOnItsOwn)
{
    // Each character is escaped inside its own piece, and spaces become &nbsp;.
    const QStringList all = lines(designText(QStringLiteral("a<b & \"c\">"), kStart, {}));
    EXPECT_EQ(pieceTexts(all[2]), QStringList({"a", "&lt;", "b", "&nbsp;", "&amp;", "&nbsp;",
                                               "&quot;", "c", "&quot;", ">"}));
}

TEST(DesignText, PutsStyleTagsInsideTheHeadingInMirroredOrder)
{
    TextStyle style;
    style.face = QStringLiteral("Times New Roman");
    style.points = 14;
    style.bold = style.italic = style.underline = true;
    QStringList all = lines(designText(QStringLiteral("x"), kStart, style));
    // Removes the pieces line, which falls after the five opening lines, so only the tags are
    // compared.
    all.removeAt(5);
    EXPECT_EQ(all, QStringList({"<font face=\"Times New Roman\">", "<h3>", "<b>", "<i>", "<u>",
                                "</u>", "</i>", "</b>", "</h3>", "</font>"}));

    style.bold = style.underline = false;
    // 19 points gives <h2>, one of the jumps back in the level table.
    style.points = 19;
    all = lines(designText(QStringLiteral("x"), kStart, style));
    // With only italic set, the pieces line is third.
    all.removeAt(3);
    EXPECT_EQ(all, QStringList({"<font face=\"Times New Roman\">", "<h2>", "<i>", "</i>", "</h2>",
                                "</font>"}));
}

TEST(DesignText, EmptyTextHasNoPiecesLineAndEndsEveryLine)
{
    TextStyle bold;
    bold.bold = true;
    // Empty text leaves out the pieces line, and every remaining line ends with CRLF, the last one
    // included.
    EXPECT_EQ(designText(QString(), kStart, bold),
              QStringLiteral("<font face=\"MS Sans Serif\">\r\n<h6>\r\n<b>\r\n</b>\r\n</h6>\r\n"
                             "</font>\r\n"));
}

TEST(DesignText, LineBreakMarkIsAColouredBreakThatTakesAStep)
{
    // The break mark takes the middle colour as a piece of its own, so "b" gets the last colour.
    const QStringList all = lines(designText(QStringLiteral("a\u00A4b"), kStart, {}));
    EXPECT_EQ(all[2], piece("0000ff", QStringLiteral("a")) + piece("00ff00", "<br>") +
                          piece("ff0000", QStringLiteral("b")));
}

TEST(DesignText, InvalidEntriesColourAsBlack)
{
    // The entry that is not a colour is written as 000000.
    const QStringList list = {QStringLiteral("ffffff"), QStringLiteral("not a colour")};
    EXPECT_EQ(lines(designText(QStringLiteral("ab"), list, {}))[2],
              piece("ffffff", QStringLiteral("a")) + piece("000000", QStringLiteral("b")));
}

TEST(Characters, KeepsClustersWholeAndCountsThemOnce)
{
    struct Case
    {
        const char16_t* text;
        QStringList expected;
    };
    // Each case gives text and the clusters it must split into. Emoji sequences, flag pairs, CRLF
    // and combining marks each stay whole.
    const Case cases[] = {
        {u"", {}},
        {u"Ёж ¤", {"Ё", "ж", " ", "¤"}},
        {u"e\u0301t\u00E9", {"e\u0301", "t", "\u00E9"}},           // combining accent
        {u"\U0001F44D\U0001F3FDx", {"\U0001F44D\U0001F3FD", "x"}}, // skin tone modifier
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467!",           // joined family
         {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
        {u"\U0001F1F7\U0001F1FA\U0001F1EB\U0001F1F7",
         {"\U0001F1F7\U0001F1FA", "\U0001F1EB\U0001F1F7"}},
        // a flag after a joined sequence, and an odd indicator left alone
        {u"\U0001F468\u200D\U0001F466\U0001F1F7\U0001F1FA\U0001F1EB",
         {"\U0001F468\u200D\U0001F466", "\U0001F1F7\U0001F1FA", "\U0001F1EB"}},
        {u"a\U0001F1F7\U0001F1FA!", {"a", "\U0001F1F7\U0001F1FA", "!"}},
        {u"a\r\nb\rc", {"a", "\r\n", "b", "\r", "c"}},
        {u"\u0436\u0483", {"\u0436\u0483"}}, // Cyrillic titlo combines
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const Characters characters(text);
        QStringList got;
        for (qsizetype i = 0; i < characters.size(); ++i) {
            got << characters.at(i).toString();
        }
        EXPECT_EQ(got, c.expected) << text.toStdString();
    }

    // Two clusters take only the first and last colours; the accent does not count as a step.
    const QString accented = QStringLiteral("e\u0301e");
    const QStringList html = lines(designText(accented, kStart, {}));
    EXPECT_EQ(html[2],
              piece("0000ff", QStringLiteral("e\u0301")) + piece("ff0000", QStringLiteral("e")));
    EXPECT_TRUE(Characters(QStringLiteral("a¤b")).isLineBreak(1));
    // ¤ followed by a combining mark forms one cluster, which is then not a line break.
    EXPECT_FALSE(Characters(QStringLiteral("¤\u0301")).isLineBreak(0));
}

// Text made only of the characters the common case takes one code unit at a time must
// break everywhere: check that against the Unicode rules for every such pair.
TEST(Characters, CodeUnitsTakenAloneAreClustersOfTheirOwn)
{
    std::vector<char16_t> alone;
    // Collects code units below 0x2200 in the listed ranges, except CR, which joins a following
    // LF.
    for (char16_t u = 0; u < 0x2200; ++u) {
        const bool inRanges = u < 0x0300 || (u >= 0x0400 && u < 0x0483) ||
                              (u >= 0x2010 && u < 0x20D0) || (u >= 0x2100 && u <= 0x2122);
        if (inRanges && u != u'\r') {
            alone.push_back(u);
        }
    }
    for (const char16_t first : alone) {
        // Pairs `first` with every other code unit, so one string checks all pairs that start with
        // it.
        QString text;
        text.reserve(static_cast<qsizetype>(alone.size()) * 2);
        for (const char16_t second : alone) {
            text += QChar(first);
            text += QChar(second);
        }
        // Unicode grapheme rules must put a boundary before every code unit of the text.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            finder.setPosition(i);
            ASSERT_TRUE(finder.isAtBoundary())
                << "U+" << std::hex << int(first) << " at " << std::dec << i;
        }
        // Characters must then give one character per code unit.
        ASSERT_EQ(Characters(text).size(), text.size());
    }
}

TEST(TextStyleOf, CountsPixelFontsAt96DotsPerInch)
{
    struct Case
    {
        int pixels; // 0: the size is given in points
        qreal points;
        int expected;
    };
    // Pixel sizes count at 96 dots per inch: 11 px × 72 / 96 = 8.25, written as 8; 16 px gives 12.
    // Point sizes round halves away from zero, so 8.5 becomes 9.
    const Case cases[] = {
        {11, 0, 8}, // the window's own font: "<h6>"
        {16, 0, 12},
        {0, 14, 14},
        {0, 8.5, 9}, // whole points, halves away from zero
    };
    for (const Case& c : cases) {
        QFont font(QStringLiteral("MS Sans Serif"));
        if (c.pixels > 0) {
            font.setPixelSize(c.pixels);
        } else {
            font.setPointSizeF(c.points);
        }
        EXPECT_EQ(textStyleOf(font).points, c.expected) << c.pixels << " px, " << c.points << " pt";
    }

    // Face, bold and underline carry over. Italic is false because it was never set.
    QFont styled(QStringLiteral("DejaVu Serif"), 10);
    styled.setBold(true);
    styled.setUnderline(true);
    styled.setStrikeOut(true); // the HTML has no tag for it
    const TextStyle style = textStyleOf(styled);
    EXPECT_EQ(style.face, QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(style.bold);
    EXPECT_FALSE(style.italic);
    EXPECT_TRUE(style.underline);
}
