// Where a file dialog opens: the folder of the file it is about, home when there is none,
// and the nearest folder that still exists, so the dialog never falls back to wherever
// another dialog was.

#include "platform/core/DialogFolder.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::dialogFolderFor;
using platform::openableFolder;

namespace {

// A folder of its own as the home folder, for as long as the object lives.
class HomeFolder
{
public:
    // Members initialise in declaration order, so the temporary folder exists and the old HOME is
    // saved before HOME is replaced.
    HomeFolder()
        : old_(qgetenv("HOME"))
    {
        qputenv("HOME", dir_.path().toLocal8Bit());
    }
    // HOME is restored in the destructor body, before dir_ removes the temporary folder.
    ~HomeFolder() { qputenv("HOME", old_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace

// The first non-empty path decides, whether or not it exists: its folder is returned, and a
// relative path is resolved against the current folder. An empty list, or only empty paths, gives
// home.
TEST(DialogFolder, TheFolderOfTheFirstFileGivenElseHome)
{
    HomeFolder home;
    const struct
    {
        const char* name;
        std::initializer_list<QString> files;
        QString folder;
    } cases[] = {
        {"nothing", {}, home.path()},
        {"one empty path", {QString()}, home.path()},
        {"a file", {QStringLiteral("/w/site/a.css")}, QStringLiteral("/w/site")},
        {"a file that need not exist, before another",
         {QStringLiteral("/gone/a.css"), QStringLiteral("/w/b.css")},
         QStringLiteral("/gone")},
        {"an empty path is passed over",
         {QString(), QStringLiteral("/w/b.css")},
         QStringLiteral("/w")},
        {"a file in the root", {QStringLiteral("/a.css")}, QStringLiteral("/")},
        {"a relative path counts from the current folder",
         {QStringLiteral("sub/a.css")},
         QDir::current().filePath(QStringLiteral("sub"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dialogFolderFor(c.files), c.folder) << c.name;
    }
}

// openableFolder walks up to the nearest existing folder. A regular file, or a path below one,
// does not count, so "site/file/sub" opens "site". An empty path gives home and the root stays the
// root.
TEST(DialogFolder, OpensInTheNearestFolderThatExists)
{
    HomeFolder home;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("site/css")));
    ASSERT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("site/file")), "x"));
    const struct
    {
        const char* name;
        QString folder;
        QString opens;
    } cases[] = {
        {"an existing folder", dir.filePath(QStringLiteral("site/css")),
         dir.filePath(QStringLiteral("site/css"))},
        {"with a trailing separator", dir.filePath(QStringLiteral("site/css/")),
         dir.filePath(QStringLiteral("site/css"))},
        {"a removed folder", dir.filePath(QStringLiteral("site/gone")),
         dir.filePath(QStringLiteral("site"))},
        {"several removed levels", dir.filePath(QStringLiteral("site/gone/deeper/still")),
         dir.filePath(QStringLiteral("site"))},
        {"a file where the folder was", dir.filePath(QStringLiteral("site/file")),
         dir.filePath(QStringLiteral("site"))},
        {"a folder below a file", dir.filePath(QStringLiteral("site/file/sub")),
         dir.filePath(QStringLiteral("site"))},
        {"empty", QString(), home.path()},
        {"the root", QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const auto& c : cases) {
        // The expected path is cleaned, because dir.filePath keeps the trailing separator of the
        // second case while the result drops it.
        EXPECT_EQ(openableFolder(c.folder), QDir::cleanPath(c.opens)) << c.name;
    }
}
