// The preview as an installed program shows it. installed-preview.sh installs the build
// into a temporary prefix and runs this binary from that prefix's bin/, under Xvfb, so the
// window finds its program folder, the sample page and the browser's library the way the
// installed Ostinel does: nothing of the build tree is beside it.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/settings/SettingsGroup.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace ostinel;

namespace {

constexpr int kTimeout = 60000;

QString evaluate(PreviewPane* preview, const QString& script)
{
    QString result;
    QEventLoop loop;
    preview->browser()->runJavaScript(script, [&](const QVariant& value) {
        result = value.toString();
        loop.quit();
    });
    QTimer::singleShot(kTimeout, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace

TEST(InstalledPreview, NewThenThePreviewTabShowsTheInstalledSamplePage)
{
    if (qEnvironmentVariableIsEmpty("VERBASK_INSTALLED_TREE")) {
        GTEST_SKIP() << "runs from an installed tree only: installed-preview.sh puts it there";
    }
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString page =
        QDir::cleanPath(bin.filePath(QStringLiteral("../share/verbask/Sample.htm")));
    ASSERT_FALSE(QFileInfo::exists(bin.filePath(QStringLiteral("Sample.htm"))))
        << "the page must come from the data folder, not from beside the binary";

    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    MainWindow form(MainWindow::Services{dir.filePath(QStringLiteral("Ostinel.conf")),
                                         {},
                                         dir.filePath(QStringLiteral("recovery"))});
    form.show();
    form.findChild<QAction*>(QStringLiteral("NewAction"))->trigger();
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(form.optionGroupBox()->htmlSamplePath())),
              page);

    auto* preview = form.findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
    std::optional<bool> loaded;
    QEventLoop loop;
    QObject::connect(preview, &PreviewPane::pageLoaded, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(kTimeout, &loop, &QEventLoop::quit);
    form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"))->setCurrentIndex(1);
    ASSERT_NE(preview->browser(), nullptr)
        << dialogs.errors().join(QLatin1Char('\n')).toStdString();
    if (!loaded) {
        loop.exec();
    }
    ASSERT_EQ(loaded, std::optional<bool>(true));
    EXPECT_TRUE(dialogs.errors().isEmpty())
        << dialogs.errors().join(QLatin1Char('\n')).toStdString();

    // The page's text is on view, styled by the stylesheet it links beside it.
    const QString text = evaluate(preview, QStringLiteral("document.body.innerText"));
    EXPECT_TRUE(text.contains(QStringLiteral("Пример страницы"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Сохранить и посмотреть"))) << text.toStdString();
    EXPECT_EQ(
        evaluate(preview, QStringLiteral("getComputedStyle(document.querySelector('h1')).color")),
        QStringLiteral("rgb(31, 78, 121)"));
    EXPECT_TRUE(preview->editor()->text().contains(QStringLiteral("<h1>Пример страницы</h1>")));
}
