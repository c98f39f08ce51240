// gradient-html's arguments, run in-process.

#include "gradient/html/HtmlTool.h"
#include "gradient/core/GradientText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace gradient;

namespace {

// Lets tests pass a braced list; runHtmlTool runs the tool in this process and hands back its exit
// code, output bytes and error text.
HtmlToolRun run(std::initializer_list<QString> args)
{
    return runHtmlTool(QStringList(args));
}

QString output(const HtmlToolRun& r)
{
    // The output is UTF-8 bytes; decoding them lets the result be compared with designText's
    // QString.
    return QString::fromUtf8(r.output);
}

// The three entries used when neither --colors nor --scheme is given.
const QStringList kStart = {"0000ff", "00ff00", "ff0000"};

} // namespace

TEST(HtmlTool, WritesWhatTheDesignerWritesWithItsDefaults)
{
    const HtmlToolRun r = run({"Введите Ваш текст..."});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.error.isEmpty());
    // With no options the tool gives exactly designText with the default entries and a default
    // TextStyle.
    EXPECT_EQ(output(r), designText(QStringLiteral("Введите Ваш текст..."), kStart, TextStyle{}));
    EXPECT_TRUE(r.output.contains("\xD0\x92")) << "UTF-8 out";

    // An empty argument counts as an empty text, not a missing one.
    EXPECT_EQ(output(run({""})), designText(QString(), kStart, TextStyle{}));
}

TEST(HtmlTool, TakesColoursFontAndStyles)
{
    TextStyle style;
    style.face = QStringLiteral("Georgia");
    style.points = 22;
    style.bold = style.italic = style.underline = true;
    const QStringList colours = {"000000", "FFFFFF"};
    const QString expected = designText(QStringLiteral("a b"), colours, style);
    // A value may come as the next argument or after '=', and the order of the options does not
    // change the output.
    EXPECT_EQ(output(run({"--colors", "000000,FFFFFF", "--face", "Georgia", "--size", "22",
                          "--bold", "--italic", "--underline", "a b"})),
              expected);
    EXPECT_EQ(output(run({"--colors=000000,FFFFFF", "--face=Georgia", "--size=22", "--underline",
                          "--italic", "--bold", "--", "a b"})),
              expected);
    // After -- an argument is text even when it looks like an option; a lone - is text even
    // without --.
    EXPECT_EQ(output(run({"--", "--size"})), designText(QStringLiteral("--size"), kStart, {}));
    EXPECT_EQ(output(run({"--", "-x"})), designText(QStringLiteral("-x"), kStart, {}));
    EXPECT_EQ(output(run({"-"})), designText(QStringLiteral("-"), kStart, {}));
}

TEST(HtmlTool, ReadsTheColoursFromASchemeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.grd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FF0000\n0000ff\n");
    file.close();
    // The file holds one colour per line, and the lines become the entries in file order.
    EXPECT_EQ(output(run({"--scheme", path, "ab"})),
              designText(QStringLiteral("ab"), {"FF0000", "0000ff"}, {}));

    const QString empty = dir.filePath(QStringLiteral("empty.grd"));
    QFile(empty).open(QIODevice::WriteOnly);
    // An empty scheme file is refused instead of being read as no colours.
    const HtmlToolRun none = run({"--scheme", empty, "ab"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.error.contains(QStringLiteral("colour list is empty")));
}

TEST(HtmlTool, RefusesBadArgumentsWithAMessage)
{
    struct Case
    {
        QStringList args;
        const char* says;
    };
    // Each case must exit with 1, print nothing and give a prefixed message holding the phrase;
    // with a scheme file that cannot be opened, the open error comes first even alongside
    // --colors.
    const Case cases[] = {
        {{}, "no TEXT"},
        {{"a", "b"}, "only one TEXT"},
        {{"--bogus", "a"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--bold=yes", "a"}, "unknown option"},
        {{"--colors"}, "--colors needs a value"},
        {{"--colors", "ff0000,red", "a"}, "\"red\" in --colors is not a colour"},
        {{"--colors", "", "a"}, "\"\" in --colors is not a colour"},
        {{"--colors", "ff0000,,00ff00", "a"}, "is not a colour"},
        {{"--size", "big", "a"}, "--size must be a whole number"},
        {{"--size", "-3", "a"}, "--size must be"},
        {{"--face", "", "a"}, "--face needs a font name"},
        {{"--scheme", "/nonexistent/x.grd", "a"}, "Cannot open file \"/nonexistent/x.grd\""},
        {{"--colors", "ff0000", "--scheme", "x.grd", "a"}, "Cannot open file"},
    };
    for (const Case& c : cases) {
        const HtmlToolRun r = runHtmlTool(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.output.isEmpty());
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("gradient-html: ")));
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says)))
            << r.error.toStdString() << " for " << c.args.join(' ').toStdString();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.grd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ff0000\r\n");
    file.close();
    // With a scheme file that opens, giving --colors and --scheme together is refused.
    EXPECT_TRUE(runHtmlTool({"--colors", "ff0000", "--scheme", path, "a"})
                    .error.contains(QStringLiteral("either --colors or --scheme")));

    // --help is not an error: it exits with 0 and writes the usage to the output.
    const HtmlToolRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith("Usage: gradient-html"));
}

TEST(HtmlTool, AcceptsEverySizeTheHeadingIsDefinedFor)
{
    const struct
    {
        const char* size;
        const char* heading;
    } cases[] = {{"0", "<h10>"}, {"1", "<h9>"}, {"17", "<h1>"}, {"20", "<h2>"}, {"10001", "<h1>"}};
    for (const auto& c : cases) {
        const HtmlToolRun r = run({"--size", QLatin1String(c.size), "a"});
        EXPECT_EQ(r.exitCode, 0) << c.size << ": " << r.error.toStdString();
        // The second CRLF line is the heading opening; value() gives an empty string when that
        // line is missing, so short output fails the comparison instead of indexing past the end.
        EXPECT_EQ(output(r).split(QStringLiteral("\r\n")).value(1), QLatin1String(c.heading));
    }
}

TEST(HtmlTool, ASchemeWithoutAColourLineIsAnError)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int exitCode;
    };
    // The first three files hold no line that is a colour and must fail; a single colour line
    // among words is enough. The UTF-16 bytes contain NULs, so their length is given outright,
    // since the C-string constructor would stop at the first NUL.
    const Case cases[] = {
        {"UTF-16",
         QByteArray("\xFF\xFE"
                    "f\0f\0"
                    "0\0"
                    "0\0"
                    "0\0"
                    "0\0\r\0\n\0",
                    18),
         1},
        {"binary", QByteArray("\x01\x02\x03\xF0\x9F", 5), 1},
        {"words", "red\r\ngreen\r\n", 1},
        {"a word and a colour", "red\r\nff0000\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QLatin1String(c.what) + QStringLiteral(".grd"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const HtmlToolRun r = run({"--scheme", path, "ab"});
        EXPECT_EQ(r.exitCode, c.exitCode);
        if (c.exitCode != 0) {
            EXPECT_TRUE(r.output.isEmpty());
            EXPECT_TRUE(r.error.contains(QStringLiteral("is a colour"))) << r.error.toStdString();
        }
    }

#if defined(Q_OS_UNIX)
    // /dev/zero never ends, so the tool must refuse it as too large instead of reading without
    // end.
    const HtmlToolRun endless = run({"--scheme", "/dev/zero", "ab"});
    EXPECT_EQ(endless.exitCode, 1);
    EXPECT_TRUE(endless.error.contains(QStringLiteral("too large"))) << endless.error.toStdString();
#endif
}
