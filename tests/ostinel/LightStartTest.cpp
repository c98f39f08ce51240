// Ostinel starts without the OpenGL driver stack (on Mesa the rasteriser and LLVM, about
// 60 MB) and loads it only when the preview's browser is first made; the browser still
// draws the page then.
//
// Runs on a real X server (Xvfb), where an OpenGL context loads the driver, with a main of
// its own: the other test binaries ask Qt for the browser's shared context at start, as
// this program must not.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/preview/PreviewPane.h"
#include "stylesheet-editor/settings/StoredSettings.h"

#include "platform/core/SettingsStore.h"
#include "platform/core/TextFile.h"
#include "platform/testing/ScriptedDialogs.h"

#include "tests/support/SanitizerDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ostinel;

namespace {

// The driver libraries mapped into a process. Qt GUI links the small vendor-neutral
// dispatchers (libEGL.so.1, libGLX.so.0, libOpenGL.so.0) into every program, Tintrel's too;
// they load no driver until a context is made, so they are not counted.
QStringList driverLibraries(const QString& mapsFile)
{
    QFile maps(mapsFile);
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(cannot read %1)").arg(mapsFile)};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name =
            QFileInfo(QString::fromLocal8Bit(line.simplified().split(' ').last())).fileName();
        const bool driver = name.startsWith(QLatin1String("libGL.so")) ||
                            name.startsWith(QLatin1String("libGLX_")) ||
                            name.startsWith(QLatin1String("libEGL_")) ||
                            name.startsWith(QLatin1String("libLLVM")) ||
                            name.endsWith(QLatin1String("_dri.so"));
        if (driver && !found.contains(name)) {
            found << name;
        }
    }
    return found;
}

// Whether the X server shows a window of process `pid` (Qt names its windows' process in
// _NET_WM_PID).
class XWindows
{
public:
    XWindows()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_)) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const char name[] = "_NET_WM_PID";
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 1, sizeof name - 1, name), nullptr);
        if (atom) {
            pidAtom_ = atom->atom;
            free(atom);
        }
    }
    ~XWindows() { xcb_disconnect(connection_); }
    XWindows(const XWindows&) = delete;
    XWindows& operator=(const XWindows&) = delete;

    bool usable() const { return !xcb_connection_has_error(connection_) && pidAtom_; }
    bool shows(qint64 pid) const { return showsUnder(root_, pid); }

private:
    bool showsUnder(xcb_window_t parent, qint64 pid) const
    {
        auto* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
        if (!tree) {
            return false;
        }
        bool shown = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
            shown = (viewable(children[i]) && ownerOf(children[i]) == pid) ||
                    showsUnder(children[i], pid);
        }
        free(tree);
        return shown;
    }
    bool viewable(xcb_window_t window) const
    {
        auto* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool result = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        return result;
    }
    qint64 ownerOf(xcb_window_t window) const
    {
        auto* property = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (property && xcb_get_property_value_length(property) == 4) {
            pid = *static_cast<const quint32*>(xcb_get_property_value(property));
        }
        free(property);
        return pid;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
};

const QByteArray kStylesheet = "body {\r\n    background: #0000ff;\r\n}\r\n";
const QByteArray kPage = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                         "<body><p id=\"p\">one</p></body></html>";

} // namespace

TEST(LightStart, TheProgramShowsItsWindowWithoutTheOpenGlDriver)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/ostinel");
    if (!QFileInfo(program).isExecutable()) {
        GTEST_SKIP() << "the program is not built beside the tests: " << program.toStdString();
    }
    XWindows windows;
    if (!windows.usable()) {
        GTEST_SKIP() << "no X server to show the window on (run under xvfb-run)";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stylesheet = dir.filePath(QStringLiteral("style.css"));
    ASSERT_TRUE(platform::writeFileBytes(stylesheet, kStylesheet));

    QProcess ostinel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    ostinel.setProcessEnvironment(environment);
    ostinel.start(program, {stylesheet});
    ASSERT_TRUE(ostinel.waitForStarted()) << ostinel.errorString().toStdString();

    // A bound for a broken start, not a measure of its speed.
    const QDeadlineTimer deadline(60000);
    while (!windows.shows(ostinel.processId()) && !deadline.hasExpired() &&
           ostinel.state() == QProcess::Running) {
        QTest::qWait(50);
    }
    ASSERT_TRUE(windows.shows(ostinel.processId()))
        << "no window; the program said: " << ostinel.readAllStandardError().toStdString();
    // Whatever the first paint and the idle-time updates load comes just after the map.
    QTest::qWait(500);
    EXPECT_EQ(driverLibraries(QStringLiteral("/proc/%1/maps").arg(ostinel.processId())),
              QStringList());
    ostinel.kill();
    ostinel.waitForFinished();
}

TEST(LightStart, TheDriverComesWithTheFirstPreviewAndTheBrowserDrawsThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("Sample.htm"));
    ASSERT_TRUE(platform::writeFileBytes(page, kPage));
    ASSERT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("style.css")), kStylesheet));
    const QString settingsFile = dir.filePath(QStringLiteral("Ostinel.conf"));
    settings::SettingsValues stored;
    stored.htmlSamplePath = page;
    settings::saveSettings(*settings::openSettingsStore(settingsFile), stored);

    platform::ScriptedDialogs dialogs;
    MainWindow form(MainWindow::Services{settingsFile, dir.path()});
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(200);
    EXPECT_EQ(driverLibraries(QStringLiteral("/proc/self/maps")), QStringList())
        << "loaded before the preview was shown";

    auto* work = form.findChild<QTabWidget*>(QStringLiteral("WorkPageControl"));
    auto* preview = form.findChild<PreviewPane*>(QStringLiteral("PreviewPane"));
    ASSERT_NE(work, nullptr);
    ASSERT_NE(preview, nullptr);
    std::optional<bool> loaded;
    QEventLoop loop;
    QObject::connect(preview, &PreviewPane::pageLoaded, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    work->setCurrentIndex(1);
    ASSERT_NE(preview->browser(), nullptr) << "the browser's library did not load";
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(loaded, true);
    EXPECT_TRUE(dialogs.calls.empty());

    // The page's own stylesheet paints the whole browser blue once a frame has reached the
    // window: the browser's frames travel through the shared context made just now.
    QWidget* browser = preview->browser()->widget();
    QRgb centre = 0;
    const QDeadlineTimer deadline(30000);
    do {
        QTest::qWait(100);
        const QImage image = browser->grab().toImage();
        centre = image.pixel(image.width() / 2, image.height() / 2);
    } while (qRgb(qRed(centre), qGreen(centre), qBlue(centre)) != qRgb(0, 0, 255) &&
             !deadline.hasExpired());
    EXPECT_EQ(QColor(centre).name(), QStringLiteral("#0000ff"));
}

// As the program starts: no shared OpenGL context asked for before the application exists.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
