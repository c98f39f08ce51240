// The interface language: which one a desktop gets, and what each installs. In English the
// suite's texts read in English and Qt keeps its own; in Russian the suite's texts stay as
// written, counts take Russian's three forms, and Qt's standard buttons and edit-field
// menus read in Russian once its catalogues are there.

#include "platform/core/Translations.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using platform::InterfaceLanguage;
using platform::LanguageChoice;

namespace {

// Removes every catalogue a test installed, so the other tests of the binary see the
// texts as written and Qt's own English.
class TranslationsTest : public ::testing::Test
{
protected:
    // Destroying a QTranslator takes it out of the application, so deleting them undoes every
    // install the test made.
    ~TranslationsTest() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    // A message box with standard buttons returns their text through the installed catalogues, so
    // the text shows whether Qt's own translation is active.
    static QString buttonText(QMessageBox::StandardButton which)
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return box.button(which)->text();
    }

    // createStandardContextMenu gives the caller the menu, hence the unique_ptr. Separators have
    // no text and are skipped.
    static QStringList lineEditMenu()
    {
        QLineEdit edit(QStringLiteral("text"));
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text().section(u'\t', 0, 0); // without the shortcut
            }
        }
        return texts;
    }

    // %n with a count makes translate pick the plural form the installed catalogue gives for that
    // number.
    static QString replaced(int count)
    {
        return QCoreApplication::translate("ostinel::FindPanel", "Заменено: %n", nullptr, count);
    }

    // The folder where Qt's own catalogues, such as qtbase_ru.qm, are installed.
    static QString qtFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }
};

// Only the first desktop language decides, and only Russian in it gives Russian. A choice other
// than System overrides the desktop.
TEST(InterfaceLanguage, RussianOnlyWhenTheFirstDesktopLanguageIsRussian)
{
    const struct
    {
        LanguageChoice choice;
        QStringList desktop;
        InterfaceLanguage expected;
    } rows[] = {
        {LanguageChoice::System, {"ru-RU", "ru"}, InterfaceLanguage::Russian},
        {LanguageChoice::System, {"ru"}, InterfaceLanguage::Russian},
        {LanguageChoice::System, {"en-US", "en"}, InterfaceLanguage::English},
        // A German desktop gets English, not the Russian the texts are written in, even
        // when Russian is its second choice.
        {LanguageChoice::System, {"de-DE", "de"}, InterfaceLanguage::English},
        {LanguageChoice::System, {"de-DE", "ru-RU"}, InterfaceLanguage::English},
        {LanguageChoice::System, {"uk-UA"}, InterfaceLanguage::English},
        {LanguageChoice::System, {"C"}, InterfaceLanguage::English},
        {LanguageChoice::System, {}, InterfaceLanguage::English},
        // The user's choice outranks the desktop.
        {LanguageChoice::Russian, {"de-DE"}, InterfaceLanguage::Russian},
        {LanguageChoice::English, {"ru-RU"}, InterfaceLanguage::English},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.desktop.join(u',').toStdString());
        EXPECT_EQ(platform::chooseLanguage(row.choice, row.desktop), row.expected);
    }
}

// Keys are matched exactly: a different case, a leading space or an unknown or empty key all fall
// back to System.
TEST(InterfaceLanguage, TheStoredChoiceReadsBackAndAnythingElseIsTheDesktops)
{
    for (LanguageChoice choice :
         {LanguageChoice::System, LanguageChoice::Russian, LanguageChoice::English}) {
        EXPECT_EQ(platform::languageChoiceFromKey(platform::languageChoiceKey(choice)), choice);
    }
    for (const char* key : {"", "de", "RU", "english", " ru"}) {
        EXPECT_EQ(platform::languageChoiceFromKey(QString::fromLatin1(key)), LanguageChoice::System)
            << key;
    }
}

