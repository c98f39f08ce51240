#pragma once
// The productions every grammar builds on and no data table spells out: numbers and
// dimensions (with the math functions that compute them), identifiers, strings, hex
// colours, unicode ranges.
#include "stylesheet-editor/css/syntax/ComponentValue.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ostinel::css::values {

struct Node;
using Items = std::span<const ComponentValue* const>;

// Productions that take a run of values (any-value, declaration-value, urange, calc-sum,
// and names the data does not define): every end of a run starting at items[pos].
bool isBuiltinRun(std::string_view name);
void builtinRunEnds(std::string_view name, Items items, std::uint32_t pos,
                    std::vector<std::uint32_t>& ends);

// Does one component value match the built-in single-value production `name` (honouring
// the node's [min,max] range)? Math functions count as the numeric type they compute.
bool builtinSingle(std::string_view name, const Node& node, const ComponentValue& value);

bool isMathFunction(std::string_view name);
// var(), env() and attr(): substituted later, so a value holding one cannot be judged.
bool isSubstitutionFunction(std::string_view name);
bool isCssWideKeyword(std::string_view ident);

} // namespace ostinel::css::values
