/*
 * Builds the window and CSS tab captions from the document's path and modified flag, and the path
 * of the default sample page from a folder.
 */
#include "stylesheet-editor/document/DocumentCaptions.h"

#include <QDir>

namespace ostinel::document {

QString windowCaption(const QString& path)
{
    return path.isEmpty() ? kProgramCaption : kTitlePrefix + path;
}

QString tabCaption(bool modified)
{
    return modified ? QLatin1Char('*') + kCssTabCaption : kCssTabCaption;
}

QString defaultSamplePage(const QString& programFolder)
{
    QString folder = QDir::toNativeSeparators(programFolder);
    // A separator is added only when missing: "/opt/app" and "/opt/app/" both give
    // "/opt/app/Sample.htm".
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    return folder + kSampleFileName;
}

} // namespace ostinel::document
