#pragma once
// How ostinel-check writes a diagnostic: a compiler-style line, or one JSON object per
// line, with the message translated for display.

#include "stylesheet-editor/css/check/Diagnostic.h"

#include <string>
#include <string_view>

namespace ostinel::checktool {

enum class ReportFormat { Text, Json };

// The message in the user's language (the Russian source while no catalogue is loaded),
// with its arguments put in.
std::string displayMessage(const css::check::Diagnostic& d);

// One line, ending in '\n':
//   FILE:LINE:COLUMN: error|warning|note: message [code]
//   {"file":…,"line":…,"column":…,"severity":…,"code":…,"property":…,"message":…}
std::string formatDiagnostic(ReportFormat format, std::string_view file,
                             const css::check::Diagnostic& d);

// A JSON string literal, quotes included.
std::string jsonString(std::string_view s);

} // namespace ostinel::checktool
