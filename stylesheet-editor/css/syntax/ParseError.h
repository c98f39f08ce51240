#pragma once
// Errors met while reading CSS. None of them stops the reading: each one says what the
// tokenizer or parser did instead, as the standard prescribes.

#include "stylesheet-editor/css/syntax/Token.h"

#include <cstdint>
#include <string_view>

namespace ostinel::css {

// What could not be read as written, in the order met.
enum class ParseErrorKind : std::uint8_t {
    // From the tokenizer.
    UnterminatedComment, // "/*" never closed
    UnterminatedString,  // a string ended by the end of input
    NewlineInString,     // a string cut by a line break: a bad-string token
    UnterminatedUrl,     // url( ended by the end of input
    BadUrl,              // a bad character in an unquoted url(): a bad-url token
    InvalidEscape,       // "\" before a line break (outside a string) or at the end of input
    // From the parser.
    UnclosedBlock,         // a {}, (), [] block or function ended by the end of input
    RuleWithoutBlock,      // a rule's prelude ended by ";", "}" or the end of input
    InvalidDeclaration,    // no name, or no ":" after the name: skipped up to ";" or "}"
    StrayClosingBrace,     // a "}" at the top level of the stylesheet
    CustomPropertyLikeRule // "--name: ... {" read as a rule (the standard drops it)
};

struct ParseError
{
    ParseErrorKind kind;
    SourcePosition position;
};

// A short stable name for the kind ("unclosed-block"), usable as a diagnostic code.
std::string_view parseErrorCode(ParseErrorKind kind);

} // namespace ostinel::css
