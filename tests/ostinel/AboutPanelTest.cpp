// The about panel and "Справка".

#include "stylesheet-editor/about/AboutPanel.h"
#include "stylesheet-editor/about/AboutTexts.h"
#include "stylesheet-editor/about/SuiteHelp.h"

#include "platform/desktop/LinkLabel.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ostinel::about;

namespace {

// Creates an empty file at the given path, making its missing folders first. ASSERT_TRUE in a void
// helper only returns from the helper, so a failed open is recorded but the calling test keeps
// running.
void touch(const QString& path)
{
    // QFile will not create missing folders, so a path such as "Help/verbask.hlp" inside the
    // temporary folder needs "Help" made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// At its default size the panel keeps the form's fixed places: a 32×32 logo at 8,8, the site link
// at 48,36, the mail link on the same row, the text at 8,58, and a height of 105.
TEST(AboutPanel, ShowsTheLogoTheLinksAndTheText)
{
    AboutPanel panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("AboutPanel"));
    EXPECT_EQ(panel.height(), 105);

    auto* logo = panel.findChild<QLabel*>(QStringLiteral("LogoImage"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(8, 8, 32, 32));
    EXPECT_EQ(logo->pixmap().size(), QSize(32, 32));

    EXPECT_EQ(panel.siteLink()->objectName(), QStringLiteral("SagURLLabel"));
    EXPECT_EQ(panel.siteLink()->pos(), QPoint(48, 36));
    EXPECT_EQ(panel.siteLink()->address(), kSiteAddress);
    EXPECT_EQ(panel.mailLink()->objectName(), QStringLiteral("MagURLLabel"));
    // At the form's place unless the web address runs into it.
    EXPECT_EQ(panel.mailLink()->y(), 36);
    // The mail link sits at x 173 unless the site link's right edge plus a 6-pixel gap passes it.
    // For example, a site link whose right edge is 180 pushes the mail link to 186.
    EXPECT_EQ(panel.mailLink()->x(), std::max(173, panel.siteLink()->geometry().right() + 6));
    // The scheme is mailto, so a click on this link opens a mail composer rather than a web page.
    EXPECT_EQ(platform::LinkLabel::urlFor(panel.mailLink()->address()).scheme(),
              QStringLiteral("mailto"));

    auto* about = panel.findChild<QLabel*>(QStringLiteral("AboutLabel"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->pos(), QPoint(8, 58));
    EXPECT_EQ(about->text(), QStringLiteral("Утилита Ostinel предназначена для упрощения \n"
                                            "создания файлов стилей и входит в состав \n"
                                            "программы Verbask начиная с версии 1.7"));
}

// As wide as the tab it sits on: whatever the desktop's font, every text is whole and
// inside the panel, the links apart, and the panel tall enough for the text.
TEST(AboutPanel, NothingIsCutAtTheTabsEdge)
{
    // The tab owns the panel through its QObject parent, so the panel is destroyed with the tab
    // when the test ends.
    QWidget tab;
    auto* panel = new AboutPanel(&tab);
    tab.resize(264, 400);
    // Only the width is forced to the tab's 264; the panel keeps whatever height it chose for
    // itself.
    panel->setGeometry(0, 0, 264, panel->height());
    tab.show();
    // Lets the show and resize events be delivered so the panel has laid out its children before
    // they are measured.
    QCoreApplication::processEvents();

    const QRect inside = panel->rect();
    auto* about = panel->findChild<QLabel*>(QStringLiteral("AboutLabel"));
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* part : {static_cast<QWidget*>(panel->siteLink()),
                          static_cast<QWidget*>(panel->mailLink()), static_cast<QWidget*>(about)}) {
        SCOPED_TRACE(part->objectName().toStdString());
        // QRect::contains with a rectangle needs the whole child inside the panel, not just an
        // overlap.
        EXPECT_TRUE(inside.contains(part->geometry()));
    }
    // The mail link may not be narrower than its size hint, so its address is never clipped.
    EXPECT_GE(panel->mailLink()->width(), panel->mailLink()->sizeHint().width());
    EXPECT_FALSE(panel->siteLink()->geometry().intersects(panel->mailLink()->geometry()));
    // A word-wrapped label must be as tall as its text needs at its current width. An unwrapped
    // one must be as tall as its size hint.
    EXPECT_GE(about->height(), about->wordWrap() ? about->heightForWidth(about->width())
                                                 : about->sizeHint().height());
    EXPECT_GE(about->width(), about->wordWrap() ? 0 : about->sizeHint().width());
    // The text has to start below the row of links, so it never runs into them.
    EXPECT_GE(about->y(), panel->mailLink()->geometry().bottom());
    EXPECT_GE(panel->height(), 105);

    // Wide enough again: the form's places.
    panel->setGeometry(0, 0, 640, panel->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->mailLink()->y(), 36);
    EXPECT_EQ(about->pos(), QPoint(8, 58));
    EXPECT_EQ(panel->height(), 105);
}

class SuiteHelpTest : public ::testing::Test
{
protected:
    // Each test gets a fresh, empty temporary folder, which SuiteHelp treats as the folder it
    // looks in.
    QTemporaryDir dir;
    // Records each dialog call made during the test. Its calls list and errors() are what the
    // tests read back.
    platform::ScriptedDialogs dialogs;
    // Every URL handed to the opener is collected here instead of being launched on the desktop.
    QList<QUrl> opened;
    // This is the value the opener returns. Setting it to false stands for a desktop with no
    // program for the file.
    bool openerSucceeds = true;

    // Builds a new SuiteHelp for the temporary folder each time it is called. The lambda reads
    // openerSucceeds when it runs, not when it is made, so changing the flag between calls changes
    // the outcome.
    SuiteHelp help()
    {
        SuiteHelp h(dir.path());
        h.setOpener([this](const QUrl& url) {
            opened << url;
            return openerSucceeds;
        });
        return h;
    }
};

TEST_F(SuiteHelpTest, OutsideTheSuiteTellsWhereTheDescriptionIs)
{
    // With no executable beside it, the folder does not count as the suite. An information box is
    // shown and nothing is opened.
    touch(dir.filePath(QStringLiteral("Help/verbask.hlp"))); // a help file alone is not enough
    help().show(nullptr);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const auto& box = dialogs.calls[0];
    EXPECT_EQ(box.caption, QStringLiteral("Ostinel"));
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(box.text,
              QStringLiteral("Программа Ostinel входит в состав утилит программы Verbask (") +
                  kSiteAddress +
                  QStringLiteral(")\n и описание программы входит также в состав пакета."));
}

TEST_F(SuiteHelpTest, InsideTheSuiteOpensItsHelpFile)
{
    // With the executable present, the help file is handed to the opener as a local-file URL and
    // no box is shown.
    touch(dir.filePath(QStringLiteral("Verbask.exe")));
    const QString helpFile = dir.filePath(QStringLiteral("Help/verbask.hlp"));
    touch(helpFile);
    help().show(nullptr);
    EXPECT_TRUE(dialogs.calls.empty());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(helpFile));
}

TEST_F(SuiteHelpTest, AHelpFileThatCannotBeOpenedIsReported)
{
    touch(dir.filePath(QStringLiteral("Verbask.exe")));
    // The executable is present but the help file is not: an error naming the file is shown and
    // the opener is never called.
    help().show(nullptr); // no help file
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(QStringLiteral("verbask.hlp")));

    touch(dir.filePath(QStringLiteral("Help/verbask.hlp")));
    openerSucceeds = false; // no program for it on the desktop
    // On the second pass the file exists, so the opener is called once. It returns false, which
    // adds a second error.
    help().show(nullptr);
    EXPECT_EQ(opened.size(), 1);
    // Errors build up across both show calls, which makes 2.
    EXPECT_EQ(dialogs.errors().size(), 2);
}

} // namespace