// Only the suite's English catalogue is installed; Qt needs none to stay in English.
TEST_F(TranslationsTest, EnglishTranslatesTheSuiteAndLeavesQtInEnglish)
{
    EXPECT_EQ(platform::installTranslations(*qApp, InterfaceLanguage::English, qtFolder()),
              QStringList{QStringLiteral("verbask_en")});

    const struct
    {
        const char* context;
        const char* source;
        const char* english;
    } rows[] = {
        {"ostinel::MainActions", "Сохранить как...", "Save As…"},
        {"ostinel::FindPanel", "Заменить все", "Replace All"},
        {"ostinel::SearchActions", "Перейти к строке...", "Go to Line…"},
        {"tintrel::MethodDialog", "Отмена", "Cancel"},
        {"gradient::PopupMenu", "Изменить цвет...", "Change Colour…"},
        // A text that is English already stays as it is.
        {"platform::EditorFile", "File '%1' cannot be opened for reading",
         "File '%1' cannot be opened for reading"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(QCoreApplication::translate(row.context, row.source),
                  QString::fromUtf8(row.english))
            << row.source;
    }
    // English has two forms: one for 1, the other for every other count, 21 included.
    EXPECT_EQ(replaced(1), QStringLiteral("Replaced 1 match"));
    EXPECT_EQ(replaced(2), QStringLiteral("Replaced 2 matches"));
    EXPECT_EQ(replaced(21), QStringLiteral("Replaced 21 matches"));
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
    EXPECT_TRUE(lineEditMenu().contains(QStringLiteral("&Copy")));
}

TEST_F(TranslationsTest, RussianKeepsTheTextsAndGivesCountsTheirThreeForms)
{
    // An empty folder stands where Qt's catalogues are looked for, so only the suite's Russian
    // catalogue can be installed.
    const QTemporaryDir withoutQtCatalogues;
    const QStringList installed = platform::installTranslations(*qApp, InterfaceLanguage::Russian,
                                                                withoutQtCatalogues.path());
    EXPECT_EQ(installed, QStringList{QStringLiteral("verbask_ru")});

    EXPECT_EQ(QCoreApplication::translate("ostinel::MainActions", "Сохранить как..."),
              QStringLiteral("Сохранить как..."));
    const struct
    {
        int count;
        const char* text;
    } rows[] = {
        {1, "Заменено: 1 совпадение"},     {3, "Заменено: 3 совпадения"},
        {5, "Заменено: 5 совпадений"},     {11, "Заменено: 11 совпадений"},
        {21, "Заменено: 21 совпадение"},   {22, "Заменено: 22 совпадения"},
        {111, "Заменено: 111 совпадений"}, {1004, "Заменено: 1004 совпадения"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(replaced(row.count), QString::fromUtf8(row.text));
    }
    // Without Qt's catalogues in the folder, Qt keeps its English.
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
}

TEST_F(TranslationsTest, RussianStandardButtonsAndEditMenus)
{
    // Without qtbase_ru.qm there is nothing to check, so the test is skipped rather than failed.
    if (!QFileInfo::exists(qtFolder() + QStringLiteral("/qtbase_ru.qm"))) {
        GTEST_SKIP() << "Qt's Russian catalogues are not installed in " << qtFolder().toStdString()
                     << " (Debian package qt6-translations-l10n)";
    }

    // Without a folder argument the catalogues are looked for in the default place, and qtbase
    // must be among those installed.
    EXPECT_TRUE(platform::installTranslations(*qApp, InterfaceLanguage::Russian)
                    .contains(QStringLiteral("qtbase")));

    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Да"));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Нет"));
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Отмена"));
    const QStringList menu = lineEditMenu();
    ASSERT_FALSE(menu.isEmpty());
    for (const QString& text : menu) {
        // Three Latin letters in a row mark an entry still in English.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            << text.toStdString();
    }
    EXPECT_TRUE(menu.contains(QStringLiteral("&Копировать"))) << menu.join(u'|').toStdString();
}

} // namespace
