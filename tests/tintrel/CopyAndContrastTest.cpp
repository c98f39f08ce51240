// "Копировать как", Ctrl+Shift+C with the stored "CopyFormat", and the contrast row that
// "Запомнить для сравнения" (Ctrl+M) shows.
#include "tests/tintrel/TintrelFixture.h"

#include "colour-picker/contrast/ContrastRow.h"
#include "colour-picker/copy/CopyCommands.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

using namespace tintrel;
using namespace tintrel::testing;

namespace {

// Fixture adding helpers that find the copy actions and contrast controls by object name, read the
// stored copy choice from the settings file, and read the label's accessible name.
class CopyAndContrast : public PickerTest
{
protected:
    QAction* item(const char* name) { return testsupport::control<QAction>(*form, name); }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    QVariant storedCopyFormat() const
    {
        // Reads the value through its own QSettings opened on the INI file at settingsPath.
        return QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("CopyFormat"));
    }

    // Shows the window and makes it active, as keys need.
    void showActive()
    {
        form->show();
        form->activateWindow();
        // Records a fatal failure if the window does not become active in time.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QLabel* contrastLabel() { return testsupport::control<QLabel>(*form, "ContrastLbl"); }
    PaintBox* compareSwatch() { return testsupport::control<PaintBox>(*form, "CompareColPnl"); }

    QString spokenContrast()
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(contrastLabel());
        // Empty when Qt offers no accessible interface for the label.
        return a ? a->text(QAccessible::Name) : QString();
    }
};

} // namespace

TEST_F(CopyAndContrast, MenuItemsCopyAndTheChoiceIsStored)
{
    // Method is stored as 1 beforehand, so the test can confirm that copying never touches it.
    storeMethod(QStringLiteral("1"));
    PickerWindow& f = start();
    f.setCurrentColour(makeColor(255, 128, 0));
    EXPECT_EQ(f.copyFormat(), CopyFormat::Hex) << "no value stored yet";

    // The menu shows what each item would copy.
    QMenu* menu = testsupport::control<QMenu>(f, "CopyAsMenu");
    // Emitting aboutToShow lets the menu refresh each item's text for the current colour without
    // popping it up.
    emit menu->aboutToShow();
    EXPECT_EQ(item("CopyAsOKLCH")->text(), QStringLiteral("OKLCH\toklch(73.19% 0.1858 52.98)"));
    EXPECT_EQ(item("CopyAsDec")->text(), QStringLiteral("Dec\t33023"));
    EXPECT_EQ(menu->title(), QStringLiteral("Копировать как"));

    const struct
    {
        const char* item;
        const char* copied;
        int stored;
    } cases[] = {
        {"CopyAsRGB", "rgb(255 128 0)", 1},
        {"CopyAsHSL", "hsl(30.12 100% 50%)", 2},
        {"CopyAsOKLCH", "oklch(73.19% 0.1858 52.98)", 3},
        {"CopyAsDec", "33023", 4},
        {"CopyAsHEX", "#ff8000", 0},
    };
    for (const auto& c : cases) {
        // Clearing first means a matching clipboard can only come from this trigger.
        QGuiApplication::clipboard()->clear();
        item(c.item)->trigger();
        EXPECT_EQ(clipboard(), QLatin1String(c.copied)) << c.item;
        // Stored numbers follow the CopyFormat order, from HEX as 0 to Dec as 4, and the triggered
        // item becomes the checked one.
        EXPECT_EQ(storedCopyFormat().toInt(), c.stored) << c.item;
        EXPECT_TRUE(item(c.item)->isChecked());
    }
    EXPECT_EQ(storedMethod().toInt(), 1) << "the method is left alone";
    // No dialog of any kind was raised.
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(CopyAndContrast, CtrlShiftCCopiesInTheStoredFormat)
{
    const struct
    {
        const char* stored; // nullptr: no value
        CopyFormat format;
        const char* copied;
    } cases[] = {
        {nullptr, CopyFormat::Hex, "#123456"},
        {"3", CopyFormat::Oklch, "oklch(31.92% 0.0725 251.17)"},
        {"2", CopyFormat::Hsl, "hsl(210 65.38% 20.39%)"},
        {"9", CopyFormat::Hex, "#123456"},
        {"oklch", CopyFormat::Hex, "#123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Each case starts from its own settings file holding only Method and, if given,
        // CopyFormat.
        newSettingsFile();
        QByteArray body = "[General]\nMethod=0\n";
        if (c.stored) {
            body += QByteArray("CopyFormat=") + c.stored + "\n";
        }
        testsupport::writeAll(settingsPath(), body);
        PickerWindow& f = start();
        // Values outside the known numbers, such as 9 or a word, fall back to HEX.
        EXPECT_EQ(f.copyFormat(), c.format);
        EXPECT_EQ(testsupport::readAll(settingsPath()), body) << "reading writes nothing";
        f.setCurrentColour(makeColor(18, 52, 86));
        showActive();
        QGuiApplication::clipboard()->clear();
        // Ctrl+Shift+C needs the active window, so the window is shown after the colour is set.
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(clipboard(), QLatin1String(c.copied));
    }
}

TEST_F(CopyAndContrast, AChoiceThatCannotBeStoredIsSaidAndStillCopies)
{
    ASSERT_TRUE(QDir().mkpath(settingsPath())); // a folder where the file would be
    PickerWindow& f = start();
    // Calls made while starting are dropped, so only the failure from the copy is compared.
    dialogs.calls.clear();
    f.setCurrentColour(makeColor(255, 0, 0));
    item("CopyAsRGB")->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("rgb(255 0 0)"));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Failed to set data for 'CopyFormat'")});
    EXPECT_EQ(f.copyFormat(), CopyFormat::Rgb) << "the choice holds for this run";
}

TEST_F(CopyAndContrast, TheRowIsHiddenUntilAColourIsKeptAndFollowsSampling)
{
    PickerWindow& f = start();
    showActive();
    const QSize designSize(PickerWindow::kClientWidth, PickerWindow::kClientHeight);
    // Before anything is kept, the window is exactly its design client size.
    EXPECT_EQ(f.size(), designSize);
    EXPECT_FALSE(contrastLabel()->isVisible());
    EXPECT_FALSE(compareSwatch()->isVisible());

    // Where every control stands before the row appears.
    QMap<QString, QRect> places;
    // Only visible controls with an object name are recorded, so the hidden row's own widgets stay
    // out of the comparison.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && w->isVisible()) {
            places[w->objectName()] = w->geometry();
        }
    }

    f.setCurrentColour(makeColor(255, 255, 255));
    // Ctrl+M keeps the current colour, white, so white is compared with itself: 1:1, and neither
    // grade passes.
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(contrastLabel()->isVisible());
    // The window grows downward to the row's bottom, kTop plus kHeight, and keeps its width.
    EXPECT_EQ(f.size(), QSize(designSize.width(), ContrastRow::kTop + ContrastRow::kHeight));
    EXPECT_EQ(compareSwatch()->canvas().pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(contrastLabel()->text(), QStringLiteral("1:1  обычный —, крупный —"));
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        // Growing must not move any control that was recorded before the row appeared.
        EXPECT_EQ(testsupport::control<QWidget>(f, it.key().toLatin1().constData())->geometry(),
                  it.value())
            << it.key().toStdString();
    }

    // Sampling in capture mode moves the ratio along.
    const struct
    {
        ColorRef pixel;
        const char* shown;
        const char* spoken;
    } samples[] = {
        {makeColor(0, 0, 0), "21:1  обычный AAA, крупный AAA",
         "Контраст 21:1: обычный текст AAA, крупный текст AAA"},
        {makeColor(0x77, 0x77, 0x77), "4.47:1  обычный —, крупный AA",
         "Контраст 4.47:1: обычный текст не проходит, крупный текст AA"},
        {makeColor(0x76, 0x76, 0x76), "4.54:1  обычный AA, крупный AAA",
         "Контраст 4.54:1: обычный текст AA, крупный текст AAA"},
    };
    screen.cursor = QPoint(10, 10);
    // Capture mode samples the desktop pixel under the fake cursor, and each tick lets it take the
    // pixel just set.
    ui->captureButton->click();
    for (const auto& s : samples) {
        setDesktopPixel(QPoint(10, 10), s.pixel);
        tick();
        EXPECT_EQ(contrastLabel()->text(), QString::fromUtf8(s.shown));
        // 0x77 against white gives 4.47, below the normal-text AA step but enough for large text;
        // 0x76 gives 4.54 and passes both.
        EXPECT_EQ(spokenContrast(), QString::fromUtf8(s.spoken));
    }

    // The menu's item keeps the colour in force; the row stays where it is.
    item("RememberForContrast")->trigger();
    // Keeping during capture replaces white with the last sample, 0x76, so the row now compares
    // that colour with itself.
    EXPECT_EQ(contrastLabel()->text(), QStringLiteral("1:1  обычный —, крупный —"));
    EXPECT_EQ(compareSwatch()->canvas().pixel(2, 2), qRgb(0x76, 0x76, 0x76));
    // A second keep does not grow the window again.
    EXPECT_EQ(f.size(), QSize(designSize.width(), ContrastRow::kTop + ContrastRow::kHeight));
}

