/*
 * Gives a severity its printed name and fills a message's %1 to %9 markers with arguments, the two
 * steps every shown diagnostic goes through.
 */
#include "stylesheet-editor/css/check/Diagnostic.h"

namespace ostinel::css::check {

std::string_view severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    // Reached only for a value outside the three enumerators, which then prints as an error.
    return "error";
}

std::string formatMessage(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a single digit counts: "%10" is the first argument followed by "0", while "%0",
        // "%a" or a trailing "%" stay as written. Example: "%2 of %1" with {"a","b"} gives "b of
        // a".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size())
                out += arguments[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace ostinel::css::check
