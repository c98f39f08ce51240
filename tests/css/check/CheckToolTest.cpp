// ostinel-check run as a user runs it: output formats, exit status, several files,
// standard input, unreadable files and Windows-1251 text.
#include "stylesheet-editor/check-tool/CheckReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// exitCode stays -1 when the tool did not exit normally, for example when it was killed by a
// signal.
struct ToolRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

class CheckTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep directories of parallel or repeated runs apart.
        // Working from this directory makes reported file names match the arguments exactly.
        dir_ = fs::temp_directory_path() /
               ("ostinel-check-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        // Leaves the directory before removing it, so nothing keeps it as the current directory.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir_);
    }

    void write(const std::string& name, std::string_view bytes)
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    ToolRun run(const std::string& args, const std::string& stdinFile = {})
    {
        // Runs through the shell with CHECK_TOOL quoted. Both output streams go to files in the
        // test directory and are read back afterwards.
        std::string cmd = std::string("'") + CHECK_TOOL + "' " + args + " >stdout 2>stderr";
        if (!stdinFile.empty())
            cmd += " <'" + stdinFile + "'";
        const int status = std::system(cmd.c_str());
        ToolRun r;
        // WEXITSTATUS is meaningful only after a normal exit, hence the check.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp("stdout");
        r.err = slurp("stderr");
        return r;
    }

    static std::string slurp(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
};

} // namespace

// Warnings alone exit 0, any error exits 1, and a clean file prints nothing.
TEST_F(CheckTool, ExitStatusAndCompilerStyleLines)
{
    write("good.css", "a { color: red }\n");
    write("bad.css", "a {\n  margin: 10px 5;\n  colr: red;\n}\n");
    write("warn.css", "a { colr: red }\n");

    ToolRun r = run("good.css");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");

    r = run("warn.css");
    EXPECT_EQ(r.exitCode, 0) << "warnings are not errors";
    EXPECT_EQ(r.out, "warn.css:1:5: warning: Неизвестное свойство «colr» [unknown-property]\n");

    r = run("good.css bad.css");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "bad.css:2:16: error: Недопустимое значение свойства «margin»: 10px 5 "
                     "[invalid-value]\n"
                     "bad.css:3:3: warning: Неизвестное свойство «colr» [unknown-property]\n");
}

TEST_F(CheckTool, JsonObjectPerLine)
{
    write("bad.css", "a { z-index: 2.5; b: \"q\\\"\" }");
    const ToolRun r = run("--format json bad.css");
    EXPECT_EQ(r.exitCode, 1);
    // Only the first JSON line is compared; it belongs to the z-index error at column 14.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "{\"file\":\"bad.css\",\"line\":1,\"column\":14,\"severity\":\"error\","
              "\"code\":\"invalid-value\",\"property\":\"z-index\","
              "\"message\":\"Недопустимое значение свойства «z-index»: 2.5\"}\n");
    EXPECT_EQ(ostinel::checktool::jsonString("a\"\\\n\x01"), "\"a\\\"\\\\\\n\\u0001\"");
}

TEST_F(CheckTool, UnreadableFilesSayWhyAndTheRestIsChecked)
{
    write("bad.css", "a { display: flexx }");
    const ToolRun r = run("missing.css bad.css");
    // One unreadable file sets status 2, yet later files are still checked. A directory, a bad
    // engine value or an unknown format also give 2.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("ostinel-check: не удалось прочитать missing.css"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("bad.css:1:14: error:"), std::string::npos) << r.out;

    EXPECT_EQ(run(".").exitCode, 2) << "a folder is no stylesheet";
    EXPECT_EQ(run("--preview-engine x bad.css").exitCode, 2);
    EXPECT_EQ(run("--format xml bad.css").exitCode, 2);
}

TEST_F(CheckTool, StandardInputAndWindows1251)
{
    write("in.css", "a { colr: red }");
    // "-" reads standard input and reports it under the name "-". Passing only options also reads
    // standard input.
    ToolRun r = run("-", "in.css");
    EXPECT_EQ(r.out, "-:1:5: warning: Неизвестное свойство «colr» [unknown-property]\n");
    r = run("--preview-engine 102", "in.css");
    EXPECT_EQ(r.exitCode, 0);

    // "/* Привет */ a { colr: red }" in Windows-1251: columns count characters.
    write("cp1251.css", "/* \xCF\xF0\xE8\xE2\xE5\xF2 */ a { colr: red }");
    r = run("cp1251.css");
    EXPECT_EQ(r.out, "cp1251.css:1:18: warning: Неизвестное свойство «colr» [unknown-property]\n");
}

TEST_F(CheckTool, PreviewEngineWarnings)
{
    write("new.css", "a { color: oklch(70% 0.1 200) }");
    const ToolRun r = run("--preview-engine 102 new.css");
    EXPECT_EQ(r.exitCode, 0);
    // Column 12 is where "oklch(" starts. A preview warning alone still exits 0.
    EXPECT_EQ(r.out, "new.css:1:12: warning: Просмотр (Chromium 102) не покажет «oklch()»: "
                     "нужен Chromium 111 [preview-unsupported]\n");
}
