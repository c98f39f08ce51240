// The output formats besides the font tags (spans, BBCode), mixing in OKLab, and the
// default output left as it was.

#include "gradient/core/GradientColour.h"
#include "gradient/core/GradientText.h"
#include "gradient/html/HtmlTool.h"

#include "stylesheet-editor/css/colour/Conversion.h"

#include <gtest/gtest.h>

using namespace gradient;

namespace {

// The three entries used when none are chosen; kBlackWhite gives a two-entry ramp whose midpoint
// shows which mixing was used.
const QStringList kStart = {QStringLiteral("0000ff"), QStringLiteral("00ff00"),
                            QStringLiteral("ff0000")};
const QStringList kBlackWhite = {QStringLiteral("000000"), QStringLiteral("ffffff")};

// 👨‍👩‍👧‍👦, 🇷🇺 and й written as и + U+0306: one character each.
const QString kClusters = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"
                                             u"\u200D\U0001F466\U0001F1F7\U0001F1FA\u0438\u0306");
// The three clusters of kClusters on their own, for building the expected pieces.
const QString kFamily = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467"
                                           u"\u200D\U0001F466");
const QString kFlag = QString::fromUtf16(u"\U0001F1F7\U0001F1FA");
const QString kShortI = QString::fromUtf16(u"\u0438\u0306");

QString write(const QString& text, const QStringList& entries, const TextStyle& style,
              OutputFormat format, ColourMixing mixing = ColourMixing::Srgb)
{
    // Passes the format and mixing to designText outright, with mixing defaulting to sRGB.
    return designText(text, entries, style, format, mixing);
}

TextStyle allStyles(const char* face, int points)
{
    TextStyle style;
    style.face = QString::fromUtf8(face);
    style.points = points;
    // Bold, italic and underline are all on, so every style shows in one output.
    style.bold = style.italic = style.underline = true;
    return style;
}

ostinel::css::colour::Colour oklabOf(std::uint32_t rgb)
{
    namespace css = ostinel::css::colour;
    // Splits 0xRRGGBB into its three 8-bit channels and converts them to OKLab, where c[0] is
    // lightness; 0x123456, for example, gives 0x12, 0x34 and 0x56.
    return css::convert(css::fromRgb8(static_cast<int>(rgb >> 16),
                                      static_cast<int>(rgb >> 8 & 0xFF),
                                      static_cast<int>(rgb & 0xFF)),
                        css::ColourSpace::Oklab);
}

} // namespace

TEST(OutputFormat, SpansAndBBCode)
{
    // Span output wraps the text in one span carrying family and size, with each character in its
    // own coloured span; in the family a single quote gets a backslash, double quote, ampersand
    // and less-than become entities and greater-than stays, a space is &nbsp; and ¤ is <br>. Empty
    // text leaves only the outer opening and closing, with a CRLF after. BBCode has no face or
    // size, wraps styles in [b][i][u], turns ¤ into CRLF and escapes nothing; empty text gives
    // nothing.
    const struct
    {
        const char* what;
        QString text;
        QStringList entries;
        TextStyle style;
        OutputFormat format;
        QString expected;
    } cases[] = {
        {"spans, the worked example", QStringLiteral("abc"), kStart, TextStyle{},
         OutputFormat::Spans,
         QStringLiteral("<span style=\"font-family:'MS Sans Serif';font-size:8pt\">\r\n"
                        "<span style=\"color:#0000ff\">a</span>"
                        "<span style=\"color:#00ff00\">b</span>"
                        "<span style=\"color:#ff0000\">c</span>\r\n"
                        "</span>")},
        {"spans, every style and a face that needs quoting", QStringLiteral("a b"), kBlackWhite,
         allStyles("Tom's \"Sans\" & <Co>", 14), OutputFormat::Spans,
         QStringLiteral("<span style=\"font-family:'Tom\\'s &quot;Sans&quot; &amp; &lt;Co>';"
                        "font-size:14pt;font-weight:bold;font-style:italic;"
                        "text-decoration:underline\">\r\n"
                        "<span style=\"color:#000000\">a</span>"
                        "<span style=\"color:#808080\">&nbsp;</span>"
                        "<span style=\"color:#ffffff\">b</span>\r\n"
                        "</span>")},
        {"spans, escapes and the line-break mark",
         QStringLiteral("<&\"¤"),
         {"123456"},
         TextStyle{},
         OutputFormat::Spans,
         QStringLiteral("<span style=\"font-family:'MS Sans Serif';font-size:8pt\">\r\n"
                        "<span style=\"color:#123456\">&lt;</span>"
                        "<span style=\"color:#123456\">&amp;</span>"
                        "<span style=\"color:#123456\">&quot;</span>"
                        "<span style=\"color:#123456\"><br></span>\r\n"
                        "</span>")},
        {"spans, empty text", QString(), kStart, TextStyle{}, OutputFormat::Spans,
         QStringLiteral("<span style=\"font-family:'MS Sans Serif';font-size:8pt\">\r\n"
                        "</span>\r\n")},
        {"BBCode, the worked example", QStringLiteral("abc"), kStart, TextStyle{},
         OutputFormat::BBCode,
         QStringLiteral("[color=#0000ff]a[/color][color=#00ff00]b[/color]"
                        "[color=#ff0000]c[/color]")},
        {"BBCode, styles and a line break", QStringLiteral("a¤b"), kBlackWhite,
         allStyles("Georgia", 22), OutputFormat::BBCode,
         QStringLiteral("[b][i][u][color=#000000]a[/color]\r\n[color=#ffffff]b[/color]"
                        "[/u][/i][/b]")},
        {"BBCode, characters as they are",
         QStringLiteral("<& \""),
         {"ff0000"},
         TextStyle{},
         OutputFormat::BBCode,
         QStringLiteral("[color=#ff0000]<[/color][color=#ff0000]&[/color]"
                        "[color=#ff0000] [/color][color=#ff0000]\"[/color]")},
        {"BBCode, empty text", QString(), kStart, TextStyle{}, OutputFormat::BBCode, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.text, c.entries, c.style, c.format), c.expected) << c.what;
    }
}

