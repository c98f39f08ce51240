/*
 * Runs the HTML tool on the command-line arguments after the program name. It writes the tool's
 * output bytes to standard output and its error text, in the local encoding, to standard error,
 * then returns the tool's exit code.
 */
#include "gradient/html/HtmlTool.h"

#include "platform/core/Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The scheme file's messages come from the designer's reader, in the user's language.
    platform::installTranslations(app, platform::chooseLanguage(platform::LanguageChoice::System));
    const gradient::HtmlToolRun run = gradient::runHtmlTool(QCoreApplication::arguments().mid(1));
    if (!run.output.isEmpty()) {
        std::fwrite(run.output.constData(), 1, static_cast<std::size_t>(run.output.size()), stdout);
    }
    if (!run.error.isEmpty()) {
        const QByteArray error = run.error.toLocal8Bit();
        std::fwrite(error.constData(), 1, static_cast<std::size_t>(error.size()), stderr);
    }
    // A failed flush turns a successful run into exit code 1, so output that could not be written
    // is not reported as success. A run that already failed keeps its own code.
    if (std::fflush(stdout) != 0 && run.exitCode == 0) {
        std::fputs("gradient-html: cannot write the output\n", stderr);
        return 1;
    }
    return run.exitCode;
}
