#pragma once
// What every program of the suite does between making its application object and making
// its first window.

#include "platform/core/Translations.h"

#include <QIcon>
#include <QString>

class QApplication;

namespace platform {

struct ProgramIdentity
{
    QString name;            // the title of the program and of its standard message boxes
    QString organisation;    // where its settings are kept; empty for a program that keeps none
    QString desktopFileName; // its desktop entry, whose icon and name the task bar shows
    // The translation context of a name that is a user text (marked QT_TRANSLATE_NOOP);
    // null for a name that stays as it is.
    const char* nameContext = nullptr;
    QIcon icon; // the icon of windows that set none of their own; null: none
};

// Installs the catalogues of the language `choice` leads to (the desktop's when it is
// System), then names the program after `identity`. Runs before any widget exists, so
// every text a window takes reads in that language. Returns the language.
InterfaceLanguage startProgram(QApplication& app, const ProgramIdentity& identity,
                               LanguageChoice choice = LanguageChoice::System);

} // namespace platform
