#pragma once
// The stylesheets last opened or saved, newest first, as the "Файл" menu lists them and
// the settings keep them (`RecentFiles`).

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace ostinel::document {

class RecentFiles
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::document::RecentFiles)
public:
    static constexpr int kLimit = 8;

    const QStringList& paths() const { return paths_; }
    // Puts `path` first (moving it up when it is listed), and drops what is beyond the
    // limit. A path with a line break is not listed: it could not be stored.
    void add(const QString& path);
    void remove(const QString& path);
    // The list as read back: empty entries, repeats and what is beyond the limit dropped.
    void setPaths(const QStringList& paths);

    // The stored form: the paths one per line.
    static QString toStored(const QStringList& paths);
    static QStringList fromStored(const QString& stored);

    // The menu item of the `index`-th file (0-based): "1 NAME" with 1 as its key.
    static QString menuCaption(int index, const QString& path);

private:
    QStringList paths_;
};

} // namespace ostinel::document
