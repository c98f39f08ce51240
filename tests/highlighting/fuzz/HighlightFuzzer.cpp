// Fuzzes both schemes: the tokens of any input cover it exactly, each at least one byte
// long, agree with the literal reference implementation, tokens read from the start of
// the text before the rest has arrived are those of the whole text, and a token document
// brought up to date by edits holds exactly the tokens of a full scan.
//
// Input: byte 0 picks the scheme and the number of edits; each edit takes 5 bytes from
// the end of the input (position, removed and inserted length); the rest is the text, and
// inserted bytes are taken from the text itself.

#include "stylesheet-editor/highlighting/TokenDocument.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "tests/highlighting/support/ReferenceTokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace ostinel::highlighting;

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

std::vector<Token> scanAll(const Tokenizer& t, std::string_view text)
{
    std::vector<Token> out;
    Tokenizer::Cursor c = t.begin();
    std::array<Token, 97> batch; // an odd size, so batches end anywhere
    while (std::size_t n = t.scan(text, c, batch)) {
        out.insert(out.end(), batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return out;
}

void checkCover(const std::vector<Token>& tokens, std::size_t size)
{
    std::size_t at = 0;
    for (const Token& t : tokens) {
        check(t.start == at && t.length >= 1);
        at += t.length;
    }
    check(at == size);
}

bool sameTokens(const std::vector<Token>& a, const std::vector<Token>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].start != b[i].start || a[i].length != b[i].length || a[i].value != b[i].value ||
            a[i].style != b[i].style || a[i].setBefore != b[i].setBefore) {
            return false;
        }
    }
    return true;
}

bool sameToken(const Token& a, const Token& b)
{
    return a.start == b.start && a.length == b.length && a.value == b.value && a.style == b.style &&
           a.setBefore == b.setBefore;
}

// Reads the first `cut` bytes as a stream does (only tokens that more text cannot change),
// then goes on over the whole text from where that stopped.
void checkStreamed(const Tokenizer& t, std::string_view text, const std::vector<Token>& full,
                   std::size_t cut)
{
    Tokenizer::Cursor c = t.begin();
    std::array<Token, 97> batch;
    std::size_t k = 0;
    while (std::size_t n = t.scanDecided(text.substr(0, cut), c, batch)) {
        for (std::size_t i = 0; i < n; ++i, ++k) {
            check(k < full.size() && sameToken(batch[i], full[k]));
        }
    }
    while (std::size_t n = t.scan(text, c, batch)) {
        for (std::size_t i = 0; i < n; ++i, ++k) {
            check(k < full.size() && sameToken(batch[i], full[k]));
        }
    }
    check(k == full.size());

    // The same as style runs of at most 7 bytes: runs follow each other and cover the
    // tokens; a run lies within one token or is a whole number of tokens of one style;
    // neighbouring runs read in one call differ in style unless a run is full.
    constexpr std::uint32_t kMaxRun = 7;
    c = t.begin();
    k = 0;
    std::size_t at = 0;        // where the next run starts
    std::size_t intoToken = 0; // bytes of full[k] already covered by earlier runs
    // Little room, as a block that is nearly full; room for any token when that is not
    // enough for the next one, as the stream's next empty block.
    std::vector<Tokenizer::StyleRun> small(31);
    std::vector<Tokenizer::StyleRun> large(text.size() / kMaxRun + 1);
    for (bool decided : {true, false}) {
        const std::string_view part = decided ? text.substr(0, cut) : text;
        for (;;) {
            std::span<Tokenizer::StyleRun> runs = small;
            std::size_t n = t.scanRuns(part, c, runs, decided, kMaxRun);
            if (n == 0) {
                runs = large;
                n = t.scanRuns(part, c, runs, decided, kMaxRun);
            }
            if (n == 0) {
                break;
            }
            for (std::size_t i = 0; i < n; ++i) {
                check(runs[i].length > 0 && runs[i].length <= kMaxRun);
                check(i == 0 || runs[i].style != runs[i - 1].style ||
                      runs[i - 1].length + runs[i].length > kMaxRun);
                std::size_t left = runs[i].length;
                while (left > 0) {
                    check(k < full.size() && full[k].style == runs[i].style);
                    const std::size_t take = std::min(left, full[k].length - intoToken);
                    left -= take;
                    intoToken += take;
                    if (intoToken == full[k].length) {
                        intoToken = 0;
                        ++k;
                    }
                }
                at += runs[i].length;
            }
            check(at == c.pos);
        }
    }
    check(k == full.size() && intoToken == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const SchemeId id = (data[0] & 1) ? SchemeId::Html : SchemeId::Css;
    std::size_t edits = (data[0] >> 1) & 3;
    ++data;
    --size;
    edits = std::min(edits, size / 5);
    const std::uint8_t* editBytes = data + size - edits * 5;
    std::string text(reinterpret_cast<const char*>(data), size - edits * 5);

    const Tokenizer& tokenizer = Tokenizer::forScheme(id);
    const std::vector<Token> tokens = scanAll(tokenizer, text);
    checkCover(tokens, text.size());

    if (text.size() <= 64) {
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            checkStreamed(tokenizer, text, tokens, cut);
        }
    } else {
        for (std::size_t cut : {text.size() / 3, text.size() / 2, text.size() - 1}) {
            checkStreamed(tokenizer, text, tokens, cut);
        }
    }

    if (text.size() <= 1024) {
        const auto ref =
            ostinel::highlighting::testing::referenceTokenize(tokenizer.scheme().rules, text);
        check(ref.size() == tokens.size());
        for (std::size_t i = 0; i < ref.size(); ++i) {
            check(ref[i].start == tokens[i].start && ref[i].length == tokens[i].length &&
                  ref[i].value == tokens[i].value &&
                  ref[i].before == tokenizer.states(tokens[i].setBefore));
        }
    }

    TokenDocument doc(tokenizer);
    doc.setText(text);
    check(sameTokens(doc.tokens(), tokens));
    const std::string source = text;
    for (std::size_t e = 0; e < edits; ++e) {
        const std::uint8_t* b = editBytes + e * 5;
        const std::size_t pos = text.empty() ? 0 : ((b[0] << 8) | b[1]) % (text.size() + 1);
        const std::size_t removed = std::min<std::size_t>(b[2] % 16, text.size() - pos);
        std::string inserted;
        if (!source.empty() && b[3] % 4 != 0) {
            const std::size_t from = (b[4] * 131u) % source.size();
            inserted = source.substr(from, b[3] % 24);
        }
        text.replace(pos, removed, inserted);
        const TokenDocument::Range r = doc.update(text, pos, removed, inserted.size());
        check(r.from <= pos && r.to >= pos + inserted.size() && r.to <= text.size());
        const std::vector<Token> full = scanAll(tokenizer, text);
        check(sameTokens(doc.tokens(), full));
        check(doc.restartPoint(pos) <= pos);
    }
    return 0;
}
