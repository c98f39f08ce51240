// Tokenizer::scanRuns and scanTokenRuns, which the command-line tool's writers are fed
// from: the runs must give every byte the style of its token whatever the run cap and the
// room for runs, the token runs must be the tokens, and both must stop where scanDecided()
// stops.
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace ostinel::highlighting {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the file's bytes as stored. Unlike the reference dump test, this text is not
// passed through the editor's loading.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The reference files with the tokenizer of their scheme.
struct ReferenceText
{
    std::string name;
    // Points at the shared tokenizer from Tokenizer::forScheme: Html for ".html", Css for
    // everything else.
    const Tokenizer* tokenizer = nullptr;
    std::string text;
};

// Takes ".css" and ".html" files in directory-iteration order, unsorted; the tests below use only
// the contents, not the order.
std::vector<ReferenceText> referenceTexts()
{
    std::vector<ReferenceText> texts;
    for (const auto& entry : fs::directory_iterator(HIGHLIGHT_REFERENCE_DIR)) {
        const fs::path& p = entry.path();
        if (p.extension() == ".css" || p.extension() == ".html") {
            texts.push_back(
                {p.filename().string(),
                 &Tokenizer::forScheme(p.extension() == ".html" ? SchemeId::Html : SchemeId::Css),
                 readFile(p)});
        }
    }
    return texts;
}

// Each byte's style, from the tokens of a whole scan.
std::vector<StyleNumber> stylesOfTokens(const Tokenizer& t, std::string_view text)
{
    // Each token adds length copies of its style, so index i holds the style of byte i as long as
    // the tokens cover the text end to end.
    std::vector<StyleNumber> styles;
    Tokenizer::Cursor c = t.begin();
    std::vector<Token> batch(64);
    while (std::size_t n = t.scan(text, c, batch)) {
        for (std::size_t i = 0; i < n; ++i) {
            styles.insert(styles.end(), batch[i].length, batch[i].style);
        }
    }
    return styles;
}

// Result of readRuns: the per-byte styles, the longest run (checked against the cap), whether any
// run was empty, and where the cursor stopped.
struct RunsRead
{
    std::vector<StyleNumber> styles;
    std::uint32_t longest = 0;
    bool emptyRun = false;
    Tokenizer::Cursor cursor;
};

// room is the number of runs one scanRuns call may fill, and maxRun is the cap on a run's length;
// decidedOnly is passed through. Runs are expanded to one style per byte, like stylesOfTokens, so
// the two vectors compare element by element.
RunsRead readRuns(const Tokenizer& t, std::string_view text, std::size_t room, std::uint32_t maxRun,
                  bool decidedOnly)
{
    RunsRead r;
    r.cursor = t.begin();
    std::vector<Tokenizer::StyleRun> runs(room);
    while (std::size_t n = t.scanRuns(text, r.cursor, runs, decidedOnly, maxRun)) {
        for (std::size_t i = 0; i < n; ++i) {
            r.styles.insert(r.styles.end(), runs[i].length, runs[i].style);
            r.longest = std::max(r.longest, runs[i].length);
            r.emptyRun |= runs[i].length == 0;
        }
    }
    return r;
}

// Each case leaves room for the 5004-byte token's runs: cap 1 needs 5004 runs (room 8192), cap 5
// needs 1001, cap 24 needs 209 (room 4096), and cap 1024 needs 5 (room 7). Room 1 without a cap
// hands over one run per call.
TEST(StyleRuns, EveryByteKeepsItsTokensStyleWhateverTheCapAndRoom)
{
    const std::vector<ReferenceText> references = referenceTexts();
    ASSERT_FALSE(references.empty()) << "no reference files in " << HIGHLIGHT_REFERENCE_DIR;
    for (const ReferenceText& reference : references) {
        // A long comment makes one token far longer than any cap below.
        const std::string text = reference.text + "/*" + std::string(5000, 'x') + "*/ a { }";
        const Tokenizer& t = *reference.tokenizer;
        const std::vector<StyleNumber> expected = stylesOfTokens(t, text);
        // Room and cap always leave space for the longest token (5004 bytes).
        const std::pair<std::size_t, std::uint32_t> cases[] = {
            {1, UINT32_MAX}, {3, 16384}, {7, 1024}, {4096, 24}, {8192, 5}, {8192, 1}};
        for (const auto& [room, cap] : cases) {
            SCOPED_TRACE(reference.name + ", room " + std::to_string(room) + ", cap " +
                         std::to_string(cap));
            const RunsRead r = readRuns(t, text, room, cap, false);
            EXPECT_EQ(r.styles, expected);
            EXPECT_LE(r.longest, cap);
            // A zero-length run would add no bytes, so the style comparison alone would not catch
            // one.
            EXPECT_FALSE(r.emptyRun);
            EXPECT_EQ(r.cursor.pos, text.size());
        }
    }
}

TEST(TokenRuns, ExpandedTheyAreTheTokensOfAWholeScan)
{
    const std::vector<ReferenceText> references = referenceTexts();
    ASSERT_FALSE(references.empty()) << "no reference files in " << HIGHLIGHT_REFERENCE_DIR;
    for (const ReferenceText& reference : references) {
        // The added CR LF, spaces and tab make every text end in line breaks and white space.
        const std::string text = reference.text + "\r\n   \t\r\n";
        const Tokenizer& t = *reference.tokenizer;
        std::vector<Token> expected;
        Tokenizer::Cursor c = t.begin();
        std::vector<Token> batch(64);
        while (std::size_t n = t.scan(text, c, batch)) {
            expected.insert(expected.end(), batch.begin(), batch.begin() + std::ptrdiff_t(n));
        }
        // Read decided as far as a cut in the middle, then to the end, with little room.
        for (std::size_t room : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
            SCOPED_TRACE(reference.name + ", room " + std::to_string(room));
            std::vector<Tokenizer::TokenRun> runs(room);
            std::vector<Token> got;
            // The cursor must start again from begin(), because the reference scan above left it
            // at the end of the text.
            c = t.begin();
            // The first pass reads decided runs up to a cut at half the text. The second pass goes
            // on from the same cursor over the whole text, with decided false, so it must pick up
            // exactly where the first stopped.
            for (bool decided : {true, false}) {
                const std::string_view part =
                    decided ? std::string_view(text).substr(0, text.size() / 2) : text;
                while (std::size_t n = t.scanTokenRuns(part, c, runs, decided)) {
                    for (std::size_t i = 0; i < n; ++i) {
                        const Tokenizer::TokenRun& r = runs[i];
                        // A plainBytes run stands for length one-byte tokens of the same value and
                        // style; any other run is a single token of its length. Each start is the
                        // end of the previous token, so runs must follow one another from byte 0.
                        // The last field is left 0 and not compared.
                        const std::size_t pieces = r.plainBytes ? r.length : 1;
                        for (std::size_t k = 0; k < pieces; ++k) {
                            const std::size_t start =
                                got.empty() ? 0 : got.back().start + got.back().length;
                            got.push_back(
                                {start, r.plainBytes ? 1 : r.length, r.value, r.style, 0});
                        }
                    }
                }
            }
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_TRUE(got[i].start == expected[i].start &&
                            got[i].length == expected[i].length &&
                            got[i].value == expected[i].value && got[i].style == expected[i].style)
                    << "token " << i;
            }
            // After both passes the cursor has to be at the end of the text.
            EXPECT_EQ(c.pos, text.size());
        }
    }
}

