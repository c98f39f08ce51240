#pragma once
// Where the caret stands in CSS, as completion needs it: what kind of name is being typed,
// from which byte, and for which property. Looks only at the text near the caret, back to
// the braces and semicolons around it, so its cost does not grow with the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace ostinel::assist {

enum class CompletionKind {
    None,
    PropertyName,   // at the start of a declaration
    Value,          // after "property:"
    AtRule,         // after '@'
    PseudoClass,    // after ':' in a selector
    PseudoElement,  // after "::"
    CustomProperty, // inside "var(--"
};

struct CompletionContext
{
    CompletionKind kind = CompletionKind::None;
    std::size_t start = 0; // where the name typed so far begins (it runs to the caret)
    std::string prefix;    // the name typed so far
    std::string property;  // for Value: the declaration's property, lower case

    bool operator==(const CompletionContext&) const = default;
};

CompletionContext completionContext(std::string_view css, std::size_t caret);

// Whether a list opens by itself after `typed` went in before `caret`: right after ':',
// '@', "::" or "var(--", and at the second letter of a property name.
bool opensByItself(std::string_view css, std::size_t caret, char typed);

} // namespace ostinel::assist
