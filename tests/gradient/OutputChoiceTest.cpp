// The designer's output format and colour mixing: the two buttons, the rebuilt HTML, and
// the choices kept in the settings store only once the user makes one.

#include "gradient/core/GradientText.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/gradient/DesignerControls.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace gradient;
using gradient::tests::DesignerControls;

namespace {

const QString kStartingText = QStringLiteral("Введите Ваш текст...");
const QStringList kStart = {"0000ff", "00ff00", "ff0000"};

class OutputChoices : public ::testing::Test
{
protected:
    // Each test has its own temporary directory, so the settings file starts out absent.
    QString settingsPath() const { return dir.filePath(QStringLiteral("gradient.conf")); }

    DesignerWindow& start()
    {
        // Building a window reads the settings file afresh; calling start() a second time replaces
        // the window, which is how a test checks what the next start sees.
        form = std::make_unique<DesignerWindow>(settingsPath());
        ui = std::make_unique<DesignerControls>(*form);
        formatButton = testsupport::control<QToolButton>(*form, "OutputFormatButton");
        mixingButton = testsupport::control<QToolButton>(*form, "ColourMixingButton");
        return *form;
    }

    // Picks the item captioned `caption` from a button's drop-down list.
    static void choose(QToolButton* button, const char* caption)
    {
        // Triggers the action directly, as a click on the item would; a caption that is not there
        // is recorded as a test failure.
        for (QAction* item : button->menu()->actions()) {
            if (item->text() == QLatin1String(caption)) {
                item->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption;
    }

    QVariant stored(const char* name) const
    {
        // A new QSettings on each call reads what the window has written to the file.
        return QSettings(settingsPath(), QSettings::IniFormat).value(QLatin1String(name));
    }

    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<DesignerWindow> form;
    std::unique_ptr<DesignerControls> ui;
    QToolButton* formatButton = nullptr;
    QToolButton* mixingButton = nullptr;
};

} // namespace

TEST_F(OutputChoices, TheDefaultsStoreNothingAndWriteTheDesignersHtml)
{
    DesignerWindow& f = start();
    EXPECT_EQ(formatButton->text(), QStringLiteral("HTML (font)"));
    EXPECT_EQ(mixingButton->text(), QStringLiteral("sRGB"));
    EXPECT_EQ(f.memoText(), designText(kStartingText, kStart, TextStyle{}));
    // No file may exist at all while only the defaults are in use.
    EXPECT_FALSE(QFile::exists(settingsPath())) << "no settings until the user makes a choice";
    // The new buttons come after the design's, which keep their places.
    EXPECT_GT(formatButton->x(), ui->saveSchemeButton->geometry().right());
    EXPECT_GT(mixingButton->x(), formatButton->geometry().right());
    // The save button's exact rectangle pins the layout that was there before.
    EXPECT_EQ(ui->saveSchemeButton->geometry(), QRect(183, 1, 25, 25));
}

TEST_F(OutputChoices, ChoosingRebuildsStoresAndIsReadAtTheNextStart)
{
    DesignerWindow& f = start();
    choose(formatButton, "HTML (span)");
    EXPECT_EQ(formatButton->text(), QStringLiteral("HTML (span)"));
    EXPECT_EQ(formatButton->accessibleName(), QStringLiteral("Формат вывода: HTML (span)"));
    EXPECT_EQ(f.memoText(), designText(kStartingText, kStart, TextStyle{}, OutputFormat::Spans,
                                       ColourMixing::Srgb));
    // Spans are stored as 1, and the mixing key is absent because no mixing was chosen.
    EXPECT_EQ(stored("OutputFormat").toInt(), 1);
    EXPECT_FALSE(stored("ColourMixing").isValid());

    choose(mixingButton, "OKLab");
    EXPECT_EQ(f.memoText(), designText(kStartingText, kStart, TextStyle{}, OutputFormat::Spans,
                                       ColourMixing::Oklab));
    // OKLab mixing is stored as 1, and BBCode below as 2.
    EXPECT_EQ(stored("ColourMixing").toInt(), 1);

    choose(formatButton, "BBCode");
    EXPECT_EQ(stored("OutputFormat").toInt(), 2);

    // A second window on the same file shows both stored choices and writes BBCode with OKLab
    // mixing, with no dialog called on the way.
    DesignerWindow& again = start();
    EXPECT_EQ(formatButton->text(), QStringLiteral("BBCode"));
    EXPECT_EQ(mixingButton->text(), QStringLiteral("OKLab"));
    EXPECT_EQ(again.memoText(), designText(kStartingText, kStart, TextStyle{}, OutputFormat::BBCode,
                                           ColourMixing::Oklab));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(OutputChoices, OddStoredValuesAreTheDefaults)
{
    // An out-of-range number and a word that is not a number both fall back to the defaults.
    testsupport::writeIni(settingsPath(), "OutputFormat=7\nColourMixing=oklab\n");
    DesignerWindow& f = start();
    EXPECT_EQ(formatButton->text(), QStringLiteral("HTML (font)"));
    EXPECT_EQ(mixingButton->text(), QStringLiteral("sRGB"));
    EXPECT_EQ(f.memoText(), designText(kStartingText, kStart, TextStyle{}));
    // Reading the odd values does not rewrite the file.
    EXPECT_EQ(stored("OutputFormat").toString(), QStringLiteral("7")) << "left as it was";
}

TEST_F(OutputChoices, AStoreThatCannotBeWrittenIsSaidAndTheChoiceHolds)
{
    // A directory in the settings file's place makes writing it fail.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    DesignerWindow& f = start();
    choose(formatButton, "HTML (span)");
    // The failure shows as one error naming the key, and the choice still takes effect in the
    // window and its text.
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("Failed to set data for 'OutputFormat'")});
    EXPECT_EQ(f.outputChoice().format, OutputFormat::Spans);
    EXPECT_TRUE(f.memoText().startsWith(QStringLiteral("<span")));
}
