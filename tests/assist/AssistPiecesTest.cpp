// The page's CSS pieces, moving between problems, the preview engine's version and the
// texts of the facts.
#include "stylesheet-editor/assist/ChromiumVersion.h"
#include "stylesheet-editor/assist/HoverText.h"
#include "stylesheet-editor/assist/HtmlCssRanges.h"
#include "stylesheet-editor/assist/ProblemOrder.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace ostinel::assist {
namespace {

// Turns each byte range from cssRangesInHtml into the text it covers, so the rows below can list
// expected CSS as strings instead of offset and length pairs.
std::vector<std::string> pieces(std::string_view html)
{
    std::vector<std::string> out;
    for (const ByteRange& r : cssRangesInHtml(html)) {
        out.emplace_back(html.substr(r.offset, r.length));
    }
    return out;
}

TEST(HtmlCssRanges, FindsStyleBlocksAndAttributes)
{
    using V = std::vector<std::string>;
    // Each row pairs an HTML text with the CSS pieces expected from it, in document order. The
    // rows cover tag and attribute names in any case, double-quoted, single-quoted and unquoted
    // values, a look-alike "data-style" attribute, "style=" inside another attribute's value, a
    // commented-out block, empty pieces that yield nothing, and an unclosed block or value that
    // runs to the end of the text.
    const struct
    {
        const char* html;
        V expected;
    } rows[] = {
        {"<style>a { color: red }</style>", V{"a { color: red }"}},
        {"<STYLE type=\"text/css\">\r\nb{}\r\n</Style><p>", V{"\r\nb{}\r\n"}},
        {"<p style=\"color: #fff\">x</p>", V{"color: #fff"}},
        {"<p class=a STYLE='color:red' id=b>", V{"color:red"}},
        {"<p style=color:red>", V{"color:red"}},
        {"<p data-style=\"color: red\" title='style=\"x\"'>", V{}},
        {"<!-- <style>a{}</style> --><style>b{}", V{"b{}"}},
        {"<style></style><p style=\"\">", V{}},
        {"<style>a{}</style><div style=\"top:0\"><style>c{}</style>", V{"a{}", "top:0", "c{}"}},
        {"<p style=\"unclosed", V{"unclosed"}},
        {"text < 3 and <", V{}},
    };
    for (const auto& row : rows) {
        // The trace names the HTML of a failing row, which the bare vector comparison would not
        // show.
        SCOPED_TRACE(row.html);
        EXPECT_EQ(pieces(row.html), row.expected);
    }
}

// The problems start at 10, 12 and 30. "Next" is the first one starting strictly after the caret,
// and "previous" is the last one starting strictly before it, each wrapping around. For example,
// caret 10 sits on problem 0's start, so next is 1, and previous finds nothing before it and wraps
// to 2. Caret 30 finds nothing after it, so next wraps to 0.
TEST(ProblemOrder, MovesToTheNextAndPreviousAndWraps)
{
    const std::vector<Problem> problems = {
        {Severity::Warning, 10, 4}, {Severity::Error, 12, 1}, {Severity::Note, 30, 0}};
    const struct
    {
        std::size_t caret;
        std::size_t next;
        std::size_t previous;
    } rows[] = {
        {0, 0, 2}, {10, 1, 2}, {11, 1, 0}, {12, 2, 0}, {29, 2, 1}, {30, 0, 1}, {99, 0, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caret);
        EXPECT_EQ(nextProblem(problems, row.caret), row.next);
        EXPECT_EQ(previousProblem(problems, row.caret), row.previous);
    }
    // With no problems there is nothing to wrap to, so both give an empty result instead of an
    // index.
    EXPECT_FALSE(nextProblem({}, 3));
    EXPECT_FALSE(previousProblem({}, 3));
}

// Problem 0 covers bytes 10 to 13 and problem 1 covers byte 12, so at 12 both apply and the error
// wins over the warning. At 14 the warning has ended. The zero-length note still counts at its own
// offset 30, but not at 31.
TEST(ProblemOrder, TheProblemAtAPlaceIsTheMostSevere)
{
    const std::vector<Problem> problems = {
        {Severity::Warning, 10, 4}, {Severity::Error, 12, 1}, {Severity::Note, 30, 0}};
    EXPECT_EQ(problemAt(problems, 10), 0u);
    EXPECT_EQ(problemAt(problems, 12), 1u);
    EXPECT_EQ(problemAt(problems, 13), 0u);
    EXPECT_FALSE(problemAt(problems, 14));
    EXPECT_EQ(problemAt(problems, 30), 2u);
    EXPECT_FALSE(problemAt(problems, 31));
}

// The version is the major number after "Chrome/" that follows a "QtWebEngine/" marker. The first
// row's leading NUL bytes are skipped. In the second row, "Chrome/99" comes before any marker and
// is ignored, so 122 is read. "Safari", a "Chrome/" with no digits, and an empty input give no
// version.
TEST(ChromiumVersion, ReadsTheUserAgentTheEngineCarries)
{
    const struct
    {
        // Held as QByteArray so the first row, built with QByteArrayLiteral, keeps its embedded
        // NUL bytes instead of ending at the first one.
        QByteArray bytes;
        std::optional<int> version;
    } rows[] = {
        {QByteArrayLiteral("\0\0QtWebEngine/6.4.2 Chrome/102.0.5005.177\0"), 102},
        {"Chrome/99 QtWebEngine/ QtWebEngine/6.8.0 Chrome/122.0", 122},
        {"QtWebEngine/6.4.2 Safari/537", std::nullopt},
        {"QtWebEngine/6.4.2 Chrome/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.toStdString());
        EXPECT_EQ(chromiumVersionIn(row.bytes), row.version);
    }

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The marker sits after 100000 filler bytes and is followed by NULs. A file name that does not
    // exist gives no version.
    file.write(QByteArray(100000, 'x') + "QtWebEngine/6.4.2 Chrome/102.0.5005.177" +
               QByteArray(100, '\0'));
    file.close();
    EXPECT_EQ(chromiumVersionOfFile(file.fileName()), 102);
    EXPECT_FALSE(chromiumVersionOfFile(file.fileName() + QStringLiteral(".missing")));

    // The file is read in pieces of 1 MiB: a marker or a number cut by a piece's end.
    const QByteArray marker = "QtWebEngine/6.4.2 Chrome/102.0.5005.177";
    for (const qsizetype cut : {qsizetype(5), qsizetype(26), qsizetype(27), marker.size()}) {
        SCOPED_TRACE(cut);
        QTemporaryFile split;
        ASSERT_TRUE(split.open());
        // The marker starts cut bytes before the 1 MiB boundary. Cut 5 ends the first piece at
        // "QtWeb". Cut 26 ends it at "Chrome/1", splitting the number. Cut 27 ends it at
        // "Chrome/10". marker.size() puts the whole marker in the first piece and only the newline
        // in the next.
        split.write(QByteArray((1 << 20) - cut, 'x') + marker + "\n");
        split.close();
        EXPECT_EQ(chromiumVersionOfFile(split.fileName()), 102);
    }
}

TEST(HoverText, PropertyFactsSayWhatThePreviewCannotShow)
{
    // The last field, 105, is above the preview's 102 passed below, which is why the plain text
    // warns that the preview cannot show the property.
    PropertyFacts facts{"normal | size | inline-size",
                        "normal",
                        false,
                        Status::Standard,
                        "https://developer.mozilla.org/docs/Web/CSS/container-type",
                        105};
    const HoverText old = HoverTexts::property(QStringLiteral("container-type"), facts, 102);
    EXPECT_TRUE(old.plain.contains(QStringLiteral("Синтаксис: normal | size | inline-size")));
    EXPECT_TRUE(old.plain.contains(QStringLiteral("Начальное значение: normal")));
    EXPECT_TRUE(old.plain.contains(QStringLiteral("Наследуется: нет")));
    EXPECT_TRUE(old.plain.contains(QStringLiteral("Статус: стандартное")));
    EXPECT_TRUE(old.plain.contains(QStringLiteral("просмотр (Chromium 102) не покажет это")));
    EXPECT_TRUE(old.rich.contains(
        QStringLiteral("<a href=\"https://developer.mozilla.org/docs/Web/CSS/container-type\">")));
    // Markup in the data is shown, not obeyed.
    EXPECT_TRUE(old.rich.contains(QStringLiteral("normal | size")));
    // Syntax written with angle brackets must reach the rich text escaped as &lt; and &gt;, not as
    // a tag.
    facts.syntax = "<length>";
    EXPECT_TRUE(HoverTexts::property(QStringLiteral("x"), facts, 102)
                    .rich.contains(QStringLiteral("&lt;length&gt;")));

    // A preview new enough, or one whose version is not known yet, says nothing of it.
    for (const std::optional<int> preview : {std::optional<int>(105), std::optional<int>()}) {
        // 105 equals the property's first version, so no warning appears. An unknown version gives
        // none either.
        EXPECT_FALSE(HoverTexts::property(QStringLiteral("container-type"), facts, preview)
                         .plain.contains(QStringLiteral("не покажет")));
    }
}

TEST(HoverText, ColoursSayWhenTheyLieOutsideTheScreensGamut)
{
    const std::vector<std::string> forms{"#336699", "rgb(51 102 153)"};
    EXPECT_EQ(HoverTexts::colour(forms, false).plain, QStringLiteral("#336699\nrgb(51 102 153)"));
    EXPECT_TRUE(HoverTexts::colour(forms, true).plain.contains(QStringLiteral("вне sRGB")));
    EXPECT_EQ(HoverTexts::problemCount(3), QStringLiteral("Проблемы: 3"));
    // A problem's text is its severity word followed by its message. The problem count is shown as
    // one line with the number.
    EXPECT_EQ(HoverTexts::problem({Severity::Warning, 0, 1, "c", "текст"}),
              QStringLiteral("Предупреждение: текст"));
}

} // namespace
} // namespace ostinel::assist
