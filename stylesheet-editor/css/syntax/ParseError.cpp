/*
 * Maps each ParseErrorKind to a fixed, lowercase, hyphenated code that can be used as a diagnostic
 * name. The switch returns a code for every listed enumerator.
 */
#include "stylesheet-editor/css/syntax/ParseError.h"

namespace ostinel::css {

std::string_view parseErrorCode(ParseErrorKind kind)
{
    switch (kind) {
    case ParseErrorKind::UnterminatedComment:
        return "unterminated-comment";
    case ParseErrorKind::UnterminatedString:
        return "unterminated-string";
    case ParseErrorKind::NewlineInString:
        return "newline-in-string";
    case ParseErrorKind::UnterminatedUrl:
        return "unterminated-url";
    case ParseErrorKind::BadUrl:
        return "bad-url";
    case ParseErrorKind::InvalidEscape:
        return "invalid-escape";
    case ParseErrorKind::UnclosedBlock:
        return "unclosed-block";
    case ParseErrorKind::RuleWithoutBlock:
        return "rule-without-block";
    case ParseErrorKind::InvalidDeclaration:
        return "invalid-declaration";
    case ParseErrorKind::StrayClosingBrace:
        return "stray-closing-brace";
    case ParseErrorKind::CustomPropertyLikeRule:
        return "custom-property-like-rule";
    }
    // Reached only by a value outside the listed enumerators, which falls through the switch and
    // gets this general code.
    return "parse-error";
}

} // namespace ostinel::css
