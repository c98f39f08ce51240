// The CSS hints as a user meets them in Ostinel's window on an X server of the test's own:
// the swatches' pixels on the screen, an error's squiggle and tip, completion, a colour
// edited by Ctrl+click, and "Подсказки CSS" unticked taking all of it away and stored.
// The CSS knowledge is the tests' stand-in (FakeSources.h); every wait is for a condition.
#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/assist/EditorAssist.h"
#include "stylesheet-editor/assist/WindowAssist.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "tests/assist/FakeSources.h"
#include "tests/assist/XvfbDisplay.h"
#include "tests/support/SanitizerDefaults.h"

#include "platform/testing/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using ostinel::TSyntaxMemo;
using Sci = QsciScintillaBase;
namespace assist = ostinel::assist;

std::string g_skip; // why there is no X server, when there is none

template <typename W>
W* byAccessibleName(QWidget* root, const QString& name)
{
    for (W* w : root->findChildren<W*>()) {
        if (w->accessibleName() == name || (name.isEmpty() && w->isVisible())) {
            return w;
        }
    }
    return nullptr;
}

// The screen's pixels of the bytes [from, to) of `editor`'s first line they are on; with
// `bottomRows`, only that many rows at the bottom of the line (where squiggles are drawn,
// below the letters).
QImage screenOf(TSyntaxMemo* editor, long from, long to, int bottomRows = 0)
{
    const auto point = [&](long at) {
        return QPoint(int(editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, at)),
                      int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, at)));
    };
    const int height = int(editor->SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    const QPoint topLeft = editor->viewport()->mapToGlobal(point(from));
    const QPoint end = editor->viewport()->mapToGlobal(point(to));
    QScreen* screen = QGuiApplication::primaryScreen();
    const int top = bottomRows > 0 ? topLeft.y() + height - bottomRows : topLeft.y();
    return screen
        ->grabWindow(0, topLeft.x(), top, end.x() - topLeft.x(),
                     bottomRows > 0 ? bottomRows : height)
        .toImage();
}

