#pragma once
// What every program of the suite does between making its application object and making
// its first window.

#include <QIcon>
#include <QString>

class QApplication;

namespace platform {

struct ProgramIdentity
{
    QString name;            // the title of the program and of its standard message boxes
    QString organisation;    // where its settings are kept; empty for a program that keeps none
    QString desktopFileName; // its desktop entry, whose icon and name the task bar shows
    QIcon icon;              // the icon of windows that set none of their own; null: none
};

// Names the program after `identity` and installs Qt's Russian catalogs, so that the
// standard dialogs read in the language of the rest of the interface.
void startProgram(QApplication& app, const ProgramIdentity& identity);

} // namespace platform
