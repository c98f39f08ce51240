/*
 * Checks cssFontFamilies, which takes installed families, each paired with a scalable flag, and
 * returns the names a stylesheet can use. Each case gives an installed list and the exact list
 * expected back. The cases cover folding a trailing bracketed foundry into the bare name, leaving
 * out generic aliases and non-scalable families, sorting without regard to case while keeping the
 * first spelling, brackets that are not a foundry, and an empty input. The sort follows the
 * default locale, so each test sets one and restores the previous one at its end.
 */
#include "stylesheet-editor/rulebuilder/FontFamilies.h"

#include <QLocale>

#include <gtest/gtest.h>

using ostinel::cssFontFamilies;
using ostinel::InstalledFamily;

TEST(FontFamilies, OneBareScalableNamePerFamilyInOrder)
{
    struct Case
    {
        const char* what;
        QList<InstalledFamily> installed;
        QStringList expected;
    };
    const Case cases[] = {
        {"foundries folded into one family",
         {{"C059 [urw]", true}, {"C059 [UKWN]", true}, {"Nimbus Sans [URW ]", true}},
         {"C059", "Nimbus Sans"}},
        {"the generic aliases of the font configuration are left out",
         {{"Monospace", true},
          {"Sans Serif", true},
          {"Serif", true},
          {"sans", true},
          {"DejaVu Sans", true}},
         {"DejaVu Sans"}},
        {"bitmap fonts are left out, also when a scalable foundry has the name",
         {{"Fixed", false}, {"Terminus [xos4]", false}, {"Terminus [other]", true}},
         {"Terminus"}},
        {"sorted without regard to case",
         {{"zapf", true}, {"Arial", true}, {"bitstream", true}, {"Courier", true}},
         {"Arial", "bitstream", "Courier", "zapf"}},
        {"one entry for names that differ in case only; the first kept",
         {{"Noto Sans", true}, {"noto sans", true}},
         {"Noto Sans"}},
        {"brackets that name no foundry stay",
         {{"[Brackets]", true}, {"Odd [x] Name", true}},
         {"[Brackets]", "Odd [x] Name"}},
        {"nothing installed", {}, {}},
    };
    // The default locale is saved before being replaced and restored after the loop, so later
    // tests in the binary see the locale they started with; EXPECT_EQ does not return on failure,
    // so the restore is always reached.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace names the case that failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cssFontFamilies(c.installed), c.expected);
    }
    QLocale::setDefault(previous);
}

// Ё sorts with Е, before Ж, as a Russian reader expects; by code point it would come first
// (or, lower-cased, last).
TEST(FontFamilies, CyrillicNamesSortInTheUsersLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QList<InstalledFamily> installed = {{QStringLiteral("жук"), true},
                                              {QStringLiteral("Ёж"), true},
                                              {QStringLiteral("Арбуз"), true}};
    EXPECT_EQ(cssFontFamilies(installed),
              (QStringList{QStringLiteral("Арбуз"), QStringLiteral("Ёж"), QStringLiteral("жук")}));
    QLocale::setDefault(previous);
}
