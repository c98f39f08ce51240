// Test entry point for binaries that need a QApplication.
//
// ctest discovers test cases by running the binary with --gtest_list_tests; that must
// work without a display, so the application object is only created for a real run.
// Every test runs with its own settings, cache and runtime folders under the build tree,
// so no test reads or writes the real user's, and with the offscreen platform unless the
// test is run under an X server on purpose (QT_QPA_PLATFORM=xcb).
#include "tests/support/SanitizerDefaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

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
