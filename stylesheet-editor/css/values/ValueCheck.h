#pragma once
// Checking declared values against the grammar data: is a property (or an at-rule's
// descriptor) known, and does its value match the property's Value Definition Syntax?
//
//   ComponentRange value = declaration.value;        // whitespace may be left in
//   MatchResult r = matchProperty("margin", value);  // "10px 5" → Mismatch at "5"
//
// Values holding var(), env() or attr() cannot be judged before substitution: they are
// NotChecked, as are values of vendor-prefixed names the data does not describe. Custom
// properties (--name) take any value. A CSS-wide keyword (inherit, initial, unset,
// revert, revert-layer) alone is valid for every property and descriptor.
//
// All functions may be called from any thread; grammars are parsed on first use.
#include "stylesheet-editor/css/data/CssData.h"
#include "stylesheet-editor/css/syntax/ComponentValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostinel::css::values {

enum class Verdict : std::uint8_t {
    Matches,
    Mismatch,    // the value does not match; see MatchResult::failedAt
    NotChecked,  // var()/env()/attr(), an undescribed vendor-prefixed name, a grammar too costly to
                 // decide
    UnknownName, // no such property, at-rule or descriptor
};

struct MatchResult
{
    Verdict verdict = Verdict::Matches;
    // Mismatch: the first component value that could not be matched (inside a function's
    // arguments when the function's name fitted but its arguments did not). nullptr when
    // the value is empty or ends where more was needed; then the mismatch is at its end.
    const ComponentValue* failedAt = nullptr;
};

enum class NameKind : std::uint8_t {
    Known,          // described by the data (may itself be vendor-prefixed: check its status)
    Custom,         // --name: any value
    VendorPrefixed, // -webkit-name (etc.) the data lacks, whose unprefixed name it has
    Unknown,
};

struct PropertyLookup
{
    NameKind kind = NameKind::Unknown;
    // Known: the property. VendorPrefixed: the unprefixed property. Otherwise nullptr.
    const data::Property* property = nullptr;
};

PropertyLookup lookupProperty(std::string_view name);

MatchResult matchProperty(std::string_view property, ComponentRange value);

// A descriptor inside its own at-rule ("font-face", "src"); the at-rule may be written
// with or without '@'. In @page, a name that is not one of its descriptors is checked as
// a property (page rules hold ordinary declarations too).
MatchResult matchDescriptor(std::string_view atRule, std::string_view descriptor,
                            ComponentRange value);

// Any grammar written in the Value Definition Syntax ("<color>", "auto | <length>#").
// A grammar that does not parse gives NotChecked.
MatchResult matchGrammar(std::string_view grammar, ComponentRange value);

// At-rules and pseudos, with vendor prefixes the data lacks resolved to the unprefixed
// entry (the caller tells prefixed from plain by the name it has).
const data::AtRule* lookupAtRule(std::string_view name);
const data::Descriptor* lookupDescriptor(std::string_view atRule, std::string_view descriptor);
const data::Pseudo* lookupPseudo(data::PseudoKind kind, std::string_view name, bool functional);

// The vendor prefix of a name ("-webkit-" for "-webkit-box-shadow"), empty when none.
// Custom property names (--x) have none.
std::string_view vendorPrefix(std::string_view name);

// The newest Chromium a declaration needs, so that a preview on an older engine can be
// said not to show it: the property itself, and each function, keyword and unit in the
// value that the compatibility data dates. `culprit` is the component value needing that
// version (nullptr when it is the property). data::kNeverInChromium when some part has
// never shipped unprefixed; data::kNoChromiumData when nothing is dated.
struct ChromiumNeed
{
    std::uint16_t version = data::kNoChromiumData;
    const ComponentValue* culprit = nullptr;
};
ChromiumNeed chromiumNeeded(std::string_view property, ComponentRange value);

// What a property's grammar can take, for completion: its keywords (lower case, CSS-wide
// keywords not included) and the names of the functions it accepts (without "(").
// Sorted and without duplicates; empty lists for an unknown property.
struct Vocabulary
{
    std::vector<std::string> keywords;
    std::vector<std::string> functions;
};
Vocabulary vocabularyOf(std::string_view property);

} // namespace ostinel::css::values