// The share of `image`'s pixels for which `holds` is true.
template <typename Predicate>
double shareWhere(const QImage& image, Predicate holds)
{
    if (image.isNull() || image.width() * image.height() == 0) {
        return 0;
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += holds(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return double(count) / (image.width() * image.height());
}

// The share of `image`'s pixels that have exactly `colour`.
double shareOf(const QImage& image, QRgb colour)
{
    return shareWhere(image, [colour](QRgb p) { return (p & 0xFFFFFF) == (colour & 0xFFFFFF); });
}

// The share of clearly red pixels (a squiggle may be drawn smoothed).
double redShare(const QImage& image)
{
    return shareWhere(image,
                      [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; });
}

long offsetOf(TSyntaxMemo* editor, const char* what)
{
    return long(editor->documentBytes().indexOf(what));
}

TEST(AssistOnXvfb, SwatchesProblemsCompletionAndColourEditing)
{
    if (!g_skip.empty()) {
        GTEST_SKIP() << g_skip;
    }
    QTemporaryDir dir;
    const QString css = dir.filePath(QStringLiteral("a.css"));
    {
        QFile f(css);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a { color: #336699; background: oklch(70% 0.1 200) }");
    }
    const QString ini = dir.filePath(QStringLiteral("Ostinel.conf"));
    platform::ScriptedDialogs dialogs;
    ostinel::MainWindow::Services services;
    services.settingsFile = ini;
    services.programFolder = dir.path();
    services.recoveryFolder = dir.filePath(QStringLiteral("recovery"));
    services.cssKnowledge = assist::testing::fakeSources();
    auto form = std::make_unique<ostinel::MainWindow>(services);
    ASSERT_TRUE(form->cssDocument()->openPath(css));
    form->showStartup();
    // No window manager maximises it on the bare server: the whole screen by hand.
    form->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    auto* editor = byAccessibleName<TSyntaxMemo>(form.get(), QStringLiteral("Редактор Css"));
    ASSERT_TRUE(editor);
    editor->setFocus();

    // Both swatches on the screen: the first in its colour, the second in its mapping.
    const long hex = offsetOf(editor, "#336699");
    const long oklch = offsetOf(editor, "oklch(");
    const QRgb mapped = qRgb(assist::testing::FakeColourFinder::kOklchMapped.red,
                             assist::testing::FakeColourFinder::kOklchMapped.green,
                             assist::testing::FakeColourFinder::kOklchMapped.blue);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shareOf(screenOf(editor, hex, hex + 7), qRgb(0x33, 0x66, 0x99)) > 0.3; },
        10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shareOf(screenOf(editor, oklch, oklch + 18), mapped) > 0.3; }, 10000));

    // An unknown property typed: its squiggle, the strip and the tip under the mouse.
    editor->setCaretPosition(editor->text().lastIndexOf(QLatin1Char('}')));
    QTest::keyClicks(editor, QStringLiteral("colr: red; "));
    const long colr = offsetOf(editor, "colr");
    EXPECT_TRUE(QTest::qWaitFor([&] { return redShare(screenOf(editor, colr, colr + 4, 3)) > 0.1; },
                                10000));
    auto* strip = form->findChild<QLabel*>(QStringLiteral("problemStrip"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 10000));
    EXPECT_EQ(strip->text(), QStringLiteral("Проблемы: 1"));
    const QPoint onColr(int(editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, colr + 1)),
                        int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, colr + 1)) + 4);
    QTest::mouseMove(editor->viewport(), onColr);
    QWidget* tip = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            tip = form->findChild<QLabel*>(QStringLiteral("cssHoverTip"));
            return tip && tip->isVisible() &&
                   tip->accessibleName().contains(QStringLiteral("Неизвестное свойство «colr»"));
        },
        10000));
    QTest::mouseMove(editor->viewport(), QPoint(2, editor->viewport()->height() - 4));

    // Completion after "disp".
    editor->setCaretPosition(editor->text().size());
    QTest::keyClicks(editor, QStringLiteral("\rb { disp"));
    QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
    QAbstractItemView* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* v = qobject_cast<QAbstractItemView*>(w);
                    v && v->isVisible() && v->accessibleName() == QStringLiteral("Варианты")) {
                    list = v;
                }
            }
            return list != nullptr;
        },
        5000));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(editor->text().endsWith(QStringLiteral("b { display: ")));

    // Ctrl+click on the colour, a colour picked: hex back, one undo step.
    dialogs.colorAnswers.push_back(QColor(0x12, 0xAB, 0xEF));
    const QPoint onHex(int(editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, hex + 2)),
                       int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, hex + 2)) + 4);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::ControlModifier, onHex);
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("a { color: #12abef;")));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].initialColor, QColor(0x33, 0x66, 0x99));
    editor->undo();
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("a { color: #336699;")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shareOf(screenOf(editor, hex, hex + 7), qRgb(0x33, 0x66, 0x99)) > 0.3; },
        10000));

    // Unticked: no swatch, squiggle or strip is left, and the box is stored.
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("CssAssistCheckBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Подсказки CSS"));
    box->click();
    EXPECT_FALSE(strip->isVisible());
    const long colrNow = offsetOf(editor, "colr");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return shareOf(screenOf(editor, hex, hex + 7), qRgb(0x33, 0x66, 0x99)) == 0 &&
                   shareOf(screenOf(editor, oklch, oklch + 18), mapped) == 0 &&
                   redShare(screenOf(editor, colrNow, colrNow + 4, 3)) == 0;
        },
        10000));
    dialogs.messageAnswers.push_back(platform::MessageResult::No);
    form->close();
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("CssAssist")).toInt(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i) {
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    }
    assisttest::XvfbDisplay xvfb;
    QTemporaryDir home;
    if (!listing) {
        if (xvfb.start(g_skip)) {
            qputenv("DISPLAY", QByteArray::fromStdString(xvfb.display()));
        }
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.filePath(QLatin1String(name));
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            qputenv(name, folder.toLocal8Bit());
        }
        qputenv("QT_QPA_PLATFORM", g_skip.empty() ? "xcb" : "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
