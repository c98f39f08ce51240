/*
 * A stored key becomes a LanguageChoice, and that choice together with the desktop's languages
 * becomes an InterfaceLanguage. installTranslations then loads the catalogues for that language.
 * Each translator is parented to the application, so an installed one lives as long as the
 * application does. One that fails to load or install is deleted at once and its name is left out
 * of the returned list.
 */
#include "platform/core/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

QString languageChoiceKey(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Russian:
        return QStringLiteral("ru");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::System:
        break;
    }
    // System has no key of its own: it is stored as the empty string, which languageChoiceFromKey
    // reads back as System, like any unknown key.
    return {};
}

LanguageChoice languageChoiceFromKey(const QString& key)
{
    if (key == QLatin1String("ru")) {
        return LanguageChoice::Russian;
    }
    if (key == QLatin1String("en")) {
        return LanguageChoice::English;
    }
    return LanguageChoice::System;
}

QStringList desktopLanguages()
{
    return QLocale::system().uiLanguages();
}

InterfaceLanguage chooseLanguage(LanguageChoice choice, const QStringList& uiLanguages)
{
    switch (choice) {
    case LanguageChoice::Russian:
        return InterfaceLanguage::Russian;
    case LanguageChoice::English:
        return InterfaceLanguage::English;
    case LanguageChoice::System:
        break;
    }
    // Only the first language counts: "de:ru" is a German desktop that would rather
    // have Russian than nothing, and the suite has English for it.
    if (!uiLanguages.isEmpty() && QLocale(uiLanguages.first()).language() == QLocale::Russian) {
        return InterfaceLanguage::Russian;
    }
    return InterfaceLanguage::English;
}

QStringList qtCatalogNames()
{
    // qtbase: message-box buttons, the file, colour and font dialogs, edit-field menus;
    // qtwebengine: the preview browser's own menu.
    return {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")};
}

QString suiteCatalogPath(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Russian ? QStringLiteral(":/i18n/verbask_ru.qm")
                                                  : QStringLiteral(":/i18n/verbask_en.qm");
}

QStringList installTranslations(QCoreApplication& app, InterfaceLanguage language,
                                const QString& qtFolder)
{
    QStringList installed;
    // The loader is a parameter, so the suite's catalogue (loaded by path) and Qt's (by locale and
    // folder) share one keep-or-delete rule.
    auto install = [&](const QString& name, auto&& load) {
        auto* translator = new QTranslator(&app);
        if (load(*translator) && QCoreApplication::installTranslator(translator)) {
            installed << name;
        } else {
            delete translator;
        }
    };
    const QString suite = suiteCatalogPath(language);
    // The name recorded is the file's base name, so ":/i18n/verbask_ru.qm" is listed as
    // "verbask_ru".
    install(QFileInfo(suite).completeBaseName(),
            [&](QTranslator& translator) { return translator.load(suite); });
    if (language != InterfaceLanguage::Russian) {
        // Qt's own texts are English already.
        return installed;
    }
    const QString from =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QString& name : qtCatalogNames()) {
        install(name, [&](QTranslator& translator) {
            // Searches `from` for a file made of the name, "_" and the locale's name forms, such
            // as qtbase_ru.qm.
            return translator.load(russian, name, QStringLiteral("_"), from);
        });
    }
    return installed;
}

} // namespace platform
