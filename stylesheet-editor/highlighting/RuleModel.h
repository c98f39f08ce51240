#pragma once
// The rule model a highlighting scheme is written in: character classes, state sets,
// keyword rules with follow classes, continuation rules, character rules (a global table
// and per-state tables), state effects and restart anchors. This is plain data; the
// tokenizer (Tokenizer.h) compiles it into lookup tables once per scheme.
//
// Texts are UTF-8 and every class is a class of bytes: letters and digits are ASCII only,
// so a Cyrillic letter is a run of bytes 128-255 that no letter class contains.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostinel::highlighting {

using TokenValue = std::uint8_t;  // 0 means plain text
using StyleNumber = std::uint8_t; // 0 is the plain-text style
using StateNumber = std::uint8_t;

// A set of 256 members (bytes or state numbers).
class Bits256
{
public:
    constexpr Bits256() = default;

    constexpr bool contains(unsigned value) const
    {
        return value < 256 && ((words_[value >> 6] >> (value & 63)) & 1u) != 0;
    }
    constexpr bool empty() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
    constexpr bool meets(const Bits256& other) const
    {
        for (int i = 0; i < 4; ++i) {
            if ((words_[i] & other.words_[i]) != 0) {
                return true;
            }
        }
        return false;
    }
    constexpr void add(unsigned value)
    {
        words_[(value >> 6) & 3] |= std::uint64_t{1} << (value & 63);
    }
    constexpr void addRange(unsigned lo, unsigned hi)
    {
        for (unsigned v = lo; v <= hi && v < 256; ++v) {
            add(v);
        }
    }
    constexpr Bits256 operator|(const Bits256& o) const
    {
        Bits256 r;
        for (int i = 0; i < 4; ++i) {
            r.words_[i] = words_[i] | o.words_[i];
        }
        return r;
    }
    constexpr Bits256 operator&(const Bits256& o) const
    {
        Bits256 r;
        for (int i = 0; i < 4; ++i) {
            r.words_[i] = words_[i] & o.words_[i];
        }
        return r;
    }
    constexpr Bits256 operator~() const
    {
        Bits256 r;
        for (int i = 0; i < 4; ++i) {
            r.words_[i] = ~words_[i];
        }
        return r;
    }
    constexpr bool operator==(const Bits256&) const = default;

private:
    std::array<std::uint64_t, 4> words_{};
};

// A class of bytes. Named constructors spell the classes the schemes use.
class CharClass : public Bits256
{
public:
    constexpr CharClass() = default;
    constexpr explicit CharClass(const Bits256& bits)
        : Bits256(bits)
    {}

    static constexpr CharClass range(unsigned lo, unsigned hi)
    {
        CharClass c;
        c.addRange(lo, hi);
        return c;
    }
    static constexpr CharClass of(std::string_view chars)
    {
        CharClass c;
        for (char ch : chars) {
            c.add(static_cast<unsigned char>(ch));
        }
        return c;
    }
    // Every byte, NUL included.
    static constexpr CharClass everything() { return range(0, 255); }
    // "Any character (code 1 to 255)": every byte but NUL.
    static constexpr CharClass anyCharacter() { return range(1, 255); }
    static constexpr CharClass letters() { return CharClass(range('A', 'Z') | range('a', 'z')); }
    static constexpr CharClass digits() { return range('0', '9'); }
    static constexpr CharClass hexDigits()
    {
        return CharClass(range('0', '9') | range('A', 'F') | range('a', 'f'));
    }
    static constexpr CharClass wordChars() { return CharClass(letters() | digits() | of("_")); }

    constexpr CharClass operator|(const CharClass& o) const
    {
        return CharClass(Bits256::operator|(o));
    }
    constexpr CharClass operator~() const { return CharClass(Bits256::operator~()); }
};

// A set of state numbers.
class StateSet : public Bits256
{
public:
    constexpr StateSet() = default;
    constexpr StateSet(std::initializer_list<unsigned> states)
    {
        for (unsigned s : states) {
            add(s);
        }
    }
    constexpr explicit StateSet(const Bits256& bits)
        : Bits256(bits)
    {}
};

// The class the character right after a keyword's text must belong to.
struct FollowClass
{
    bool tested = false;      // false: no test, every byte and the end of the text accepted
    CharClass chars;          // used when tested
    bool acceptsAtEnd = true; // whether the end of the text counts as accepted

    static constexpr FollowClass none() { return {}; }
    // Any character of code 1 to 255; the end of the text accepts.
    static constexpr FollowClass anyCharacter() { return {true, CharClass::anyCharacter(), true}; }
    // Not a letter, digit or "_": the keyword must end a word. The end of the text accepts.
    static constexpr FollowClass wordEnd() { return {true, ~CharClass::wordChars(), true}; }
    // A class naming particular characters; the end of the text does not accept.
    static constexpr FollowClass particular(CharClass c) { return {true, c, false}; }
};

// The fixed recognisers a rule can name.
enum class Scanner : std::uint8_t {
    None,
    Identifier,         // [A-Za-z_][A-Za-z0-9_]*
    Number,             // digits, optional "." digits, optional e/E, sign, digits
    DoubleQuotedString, // "..." no escapes; a carriage return ends it and belongs to it
    SingleQuotedString, // '...' with '' inside; ends before a carriage return
    EscapedString,      // "..." with backslash escapes; ends before a carriage return
    ScriptLineComment,  // to the carriage return, or before the "--" of a "-->"
};

// How a token goes on after its first part: either a scanner, or a body class with an
// end sequence of one to four classes. Used both as a keyword's continuation (after the
// keyword's text) and as a character rule (after the first character).
struct Extension
{
    Scanner scanner = Scanner::None;
    CharClass body;
    bool endFirst = false;
    std::uint8_t endLength = 0;
    std::array<CharClass, 4> end{};
    bool includeEnd = false;

    static Extension scan(Scanner s)
    {
        Extension e;
        e.scanner = s;
        return e;
    }
    static Extension run(CharClass body, bool endFirst, std::initializer_list<CharClass> end,
                         bool includeEnd)
    {
        Extension e;
        e.body = body;
        e.endFirst = endFirst;
        for (const CharClass& c : end) {
            if (e.endLength < 4) {
                e.end[e.endLength++] = c;
            }
        }
        e.includeEnd = includeEnd;
        return e;
    }
};

struct KeywordRule
{
    std::string text; // A-Z compared without case when the scheme is case-insensitive
    TokenValue value = 0;
    StateSet states;
    FollowClass follow;
};

struct CharRule
{
    TokenValue value = 0;
    StateSet states;
    Extension how;
};

// Which character rule (an index into RuleSet::charRules) each first byte selects; -1 none.
struct CharTable
{
    std::array<std::int16_t, 256> rule;
    CharTable() { rule.fill(-1); }
};

struct StateEffect
{
    StateSet accepting;
    StateSet enters;
    StateSet leaves;
};

struct RuleSet
{
    bool caseInsensitive = true;
    StateSet startSet;
    std::vector<KeywordRule> keywords;
    std::vector<std::pair<TokenValue, Extension>> continuations; // at most one per value
    std::vector<CharRule> charRules;
    CharTable globalTable;
    std::vector<std::pair<StateNumber, CharTable>> stateTables; // a state's own table
    std::vector<std::pair<TokenValue, StateEffect>> effects;    // at most one per value
    std::bitset<256> restartAnchors;
};

} // namespace ostinel::highlighting
