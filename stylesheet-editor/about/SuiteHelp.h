#pragma once
// "Справка": the suite's help when Ostinel is installed inside the suite (its program
// "Verbask.exe" is in Ostinel's folder), otherwise a message saying where the
// description comes from. The help file is opened with the desktop's handler for it.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace ostinel::about {

class SuiteHelp
{
public:
    // Opens a local file with the desktop's handler; tests replace it.
    using Opener = std::function<bool(const QUrl&)>;

    // `programFolder` empty: the folder of the running executable.
    explicit SuiteHelp(QString programFolder = {});

    void setOpener(Opener opener) { opener_ = std::move(opener); }

    // Shows the help or the message; a help file that cannot be opened is reported in
    // the standard error box.
    void show(QWidget* owner) const;

private:
    QString programFolder_;
    Opener opener_;
};

} // namespace ostinel::about