TEST(OutputFormat, GraphemeClustersStayWholeInEveryFormatAndMixing)
{
    // With two entries, the three clusters take black, the midpoint and white, so a cluster split
    // apart would shift the colours and break the match; the midpoint is #808080 with sRGB mixing
    // and #636363 with OKLab.
    const QString three[] = {kFamily, kFlag, kShortI};
    const struct
    {
        OutputFormat format;
        ColourMixing mixing;
        const char* middle; // the flag's colour
        // Builds the expected markup for one character in that case's format.
        QString (*piece)(const char*, const QString&);
    } cases[] = {
        {OutputFormat::FontTags, ColourMixing::Srgb, "808080",
         [](const char* c, const QString& x) {
             return QStringLiteral("<font color=\"#%1\">%2</font>").arg(QLatin1String(c), x);
         }},
        {OutputFormat::Spans, ColourMixing::Oklab, "636363",
         [](const char* c, const QString& x) {
             return QStringLiteral("<span style=\"color:#%1\">%2</span>").arg(QLatin1String(c), x);
         }},
        {OutputFormat::BBCode, ColourMixing::Oklab, "636363",
         [](const char* c, const QString& x) {
             return QStringLiteral("[color=#%1]%2[/color]").arg(QLatin1String(c), x);
         }},
    };
    for (const auto& c : cases) {
        // Only the three pieces are looked for, so the framing around them does not matter.
        const QString out = write(kClusters, kBlackWhite, TextStyle{}, c.format, c.mixing);
        const QString pieces =
            c.piece("000000", three[0]) + c.piece(c.middle, three[1]) + c.piece("ffffff", three[2]);
        EXPECT_TRUE(out.contains(pieces))
            << formatKeyword(c.format).toStdString() << ": " << out.toStdString();
    }
}

TEST(OklabMixing, BlackToWhiteIsEvenInLightness)
{
    // The middle of black and white in OKLab has L = 0.5: #636363, give or take one.
    const auto colours = characterColours(3, {0x000000, 0xFFFFFF}, ColourMixing::Oklab);
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0], 0x000000u);
    EXPECT_EQ(colours[2], 0xFFFFFFu);
    // Each of the three channels of the middle grey is checked on its own.
    for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>(colours[1] >> shift & 0xFF), 0x63, 1);
    }
    EXPECT_NEAR(oklabOf(colours[1]).c[0], 0.5, 0.003);

    // Every step is even in OKLab lightness: each grey is the 8-bit level nearest to it,
    // so the level below lies below the step's lightness and the level above above it.
    const auto ramp = characterColours(11, {0x000000, 0xFFFFFF}, ColourMixing::Oklab);
    for (int i = 1; i < 10; ++i) {
        const std::uint32_t grey = ramp[static_cast<std::size_t>(i)];
        const std::uint32_t level = grey & 0xFF;
        // Each step must be a pure grey, with the same level in all three channels.
        EXPECT_EQ(grey, level * 0x010101u) << i;
        // For i = 5 the aim is 0.5: the level one below must be darker than that and the level one
        // above lighter, so the chosen level is the nearest one.
        EXPECT_LT(oklabOf((level - 1) * 0x010101u).c[0], i / 10.0) << i;
        EXPECT_GT(oklabOf((level + 1) * 0x010101u).c[0], i / 10.0) << i;
    }
}

TEST(OklabMixing, RedToBlueKeepsLightnessAndSaturation)
{
    const auto colours = characterColours(3, {0xFF0000, 0x0000FF}, ColourMixing::Oklab);
    const auto red = oklabOf(0xFF0000);
    const auto blue = oklabOf(0x0000FF);
    const auto middle = oklabOf(colours[1]);
    // The straight line's middle, where sRGB mixing gives the darker, duller #800080.
    for (int k = 0; k < 3; ++k) {
        // Each of the three OKLab components must lie within 0.004 of the average of red and blue.
        EXPECT_NEAR(middle.c[k], (red.c[k] + blue.c[k]) / 2, 0.004) << k;
    }
    // The OKLab middle is lighter than the sRGB middle by more than 0.1 in L.
    EXPECT_GT(middle.c[0], oklabOf(0x7F0080).c[0] + 0.1);
    // sRGB mixing: red 255 - 127.5 and blue 127.5, halves to even.
    EXPECT_EQ(characterColours(3, {0xFF0000, 0x0000FF}, ColourMixing::Srgb)[1], 0x7F0080u);
    EXPECT_EQ(colours[0], 0xFF0000u);
    EXPECT_EQ(colours[2], 0x0000FFu);
}

