#pragma once
// The language of the interface and the catalogues that give it: the one place where a
// program chooses between Russian and English and installs the translations.
//
// The programs' texts are written in Russian. In Russian the suite loads only its
// plurals catalogue ("1 совпадение", "3 совпадения", "5 совпадений") and Qt's own Russian
// catalogues for the standard dialogs, buttons and edit-field menus; in every other
// language it loads its English catalogue and leaves Qt in English. QtCore only, so the
// command-line tools use it too.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace platform {

enum class InterfaceLanguage { Russian, English };

// What the user picked: the desktop's language, or one of the two outright.
enum class LanguageChoice { System, Russian, English };

// The stored form of a choice ("" for the desktop's, "ru", "en") and back; anything
// else reads as the desktop's.
QString languageChoiceKey(LanguageChoice choice);
LanguageChoice languageChoiceFromKey(const QString& key);

// The desktop's interface languages, most wanted first, as Qt reads them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG.
QStringList desktopLanguages();

// Russian when the choice says so, or when it leaves it to the desktop and the first of
// `uiLanguages` is Russian; English otherwise (a German desktop gets English, never the
// Russian the texts are written in).
InterfaceLanguage chooseLanguage(LanguageChoice choice,
                                 const QStringList& uiLanguages = desktopLanguages());

// The catalogues the programs take from Qt's translations folder in Russian.
QStringList qtCatalogNames();

// The suite's own catalogue for `language`, built into the programs.
QString suiteCatalogPath(InterfaceLanguage language);

// Installs the catalogues of `language` into `app`: the suite's own, and in Russian Qt's
// from `qtFolder` (by default QLibraryInfo::TranslationsPath). A catalogue that cannot be
// loaded is left out. Returns the names installed ("verbask_en", "qtbase", ...).
QStringList installTranslations(QCoreApplication& app, InterfaceLanguage language,
                                const QString& qtFolder = {});

} // namespace platform
