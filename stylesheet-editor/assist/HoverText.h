#pragma once
// The facts shown under the mouse: a property's grammar, initial value, inheritance,
// standing and MDN page, and whether the preview can show it; a colour in four notations;
// a problem's message. Rich text for the tip; the same words without markup for screen
// readers.

#include "stylesheet-editor/assist/AssistSources.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace ostinel::assist {

struct HoverText
{
    QString rich;  // for the tip, with the MDN address as a link
    QString plain; // the same for screen readers
};

class HoverTexts
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::assist::HoverTexts)
public:
    // `previewChromium`: the preview's Chromium version, or nothing while it is not known.
    static HoverText property(const QString& name, const PropertyFacts& facts,
                              std::optional<int> previewChromium);
    static HoverText colour(const std::vector<std::string>& notations, bool outOfGamut);
    static QString problem(const Problem& problem);
    static QString statusName(Status status);
    // "Проблемы: N".
    static QString problemCount(int count);
};

} // namespace ostinel::assist
