// The start-up every program runs: its identity reaches Qt, which takes the settings
// folder, the standard message boxes' title and the task bar's entry from it.

#include "platform/desktop/ProgramStart.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class ProgramStartTest : public ::testing::Test
{
protected:
    ~ProgramStartTest() override
    {
        qDeleteAll(qApp->findChildren<QTranslator*>());
        QApplication::setApplicationName(name_);
        QApplication::setOrganizationName(organisation_);
        QGuiApplication::setDesktopFileName(desktopFile_);
        QApplication::setWindowIcon(icon_);
    }

private:
    QString name_ = QApplication::applicationName();
    QString organisation_ = QApplication::organizationName();
    QString desktopFile_ = QGuiApplication::desktopFileName();
    QIcon icon_ = QApplication::windowIcon();
};

QIcon squareIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

TEST_F(ProgramStartTest, TheIdentityReachesTheApplication)
{
    const struct
    {
        platform::ProgramIdentity identity;
        bool iconSet;
    } rows[] = {
        {{QStringLiteral("Ostinel"),
          QStringLiteral("Harvok"),
          QStringLiteral("org.verbask.Ostinel"),
          nullptr,
          {}},
         false},
        // A program that keeps no settings names no organisation, and one with an icon
        // of its own gives it to its windows.
        {{QStringLiteral("Дизайнер текстового градиента"),
          {},
          QStringLiteral("org.verbask.Gradient"),
          nullptr,
          squareIcon()},
         true},
    };
    QApplication::setWindowIcon({});
    for (const auto& row : rows) {
        QApplication::setOrganizationName(QStringLiteral("left over"));
        platform::startProgram(*qApp, row.identity);
        EXPECT_EQ(QApplication::applicationName(), row.identity.name);
        EXPECT_EQ(QApplication::organizationName(), row.identity.organisation);
        EXPECT_EQ(QGuiApplication::desktopFileName(), row.identity.desktopFileName);
        EXPECT_EQ(QApplication::windowIcon().isNull(), !row.iconSet);
    }
}

// The catalogues come before the name, so a name that is a user text reads in the chosen
// language; the language the start took is what it returns.
TEST_F(ProgramStartTest, ANameThatIsAUserTextReadsInTheChosenLanguage)
{
    const platform::ProgramIdentity identity{
        .name = QStringLiteral("Дизайнер текстового градиента"),
        .desktopFileName = QStringLiteral("org.verbask.Gradient"),
        .nameContext = "gradient::DesignerWindow"};
    EXPECT_EQ(platform::startProgram(*qApp, identity, platform::LanguageChoice::English),
              platform::InterfaceLanguage::English);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Text Gradient Designer"));

    qDeleteAll(qApp->findChildren<QTranslator*>());
    EXPECT_EQ(platform::startProgram(*qApp, identity, platform::LanguageChoice::Russian),
              platform::InterfaceLanguage::Russian);
    EXPECT_EQ(QApplication::applicationName(), identity.name);
}
