#pragma once
// Live preview: the stylesheet as it is typed, shown before it is saved.
//
// "Просмотр в отдельном окне" (F12) opens LivePreviewWindow; while it is open, every pause
// in typing of `kQuietTime` hands the CSS editor's text to it. With the option "Показывать
// несохранённый стиль в просмотре" the "Просмотр" tab shows the unsaved text too, from the
// moment it is shown. Typing itself only restarts a timer: the text is read once per pause.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAction;
class QWidget;

namespace ostinel {

class LivePreviewWindow;
class PreviewPane;
class TSyntaxMemo;

class LivePreview : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietTime = 150; // ms after the last key

    struct Sources
    {
        TSyntaxMemo* stylesheet = nullptr;       // the CSS editor
        std::function<QString()> stylesheetPath; // the file it edits, empty if none
        std::function<QString()> pagePath;       // the HTML sample path
        PreviewPane* tab = nullptr;              // the "Просмотр" tab
    };

    // `owner` is the main window: the live window is its own top-level window over it.
    LivePreview(Sources sources, QWidget* owner);
    ~LivePreview() override;

    // "Просмотр в отдельном окне", F12; the caller puts it in its menu.
    QAction* action() const { return action_; }

    void openWindow();
    // Null while the window is closed.
    LivePreviewWindow* window() const;

    // What the preview's engine cannot show of the stylesheet, for the window's title.
    void setPreviewProblems(const QStringList& messages);

    // "Показывать несохранённый стиль в просмотре".
    void setShownInTab(bool on);
    bool shownInTab() const { return shownInTab_; }
    // The tab's page was (re)loaded: it gets the unsaved text when the option is on.
    void tabShown();

    // The window's place and size as the settings keep them ("X Y WIDTH HEIGHT"; no commas, which a
    // settings file would read as a list); empty
    // until the window has been shown. A stored value that does not read is ignored.
    QString storedGeometry() const;
    void setStoredGeometry(const QString& stored);

private:
    void pushText();
    QByteArray text() const;
    QString stylesheetPath() const;

    Sources sources_;
    QWidget* owner_;
    QAction* action_;
    QPointer<LivePreviewWindow> window_;
    QTimer quiet_;
    bool shownInTab_ = false;
    QRect geometry_;
    QStringList previewProblems_;
};

} // namespace ostinel
