// The caption rules that hold the document's file name and modified marker.

#include "stylesheet-editor/document/DocumentCaptions.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ostinel::document;

TEST(DocumentCaptions, WindowCaptionNamesTheFile)
{
    EXPECT_EQ(windowCaption({}), QStringLiteral("Ostinel"));
    EXPECT_EQ(windowCaption(QStringLiteral("/home/u/стиль.css")),
              QStringLiteral("Ostinel :: /home/u/стиль.css"));
}

TEST(DocumentCaptions, FileNameIsWhatFollowsThePrefix)
{
    const struct
    {
        const char* caption;
        const char* name;
    } rows[] = {
        {"Ostinel", ""},
        {"Ostinel :: ", ""},
        {"Ostinel :: /a/b.css", "/a/b.css"},
        {"Ostinel :: /a/Ostinel :: b.css", "/a/Ostinel :: b.css"}, // only the first prefix
        {"Ostinel :: C:\\web\\main.css", "C:\\web\\main.css"},
        {"Something else", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fileNameFromCaption(QString::fromUtf8(row.caption)), QString::fromUtf8(row.name))
            << row.caption;
    }
    // Round trip through the caption.
    const QString path = QStringLiteral("/tmp/with spaces/файл.css");
    EXPECT_EQ(fileNameFromCaption(windowCaption(path)), path);
}

TEST(DocumentCaptions, ModifiedMarkerIsOneStar)
{
    EXPECT_FALSE(isModifiedCaption(QStringLiteral("Css")));
    EXPECT_TRUE(isModifiedCaption(QStringLiteral("*Css")));
    EXPECT_EQ(modifiedCaption(QStringLiteral("Css")), QStringLiteral("*Css"));
    EXPECT_EQ(modifiedCaption(QStringLiteral("*Css")), QStringLiteral("*Css"));
    // Any "*" counts, wherever it is.
    EXPECT_TRUE(isModifiedCaption(QStringLiteral("Cs*s")));
    EXPECT_EQ(modifiedCaption(QStringLiteral("Cs*s")), QStringLiteral("Cs*s"));
}

TEST(DocumentCaptions, SamplePageIsInTheProgramFolder)
{
    const QString sep = QDir::separator();
    const QString folder = QDir::toNativeSeparators(QStringLiteral("/opt/ostinel"));
    EXPECT_EQ(defaultSamplePage(QStringLiteral("/opt/ostinel")), folder + sep + "Sample.htm");
    EXPECT_EQ(defaultSamplePage(QStringLiteral("/opt/ostinel/")), folder + sep + "Sample.htm");
}
