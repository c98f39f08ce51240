/*
 * Keeps the recent-file list newest first with at most kLimit paths. Paths are matched by their
 * absolute form, ignoring case on Windows. add and setPaths both skip empty paths and paths that
 * hold line breaks, because the stored form joins the paths with newlines.
 */
#include "stylesheet-editor/document/RecentFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace ostinel::document {

namespace {

bool samePath(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    // A relative and an absolute spelling of one file match: "a.css" with /home/u as the current
    // folder equals "/home/u/a.css".
    return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), kCase) == 0;
}

bool storable(const QString& path)
{
    return !path.isEmpty() && !path.contains(u'\n') && !path.contains(u'\r');
}

} // namespace

void RecentFiles::add(const QString& path)
{
    if (!storable(path)) {
        return;
    }
    // Removing first moves a listed path to the top instead of listing it twice; the new spelling
    // is the one kept.
    remove(path);
    paths_.prepend(path);
    while (paths_.size() > kLimit) {
        paths_.removeLast();
    }
}

void RecentFiles::remove(const QString& path)
{
    paths_.removeIf([&](const QString& listed) { return samePath(listed, path); });
}

void RecentFiles::setPaths(const QStringList& paths)
{
    paths_.clear();
    for (const QString& path : paths) {
        // The limit counts kept entries, so skipped repeats and bad paths do not use up slots.
        if (paths_.size() == kLimit) {
            break;
        }
        const bool listed = std::any_of(paths_.cbegin(), paths_.cend(),
                                        [&](const QString& p) { return samePath(p, path); });
        if (storable(path) && !listed) {
            paths_.append(path);
        }
    }
}

QString RecentFiles::toStored(const QStringList& paths)
{
    return paths.join(u'\n');
}

QStringList RecentFiles::fromStored(const QString& stored)
{
    // SkipEmptyParts drops blank lines, including the single empty part that an empty stored
    // string would give.
    return stored.split(u'\n', Qt::SkipEmptyParts);
}

QString RecentFiles::menuCaption(int index, const QString& path)
{
    QString name = QFileInfo(path).fileName();
    // Doubled so that a file named "a&b.css" shows its ampersand instead of making b a shortcut
    // key.
    name.replace(u'&', QStringLiteral("&&"));
    return tr("&%1 %2").arg(QString::number(index + 1), name);
}

} // namespace ostinel::document
