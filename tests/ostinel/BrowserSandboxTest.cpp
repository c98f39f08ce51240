// The browser's sandbox is switched off for root only.

#include "stylesheet-editor/preview/BrowserSandbox.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(BrowserSandbox, OnlyRootRunsWithoutIt)
{
    // The argument is an effective user id, and only 0, root, turns the sandbox off.
    EXPECT_TRUE(ostinel::browserSandboxMustBeOff(0));
    EXPECT_FALSE(ostinel::browserSandboxMustBeOff(1));
    EXPECT_FALSE(ostinel::browserSandboxMustBeOff(1000));
    EXPECT_FALSE(ostinel::browserSandboxMustBeOff(65534));
}

TEST(BrowserSandbox, PreparingLeavesItOnForEveryoneButRoot)
{
    // The variable's value and whether it was set at all are saved separately so it can be
    // restored afterwards. qgetenv alone cannot tell an unset variable from an empty one.
    const QByteArray before = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");

    ostinel::prepareBrowserSandbox();
    // The expected result depends on the account running the tests: the variable is set only when
    // the effective user is root.
    EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), ::geteuid() == 0);

    if (wasSet) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", before);
    } else {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    }
}
