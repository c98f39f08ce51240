#pragma once
// Tokens as (text, value) pairs, the form the edge-case tables are written in. Every
// tokenizing here is also checked against the literal reference implementation.

#include "stylesheet-editor/highlighting/Scheme.h"

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostinel::highlighting::testing {

using Piece = std::pair<std::string, int>;
using Pieces = std::vector<Piece>;

// The tokens of `text` with the scheme, as pieces; fails the running test when the
// tokenizer and the reference implementation disagree.
Pieces pieces(const Scheme& scheme, std::string_view text);
// The pieces of prefix + text from the end of the prefix on (the prefix puts the
// tokenizer into a state); fails the test when no token starts at the prefix's end.
Pieces piecesAfter(const Scheme& scheme, std::string_view prefix, std::string_view text);

// A printable form of bytes for failure messages: \r, \n, \t, \0 and \xNN spelled out.
std::string visible(std::string_view bytes);

// One row of an edge-case table: the tokens expected for `text` after `context`.
struct Case
{
    const char* context; // puts the tokenizer into a state
    std::string_view text;
    Pieces expected;
};

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << visible(c.context) << "\" + \"" << visible(c.text) << '"';
}

} // namespace ostinel::highlighting::testing
