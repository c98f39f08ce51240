#include "highlighting/SchemeBuilder.h"

namespace ostinel::highlighting {

const Scheme& htmlScheme()
{
    static const Scheme s = [] {
        Scheme h;
        h.id = SchemeId::Html;
        h.name = "HTML / JS / VBS";
        h.editor = &standardEditorSettings();
        h.keyBindings = standardKeyBindings();
        h.rules.startSet = {0};
        return h;
    }();
    return s;
}

} // namespace ostinel::highlighting
