#pragma once
// The modal dialogs a program shows, behind an interface so that tests can answer them.
//
// QtDialogs shows the real ones; ScriptedDialogs (tests) answers from a script and
// records what was asked.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

struct FileDialogOptions
{
    QString title;  // empty: the platform's default title
    QString filter; // "Описание|*.ext|Другое|*.*" pairs, as the windows give them
    int filterIndex = 1;      // 1-based entry selected at first
    QString defaultExtension; // added to a typed name that has none ("css", "grd")
    QString initialDir;       // folder to open in, else its nearest existing parent; empty: home
    QString fileName;         // name proposed at first
};

enum class MessageIcon { None, Information, Warning, Error, Question };
// The first button is the default one, except for YesNoDefaultNo: a question whose Yes
// would lose something (replacing a file) starts on No.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesCancel, YesNoDefaultNo };
enum class MessageResult { Ok, Cancel, Yes, No };

struct FontChoice
{
    QFont font;
    QColor color = Qt::black;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> openFile(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) = 0;

    // A message box; closing it answers Cancel (or the only button, for Ok).
    virtual MessageResult message(QWidget* parent, const QString& text, const QString& caption,
                                  MessageIcon icon, MessageButtons buttons) = 0;

    // The application's standard error box for a failure that ended a command:
    // the application title as caption, an error icon, an OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
};

// "Описание|*.css|Все|*.*" → "Описание (*.css);;Все (*.*)". Several patterns of one
// entry ("*.htm;*.html") are kept together.
QString qtFileFilter(const QString& pipeFilter);

// The one dialogs object of the running program; tests replace it.
Dialogs& dialogs();
void setDialogs(Dialogs* replacement); // nullptr restores the real dialogs

} // namespace platform
