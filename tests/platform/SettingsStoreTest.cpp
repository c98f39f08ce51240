/*
 * Exercises the settings store on INI files in a fresh temporary folder. A key opens only when it
 * exists or is being created, and a new instance reads back the typed values another one wrote.
 * Reads throw SettingsError on missing, malformed or out-of-range values, and writes throw when
 * the file vanished or cannot be made. FIFOs, folders and device links standing where the file
 * should be are left untouched. The last two tests check where the native store places the
 * program's file.
 */
#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using platform::SettingsError;
using platform::SettingsStore;

namespace {

// Each test gets its own temporary folder, so no file survives from one test to the next.
class SettingsStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Harvok/Test.conf")); }

    void writeRaw(const QByteArray& ini)
    {
        // QFile does not create missing folders, so the Harvok subfolder must exist before the
        // open.
        QDir().mkpath(dir.filePath(QStringLiteral("Harvok")));
        QFile f(path());
        // ASSERT in a void helper only leaves the helper; the calling test goes on and then fails
        // on the missing file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
};

// Opening without creating fails on a missing file; the key exists once a value has been written.
TEST_F(SettingsStoreTest, MissingKeyOpensOnlyWhenCreating)
{
    SettingsStore store(path());
    EXPECT_FALSE(store.keyExists());
    EXPECT_FALSE(store.openKey(false));
    EXPECT_TRUE(store.openKey(true));
    store.writeInteger(QStringLiteral("Method"), 0);
    EXPECT_TRUE(store.keyExists());
}

TEST_F(SettingsStoreTest, TypedValuesRoundTripThroughAnotherInstance)
{
    {
        SettingsStore store(path());
        ASSERT_TRUE(store.openKey(true));
        store.writeBool(QStringLiteral("LightCode"), false);
        store.writeBool(QStringLiteral("SaveUndo"), true);
        store.writeInteger(QStringLiteral("EditorHeight"), -5);
        store.writeString(QStringLiteral("CssSample"), QStringLiteral("/tmp/стиль, копия.css"));
        store.closeKey();
    }
    // A new instance reads the file, not what the writer cached.
    SettingsStore store(path());
    ASSERT_TRUE(store.openKey(false));
    EXPECT_FALSE(store.readBool(QStringLiteral("LightCode")));
    EXPECT_TRUE(store.readBool(QStringLiteral("SaveUndo")));
    EXPECT_EQ(store.readInteger(QStringLiteral("EditorHeight")), -5);
    EXPECT_EQ(store.readString(QStringLiteral("CssSample")),
              QStringLiteral("/tmp/стиль, копия.css"));
}

TEST_F(SettingsStoreTest, ReadsFailLikeTypedRegistryReads)
{
    // Big is the largest 32-bit unsigned value and TooBig one more. The comma in List makes the
    // INI reader return a list, which neither a bool nor a string read accepts.
    writeRaw("[General]\nMethod=258\nText=abc\nBig=4294967295\nTooBig=4294967296\n"
             "Spaced= 7\nList=a, b\n");
    SettingsStore store(path());
    ASSERT_TRUE(store.openKey(false));
    EXPECT_EQ(store.readInteger(QStringLiteral("Method")), 258);
    // All 32 bits set, taken as a signed int, gives -1.
    EXPECT_EQ(store.readInteger(QStringLiteral("Big")), -1); // a DWORD of all ones
    EXPECT_THROW(store.readInteger(QStringLiteral("Missing")), SettingsError);
    EXPECT_THROW(store.readInteger(QStringLiteral("Text")), SettingsError);
    EXPECT_THROW(store.readInteger(QStringLiteral("TooBig")), SettingsError);
    EXPECT_THROW(store.readBool(QStringLiteral("List")), SettingsError);
    // Unlike readInteger, a missing string reads as an empty string instead of throwing.
    EXPECT_EQ(store.readString(QStringLiteral("Missing")), QString());
    EXPECT_EQ(store.readString(QStringLiteral("Text")), QStringLiteral("abc"));
    EXPECT_THROW(store.readString(QStringLiteral("List")), SettingsError);
}

TEST_F(SettingsStoreTest, WriteToVanishedKeyReportsTheValueName)
{
    writeRaw("[General]\nMethod=1\n");
    SettingsStore store(path());
    ASSERT_TRUE(store.openKey(false));
    // The key was opened while the file existed; the write then finds it gone and must name the
    // value in its error.
    ASSERT_TRUE(QFile::remove(path()));
    try {
        store.writeInteger(QStringLiteral("Method"), 2);
        FAIL() << "write into a removed key succeeded";
    } catch (const SettingsError& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for 'Method'");
    }
}

TEST_F(SettingsStoreTest, WriteToUnwritableStorageFails)
{
    // A folder where the file should be: no rights can make that writable.
    ASSERT_TRUE(QDir().mkpath(path()));
    // Creating the key fails, and a later write throws instead of writing nowhere.
    SettingsStore store(path());
    EXPECT_FALSE(store.openKey(true));
    EXPECT_THROW(store.writeInteger(QStringLiteral("Method"), 2), SettingsError);
}

TEST_F(SettingsStoreTest, StorageThatIsNotARegularFileIsNeitherReadNorWritten)
{
    // A FIFO would hold the program as soon as the store read it. A device would swallow
    // the values and report success, or, reached through a link, be replaced by a file
    // (the store saves through a temporary file renamed over it). The device here is a
    // null device made in the test's own folder, never one of the system's.
    QDir().mkpath(dir.filePath(QStringLiteral("Harvok")));
    const QString device = dir.filePath(QStringLiteral("null"));
    // Character device 1, 3; mknod needs root, so haveDevice is often false and only the first two
    // cases run.
    const bool haveDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    struct Case
    {
        const char* what;
        std::function<bool(const QString&)> make;
    };
    std::vector<Case> cases = {
        {"FIFO",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"folder", [](const QString& p) { return QDir().mkpath(p); }},
    };
    if (haveDevice) {
        cases.push_back(
            {"link to a device", [&](const QString& p) { return QFile::link(device, p); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made: remove takes the FIFO or the link, rmdir the empty
        // folder.
        QFile::remove(path());
        QDir().rmdir(path());
        ASSERT_TRUE(c.make(path()));
        SettingsStore store(path());
        // Neither plain nor creating opens may touch the object, and reads must give the same
        // empty answers as for a missing key.
        EXPECT_FALSE(store.openKey(false));
        EXPECT_FALSE(store.openKey(true));
        EXPECT_FALSE(store.keyExists());
        EXPECT_FALSE(store.hasValue(QStringLiteral("Method")));
        EXPECT_TRUE(store.readString(QStringLiteral("Method")).isEmpty());
        EXPECT_THROW(store.readInteger(QStringLiteral("Method")), SettingsError);
        EXPECT_THROW(store.writeInteger(QStringLiteral("Method"), 2), SettingsError);
        // The location is reported even though nothing could be opened there.
        EXPECT_EQ(store.location(), path());
        EXPECT_FALSE(QFileInfo(path()).isFile()) << "the FIFO, folder or device is left as it was";
    }
    if (haveDevice) {
        EXPECT_FALSE(QFileInfo(device).isFile()) << "the device is still a device";
    } else {
        // The skip comes after the loop, so the FIFO and folder cases have already run and
        // counted.
        GTEST_SKIP() << "no device could be made here (mknod needs root): FIFO and folder only";
    }
}

// Uses the organisation and program constructor; a FIFO is put first in place of the program's
// file and then in place of the organisation's shared file.
TEST(SettingsStoreNative, AFifoInPlaceOfTheProgramsOrTheOrganisationsFileDoesNotHoldItUp)
{
    // The native store reads the program's file and the organisation's shared one.
    const QString configHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    const QString folder = configHome + QStringLiteral("/HarvokFifo");
    const QString programFile = folder + QStringLiteral("/Tintrel.conf");
    // HarvokFifo.conf, beside the HarvokFifo folder, is the organisation-wide file in QSettings'
    // naming.
    for (const QString& fifo : {programFile, folder + QStringLiteral(".conf")}) {
        SCOPED_TRACE(fifo.toStdString());
        // Both files are cleared before each case so that only one FIFO is present at a time.
        QDir(folder).removeRecursively();
        QFile::remove(folder + QStringLiteral(".conf"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        SettingsStore store(QStringLiteral("HarvokFifo"), QStringLiteral("Tintrel"));
        EXPECT_FALSE(store.openKey(true));
        // The location names the program's file whichever of the two was the FIFO.
        EXPECT_EQ(store.location(), programFile);
    }
    QDir(folder).removeRecursively();
    QFile::remove(folder + QStringLiteral(".conf"));
}

TEST(SettingsStoreNative, ProgramStoreLivesUnderTheConfigFolder)
{
    // The test environment points XDG_CONFIG_HOME at a folder of the build tree.
    SettingsStore store(QStringLiteral("Harvok"), QStringLiteral("Tintrel"));
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    ASSERT_FALSE(configHome.isEmpty());
    EXPECT_TRUE(store.location().startsWith(QString::fromLocal8Bit(configHome)));
    EXPECT_TRUE(store.location().endsWith(QStringLiteral("Harvok/Tintrel.conf")));
}

} // namespace
