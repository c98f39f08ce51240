// The program's folder is the one that holds the sample page: beside the executable in the
// build tree, the suite's data folder in an installed tree.

#include "stylesheet-editor/document/ProgramFolder.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ostinel::document::programFolder;

TEST(ProgramFolder, IsTheFolderThatHoldsTheSamplePage)
{
    // Each case lists the pages to make under a fresh prefix and the folder, relative to that
    // prefix, that programFolder must return; a page spelled with a trailing slash is made as a
    // folder of that name.
    const struct
    {
        const char* name;
        std::initializer_list<const char*> pages; // where Sample.htm lies
        const char* folder;
    } cases[] = {
        {"build tree: beside the executable", {"bin/Sample.htm"}, "bin"},
        {"installed: the data folder", {"share/verbask/Sample.htm"}, "share/verbask"},
        {"both: the executable's folder first",
         {"bin/Sample.htm", "share/verbask/Sample.htm"},
         "bin"},
        {"neither: the executable's folder", {}, "bin"},
        {"a folder of that name is no page", {"share/verbask/Sample.htm/"}, "bin"},
        {"another name is no page", {"share/verbask/sample.htm"}, "bin"},
    };
    for (const auto& c : cases) {
        // A fresh temporary prefix for each case, so files made for one case are never seen by the
        // next.
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        // bin stands for the executable's folder and exists in every case, the one with no page
        // included.
        root.mkpath(QStringLiteral("bin"));
        for (const char* page : c.pages) {
            const QString path = root.filePath(QLatin1String(page));
            if (path.endsWith(QLatin1Char('/'))) {
                root.mkpath(path);
            } else {
                root.mkpath(QFileInfo(path).path());
                ASSERT_TRUE(platform::writeFileBytes(path, "<p>")) << c.name;
            }
        }
        // The executable's folder is prefix/bin and the data folder is given relative to it, so
        // "../share/verbask" lands on prefix/share/verbask; the expected side is cleaned, so the
        // answer must come back in clean form to compare equal.
        EXPECT_EQ(
            programFolder(root.filePath(QStringLiteral("bin")), QStringLiteral("../share/verbask")),
            QDir::cleanPath(root.filePath(QLatin1String(c.folder))))
            << c.name;
    }
}
