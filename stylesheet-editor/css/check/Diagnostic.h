#pragma once
// A diagnostic about a stylesheet: its level, a stable code, where it is and a message.
//
// Messages are Russian source texts marked for Qt's lupdate in the context "CssCheck" and
// translated where they are shown, with their arguments put in afterwards:
//
//   QString text = QCoreApplication::translate("CssCheck", d.message);   // a Qt caller
//   std::string line = formatMessage(d.message, d.arguments);            // no translation
//
// The library needs no Qt: without QtCore the marker below only keeps the literal.

#include "stylesheet-editor/css/syntax/Token.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace ostinel::css::check {

inline constexpr const char* kTranslationContext = "CssCheck";

enum class Severity : std::uint8_t {
    Error,   // the value or the text cannot be read as CSS: a browser drops it
    Warning, // unknown names, and what the preview's engine cannot show
    Note,    // worth knowing: non-standard or experimental, or not checked
};

struct Diagnostic
{
    Severity severity = Severity::Error;
    std::string_view code; // stable and ASCII: "invalid-value", "unknown-property", ...
    SourcePosition position;
    // The property, descriptor or at-rule ("@media") the diagnostic is about; may be empty.
    std::string property;
    // The Russian source text, with %1, %2, ... standing for `arguments`.
    const char* message = "";
    std::vector<std::string> arguments;
};

// "error", "warning" or "note", as compilers print them.
std::string_view severityName(Severity severity);

// `text` with %1 ... %9 replaced by the arguments (a missing one by nothing).
std::string formatMessage(std::string_view text, const std::vector<std::string>& arguments);

} // namespace ostinel::css::check
