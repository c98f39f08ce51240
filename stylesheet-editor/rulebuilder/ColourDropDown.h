#pragma once
// A drop-down of the 16 basic colours, shown as swatches without names.

#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <QComboBox>

namespace ostinel {

class ColourDropDown : public QComboBox
{
    Q_OBJECT
public:
    // Starts with black, the first entry.
    explicit ColourDropDown(QWidget* parent = nullptr);

    // The colour value of the chosen entry.
    ColourRef colour() const;
};

} // namespace ostinel
