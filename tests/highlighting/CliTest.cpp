// The command-line tool, run as a user runs it.

#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "tests/support/EditorTextFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the tool did not exit normally, for example when it was killed by a
// signal.
struct CliRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder name includes the process id and the test name, so tests running at the same
        // time never share files.
        dir_ = fs::temp_directory_path() /
               ("ostinel-highlight-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, std::string_view bytes)
    {
        const fs::path p = dir_ / name;
        // The stream is opened in binary mode, so CR, NUL and high bytes reach the file unchanged.
        // The temporary stream closes at the end of the statement, before the path is returned and
        // used.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    CliRun run(const std::string& args, const std::string& stdinFile = {})
    {
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        // `args` is pasted into the shell command as it stands, so callers must wrap paths in
        // single quotes themselves. Output and errors go to files in dir_, overwritten on each
        // run.
        std::string cmd = std::string("'") + HIGHLIGHT_CLI + "' " + args + " >'" + out.string() +
                          "' 2>'" + err.string() + "'";
        if (!stdinFile.empty()) {
            cmd += " <'" + stdinFile + "'";
        }
        // std::system returns a wait status. WIFEXITED and WEXITSTATUS turn it into the exit code,
        // or -1 if the tool did not exit normally.
        const int status = std::system(cmd.c_str());
        CliRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    // The tool reading a pipe that `producer` (a shell command) writes.
    CliRun runPiped(const std::string& producer, const std::string& args)
    {
        const fs::path out = dir_ / "stdout";
        const fs::path err = dir_ / "stderr";
        // `producer`'s output is piped into the tool's standard input, so the tool reads a pipe
        // rather than a regular file.
        const std::string cmd = producer + " | '" + HIGHLIGHT_CLI + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(cmd.c_str());
        CliRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    static std::string slurp(const fs::path& p)
    {
        // The whole file is read as raw bytes. A file that was never written gives an empty
        // string.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The listing as (start, length, value) rows; checks that they cover [0, size) in order.
    static std::vector<std::array<long, 4>> rows(const std::string& listing, std::size_t size)
    {
        std::vector<std::array<long, 4>> out;
        std::istringstream in(listing);
        std::array<long, 4> r{};
        long expectedStart = 0;
        // Each row holds four numbers: start, length, value and style. Each row must start where
        // the previous one ended, with a length of at least 1, and the last row must end at
        // `size`. For "a\r\nb", size 4, the rows start at 0, 1, 2 and 3.
        while (in >> r[0] >> r[1] >> r[2] >> r[3]) {
            EXPECT_EQ(r[0], expectedStart);
            EXPECT_GE(r[1], 1);
            expectedStart = r[0] + r[1];
            out.push_back(r);
        }
        EXPECT_EQ(expectedStart, static_cast<long>(size));
        return out;
    }

    // Per-test folder made in SetUp and removed in TearDown. Every file the tool reads or writes
    // in these tests lives here.
    fs::path dir_;
};

TEST_F(Cli, MissingFileIsAClearErrorWithExitCodeOne)
{
    const CliRun r = run("'" + (dir_ / "no-such.css").string() + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot open"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no-such.css"), std::string::npos) << r.err;
    // A failed run writes nothing to standard output; the message goes only to standard error.
    EXPECT_TRUE(r.out.empty());
}

TEST_F(Cli, UnreadableInputAndBadOptionsFail)
{
    // Each failure gives exit code 1: a folder as input, an unknown format (which also prints the
    // usage), --scheme with no value, and two input files.
    EXPECT_EQ(run("'" + dir_.string() + "'").exitCode, 1); // a folder
    const CliRun bad = run("--format pdf x.css");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("usage:"), std::string::npos);
    EXPECT_EQ(run("--scheme").exitCode, 1);
    EXPECT_EQ(run("a.css b.css").exitCode, 1);
}

TEST_F(Cli, TokensCoverTheTextAsTheEditorHoldsIt)
{
    // LF line breaks become CR LF: "a\nb" is four bytes in the listing.
    const CliRun r = run("--format tokens '" + write("lf.css", "a\nb").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto t = rows(r.out, 4);
    ASSERT_EQ(t.size(), 4u);
    // "a\nb" becomes "a\r\nb", four characters, and each becomes its own one-character row. The
    // first and last rows are "a" and "b" with value 11 and style 11.
    EXPECT_EQ(t[0], (std::array<long, 4>{0, 1, 11, 11}));
    EXPECT_EQ(t[3], (std::array<long, 4>{3, 1, 11, 11}));
}

TEST_F(Cli, WindowsCyrillicIsDecodedToUtf8)
{
    // "\xE6" is a Cyrillic letter in Windows-1251 and invalid UTF-8: two bytes once decoded.
    const CliRun r = run("--format tokens '" + write("cp.css", "/*\xE6*/").string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto t = rows(r.out, 6);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], (std::array<long, 4>{0, 6, 19, 10}));
}

TEST_F(Cli, SchemeFollowsTheExtensionUnlessGiven)
{
    const std::string page = "<p>x</p>";
    auto firstValue = [&](const std::string& args) {
        const CliRun r = run("--format tokens " + args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return rows(r.out, page.size()).front()[2];
    };
    // The extension picks the scheme regardless of case: .HTML and .htm start with value 6, and
    // .css with 0. --scheme overrides the extension, both as "--scheme html" and as
    // "--scheme=css".
    EXPECT_EQ(firstValue("'" + write("page.HTML", page).string() + "'"), 6);
    EXPECT_EQ(firstValue("'" + write("page.htm", page).string() + "'"), 6);
    EXPECT_EQ(firstValue("'" + write("page.css", page).string() + "'"), 0);
    EXPECT_EQ(firstValue("--scheme html '" + write("page.txt", page).string() + "'"), 6);
    EXPECT_EQ(firstValue("--scheme=css '" + write("p.html", page).string() + "'"), 0);
}

TEST_F(Cli, ReadsStandardInputAndWritesPagesAndRtf)
{
    const std::string in = write("in.css", "a{b:c}").string();
    // With no file argument the tool reads standard input, and the default output is an HTML page
    // with one span per token. "-" also names standard input.
    const CliRun html = run("", in);
    ASSERT_EQ(html.exitCode, 0) << html.err;
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.out.find("<span class=\"s11\">a</span>"), std::string::npos);
    const CliRun rtf = run("--format rtf -", in);
    ASSERT_EQ(rtf.exitCode, 0) << rtf.err;
    EXPECT_EQ(rtf.out.rfind("{\\rtf1", 0), 0u);
}

TEST_F(Cli, BinaryInputWithNulBytes)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        // Because 131 is odd, i × 131 cycles through all 256 byte values every 256 steps. The 4096
        // bytes therefore hold each value 16 times, NUL included.
        bytes += static_cast<char>((i * 131 + 7) % 256);
    }
    const CliRun r = run("--scheme html --format tokens '" + write("bin", bytes).string() + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Not valid UTF-8: decoded as Windows-1251, so the listing covers the decoded text.
    std::size_t covered = 0;
    std::istringstream s(r.out);
    long a, b, c, d;
    // The decoded length is not known in advance, so `rows` cannot be used. Only the rows' order
    // and contiguity are checked.
    while (s >> a >> b >> c >> d) {
        EXPECT_EQ(static_cast<std::size_t>(a), covered);
        covered += static_cast<std::size_t>(b);
    }
    // Decoding bytes above 0x7F as Windows-1251 gives two- or three-byte UTF-8 characters, so the
    // listing covers more bytes than the input has.
    EXPECT_GT(covered, bytes.size());
}

TEST_F(Cli, PipesAreReadAsTheEditorReadsFiles)
{
    // Windows-1251 and a lone CR through a pipe: decided on the bytes held back.
    const std::string bytes = "/* \xcf\xf0\xe8 */\ra { b: c }\n";
    const fs::path file = write("cp.css", bytes);
    const CliRun fromFile = run("--format tokens '" + file.string() + "'");
    const CliRun piped = runPiped("cat '" + file.string() + "'", "--format tokens");
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, fromFile.out);
    EXPECT_TRUE(piped.err.empty()) << piped.err;
    // The 21 input bytes become 26: each of the three letters decodes to two bytes, turning the
    // 9-byte comment into 12, and the lone CR and the final LF each become CR LF, adding 2 bytes.
    // The first row is that 12-byte comment.
    EXPECT_EQ(rows(piped.out, 26).front(), (std::array<long, 4>{0, 12, 19, 10}));

    // Empty standard input gives no rows and exit code 0. /dev/null given as a file name is
    // accepted as well.
    const CliRun empty = run("--format tokens", "/dev/null");
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_TRUE(empty.out.empty());
    EXPECT_EQ(run("--format tokens /dev/null").exitCode, 0);
}