TEST(OklabMixing, EntriesAreHitExactlyAndOneCharacterTakesTheFirst)
{
    const std::vector<std::uint32_t> list = {0x123456, 0xABCDEF, 0x0F0F0F};
    // With five characters and three entries, the entries land exactly on characters 0, 2 and 4.
    const auto colours = characterColours(5, list, ColourMixing::Oklab);
    EXPECT_EQ(colours[0], 0x123456u);
    EXPECT_EQ(colours[2], 0xABCDEFu);
    EXPECT_EQ(colours[4], 0x0F0F0Fu);
    // A single character takes the first entry, and an empty list gives no colours at all.
    EXPECT_EQ(characterColours(1, list, ColourMixing::Oklab), std::vector<std::uint32_t>{0x123456});
    EXPECT_TRUE(characterColours(3, {}, ColourMixing::Oklab).empty());
}

TEST(OutputFormat, TheDefaultIsTheDesignersOutputByteForByte)
{
    // Every mix of these texts, lists and styles is tried, covering escapes, the line-break mark,
    // empty text and clusters.
    const QString texts[] = {QStringLiteral("Введите Ваш текст..."), QStringLiteral("abc"),
                             QStringLiteral("a<b & \"c\"¤"), QString(), kClusters};
    const QStringList lists[] = {kStart, kBlackWhite, {"000000", "0a0a0a"}};
    for (const QString& text : texts) {
        for (const QStringList& list : lists) {
            for (const TextStyle& style : {TextStyle{}, allStyles("Georgia", 17)}) {
                const QString before = designText(text, list, style);
                // Giving FontTags and sRGB outright must equal designText with its defaults.
                EXPECT_EQ(write(text, list, style, OutputFormat::FontTags, ColourMixing::Srgb),
                          before);
                // The tool with and without --format font --mix srgb must give the same bytes.
                const HtmlToolRun tool =
                    runHtmlTool({QStringLiteral("--colors"), list.join(QLatin1Char(',')),
                                 QStringLiteral("--face"), style.face, QStringLiteral("--size"),
                                 QString::number(style.points), QStringLiteral("--"), text});
                const HtmlToolRun explicitDefaults =
                    runHtmlTool({QStringLiteral("--format"), QStringLiteral("font"),
                                 QStringLiteral("--mix"), QStringLiteral("srgb"),
                                 QStringLiteral("--colors"), list.join(QLatin1Char(',')),
                                 QStringLiteral("--face"), style.face, QStringLiteral("--size"),
                                 QString::number(style.points), QStringLiteral("--"), text});
                EXPECT_EQ(tool.output, explicitDefaults.output);
            }
        }
    }
    const std::vector<std::uint32_t> list = {0x0000FF, 0x00FF00, 0xFF0000};
    // characterColours with no mixing argument matches sRGB mixing.
    EXPECT_EQ(characterColours(20, list, ColourMixing::Srgb), characterColours(20, list));
}

TEST(HtmlTool, FormatAndMixOptions)
{
    // --format=span and --mix oklab combine with each other, and the middle of black to white
    // comes out as #636363.
    const HtmlToolRun spans = runHtmlTool({QStringLiteral("--format=span"), QStringLiteral("--mix"),
                                           QStringLiteral("oklab"), QStringLiteral("--colors"),
                                           QStringLiteral("000000,ffffff"), QStringLiteral("abc")});
    EXPECT_EQ(spans.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(spans.output),
              write(QStringLiteral("abc"), kBlackWhite, TextStyle{}, OutputFormat::Spans,
                    ColourMixing::Oklab));
    EXPECT_TRUE(spans.output.contains("color:#636363"));

    const HtmlToolRun bbcode =
        runHtmlTool({QStringLiteral("--format"), QStringLiteral("bbcode"), QStringLiteral("ab")});
    // With two characters and the three default entries, each character takes an end colour and
    // the middle entry is never shown.
    EXPECT_EQ(QString::fromUtf8(bbcode.output),
              QStringLiteral("[color=#0000ff]a[/color][color=#ff0000]b[/color]"));

    const struct
    {
        QStringList args;
        const char* message;
    } bad[] = {
        {{"--format", "html", "x"}, "--format must be font, span or bbcode, not \"html\""},
        {{"--mix", "lab", "x"}, "--mix must be srgb or oklab, not \"lab\""},
        {{"x", "--mix"}, "--mix needs a value"},
    };
    // Options are still read after the text, so a trailing --mix has no value.
    for (const auto& b : bad) {
        const HtmlToolRun r = runHtmlTool(b.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.output.isEmpty());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(b.message))) << r.error.toStdString();
    }
}
