// Fuzzes Format and Minify on any bytes: both give a text (their own check that the tokens,
// whitespace and comments aside, stay the same never refuses), Format then Minify gives the
// minified text, and both are stable when run again. The formatted rules the selection
// touches (its ends taken from the first two bytes) keep their tokens too.

#include "stylesheet-editor/css/format/Layout.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace ostinel::css::format;

namespace {

void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::string_view css(reinterpret_cast<const char*>(data) + 2, size - 2);
    const LayoutOptions options{"\t", "\r\n"};
    const auto formatted = formatStylesheet(css, options);
    const auto minified = minifyStylesheet(css);
    check(formatted && minified);
    check(sameTokens(css, *formatted) && sameTokens(css, *minified));
    check(minifyStylesheet(*formatted) == *minified);
    check(formatStylesheet(*formatted, options) == *formatted);
    check(minifyStylesheet(*minified) == *minified);

    std::size_t begin = css.empty() ? 0 : data[0] % (css.size() + 1);
    std::size_t end = css.empty() ? 0 : data[1] % (css.size() + 1);
    if (begin > end) {
        std::swap(begin, end);
    }
    const auto rules = formatRules(css, begin, end, options);
    check(rules.has_value());
    std::string after(css);
    after.replace(rules->begin, rules->end - rules->begin, rules->text);
    check(sameTokens(css, after));
    return 0;
}
