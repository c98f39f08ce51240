// Qt's Russian catalogs: the standard buttons and the edit fields' menus read in Russian
// once they are installed, and a folder without them changes nothing.

#include "platform/desktop/QtTranslations.h"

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

namespace {

// Removes every catalog a test installed, so the other tests of the binary see Qt's
// own English texts.
class QtTranslationsTest : public ::testing::Test
{
protected:
    // This relies on the installed translators being children of the application; a QTranslator
    // removes itself from the application when deleted.
    ~QtTranslationsTest() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    // A new box is built on each call, so the button text is taken under whatever catalogs are
    // installed at that moment.
    static QString buttonText(QMessageBox::StandardButton which)
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return box.button(which)->text();
    }

    static QStringList lineEditMenu()
    {
        QLineEdit edit(QStringLiteral("text"));
        // createStandardContextMenu leaves the menu to the caller, so the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // A text such as "&Copy\tCtrl+C" is cut at the tab, keeping "&Copy"; a text
                // without a tab is kept whole.
                texts << action->text().section(u'\t', 0, 0); // without the shortcut
            }
        }
        return texts;
    }
};

TEST_F(QtTranslationsTest, StandardButtonsAndEditMenusReadInRussian)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without Qt's own catalog a missing translation could not be told from a failure, so the test
    // is skipped instead of failed.
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_ru.qm"))) {
        GTEST_SKIP() << "Qt's Russian catalogs are not installed in " << folder.toStdString()
                     << " (Debian package qt6-translations-l10n)";
    }

    // The returned list names the catalogs that loaded; qtbase is the one the button and menu
    // texts below come from.
    EXPECT_TRUE(platform::installRussianQtTranslations(*qApp).contains(QStringLiteral("qtbase")));

    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Да"));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Нет"));
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Отмена"));
    const QStringList menu = lineEditMenu();
    ASSERT_FALSE(menu.isEmpty());
    for (const QString& text : menu) {
        // Three Latin letters in a row mark an entry that is still in English.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            << text.toStdString();
    }
    EXPECT_TRUE(menu.contains(QStringLiteral("&Копировать"))) << menu.join(u'|').toStdString();
}

TEST_F(QtTranslationsTest, AFolderWithoutCatalogsLeavesQtsOwnTexts)
{
    QTemporaryDir empty;
    // An empty folder loads nothing, so the list is empty and the texts stay English.
    EXPECT_TRUE(platform::installRussianQtTranslations(*qApp, empty.path()).isEmpty());
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
    EXPECT_TRUE(lineEditMenu().contains(QStringLiteral("&Copy")));
}

} // namespace
