#pragma once
// What the editors' CSS hints ask of the CSS knowledge: the colours in a piece of CSS, the
// problems of a stylesheet and the facts about names. The editor side knows only these
// interfaces, so tests answer them with small fakes and the window plugs in the real
// libraries.
//
// Offsets and lengths are bytes of the UTF-8 text given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostinel::assist {

// A colour as the screen shows it: sRGB channels, alpha 0 (transparent) to 1.
struct Rgba
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    double alpha = 1.0;

    bool operator==(const Rgba&) const = default;
};

// One colour value found in CSS text.
struct ColourSpan
{
    std::size_t offset = 0;
    std::size_t length = 0;
    Rgba colour;             // mapped into sRGB's gamut when it lies outside
    bool outOfGamut = false; // the value lies outside sRGB; `colour` is its mapping

    bool operator==(const ColourSpan&) const = default;
};

class ColourFinder
{
public:
    virtual ~ColourFinder() = default;
    // Every colour value in `css` (a stylesheet, a piece of one, or a style attribute's
    // value), in order of offset.
    virtual std::vector<ColourSpan> find(std::string_view css) const = 0;
    // `written`, one colour value as the user wrote it, with its colour replaced by the
    // red, green and blue of `chosen`, in the same notation (hex keeps its number of digits
    // and letter case, functions their syntax); its alpha stays. Nothing when it cannot
    // be written so.
    virtual std::optional<std::string> rewrite(std::string_view written, Rgba chosen) const = 0;
    // The same colour in hex, rgb(), hsl() and oklch(), for the facts under the mouse.
    virtual std::vector<std::string> notations(std::string_view written) const = 0;
};

enum class Severity { Error, Warning, Note };

struct Problem
{
    Severity severity = Severity::Error;
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string code;
    std::string message; // UTF-8, already in the user's language

    bool operator==(const Problem&) const = default;
};

class DiagnosticsSource
{
public:
    virtual ~DiagnosticsSource() = default;
    // The problems of the whole stylesheet in order of offset; `previewChromium` is the
    // preview engine's version (0 while it is not known), for what it cannot show. Runs on
    // a worker thread for large texts, so it must keep no state between calls.
    virtual std::vector<Problem> check(std::string_view css, int previewChromium) const = 0;
};

enum class Status { Standard, Experimental, Nonstandard, Obsolete };

// A name with its standing; the lists give names without '@' or ':'.
struct Name
{
    std::string text;
    Status status = Status::Standard;
};

struct PropertyFacts
{
    std::string syntax;
    std::string initial;
    bool inherited = false;
    Status status = Status::Standard;
    std::string mdnUrl;
    int firstChromium = 0; // the first Chromium version that shows it; 0: not known
};

class CssFacts
{
public:
    virtual ~CssFacts() = default;
    virtual std::vector<Name> propertyNames() const = 0;
    // The keywords, functions (written "name(") and colour names `property`'s grammar
    // allows; empty for a property it does not know.
    virtual std::vector<std::string> valuesFor(std::string_view property) const = 0;
    virtual std::vector<Name> atRules() const = 0;
    virtual std::vector<Name> pseudoClasses() const = 0;
    virtual std::vector<Name> pseudoElements() const = 0;
    virtual std::optional<PropertyFacts> property(std::string_view name) const = 0;
};

// What the hints of one editor draw on; a part left empty switches its hints off.
struct Sources
{
    std::shared_ptr<const ColourFinder> colours;
    std::shared_ptr<const DiagnosticsSource> diagnostics; // the CSS editor's problems
    std::shared_ptr<const CssFacts> facts;                // completion and property facts
};

} // namespace ostinel::assist
