// HTML notation of colour values, including system colours resolved through the palette.

#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace ostinel;

TEST(ColorToHex, SixUpperCaseDigitsRedFirst)
{
    // A system colour stands for what the palette holds now, whatever that is.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x99, 0x99, 0x99));
    QApplication::setPalette(palette);

    const struct
    {
        const char* name;
        ColourRef value;
        const char* hex;
    } cases[] = {
        {"black", platform::colourRef(0, 0, 0), "000000"},
        {"orange, red first", platform::colourRef(255, 128, 0), "FF8000"},
        {"each channel two digits", platform::colourRef(1, 2, 3), "010203"},
        {"white", platform::colourRef(255, 255, 255), "FFFFFF"},
        {"letters in upper case", platform::colourRef(0xAB, 0xCD, 0xEF), "ABCDEF"},
        {"palette role", systemColour(QPalette::Highlight), "0A246A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorToHex(c.value), QString::fromLatin1(c.hex));
    }
    QApplication::setPalette(saved);
}
