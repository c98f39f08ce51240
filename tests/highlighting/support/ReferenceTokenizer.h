#pragma once
// A slow, literal implementation of the "next token" steps straight from a scheme's rule
// data: no compiled tables, state sets as plain sets. The tests and the fuzzer hold the
// real tokenizer to it.

#include "stylesheet-editor/highlighting/Scheme.h"

#include <string_view>
#include <vector>

namespace ostinel::highlighting::testing {

struct RefToken
{
    std::size_t start = 0;
    std::size_t length = 0;
    TokenValue value = 0;
    StateSet before;
    bool operator==(const RefToken&) const = default;
};

struct RefStep
{
    std::size_t length = 1;
    TokenValue value = 0;
    StateSet after;
};

RefStep referenceNext(const RuleSet& rules, std::string_view text, std::size_t pos,
                      const StateSet& active);
std::vector<RefToken> referenceTokenize(const RuleSet& rules, std::string_view text);

} // namespace ostinel::highlighting::testing
