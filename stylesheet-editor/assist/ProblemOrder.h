#pragma once
// Moving between problems (F8, Shift+F8) and finding the one under a position.

#include "stylesheet-editor/assist/AssistSources.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ostinel::assist {

// The first problem that begins after `caret`, else the first of all (wrapping); nothing
// when there are none. `problems` are in order of offset.
std::optional<std::size_t> nextProblem(const std::vector<Problem>& problems, std::size_t caret);
// The last problem that begins before `caret`, else the last of all.
std::optional<std::size_t> previousProblem(const std::vector<Problem>& problems, std::size_t caret);
// Problems longer than this are found from their first this many bytes only.
constexpr std::size_t kLongestProblem = 1024;

// The most severe problem whose range holds `at` (a range of length 0 holds its own
// offset), the first of equals.
std::optional<std::size_t> problemAt(const std::vector<Problem>& problems, std::size_t at);

} // namespace ostinel::assist
