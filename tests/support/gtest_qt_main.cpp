// Test entry point for binaries that need a QApplication.
//
// ctest discovers test cases by running the binary with --gtest_list_tests; that must
// work without a display, so the application object is only created for a real run.
// Every test runs with its own settings, cache and runtime folders under the build tree,
// so no test reads or writes the real user's, and with the offscreen platform unless the
// test is run under an X server on purpose (QT_QPA_PLATFORM=xcb).
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Sanitizer defaults for the test binaries (read only when built with the sanitizers).
// Chromium, inside Qt WebEngine, frees some objects through a base of another size on
// purpose; that is not ours to fix. Leaks inside system libraries are not ours either.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=1";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libQt6WebEngineCore\nleak:libxcb\n"
           "leak:libX11\nleak:libglib\nleak:libEGL\nleak:libGLX\nleak:libgobject\n";
}

namespace {

void setDefault(const char* name, const QByteArray& value)
{
    if (qEnvironmentVariableIsEmpty(name)) {
        qputenv(name, value);
    }
}

void prepareEnvironment()
{
    const QString home = QStringLiteral(VERBASK_TEST_HOME);
    for (const char* sub : {"runtime", "config", "cache", "state"}) {
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    }
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Settings and caches always go to the test folders, whatever the caller's environment.
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home + QStringLiteral("/state")).toLocal8Bit());
    setDefault("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toLocal8Bit());
    setDefault("QT_QPA_PLATFORM", "offscreen");
    // Chromium's sandbox refuses to run as root, which CI is.
    setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefault("QTWEBENGINE_CHROMIUM_FLAGS",
               "--disable-gpu --no-sandbox --disable-background-networking "
               "--disable-component-update");
}

} // namespace

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            listing = true;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) {
        return RUN_ALL_TESTS();
    }
    prepareEnvironment();
    // Qt WebEngine needs this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto app = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
