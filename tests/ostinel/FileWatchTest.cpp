// The watch on a document's file: it reports what another program did to the file,
// once per change, and nothing the document itself did.

#include "stylesheet-editor/document/FileWatch.h"
#include "stylesheet-editor/document/DocumentState.h"

#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace ostinel::document;
using testsupport::writeAll;

namespace {

// Another program's save: a new file renamed over the old one, as most editors do.
void replaceByRename(const QString& path, const QByteArray& bytes)
{
    const QString fresh = path + QStringLiteral(".new");
    writeAll(fresh, bytes);
    ASSERT_EQ(
        std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

class FileWatchTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("site.css"));
    DocumentState state;
    FileWatch watch{state};
    std::vector<platform::FileStamp> reported;

    FileWatchTest()
    {
        writeAll(file, "a { }\r\n");
        state.setCurrent(file, {});
        QObject::connect(&watch, &FileWatch::changedOnDisk,
                         [this](const platform::FileStamp& now) { reported.push_back(now); });
    }
    // A notice comes, settles and is looked at.
    bool waitForReport(size_t count)
    {
        return QTest::qWaitFor([&] { return reported.size() >= count; }, 10000);
    }
};

} // namespace

TEST_F(FileWatchTest, ChangesByAnotherProgramAreReportedWithTheStampTheyLeft)
{
    // In place, then a new file renamed over it (which ends the watch on the old file).
    // Another size: the clock that stamps a write may not have moved since the last one.
    writeAll(file, "b { color: red }\r\n");
    ASSERT_TRUE(waitForReport(1));
    EXPECT_EQ(reported.back(), platform::fileStamp(file));

    // The document takes it (a reload): the file is as it knows it again.
    state.setCurrent(file, {});
    replaceByRename(file, "renamed\r\n");
    ASSERT_TRUE(waitForReport(2));
    EXPECT_EQ(reported.back(), platform::fileStamp(file));
    state.setCurrent(file, {});

    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(waitForReport(3));
    EXPECT_FALSE(reported.back().exists);
}

TEST_F(FileWatchTest, ItAsksNothingOfTheStateAndChangesNothing)
{
    writeAll(file, "theirs\r\n");
    ASSERT_TRUE(waitForReport(1));
    EXPECT_FALSE(state.isModified());
    EXPECT_NE(state.stamp(), platform::fileStamp(file)) << "the watch took the change itself";
}

TEST_F(FileWatchTest, AChangeMarkedSeenIsNotReportedAgainButTheNextOneIs)
{
    writeAll(file, "theirs\r\n");
    watch.check();
    ASSERT_EQ(reported.size(), 1u);
    watch.markSeen(reported.back());
    watch.check();
    EXPECT_EQ(reported.size(), 1u);

    replaceByRename(file, "theirs again\r\n");
    watch.check();
    EXPECT_EQ(reported.size(), 2u);
    // Not marked seen: the same state of the file is reported at every look.
    watch.check();
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(FileWatchTest, WhatTheDocumentWroteOrLeftBehindIsNotReported)
{
    // The document's own save: its state stamps the file as written.
    writeAll(file, "mine\r\n");
    state.setCurrent(file, {});
    watch.check();
    EXPECT_TRUE(reported.empty());

    // Another name: the old file is none of its business, the new one is watched.
    const QString other = dir.filePath(QStringLiteral("other.css"));
    writeAll(other, "other\r\n");
    state.setCurrent(other, {});
    writeAll(file, "old file changed\r\n");
    watch.check();
    EXPECT_TRUE(reported.empty());
    writeAll(other, "new file changed\r\n");
    ASSERT_TRUE(waitForReport(1));

    // Untitled: there is no file to look at.
    state.setCurrent({}, {});
    reported.clear();
    writeAll(other, "changed again\r\n");
    watch.check();
    EXPECT_TRUE(reported.empty());
}
