// The frame of Ostinel's main window as the program starts.

#include "stylesheet-editor/MainCss.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using ostinel::TMainForm;

TEST(MainWindowFrame, DesignedFrameThenMaximisedAtStart)
{
    TMainForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ostinel"));
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.font().family(), QStringLiteral("MS Sans Serif"));
    // The client area below the menu bar, as designed, before start-up maximises it.
    EXPECT_EQ(form.centralWidget()->size(), QSize(624, 369));

    const auto* work = form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    const auto* options = form.findChild<QTabWidget*>(QStringLiteral("OptionPageControl"));
    ASSERT_TRUE(work && options);
    EXPECT_EQ(work->currentIndex(), 0);
    EXPECT_EQ(options->currentIndex(), 0);
    EXPECT_EQ(options->parentWidget()->width(), 272);

    form.showStartup();
    EXPECT_TRUE(form.isMaximized());
    form.close();
    EXPECT_FALSE(form.isVisible());
}
