#pragma once
// What the vendored grammar data says about CSS: properties, named syntaxes (value types
// and functions), at-rules with their descriptors, pseudo-classes and pseudo-elements,
// units, and the first Chromium version that ships each feature. The tables are generated
// at build time and are constant data: looking something up costs a binary search and
// nothing is built when the program starts.
//
// Names are looked up ASCII case-insensitively. At-rule names are given without '@',
// pseudo-class and pseudo-element names without their colons and without "()".
#include <cstdint>
#include <span>
#include <string_view>

namespace ostinel::css::data {

enum class Status : std::uint8_t { Standard, Experimental, Nonstandard, Obsolete };

// Chromium versions: 0 when the compatibility data says nothing, kNeverInChromium when
// Chromium has not shipped the feature (only behind a flag, under a prefix, or not at all).
inline constexpr std::uint16_t kNoChromiumData = 0;
inline constexpr std::uint16_t kNeverInChromium = 0xFFFF;

struct Property
{
    std::string_view name;
    std::string_view syntax;    // Value Definition Syntax
    std::string_view initial;   // empty for shorthands
    std::string_view longhands; // shorthands: their longhands, space-separated
    std::string_view mdnUrl;
    Status status;
    bool inherited;
    std::uint16_t chromium;
};

// A named production: a value type ("length-percentage", "color") or a functional
// notation ("oklch()"), with the grammar it stands for.
struct NamedSyntax
{
    std::string_view name;
    std::string_view syntax;
    std::string_view mdnUrl; // empty when the data has no page for it
    Status status;
    std::uint16_t chromium;
};

struct Descriptor
{
    std::string_view name;
    std::string_view syntax;
    std::string_view initial;
    Status status;
    std::uint16_t chromium;
};

struct AtRule
{
    std::string_view name;    // without '@'
    std::string_view prelude; // grammar of what follows the name; empty when none is given
    std::string_view mdnUrl;
    Status status;
    std::uint16_t chromium;
    std::span<const Descriptor> descriptors; // sorted by name
};

enum class PseudoKind : std::uint8_t { Class, Element };

struct Pseudo
{
    std::string_view name; // without colons and "()"
    std::string_view syntax;
    std::string_view mdnUrl;
    PseudoKind kind;
    bool functional; // written name( … )
    Status status;
    std::uint16_t chromium;
};

enum class UnitKind : std::uint8_t {
    Length,
    Angle,
    Time,
    Frequency,
    Resolution,
    Flex,
    Decibel,
    Semitones
};

struct Unit
{
    std::string_view name; // lower case
    UnitKind kind;
    std::uint16_t chromium;
};

// Whole tables, sorted by name (then kind and form for pseudos).
std::span<const Property> properties();
std::span<const NamedSyntax> namedSyntaxes();
std::span<const AtRule> atRules();
std::span<const Pseudo> pseudos();
std::span<const Unit> units();

const Property* findProperty(std::string_view name);
const NamedSyntax* findSyntax(std::string_view name); // "color", "oklch()"
const AtRule* findAtRule(std::string_view name);      // "font-face" or "@font-face"
const Descriptor* findDescriptor(const AtRule& rule, std::string_view name);
const Pseudo* findPseudo(PseudoKind kind, std::string_view name, bool functional);
const Unit* findUnit(std::string_view name);

// First Chromium version that accepts KEYWORD as a value of PROPERTY ("display",
// "flow-root"), when the compatibility data records it; kNoChromiumData otherwise.
std::uint16_t chromiumForValue(std::string_view property, std::string_view keyword);

// The versions of the vendored data, for an about box or a report.
std::string_view dataVersions();

} // namespace ostinel::css::data
