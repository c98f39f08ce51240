#include "stylesheet-editor/document/DocumentCaptions.h"

#include <QDir>

namespace ostinel::document {

QString windowCaption(const QString& path)
{
    return path.isEmpty() ? kProgramCaption : kTitlePrefix + path;
}

QString fileNameFromCaption(const QString& caption)
{
    if (!caption.startsWith(kTitlePrefix)) {
        return {};
    }
    return caption.mid(kTitlePrefix.size());
}

bool isModifiedCaption(const QString& tabCaption)
{
    return tabCaption.contains(QLatin1Char('*'));
}

QString modifiedCaption(const QString& tabCaption)
{
    return isModifiedCaption(tabCaption) ? tabCaption : QLatin1Char('*') + tabCaption;
}

QString defaultSamplePage(const QString& programFolder)
{
    QString folder = QDir::toNativeSeparators(programFolder);
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    return folder + kSampleFileName;
}

} // namespace ostinel::document
