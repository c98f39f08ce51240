// Reference files: each input under reference/ has its expected token dump beside it
// (<name>.tokens, one token a line: START LENGTH VALUE STYLE TEXT). The inputs are read as
// the editor loads them. After a deliberate change of the schemes, regenerate the dumps
// with reference/regenerate.sh and review the difference.

#include "platform/core/EditorText.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ostinel::highlighting {
namespace {

namespace fs = std::filesystem;

// Directory given at build time by HIGHLIGHT_REFERENCE_DIR; every input and its .tokens dump are
// looked up relative to it.
const fs::path kDir = HIGHLIGHT_REFERENCE_DIR;

std::string readBytes(const fs::path& p)
{
    // Binary mode keeps CR LF and every other byte as stored, so the dumps compare byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

SchemeId schemeFor(const fs::path& p)
{
    // Only the extension picks the scheme: ".html" and ".htm" give HTML, anything else CSS.
    return p.extension() == ".html" || p.extension() == ".htm" ? SchemeId::Html : SchemeId::Css;
}

// Writes one line per token in the dump format (start, length, value, style, text) and adds each
// token's style to *styles, which must not be null.
std::string dump(SchemeId id, std::string_view text, std::set<int>* styles)
{
    const Tokenizer& t = Tokenizer::forScheme(id);
    std::string out;
    Tokenizer::Cursor c = t.begin();
    std::array<Token, 256> batch;
    // Each scan call fills at most 256 tokens and moves the cursor past them; a call that returns
    // 0 ends the loop.
    while (std::size_t n = t.scan(text, c, batch)) {
        for (std::size_t i = 0; i < n; ++i) {
            const Token& k = batch[i];
            out += std::to_string(k.start) + ' ' + std::to_string(k.length) + ' ' +
                   std::to_string(k.value) + ' ' + std::to_string(k.style) + ' ' +
                   testing::visible(text.substr(k.start, k.length)) + '\n';
            styles->insert(k.style);
        }
    }
    return out;
}

// Lists only ".css" and ".html" files, so the ".tokens" dumps beside them are never taken as
// inputs; sorting keeps the test order independent of directory order.
std::vector<std::string> inputs()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kDir)) {
        const fs::path& p = entry.path();
        if (p.extension() == ".css" || p.extension() == ".html") {
            names.push_back(p.filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ReferenceFiles : public ::testing::TestWithParam<std::string>
{};

TEST_P(ReferenceFiles, MatchTheirTokenDumps)
{
    const fs::path input = kDir / GetParam();
    const fs::path expectedPath = kDir / (GetParam() + ".tokens");
    const SchemeId id = schemeFor(input);
    // The bytes go through the editor's own loading, and the UTF-8 it gives is what is scanned, so
    // the offsets in a dump count bytes of that UTF-8 text.
    const std::string text =
        platform::editorTextFromBytes(QByteArray::fromStdString(readBytes(input)))
            .utf8.toStdString();
    std::set<int> styles;
    const std::string actual = dump(id, text, &styles);

    // With the variable set, the new dump overwrites the expected file and the test is skipped, so
    // no comparison runs in that mode.
    if (std::getenv("OSTINEL_REGENERATE_REFERENCES")) {
        std::ofstream(expectedPath, std::ios::binary) << actual;
        GTEST_SKIP() << "regenerated " << expectedPath;
    }
    ASSERT_TRUE(fs::exists(expectedPath)) << "no reference dump: run reference/regenerate.sh";
    const std::string expected = readBytes(expectedPath);
    if (actual != expected) {
        std::istringstream a(actual);
        std::istringstream e(expected);
        std::string la;
        std::string le;
        int line = 1;
        // The two dumps are read in step and line counts from 1, so it names the first line that
        // differs or where one dump runs out.
        while (std::getline(a, la) && std::getline(e, le) && la == le) {
            ++line;
        }
        FAIL() << GetParam() << " differs from its dump at line " << line << ":\n  expected: " << le
               << "\n  actual:   " << la;
    }

    // The "all styles" inputs show every style of their scheme.
    if (GetParam().starts_with("all-styles")) {
        // Every style number the scheme defines; equality below also fails when the dump shows a
        // style outside this set.
        std::set<int> all;
        for (const Style& s : scheme(id).styles) {
            all.insert(s.number);
        }
        EXPECT_EQ(styles, all);
    }
}

// Parameter names may hold only letters, digits and '_', so every other character becomes '_':
// "all-styles.css" gives "all_styles_css". The cast to unsigned char keeps isalnum defined for
// bytes above 127.
INSTANTIATE_TEST_SUITE_P(Inputs, ReferenceFiles, ::testing::ValuesIn(inputs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace ostinel::highlighting
