// The live preview as a user meets it on an X screen: the stylesheet typed in the CSS
// editor shows in the live window's pixels before it is saved, the file on disk stays as it
// was, and a page's other stylesheets still come from their files.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/assist/WindowAssist.h"

#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/preview/LivePreview.h"
#include "stylesheet-editor/preview/LivePreviewWindow.h"
#include "stylesheet-editor/settings/StoredSettings.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/SettingsStore.h"
#include "platform/core/TextFile.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ostinel;

namespace {

constexpr int kTimeout = 60000;

// A window whose settings name a page in a folder of its own, with the stylesheet the
// page links open in the CSS editor.
struct Window
{
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("Ostinel.conf"));
    QString pagePath = dir.filePath(QStringLiteral("Страница.htm"));
    QString stylePath = dir.filePath(QStringLiteral("style.css"));
    std::unique_ptr<MainWindow> form;

    explicit Window(const QByteArray& page)
    {
        EXPECT_TRUE(platform::writeFileBytes(pagePath, page));
        EXPECT_TRUE(platform::writeFileBytes(stylePath, "body { background: #ffffff; }\r\n"));
        EXPECT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("other.css")),
                                             "p { color: #00ff00; }\r\n"));
        settings::SettingsValues stored;
        stored.htmlSamplePath = pagePath;
        settings::saveSettings(*settings::openSettingsStore(settingsFile), stored);
        form = std::make_unique<MainWindow>(MainWindow::Services{
            settingsFile, dir.path(), dir.filePath(QStringLiteral("recovery"))});
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_TRUE(form->cssDocument()->openPath(stylePath));
    }

    LivePreviewWindow* live() const
    {
        return form->findChild<LivePreviewWindow*>(QStringLiteral("LivePreviewWindow"));
    }
    // F12 with the focus in the CSS editor, then the page's first load in the new window.
    void openLiveWindow()
    {
        form->mainSyntaxMemo()->setFocus();
        QTest::keyClick(form->mainSyntaxMemo(), Qt::Key_F12);
        ASSERT_NE(live(), nullptr) << "F12 opened no window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(live()));
        ASSERT_TRUE(waitFor([this] {
            return live()->browser() && evaluate("document.readyState") == "complete";
        })) << "the page never loaded in the live window";
    }
    QString evaluate(const char* script)
    {
        QString result;
        QEventLoop loop;
        live()->browser()->runJavaScript(QString::fromUtf8(script), [&](const QVariant& value) {
            result = value.toString();
            loop.quit();
        });
        QTimer::singleShot(kTimeout, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    // The colour the X server shows in the middle of the live window's page.
    QRgb pagePixel() const
    {
        QWidget* view = live()->browser()->widget();
        const QImage shot = view->screen()->grabWindow(view->winId()).toImage();
        return shot.isNull() ? 0 : shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFF;
    }
    static bool waitFor(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(kTimeout);
        while (!condition()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QTest::qWait(20);
        }
        return true;
    }
};

const QByteArray kOneStylesheet = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                                  "<body style=\"margin:0;min-height:100vh\"><p id=\"p\">текст</p>"
                                  "</body></html>";

} // namespace

TEST(LivePreview, TypedStylesheetShowsInTheLiveWindowAndTheFileStaysAsItWas)
{
    Window w(kOneStylesheet);
    w.openLiveWindow();
    ASSERT_TRUE(Window::waitFor([&] { return w.pagePixel() == 0xFFFFFF; }))
        << "the page never showed its white background";

    // Typed at the start of the stylesheet: a later rule, so it wins over the white.
    QTest::keyClick(w.form->mainSyntaxMemo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.form->mainSyntaxMemo(), QStringLiteral("body{background:#336699}"));
    EXPECT_TRUE(Window::waitFor([&] { return w.pagePixel() == 0x336699; }))
        << "the typed colour never showed; the page shows " << std::hex << w.pagePixel();
    EXPECT_EQ(testsupport::readAll(w.stylePath), "body { background: #ffffff; }\r\n");
    EXPECT_TRUE(w.form->cssDocument()->isModified());

    // Closing the window takes its browser with it; F12 brings both back, still live.
    w.live()->close();
    EXPECT_TRUE(Window::waitFor([&] { return w.live() == nullptr; }));
    w.openLiveWindow();
    EXPECT_TRUE(Window::waitFor([&] { return w.pagePixel() == 0x336699; }));
}

TEST(LivePreview, OnlyTheEditedStylesheetIsReplaced)
{
    Window w("<html><head><link rel=\"stylesheet\" href=\"./style.css?v=1\">"
             "<link rel=\"stylesheet\" href=\"other.css\"></head>"
             "<body style=\"margin:0;min-height:100vh\"><p id=\"p\">текст</p></body></html>");
    w.openLiveWindow();
    QTest::keyClick(w.form->mainSyntaxMemo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.form->mainSyntaxMemo(), QStringLiteral("body{background:#336699}"));
    EXPECT_TRUE(Window::waitFor([&] { return w.pagePixel() == 0x336699; }))
        << "the link with a query and a ./ never took the typed text";
    EXPECT_EQ(w.evaluate("getComputedStyle(p).color"), "rgb(0, 255, 0)")
        << "the other stylesheet must still come from its file";
    EXPECT_EQ(w.evaluate("document.querySelectorAll('link')[1].getAttribute('href')"), "other.css");
}

TEST(LivePreview, TheTitleCountsWhatThePreviewsEngineCannotShow)
{
    Window w(kOneStylesheet);
    // An engine as old as Qt 6.4's, whatever this machine's library says.
    w.form->cssAssist()->css()->setPreviewChromium(102);
    w.openLiveWindow();
    const QString plainTitle = w.live()->windowTitle();
    EXPECT_EQ(plainTitle, QStringLiteral("Просмотр — Страница.htm"));

    // oklch() and text-wrap came to Chromium after 102; the colour itself is fine.
    QTest::keyClick(w.form->mainSyntaxMemo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.form->mainSyntaxMemo(),
                     QStringLiteral("p{color:oklch(70% 0.1 200);text-wrap:balance}"));
    EXPECT_TRUE(Window::waitFor([&] {
        return w.live()->windowTitle() ==
               QStringLiteral("Просмотр — Страница.htm (движок просмотра не покажет: 2)");
    })) << w.live()->windowTitle().toStdString();
    EXPECT_EQ(w.live()->toolTip().count(QLatin1Char('\n')), 1) << w.live()->toolTip().toStdString();

    // Typed over, the title is the page's alone again.
    QTest::keyClick(w.form->mainSyntaxMemo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.form->mainSyntaxMemo(), QStringLiteral("p{color:red}"));
    EXPECT_TRUE(Window::waitFor([&] { return w.live()->windowTitle() == plainTitle; }))
        << w.live()->windowTitle().toStdString();
    EXPECT_TRUE(w.live()->toolTip().isEmpty());
}
