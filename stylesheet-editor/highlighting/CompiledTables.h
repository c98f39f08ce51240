#pragma once
// A scheme's rules compiled into lookup tables, one set of tables per reachable active
// state set. Internal to the library: the compiler (SchemeCompiler.cpp) fills them and the
// "next token" step (NextToken.h) reads them.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/Tokenizer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostinel::highlighting::detail {

constexpr StateSetId kRejected = 0xFF;

// Bits of an extension's per-byte class table.
enum : std::uint8_t { kBody = 1, kEnd0 = 2, kEnd1 = 4, kEnd2 = 8, kEnd3 = 16, kStop = 32 };

struct CompiledExtension
{
    Scanner scanner = Scanner::None;
    bool endFirst = false;
    bool includeEnd = false;
    std::uint8_t endLength = 0;
    // Per byte: kBody, kEnd0 << k for the k-th class of the end sequence, and kStop when
    // the byte is not a plain body byte (outside the body, or able to start the end).
    std::array<std::uint8_t, 256> cls{};
};

struct Candidate
{
    TokenValue value = 0;
    std::uint8_t follow = 0;     // index into CompiledScheme::follows
    std::int16_t extension = -1; // continuation, index into CompiledScheme::extensions
};

struct FollowTable
{
    bool tested = false;
    bool acceptsAtEnd = true;
    std::array<std::uint8_t, 256> accepts{};
};

// The keywords that apply in one state set, as a trie over case-folded bytes.
struct Trie
{
    std::array<std::uint8_t, 256> symbol{}; // byte -> alphabet symbol, 0: in no keyword
    std::uint32_t alphabet = 1;
    std::vector<std::uint16_t> next; // node * alphabet + symbol -> node, 0: none
    // Per node: its first candidate (into candidates) << 8 | the number of candidates.
    std::vector<std::uint32_t> candidatesOf;
    std::vector<Candidate> candidates;
};

enum Action : std::uint8_t {
    kPlain,      // a one-byte token of value 0 that changes nothing
    kIdentifier, // the identifier scanner, no keyword can start here
    kSingle,     // a one-byte keyword with no continuation, no follow test, nothing longer
    kCharRule,   // a character rule, no keyword can start here
    kWord,       // a word: a keyword when the whole word is one (see WordTable), else the
                 // identifier scanner
    kGeneric,    // keywords first, then the table
};

// Keywords that are whole words. Where every keyword starting with a byte is made of word
// characters and must end a word, only the whole word at that byte can be a keyword: the
// word is read once and looked up here instead of walking the trie and reading it again.
struct WordTable
{
    struct Entry
    {
        std::uint32_t text = 0; // offset of the folded text in `pool`
        std::uint32_t length = 0;
        std::uint32_t candidates = 0; // as Trie::candidatesOf
    };
    std::vector<std::int32_t> slots; // open addressing by wordHash, -1 empty
    std::vector<Entry> entries;
    std::string pool;
    std::uint32_t mask = 0;
    std::uint32_t longest = 0;
};

inline std::uint32_t wordHash(const unsigned char* word, std::size_t length, bool caseInsensitive)
{
    std::uint32_t h = static_cast<std::uint32_t>(length) * 0x9E3779B1u;
    for (std::size_t i = 0; i < length; ++i) {
        unsigned c = word[i];
        if (caseInsensitive && c >= 'A' && c <= 'Z') {
            c += 32;
        }
        h = (h ^ c) * 0x01000193u;
    }
    return h ^ (h >> 15);
}

struct SetTables
{
    std::array<std::uint8_t, 256> action{};
    std::array<std::int16_t, 256> charRule{}; // rule applying here for a first byte, or -1
    std::array<TokenValue, 256> quickValue{}; // value for kIdentifier and kSingle
    std::array<StateSetId, 256> after{};      // set after a token of each value, kRejected
    StateSetId afterPlain = 0;                // set after a value-0 token (never rejected)
    Trie trie;
    WordTable words;
};

struct CompiledRule
{
    TokenValue value = 0;
    std::int16_t extension = -1;
};

struct CompiledScheme
{
    const Scheme* scheme = nullptr;
    std::vector<StateSet> sets; // interned reachable active sets
    StateSetId start = 0;
    std::vector<SetTables> tables;
    std::vector<CompiledExtension> extensions;
    std::vector<CompiledRule> rules;
    std::vector<FollowTable> follows;
    std::array<StyleNumber, 256> styleOf{};
    std::array<std::uint8_t, 256> anchor{};
    bool caseInsensitive = true;

    static CompiledScheme compile(const Scheme& scheme);
};

// The word characters of the identifier scanner.
inline constexpr std::array<std::uint8_t, 256> kWordChar = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        t[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    return t;
}();

} // namespace ostinel::highlighting::detail
