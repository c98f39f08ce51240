// The frame of Ostinel's main window as the program starts.

#include "stylesheet-editor/MainWindow.h"

#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using ostinel::MainWindow;

TEST(MainWindowFrame, DesignedFrameThenMaximisedAtStart)
{
    MainWindow form;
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

    // The page path's label ends inside its group, whatever face stands in for the design's.
    for (const char* name : {"CssSampleLabel", "HtmSampleLabel"}) {
        const auto* label = form.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        const QWidget* group = label->parentWidget();
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                  group->width() - 8)
            << name;
    }

    form.showStartup();
    EXPECT_TRUE(form.isMaximized());
    // Un-maximised, it keeps a working size rather than shrinking to its minimum.
    const QSize desktop = form.screen()->availableGeometry().size();
    const QSize normal = form.normalGeometry().size();
    EXPECT_GE(normal.width(), std::min(desktop.width() * 3 / 4, desktop.width()));
    EXPECT_GE(normal.height(), desktop.height() * 3 / 4);
    EXPECT_TRUE(normal.width() >= form.minimumSizeHint().width() &&
                normal.height() >= form.minimumSizeHint().height());
    form.close();
    EXPECT_FALSE(form.isVisible());
}
