#include "stylesheet-editor/about/AboutTexts.h"

#include <QDir>
#include <QFileInfo>

namespace ostinel::about {

QString noHelpMessage()
{
    return QStringLiteral("Программа Ostinel входит в состав утилит программы Verbask (") +
           kSiteAddress + QStringLiteral(")") + QStringLiteral("\r\n") +
           QStringLiteral(" и описание программы входит также в состав пакета.");
}

QString suiteHelpFile(const QString& programFolder)
{
    const QDir folder(programFolder);
    if (!QFileInfo(folder.filePath(kSuiteProgram)).isFile()) {
        return {};
    }
    return QDir::toNativeSeparators(folder.filePath(kSuiteHelpFile));
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace ostinel::about
