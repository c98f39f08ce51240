/*
 * Turns text into (text, value) pieces with the real tokenizer and holds every token against the
 * reference implementation. Start, length, value and the state set before the token must all
 * agree. The first disagreement becomes a test failure, and the pieces end just after the token
 * that differed. piecesAfter tokenizes prefix and text together, so the prefix sets the state,
 * then drops the prefix's pieces. visible spells out bytes for the failure messages.
 */
#include "tests/highlighting/support/TokenPieces.h"

#include "stylesheet-editor/highlighting/Tokenizer.h"
#include "tests/highlighting/support/ReferenceTokenizer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace ostinel::highlighting::testing {

namespace {

std::vector<Token> scanAll(const Tokenizer& tokenizer, std::string_view text)
{
    std::vector<Token> out;
    Tokenizer::Cursor cursor = tokenizer.begin();
    std::array<Token, 64> batch;
    // scan refills the 64-slot batch from the cursor and returns 0 once the text is used up.
    while (std::size_t n = tokenizer.scan(text, cursor, batch)) {
        out.insert(out.end(), batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return out;
}

} // namespace

// Control bytes and 127 become \xNN; for example, byte 1 gives "\x01" and 127 gives "\x7f". Bytes
// of 128 and above are copied as they are.
std::string visible(std::string_view bytes)
{
    std::string out;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 32 || c == 127) {
                static const char digits[] = "0123456789abcdef";
                out += "\\x";
                out += digits[c >> 4];
                out += digits[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

Pieces pieces(const Scheme& scheme, std::string_view text)
{
    std::optional<Tokenizer> own;
    const Tokenizer* tokenizer = &Tokenizer::forScheme(scheme.id);
    // The shared tokenizer is used only when it was built from this very Scheme object. Otherwise
    // one is built for it and kept in own until the function returns.
    if (&tokenizer->scheme() != &scheme) {
        own.emplace(scheme);
        tokenizer = &*own;
    }
    const std::vector<Token> tokens = scanAll(*tokenizer, text);
    const std::vector<RefToken> reference = referenceTokenize(scheme.rules, text);

    Pieces out;
    std::size_t i = 0;
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // The piece is added before the check, so the token that differs ends the returned pieces.
        out.emplace_back(std::string(text.substr(t.start, t.length)), t.value);
        if (i >= reference.size() || reference[i].start != t.start ||
            reference[i].length != t.length || reference[i].value != t.value ||
            tokenizer->states(t.setBefore) != reference[i].before) {
            ADD_FAILURE() << "tokenizer and reference differ at token " << i << " (byte " << t.start
                          << ") of \"" << visible(text) << "\"";
            break;
        }
    }
    // A difference in count is reported only when no token differed, such as when the reference
    // has tokens past the tokenizer's last one.
    if (i == tokens.size() && reference.size() != tokens.size()) {
        ADD_FAILURE() << "tokenizer gives " << tokens.size() << " tokens, reference "
                      << reference.size() << " for \"" << visible(text) << "\"";
    }
    return out;
}

Pieces piecesAfter(const Scheme& scheme, std::string_view prefix, std::string_view text)
{
    const std::string whole = std::string(prefix) + std::string(text);
    Pieces all = pieces(scheme, whole);
    std::size_t offset = 0;
    Pieces out;
    for (Piece& p : all) {
        const std::size_t size = p.first.size();
        // For prefix "ab" and pieces "a", "b", "c", the offsets are 0, 1 and 2, so only "c" is
        // kept. A token that spans the boundary, such as "abc", is reported and dropped.
        if (offset >= prefix.size()) {
            out.push_back(std::move(p));
        } else if (offset + size > prefix.size()) {
            ADD_FAILURE() << "a token runs over the end of the prefix \"" << visible(prefix)
                          << "\"";
        }
        offset += size;
    }
    return out;
}

} // namespace ostinel::highlighting::testing