// The 24-byte comment with cap 8 needs three runs. With room for only two, scanRuns returns 0 and
// leaves the cursor at 0, writing no part of the token. With room for three it gives all three and
// reaches the end.
TEST(StyleRuns, ATokenWithoutRoomForItsRunsIsLeftForTheNextCall)
{
    const Tokenizer& t = Tokenizer::forScheme(SchemeId::Css);
    const std::string text = "/*" + std::string(20, 'x') + "*/";
    std::vector<Tokenizer::StyleRun> runs(2);
    Tokenizer::Cursor c = t.begin();
    EXPECT_EQ(t.scanRuns(text, c, runs, false, 8), 0u) << "24 bytes need three runs of 8";
    EXPECT_EQ(c.pos, 0u);
    runs.resize(3);
    EXPECT_EQ(t.scanRuns(text, c, runs, false, 8), 3u);
    EXPECT_EQ(c.pos, text.size());
}

TEST(StyleRuns, DecidedRunsStopWhereDecidedTokensStop)
{
    const Tokenizer& t = Tokenizer::forScheme(SchemeId::Css);
    // Cut inside a comment and inside a word: what follows could still change the token.
    for (std::string_view text : {"a { color: red } /* not closed", "a { color: re"}) {
        SCOPED_TRACE(std::string(text));
        Tokenizer::Cursor decided = t.begin();
        std::vector<Token> tokens(64);
        // The loop body is empty on purpose: scanDecided is called until it returns 0, which
        // leaves decided where the decided tokens end.
        while (t.scanDecided(text, decided, tokens) != 0) {
        }
        // With room 3 and cap 4, decided runs must stop at the same byte and in the same state set
        // as scanDecided. That byte lies before the end because the cut token is still open. Every
        // byte before it gets exactly one style.
        const RunsRead r = readRuns(t, text, 3, 4, true);
        EXPECT_EQ(r.cursor.pos, decided.pos);
        EXPECT_EQ(r.cursor.set, decided.set);
        EXPECT_LT(r.cursor.pos, text.size());
        EXPECT_EQ(r.styles.size(), r.cursor.pos);
    }
}

} // namespace
} // namespace ostinel::highlighting
