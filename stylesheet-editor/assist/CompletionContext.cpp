/*
 * Classifies the caret's position in CSS text for completion. It walks back over name bytes to
 * find the typed prefix, then reads the text before it to choose one CompletionKind: the markers
 * "var(", '@' and ':' and the nearest brace or semicolon. opensByItself reuses that classification
 * to decide whether a just-typed character should open the list unasked.
 */
#include "stylesheet-editor/assist/CompletionContext.h"

#include <algorithm>
#include <cctype>

namespace ostinel::assist {

namespace {

bool isNameByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above count as name bytes, so a name with non-ASCII UTF-8 characters is
    // taken whole.
    return std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Whether `s` holds nothing but blanks and comments.
bool blankOrComments(std::string_view s)
{
    while (!(s = trimmed(s)).empty()) {
        if (!s.starts_with("/*")) {
            return false;
        }
        const std::size_t end = s.find("*/", 2);
        if (end == std::string_view::npos) {
            return true;
        }
        s.remove_prefix(end + 2);
    }
    return true;
}

// The nearest '{', '}' or ';' before `end`, skipping comments read backwards; npos: none.
std::size_t lastDelimiter(std::string_view css, std::size_t end, bool semicolons)
{
    std::size_t i = end;
    while (i > 0) {
        --i;
        const char c = css[i];
        if (c == '/' && i > 0 && css[i - 1] == '*') {
            // A comment closes here: go on before its opening.
            const std::size_t open = css.rfind("/*", i - 1);
            if (open == std::string_view::npos) {
                return std::string_view::npos;
            }
            i = open;
            continue;
        }
        if (c == '{' || c == '}' || (semicolons && c == ';')) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Whether `at` lies inside a declaration block: the nearest brace before it opens one.
bool insideBlock(std::string_view css, std::size_t at)
{
    const std::size_t brace = lastDelimiter(css, at, false);
    return brace != std::string_view::npos && css[brace] == '{';
}

} // namespace

CompletionContext completionContext(std::string_view css, std::size_t caret)
{
    caret = std::min(caret, css.size());
    std::size_t start = caret;
    // For "a { color: re" with the caret at the end, start moves back to the 'r' and the prefix is
    // "re"; '-' is a name byte, so "--x" is taken whole.
    while (start > 0 && isNameByte(css[start - 1])) {
        --start;
    }
    CompletionContext context;
    context.start = start;
    context.prefix = std::string(css.substr(start, caret - start));
    const std::string_view before = css.substr(0, start);

    if (before.ends_with("var(") && context.prefix.starts_with("--")) {
        context.kind = CompletionKind::CustomProperty;
        return context;
    }
    if (before.ends_with('@')) {
        context.kind = CompletionKind::AtRule;
        return context;
    }

    // Only braces decide the block, while semicolons also end the segment, so the segment is just
    // the current declaration up to the prefix.
    const bool inBlock = insideBlock(css, start);
    const std::size_t delimiter = lastDelimiter(css, start, true);
    const std::size_t segmentStart = delimiter == std::string_view::npos ? 0 : delimiter + 1;
    const std::string_view segment = css.substr(segmentStart, start - segmentStart);

    if (inBlock) {
        const std::size_t colon = segment.find(':');
        if (colon == std::string_view::npos) {
            // An empty segment starts a declaration; other text with no colon, as in "a { foo ba",
            // leaves the kind None.
            if (blankOrComments(segment)) {
                context.kind = CompletionKind::PropertyName;
            }
            return context;
        }
        const std::string_view property = trimmed(segment.substr(0, colon));
        // "a { color: re" gives property "color" and kind Value; "a { &:ho" has '&' before the
        // colon, which is no plain name, so it falls through to the selector checks and becomes
        // PseudoClass.
        const bool plainName =
            !property.empty() && std::all_of(property.begin(), property.end(), isNameByte);
        if (plainName) {
            context.kind = CompletionKind::Value;
            context.property = lower(property);
            return context;
        }
        // Something else before the colon: a nested rule's selector.
    }
    // "::" is tested first because it also ends with ':'.
    if (before.ends_with("::")) {
        context.kind = CompletionKind::PseudoElement;
    } else if (before.ends_with(':')) {
        context.kind = CompletionKind::PseudoClass;
    }
    return context;
}

bool opensByItself(std::string_view css, std::size_t caret, char typed)
{
    const CompletionContext context = completionContext(css, caret);
    switch (typed) {
    case ':':
        return context.kind == CompletionKind::Value ||
               context.kind == CompletionKind::PseudoClass ||
               context.kind == CompletionKind::PseudoElement;
    case '@':
        return context.kind == CompletionKind::AtRule;
    case '-':
        return context.kind == CompletionKind::CustomProperty && context.prefix == "--";
    default:
        break;
    }
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Typing the 'o' of "a { co" gives prefix "co" and opens the list; at the third letter the
    // prefix is longer and the list stays shut.
    return context.kind == CompletionKind::PropertyName && context.prefix.size() == 2 &&
           letter(context.prefix[0]) && letter(context.prefix[1]) && letter(typed);
}

} // namespace ostinel::assist
