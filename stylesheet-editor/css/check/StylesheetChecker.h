#pragma once
// Checks a whole stylesheet as it is parsed: parse errors, unknown properties, at-rules
// and descriptors, values against their grammar (descriptors against their own at-rule),
// the status of what is used, and what the preview's engine is too old to show.
//
//   CheckOptions options{.previewChromium = 102};
//   checkStylesheet(text, options, [](const Diagnostic& d) { ... });
//
// Diagnostics arrive in document order of the items they are about, as the parser reads
// them, so a stream of any size is checked in the memory of its largest declaration.

#include "stylesheet-editor/css/check/Diagnostic.h"
#include "stylesheet-editor/css/check/MatchedValues.h"
#include "stylesheet-editor/css/syntax/Parser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ostinel::css::check {

struct CheckOptions
{
    // The Chromium version of the engine that shows the preview; 0 for no such warnings.
    std::uint16_t previewChromium = 0;
    // Declarations known to match, skipped and added to (see MatchedValues.h); none: every
    // declaration is matched, in the memory of the largest one.
    MatchedValues* matched = nullptr;
};

using DiagnosticSink = std::function<void(const Diagnostic&)>;

// The parser's handler that checks what it is handed.
class StylesheetChecker : public StylesheetHandler
{
public:
    StylesheetChecker(const CheckOptions& options, DiagnosticSink sink);
    ~StylesheetChecker() override;

    void qualifiedRule(const QualifiedRule& rule) override;
    void atRule(const AtRule& rule) override;
    void declaration(const Declaration& declaration) override;
    void endBlock(const BlockEnd& end) override;
    void parseError(const ParseError& error) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

void checkStylesheet(std::string_view text, const CheckOptions& options, DiagnosticSink sink);
void checkStylesheet(TextSource& source, const CheckOptions& options, DiagnosticSink sink);

} // namespace ostinel::css::check