TEST_F(Cli, APipeThatStopsBeingUtf8LateIsReadAndWarnedAbout)
{
    // 9 MB of UTF-8 (more than is held back to decide), then a Windows-1251 letter.
    const CliRun r =
        runPiped("{ head -c 9000000 /dev/zero | tr '\\0' a; printf ' \\346'; }", "--format tokens");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("1 later bytes"), std::string::npos) << r.err;
    // The letter is read as Windows-1251: two bytes of UTF-8, one token each, at the end.
    EXPECT_TRUE(r.out.ends_with("\n9000001 1 0 0\n9000002 1 0 0\n"))
        << r.out.substr(r.out.size() - 60);
}

TEST_F(Cli, AFailedWriteIsAnError)
{
    // /dev/full fails every write, which forces an output error. Systems without it skip the test.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const std::string in = write("in.css", "a { b: c }").string();
    const int status = std::system(("'" + std::string(HIGHLIGHT_CLI) + "' '" + in +
                                    "' >/dev/full 2>'" + (dir_ / "err").string() + "'")
                                       .c_str());
    // Only the exit code 1 and the message are checked; nothing else is read back.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_NE(slurp(dir_ / "err").find("cannot write the output"), std::string::npos);
}

TEST_F(Cli, ReadsTheSharedFilesAsTheEditorDoes)
{
    using namespace ostinel::highlighting;
    // The expected listing is produced in-process by the CSS tokenizer, run on the text the
    // fixture says the editor holds for these bytes. The tool's output must match it both from a
    // file and through a pipe.
    const Tokenizer& css = Tokenizer::forScheme(SchemeId::Css);
    for (const fixtures::EditorTextCase& c : fixtures::editorTextCases()) {
        SCOPED_TRACE(c.name);
        // The listing of the text the editor holds for these bytes.
        std::string expected;
        Tokenizer::Cursor cursor = css.begin();
        std::array<Token, 64> batch;
        // scan fills up to 64 tokens per call and returns how many it wrote. The cursor carries
        // the position between calls, and a return of 0 ends the loop.
        while (std::size_t n = css.scan(c.text, cursor, batch)) {
            for (std::size_t i = 0; i < n; ++i) {
                expected += std::to_string(batch[i].start) + ' ' + std::to_string(batch[i].length) +
                            ' ' + std::to_string(batch[i].value) + ' ' +
                            std::to_string(batch[i].style) + '\n';
            }
        }
        const fs::path file = write("case.css", c.bytes);
        const CliRun fromFile = run("--format tokens '" + file.string() + "'");
        EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
        EXPECT_EQ(fromFile.out, expected);
        const CliRun piped = runPiped("cat '" + file.string() + "'", "--format tokens");
        EXPECT_EQ(piped.exitCode, 0) << piped.err;
        EXPECT_EQ(piped.out, expected);
    }
}

} // namespace
