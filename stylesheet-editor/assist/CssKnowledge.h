#pragma once
// The program's own CSS knowledge behind the hints: the colour library's colours, the
// stylesheet checker's diagnostics and the grammar data's names and facts, behind the
// interfaces of AssistSources.h.

#include "stylesheet-editor/assist/AssistSources.h"

#include <memory>
#include <mutex>

namespace ostinel::css::check {
class MatchedValues;
}

namespace ostinel::assist {

// Each check keeps the declarations it found to match for the next one, so a check after
// a few keys matches only what changed (see css/check/MatchedValues.h).
class CheckerDiagnostics final : public DiagnosticsSource
{
public:
    CheckerDiagnostics();
    ~CheckerDiagnostics() override;
    std::vector<Problem> check(std::string_view css, int previewChromium) const override;

private:
    // Taken by a running check and put back when it ends; a second check running at the
    // same time works without one.
    mutable std::mutex matchedLock_;
    mutable std::unique_ptr<css::check::MatchedValues> matched_;
};

// The colour library: every colour written in a declaration's value (not in selectors),
// read in every CSS notation, shown mapped into sRGB, and written back in the notation the
// user chose.
class LibraryColours final : public ColourFinder
{
public:
    std::vector<ColourSpan> find(std::string_view css) const override;
    std::optional<std::string> rewrite(std::string_view written, Rgba chosen) const override;
    std::vector<std::string> notations(std::string_view written) const override;
};

class GrammarFacts final : public CssFacts
{
public:
    std::vector<Name> propertyNames() const override;
    std::vector<std::string> valuesFor(std::string_view property) const override;
    std::vector<Name> atRules() const override;
    std::vector<Name> pseudoClasses() const override;
    std::vector<Name> pseudoElements() const override;
    std::optional<PropertyFacts> property(std::string_view name) const override;
};

// The bytes a problem found at `offset` marks: the name or value that starts there (at
// least one byte, never past a line's end).
std::size_t problemLength(std::string_view css, std::size_t offset);

} // namespace ostinel::assist
