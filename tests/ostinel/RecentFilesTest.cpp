// The recent files: newest first, each once, at most eight, and what survives storing.

#include "stylesheet-editor/document/RecentFiles.h"

#include <gtest/gtest.h>

using ostinel::document::RecentFiles;

namespace {

// Paths counting down from "/css/<from>.css" to "/css/<to>.css", newest first as the list keeps
// them; numbered(10, 3) gives the eight paths 10 through 3.
QStringList numbered(int from, int to)
{
    QStringList paths;
    for (int i = from; i >= to; --i) {
        paths << QStringLiteral("/css/%1.css").arg(i);
    }
    return paths;
}

} // namespace

TEST(RecentFiles, KeepsTheEightNewestEachOnce)
{
    RecentFiles recent;
    for (int i = 1; i <= 10; ++i) {
        recent.add(QStringLiteral("/css/%1.css").arg(i));
    }
    // Ten adds leave only the eight newest, so 1 and 2 have fallen off the end.
    EXPECT_EQ(recent.paths(), numbered(10, 3));

    // Opening a listed file again moves it up; another spelling of it is the same file.
    recent.add(QStringLiteral("/css/../css/5.css"));
    // The count stays at eight, so the older spelling of 5 was dropped rather than kept beside the
    // new one.
    ASSERT_EQ(recent.paths().size(), RecentFiles::kLimit);
    EXPECT_EQ(recent.paths().front(), QStringLiteral("/css/../css/5.css"));
    EXPECT_EQ(recent.paths().count(QStringLiteral("/css/5.css")), 0);

    // Removing by the plain spelling takes out the entry listed under the other spelling, leaving
    // seven: 10 to 6, then 4 and 3.
    recent.remove(QStringLiteral("/css/5.css"));
    EXPECT_EQ(recent.paths(), numbered(10, 6) + numbered(4, 3));
}

TEST(RecentFiles, WhatCannotBeStoredIsNotListed)
{
    RecentFiles recent;
    recent.add(QString());
    recent.add(QStringLiteral("/a\nb.css"));
    recent.add(QStringLiteral("/a\rb.css"));
    // The empty path and the paths holding a line feed or a carriage return are refused by add
    // itself.
    EXPECT_TRUE(recent.paths().isEmpty());
}

TEST(RecentFiles, ReadBackDropsEmptyRepeatedAndSurplusEntries)
{
    const QStringList stored = {QStringLiteral("/a.css"), QStringLiteral("/a.css")};
    RecentFiles recent;
    // The stored text holds /a.css twice, an empty entry and 20 down to 1; read back and set, it
    // keeps one /a.css, then the first seven of the rest, 20 to 14, for eight in all.
    recent.setPaths(RecentFiles::fromStored(
        RecentFiles::toStored(stored + QStringList{QString()} + numbered(20, 1))));
    EXPECT_EQ(recent.paths(), QStringList{QStringLiteral("/a.css")} + numbered(20, 14));

    const QStringList awkward = {QStringLiteral("/home/u/стиль; 1, 2=3.css"),
                                 QStringLiteral("C:\\Users\\u\\a b.css")};
    // Non-Latin letters, semicolons, commas, an equals sign, backslashes and spaces all come back
    // unchanged from the stored form.
    EXPECT_EQ(RecentFiles::fromStored(RecentFiles::toStored(awkward)), awkward);
    EXPECT_TRUE(RecentFiles::fromStored(QString()).isEmpty());
}

TEST(RecentFiles, MenuCaptionsNumberTheNameAndKeepAmpersands)
{
    EXPECT_EQ(RecentFiles::menuCaption(0, QStringLiteral("/home/u/site.css")),
              QStringLiteral("&1 site.css"));
    // The number is the index plus one, after an ampersand that makes it the mnemonic; an
    // ampersand in the file name is doubled so it shows as itself.
    EXPECT_EQ(RecentFiles::menuCaption(7, QStringLiteral("/x/R&D.css")),
              QStringLiteral("&8 R&&D.css"));
}
