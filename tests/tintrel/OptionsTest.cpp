// The sampling method: read at start, changed in the options dialog, kept in the store.
#include "tests/tintrel/TintrelFixture.h"

#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

using Options = PickerTest;

// Each case starts from a fresh settings file, stores the given text unless it is null, starts the
// window and checks the method, the sample bitmap and what the store holds afterwards. Only the
// low eight bits choose the method. 258 is 256 + 2, so it gives method 2 and a 5 × 5 sample, while
// 256 gives method 0 and a 1 × 1 sample; in both cases the stored text stays as it was.
TEST_F(Options, StoredMethodIsReadOnceAtStart)
{
    const struct
    {
        const char* what;
        const char* stored; // nullptr: no file at all; "": a file without the value
        int method;
        QSize sampleBitmap;
        const char* storedAfter;
    } cases[] = {
        {"first start", nullptr, 0, {1, 1}, "0"},
        {"no value", "", 0, {1, 1}, "0"},
        {"3 x 3", "1", 1, {3, 3}, "1"},
        {"5 x 5", "2", 2, {5, 5}, "2"},
        {"low 8 bits of 258", "258", 2, {5, 5}, "258"},
        {"low 8 bits of 256", "256", 0, {1, 1}, "256"},
        {"a method that samples nothing", "7", 7, {0, 0}, "7"},
        {"a string", "fast", 0, {1, 1}, "0"},
        {"too big for 32 bits", "99999999999", 0, {1, 1}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newSettingsFile();
        if (c.stored) {
            storeMethod(QLatin1String(c.stored));
        }
        PickerWindow& f = start();
        EXPECT_EQ(f.pickMethod(), c.method);
        EXPECT_EQ(f.sampleBitmap().size(), c.sampleBitmap);
        EXPECT_EQ(f.stripBitmap().size(), QSize(128, 1));
        // Text that parses as a 32-bit number is left in the store; a missing value, a word, or a
        // number too big for 32 bits is replaced by 0.
        EXPECT_EQ(storedMethod().toString(), QLatin1String(c.storedAfter));
        EXPECT_TRUE(dialogs.calls.empty()) << "defaults are taken silently";
    }
}

TEST_F(Options, TheDialogShowsTheMethodInForceAndOkStoresTheChoice)
{
    storeMethod(QStringLiteral("1"));
    PickerWindow& f = start();

    // The scripted answer picks item 2 and presses OK; the returned value is filled with the item
    // the dialog showed on opening, here the stored 1.
    auto shown = answerOptions(2, true);
    ui->optionsButton->click();
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(f.pickMethod(), 2);
    EXPECT_EQ(f.sampleBitmap().size(), QSize(5, 5));
    EXPECT_EQ(storedMethod().toInt(), 2);

    // OK without a change writes the value again.
    QSettings(settingsPath(), QSettings::IniFormat).setValue(QStringLiteral("Method"), 1);
    // The file now says 1 while method 2 is in force; -1 keeps the shown item, and OK writes 2
    // back over the 1.
    shown = answerOptions(-1, true);
    ui->optionsButton->click();
    EXPECT_EQ(*shown, 2);
    EXPECT_EQ(storedMethod().toInt(), 2);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(Options, CancelChangesNothingAndIsForgotten)
{
    storeMethod(QStringLiteral("1"));
    PickerWindow& f = start();
    const QByteArray before = [&] {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // Cancel after picking item 0 must leave the method at 1 and the settings file byte for byte
    // as it was.
    answerOptions(0, false);
    ui->optionsButton->click();
    EXPECT_EQ(f.pickMethod(), 1);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    const auto shown = answerOptions(-1, false);
    ui->optionsButton->click();
    EXPECT_EQ(*shown, 1) << "the abandoned choice is not shown again";
}

// Stored 7 has no radio item of its own, since there are three; the dialog opens on the last one,
// and OK with no change stores and uses 2.
TEST_F(Options, AMethodAboveTwoOpensOnTheLastItemAndOkStoresTwo)
{
    storeMethod(QStringLiteral("7"));
    PickerWindow& f = start();
    const auto shown = answerOptions(-1, true);
    ui->optionsButton->click();
    EXPECT_EQ(*shown, 2);
    EXPECT_EQ(f.pickMethod(), 2);
    EXPECT_EQ(storedMethod().toInt(), 2);
    EXPECT_EQ(f.sampleBitmap().size(), QSize(5, 5));
}

TEST_F(Options, AFailedWriteIsShownAndKeepsTheMethodInForce)
{
    storeMethod(QStringLiteral("1"));
    PickerWindow& f = start();
    // Capture mode is entered first, so the title compared later is the capture title and must
    // survive the failed write.
    ui->captureButton->click();
    const QString caption = f.windowTitle();

    // The key removed while the program runs.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    // With the file gone, the write of the new choice fails: one error with that text is shown,
    // the method stays 1 with its 3 × 3 sample, and the file is not recreated.
    answerOptions(2, true);
    ui->optionsButton->click();
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Failed to set data for 'Method'")});
    EXPECT_EQ(f.pickMethod(), 1);
    EXPECT_EQ(f.sampleBitmap().size(), QSize(3, 3));
    EXPECT_EQ(f.windowTitle(), caption);
    EXPECT_FALSE(QFile::exists(settingsPath())) << "nothing is created behind the user's back";
}

TEST_F(Options, AStoreThatCannotBeWrittenStillLeavesAWorkingPicker)
{
    // The settings file's place is taken by a folder: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    // Start reads nothing and its own write of the default fails, giving one error; the window
    // still works with method 0.
    PickerWindow& f = start();
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Failed to set data for 'Method'")});
    EXPECT_EQ(f.pickMethod(), 0);
    EXPECT_EQ(f.sampleBitmap().size(), QSize(1, 1));
    EXPECT_EQ(f.stripBitmap().size(), QSize(128, 1));

    screen.cursor = QPoint(1, 1);
    ui->captureButton->click();
    tick();
    EXPECT_EQ(ui->htmlReadout->text(), QStringLiteral("#000000"));

    answerOptions(1, true);
    ui->optionsButton->click();
    EXPECT_EQ(dialogs.errors().size(), 2);
    EXPECT_EQ(f.pickMethod(), 0);
}

TEST_F(Options, TheProgramsOwnStoreLivesUnderTheUsersConfigFolder)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        // With no settings path given, the window puts its store under XDG_CONFIG_HOME; the inner
        // scope destroys the window before the file is checked.
        PickerWindow f(PickerWindow::Services{&screen, {}, 24});
        EXPECT_EQ(f.pickMethod(), 0);
    }
    const QString file = config.filePath(QStringLiteral("Harvok/Tintrel.conf"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Method")).toInt(), 0);
}

TEST_F(Options, EscapeAndClosingTheDialogActAsCancel)
{
    storeMethod(QStringLiteral("1"));
    PickerWindow& f = start();
    const auto settingsBytes = [&] {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = settingsBytes();
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close");
        // Queued before the click so it runs while the dialog is open: it picks item 2, then
        // leaves by Escape or the close box, both of which must act as Cancel.
        QTimer::singleShot(0, opt, [this, byEscape] {
            optUi->methodItems[2]->click();
            if (byEscape) {
                QTest::keyClick(opt->focusWidget() ? opt->focusWidget() : opt, Qt::Key_Escape);
            } else {
                opt->close(); // the window manager's close box
            }
        });
        ui->optionsButton->click();
        EXPECT_FALSE(opt->isVisible());
        EXPECT_EQ(f.pickMethod(), 1);
        EXPECT_EQ(f.sampleBitmap().size(), QSize(3, 3));
    }
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(Options, TheFirstOpeningIsCentredOnTheMainWindow)
{
    PickerWindow& f = start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QRect shownAt;
    QTimer::singleShot(0, opt, [&] {
        shownAt = opt->frameGeometry();
        optUi->cancelButton->click();
    });
    ui->optionsButton->click();
    const QPoint offset = shownAt.center() - f.frameGeometry().center();
    // Centred means the two frame centres lie within 2 pixels of each other, with the x and y
    // differences added.
    EXPECT_LE(offset.manhattanLength(), 2)
        << "dialog " << shownAt.x() << "," << shownAt.y() << " main window "
        << f.frameGeometry().x() << "," << f.frameGeometry().y();
}
