// gradient-html as a script runs it: bytes on standard output, messages and exit codes.

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result runTool(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    // GRADIENT_HTML_BINARY gives the tool's path as a string; input goes to the tool's standard
    // input, and closing the write channel gives it end of file so that reading standard input can
    // finish.
    process.start(QStringLiteral(GRADIENT_HTML_BINARY), args);
    process.write(input);
    process.closeWriteChannel();
    // A run longer than 30 seconds is recorded as a failure, but whatever was read is still
    // returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

TEST(HtmlToolProcess, WritesCrLfUtf8AndFailsWithExitCodeOne)
{
    const Result ok = runTool({"--colors", "000000,ffffff", "a b"});
    EXPECT_EQ(ok.exitCode, 0);
    // Lines end in CRLF with none after the last; the space takes the middle colour #808080 and is
    // written as &nbsp;.
    EXPECT_EQ(ok.out, QByteArray("<font face=\"MS Sans Serif\">\r\n<h6>\r\n"
                                 "<font color=\"#000000\">a</font>"
                                 "<font color=\"#808080\">&nbsp;</font>"
                                 "<font color=\"#ffffff\">b</font>\r\n</h6>\r\n</font>"));
    EXPECT_TRUE(ok.err.isEmpty());

    // After -- the text is two characters: Ж, in its UTF-8 bytes, takes the first default colour,
    // and ¤ becomes a <br> in the last.
    const Result cyrillic = runTool({"--", "Ж¤"});
    EXPECT_TRUE(cyrillic.out.contains("<font color=\"#0000ff\">\xD0\x96</font>"
                                      "<font color=\"#ff0000\"><br></font>"));

    const Result bad = runTool({"--size", "huge", "x"});
    EXPECT_EQ(bad.exitCode, 1);
    // A bad option writes nothing to standard output; the message goes to standard error, prefixed
    // with the tool's name.
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_TRUE(bad.err.startsWith("gradient-html: --size")) << bad.err.toStdString();
}

#if defined(Q_OS_UNIX)
TEST(HtmlToolProcess, ReadsTheSchemeFromAPipe)
{
    // The scheme path is the standard input pipe, fed two colour lines.
    const Result piped = runTool({"--scheme", "/dev/stdin", "ab"}, "000000\nffffff\n");
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_TRUE(piped.out.contains("<font color=\"#000000\">a</font>"
                                   "<font color=\"#ffffff\">b</font>"));
}
#endif