TEST_F(CopyAndContrast, TheSwatchAndReadoutsOfferTheMenu)
{
    PickerWindow& f = start();
    showActive();
    QMenu* menu = testsupport::control<QMenu>(f, "CopyAsMenu");

    // A right click on the swatch pops the menu up.
    QContextMenuEvent onSwatch(QContextMenuEvent::Mouse, QPoint(5, 5),
                               ui->colourSwatch->mapToGlobal(QPoint(5, 5)));
    // The event is sent straight to the swatch, as a right click would deliver it.
    QCoreApplication::sendEvent(ui->colourSwatch, &onSwatch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    menu->hide();

    // A readout keeps its own items and offers the menu after them.
    QContextMenuEvent onReadout(QContextMenuEvent::Mouse, QPoint(5, 5),
                                ui->htmlReadout->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(ui->htmlReadout, &onReadout);
    QMenu* readoutMenu = nullptr;
    // The readout's own context menu is found among the top-level widgets as the visible QMenu
    // that is not the copy menu.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMenu*>(w);
            if (m && m != menu && m->isVisible()) {
                readoutMenu = m;
            }
        }
        return readoutMenu != nullptr;
    }));
    QStringList texts;
    for (QAction* a : readoutMenu->actions()) {
        texts << a->text();
    }
    EXPECT_TRUE(texts.contains(menu->menuAction()->text())) << texts.join('|').toStdString();
    // An index above 0 means at least one of the readout's own items comes before the copy
    // submenu.
    EXPECT_GT(texts.indexOf(menu->menuAction()->text()), 0) << "after the readout's own items";
    readoutMenu->close();
}
