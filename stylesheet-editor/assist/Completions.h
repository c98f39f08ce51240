#pragma once
// The list completion offers at the caret: names of the kind the context asks for that
// begin with what was typed (case does not matter), standard names first.

#include "stylesheet-editor/assist/AssistSources.h"
#include "stylesheet-editor/assist/CompletionContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostinel::assist {

struct Completion
{
    std::string text;     // the name as the list shows it
    std::string insert;   // what replaces the typed prefix: the name, ": " after a property
    bool standard = true; // non-standard names come last and are marked

    bool operator==(const Completion&) const = default;
};

// The custom properties the stylesheet defines ("--name:"), each once, in order of
// first definition.
std::vector<std::string> definedCustomProperties(std::string_view css);

std::vector<Completion> completions(const CompletionContext& context, const CssFacts& facts,
                                    std::string_view css);

} // namespace ostinel::assist
