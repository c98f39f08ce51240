/*
 * Builds the translated texts of the about panel and the help command, and finds the suite's help
 * file beside the program. Each message goes through translated() under the single context
 * "ostinel::about". The QT_TRANSLATE_NOOP marks name the same context, so the translation tools
 * file the strings where the lookup will find them. displayText then turns the CRLF breaks into
 * plain newlines before any text is shown.
 */
#include "stylesheet-editor/about/AboutTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ostinel::about {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("ostinel::about", text);
}

} // namespace

QString aboutText()
{
    return translated(QT_TRANSLATE_NOOP("ostinel::about",
                                        "Утилита Ostinel предназначена для упрощения \r\n"
                                        "создания файлов стилей и входит в состав \r\n"
                                        "программы Verbask начиная с версии 1.7"));
}

QString noHelpMessage()
{
    // The site address and the closing parenthesis stay outside the translated pieces, so no
    // translation can alter the address; the CRLF between the two halves is later turned into a
    // newline by displayText.
    return translated(QT_TRANSLATE_NOOP("ostinel::about",
                                        "Программа Ostinel входит в состав утилит программы "
                                        "Verbask (")) +
           kSiteAddress + QStringLiteral(")") + QStringLiteral("\r\n") +
           translated(QT_TRANSLATE_NOOP("ostinel::about",
                                        " и описание программы входит также в состав пакета."));
}

QString missingHelpFileMessage(const QString& helpFile)
{
    // %1 is filled after translation, so a translated text must keep its %1 placeholder for the
    // file name to appear.
    return translated(QT_TRANSLATE_NOOP("ostinel::about", "Файл справки '%1' не найден"))
        .arg(helpFile);
}

QString noHelpProgramMessage(const QString& helpFile)
{
    return translated(QT_TRANSLATE_NOOP("ostinel::about",
                                        "Нет программы, которая открывает файл справки '%1'"))
        .arg(helpFile);
}

QString suiteHelpFile(const QString& programFolder)
{
    const QDir folder(programFolder);
    // Only the presence of the suite's program as a regular file decides this. The help file
    // itself is not checked here, so a missing help file is left for SuiteHelp::show to report.
    if (!QFileInfo(folder.filePath(kSuiteProgram)).isFile()) {
        return {};
    }
    // Native separators make messages show the path as the desktop writes it; for example, a
    // folder "C:/App" gives "C:\App\Help\..." on Windows.
    return QDir::toNativeSeparators(folder.filePath(kSuiteHelpFile));
}

QString displayText(const QString& text)
{
    QString shown = text;
    // Every CRLF pair becomes one newline; a lone CR or LF is left as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace ostinel::about
