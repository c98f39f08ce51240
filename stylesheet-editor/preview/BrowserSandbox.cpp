#include "stylesheet-editor/preview/BrowserSandbox.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ostinel {

void prepareBrowserSandbox()
{
#ifdef Q_OS_UNIX
    // Qt WebEngine reads this once, when it starts Chromium for the first browser.
    if (browserSandboxMustBeOff(::geteuid())) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    }
#endif
}

} // namespace ostinel
