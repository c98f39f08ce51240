#pragma once
// The recent stylesheets in "Файл", between "Сохранить как..." and "Закрыть": "1 NAME" …
// with the full path as the tip, newest first, set off by a separator of their own.

#include "stylesheet-editor/document/RecentFiles.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace ostinel {

class RecentFilesMenu : public QObject
{
    Q_OBJECT
public:
    // The items go into `fileMenu` before `before` (the close item).
    RecentFilesMenu(QMenu* fileMenu, QAction* before, QObject* parent = nullptr);

    QStringList paths() const { return files_.paths(); }
    void setPaths(const QStringList& paths);
    void add(const QString& path);
    void remove(const QString& path);
    // The items as shown, in order (tests, the window's keys).
    const QList<QAction*>& items() const { return items_; }

signals:
    void chosen(const QString& path);

private:
    void rebuild();
    void showTip(QAction* action);

    QMenu* menu_;
    QAction* before_;
    document::RecentFiles files_;
    QList<QAction*> items_;
    QAction* separator_ = nullptr;
};

} // namespace ostinel
