// The caption rules that show the document's file name and modified marker.

#include "stylesheet-editor/document/DocumentCaptions.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ostinel::document;

TEST(DocumentCaptions, WindowCaptionNamesTheFile)
{
    // An empty path gives the bare program name; a path is appended after " :: " in full, with
    // non-ASCII characters kept.
    EXPECT_EQ(windowCaption({}), QStringLiteral("Ostinel"));
    EXPECT_EQ(windowCaption(QStringLiteral("/home/u/стиль.css")),
              QStringLiteral("Ostinel :: /home/u/стиль.css"));
}

TEST(DocumentCaptions, ModifiedMarkerIsOneStar)
{
    // The modified marker is a single leading asterisk on the tab text.
    EXPECT_EQ(tabCaption(false), QStringLiteral("Css"));
    EXPECT_EQ(tabCaption(true), QStringLiteral("*Css"));
}

TEST(DocumentCaptions, SamplePageIsInTheProgramFolder)
{
    // The expectation is built from native separators, so it holds on any platform; the trailing
    // slash in the second call must not produce a doubled separator.
    const QString sep = QDir::separator();
    const QString folder = QDir::toNativeSeparators(QStringLiteral("/opt/ostinel"));
    EXPECT_EQ(defaultSamplePage(QStringLiteral("/opt/ostinel")), folder + sep + "Sample.htm");
    EXPECT_EQ(defaultSamplePage(QStringLiteral("/opt/ostinel/")), folder + sep + "Sample.htm");
}
