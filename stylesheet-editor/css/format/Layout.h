#pragma once
// Format and Minify: a stylesheet laid out for reading, or with every byte that can go
// gone, without changing one token.
//
// Both change only whitespace and comments between tokens (Minify drops comments but
// "/*! ... */" ones, which carry licences). The result is checked against the text it came
// from: when the tokens, whitespace and comments aside, would differ, nothing is returned
// and the caller leaves the text as it is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostinel::css::format {

struct LayoutOptions
{
    std::string indent = "\t"; // one level of nesting
    std::string newline = "\n";
};

// The whole stylesheet: one declaration per line, nested blocks indented one level per
// block, a blank line between top-level rules, comments where they stand.
std::optional<std::string> formatStylesheet(std::string_view css, const LayoutOptions& options);

// The whole stylesheet with whitespace and comments removed wherever the tokens and what
// they mean stay the same.
std::optional<std::string> minifyStylesheet(std::string_view css);

// A stretch of the text and what replaces it.
struct Replacement
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

// The top-level rules (and statements) that the byte range [begin, end) touches,
// formatted: from the start of the first to the end of the last (an empty replacement at
// `begin` when the range touches none). Nothing when the tokens would change.
std::optional<Replacement> formatRules(std::string_view css, std::size_t begin, std::size_t end,
                                       const LayoutOptions& options);

// True when both texts read as the same tokens, whitespace and comments aside.
bool sameTokens(std::string_view a, std::string_view b);

} // namespace ostinel::css::format
