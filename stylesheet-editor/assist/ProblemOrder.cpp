#include "stylesheet-editor/assist/ProblemOrder.h"

#include <algorithm>

namespace ostinel::assist {

std::optional<std::size_t> nextProblem(const std::vector<Problem>& problems, std::size_t caret)
{
    if (problems.empty()) {
        return std::nullopt;
    }
    const auto it = std::upper_bound(problems.begin(), problems.end(), caret,
                                     [](std::size_t c, const Problem& p) { return c < p.offset; });
    return it == problems.end() ? 0 : std::size_t(it - problems.begin());
}

std::optional<std::size_t> previousProblem(const std::vector<Problem>& problems, std::size_t caret)
{
    if (problems.empty()) {
        return std::nullopt;
    }
    const auto it = std::lower_bound(problems.begin(), problems.end(), caret,
                                     [](const Problem& p, std::size_t c) { return p.offset < c; });
    return it == problems.begin() ? problems.size() - 1 : std::size_t(it - problems.begin()) - 1;
}

std::optional<std::size_t> problemAt(const std::vector<Problem>& problems, std::size_t at)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < problems.size() && problems[i].offset <= at; ++i) {
        const Problem& p = problems[i];
        const bool holds = at < p.offset + std::max<std::size_t>(p.length, 1);
        if (holds && (!found || p.severity < problems[*found].severity)) {
            found = i;
        }
    }
    return found;
}

} // namespace ostinel::assist
