#include "stylesheet-editor/about/SuiteHelp.h"

#include "stylesheet-editor/about/AboutTexts.h"

#include "platform/desktop/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace ostinel::about {

SuiteHelp::SuiteHelp(QString programFolder)
    : programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                             : std::move(programFolder))
{}

void SuiteHelp::show(QWidget* owner) const
{
    const QString helpFile = suiteHelpFile(programFolder_);
    if (helpFile.isEmpty()) {
        platform::dialogs().message(owner, displayText(noHelpMessage()), kHelpCaption,
                                    platform::MessageIcon::Information,
                                    platform::MessageButtons::Ok);
        return;
    }
    // Only the suite's own help file is ever opened, as a local file: no shell, no
    // command line built from text. The desktop's handler opens the whole file; it
    // cannot be asked for a topic.
    if (!QFileInfo(helpFile).isFile()) {
        platform::dialogs().showError(owner, missingHelpFileMessage(helpFile));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(helpFile);
    const bool opened = opener_ ? opener_(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        platform::dialogs().showError(owner, noHelpProgramMessage(helpFile));
    }
}

} // namespace ostinel::about
