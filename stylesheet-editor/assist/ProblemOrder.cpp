/*
 * Finds problems by position in a list sorted by offset, using binary searches. nextProblem and
 * previousProblem step away from the caret and wrap round the ends. problemAt picks the most
 * severe problem whose range covers a byte.
 */
#include "stylesheet-editor/assist/ProblemOrder.h"

#include <algorithm>

namespace ostinel::assist {

std::optional<std::size_t> nextProblem(const std::vector<Problem>& problems, std::size_t caret)
{
    if (problems.empty()) {
        return std::nullopt;
    }
    // Skips a problem that starts exactly at the caret. With offsets {5, 10, 30}, caret 10 gives
    // index 2, and caret 30 wraps to 0.
    const auto it = std::upper_bound(problems.begin(), problems.end(), caret,
                                     [](std::size_t c, const Problem& p) { return c < p.offset; });
    return it == problems.end() ? 0 : std::size_t(it - problems.begin());
}

std::optional<std::size_t> previousProblem(const std::vector<Problem>& problems, std::size_t caret)
{
    if (problems.empty()) {
        return std::nullopt;
    }
    // The problem before the first offset >= caret is the last one that starts before it. With
    // caret 5 in {5, 10, 30}, the search hits the beginning and wraps to index 2.
    const auto it = std::lower_bound(problems.begin(), problems.end(), caret,
                                     [](const Problem& p, std::size_t c) { return p.offset < c; });
    return it == problems.begin() ? problems.size() - 1 : std::size_t(it - problems.begin()) - 1;
}

std::optional<std::size_t> problemAt(const std::vector<Problem>& problems, std::size_t at)
{
    std::optional<std::size_t> found;
    // Problems are short: a look back a little way finds every one that can hold `at`.
    const std::size_t from = at > kLongestProblem ? at - kLongestProblem : 0;
    const auto first =
        std::lower_bound(problems.begin(), problems.end(), from,
                         [](const Problem& p, std::size_t o) { return p.offset < o; });
    for (std::size_t i = std::size_t(first - problems.begin());
         i < problems.size() && problems[i].offset <= at; ++i) {
        const Problem& p = problems[i];
        // A length of 0 counts as 1, so an empty problem still holds its own offset.
        const bool holds = at < p.offset + std::max<std::size_t>(p.length, 1);
        // A smaller Severity value wins. The strict '<' keeps the first of equals.
        if (holds && (!found || p.severity < problems[*found].severity)) {
            found = i;
        }
    }
    return found;
}

} // namespace ostinel::assist
