// Random edits to real texts: after every edit the document's tokens must be exactly those
// of a full scan of the new text, and now and then those of the reference implementation.
// The seed is fixed, so a failure reproduces; the failing edit is printed.

#include "platform/core/EditorText.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "tests/highlighting/support/ReferenceTokenizer.h"
#include "tests/highlighting/support/TokenPieces.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace ostinel::highlighting {
namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& name)
{
    std::ifstream in(fs::path(HIGHLIGHT_REFERENCE_DIR) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return platform::editorTextFromBytes(QByteArray::fromStdString(s.str())).utf8.toStdString();
}

// Pieces of both languages that open and close the constructs whose state reaches far:
// comments, strings, tags, blocks, escapes, NULs and line breaks.
const std::vector<std::string> kFragments = {
    "/*",
    "*/",
    "/* note */",
    "\"",
    "'",
    "''",
    "{",
    "}",
    ";",
    ":",
    "#",
    "#fff",
    ".5",
    "1e",
    "a",
    "x-y",
    "\r\n",
    " ",
    "\\",
    std::string("\0", 1),
    "<",
    ">",
    "</",
    "<!--",
    "-->",
    "<!---",
    "--->",
    "<%",
    "%>",
    "<p>",
    "<a href=\"x>y\">",
    "<script>",
    "</script>",
    "<style>",
    "</style>",
    "<cfif x=\"a>b\">",
    "</cf",
    "//",
    "0x1F",
    "&nbsp;",
    "&",
    "if (a) { b(); }",
    "p { color: red; }",
    "\xD0\x96",
    "\xFF",
};

std::string describe(std::string_view text, std::size_t pos, std::size_t removed,
                     std::string_view inserted)
{
    return "at " + std::to_string(pos) + " removed " + std::to_string(removed) + " inserted \"" +
           testing::visible(inserted) + "\" giving \"" + testing::visible(text) + "\"";
}

void randomEdits(SchemeId id, std::string text, unsigned seed, int edits)
{
    std::mt19937 rng(seed);
    auto below = [&rng](std::size_t n) {
        return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const Scheme& scheme = Tokenizer::forScheme(id).scheme();
    const Tokenizer& tokenizer = Tokenizer::forScheme(id);
    TokenDocument doc(id);
    doc.setText(text);
    const std::string original = text;

    for (int step = 0; step < edits; ++step) {
        std::size_t pos = below(text.size() + 1);
        std::size_t removed = 0;
        std::string inserted;
        switch (below(6)) {
        case 0: // a fragment typed or pasted
        case 1:
            inserted = kFragments[below(kFragments.size())];
            break;
        case 2: // a deletion, mostly short
            removed = std::min(text.size() - pos, below(4) == 0 ? below(200) : below(4) + 1);
            break;
        case 3: // a paste of a piece of the text itself, or of the original
        {
            const std::string& from = below(2) ? text : original;
            std::size_t a = below(from.size() + 1);
            inserted = from.substr(a, below(120));
            break;
        }
        case 4: // replacing a selection
            removed = std::min(text.size() - pos, below(30));
            inserted = kFragments[below(kFragments.size())];
            break;
        default: // one character typed, often right after a significant one
            inserted = std::string(1, "abc{}:;\"'/*<>-!#\r\n 0."[below(21)]);
            break;
        }
        // Keep the texts small enough for the checks below.
        if (text.size() > 6000 && inserted.size() > removed) {
            removed = std::min(text.size() - pos, inserted.size() + 200);
        }
        text.replace(pos, removed, inserted);
        const TokenDocument::Range r = doc.update(text, pos, removed, inserted.size());

        TokenDocument fresh(id);
        fresh.setText(text);
        const std::vector<Token> want = fresh.tokens();
        const std::vector<Token> got = doc.tokens();
        bool same = want.size() == got.size();
        for (std::size_t i = 0; same && i < want.size(); ++i) {
            same = want[i].start == got[i].start && want[i].length == got[i].length &&
                   want[i].value == got[i].value && want[i].setBefore == got[i].setBefore;
        }
        ASSERT_TRUE(same) << "step " << step << ": " << describe(text, pos, removed, inserted);
        ASSERT_LE(r.from, pos) << "step " << step;
        ASSERT_GE(r.to, pos + inserted.size()) << "step " << step;

        if (step % 64 == 0) {
            const std::vector<testing::RefToken> ref =
                testing::referenceTokenize(scheme.rules, text);
            ASSERT_EQ(ref.size(), want.size()) << "step " << step;
            for (std::size_t i = 0; i < ref.size(); ++i) {
                ASSERT_TRUE(ref[i].start == want[i].start && ref[i].length == want[i].length &&
                            ref[i].value == want[i].value &&
                            ref[i].before == tokenizer.states(want[i].setBefore))
                    << "step " << step << " token " << i;
            }
        }
    }
}

TEST(IncrementalProperty, RandomEditsOfStylesheetsEqualFullScans)
{
    randomEdits(SchemeId::Css, readText("site.css"), 20240611u, 4000);
    randomEdits(SchemeId::Css, readText("all-styles.css"), 7u, 4000);
}

TEST(IncrementalProperty, RandomEditsOfPagesEqualFullScans)
{
    randomEdits(SchemeId::Html, readText("page.html"), 20240612u, 4000);
    randomEdits(SchemeId::Html, readText("all-styles.html"), 11u, 4000);
}

} // namespace
} // namespace ostinel::highlighting
