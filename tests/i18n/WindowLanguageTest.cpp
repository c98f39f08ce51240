// Every window in the language the desktop asks for. ctest runs this binary under an
// English, a German and a Russian environment (LANG and friends, set by the test itself,
// so no locale needs to be installed) and says which language it expects in
// VERBASK_EXPECTED_LANGUAGE ("en" or "ru"). The catalogues are installed the way a
// program's start installs them, before the first widget; each window is then walked as a
// screen reader reads it (names, descriptions, tooltips; the user's text aside). In English
// nothing it says may be Cyrillic; in Russian it says the interface's own Russian texts.

#include "colour-picker/MethodDialog.h"
#include "gradient/DesignerWindow.h"
#include "platform/core/Translations.h"
#include "platform/testing/AccessibleTree.h"
#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/find/GoToLineDialog.h"
#include "stylesheet-editor/recovery/RecoveryFiles.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"
#include "tests/gradient/DesignerControls.h"
#include "tests/tintrel/TintrelFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString expectedLanguage()
{
    return qEnvironmentVariable("VERBASK_EXPECTED_LANGUAGE");
}

// Installs the catalogues of the desktop's language once, before any test makes a widget,
// and checks that the environment chose what ctest expects of it.
class WindowLanguage
{
public:
    static bool prepare()
    {
        static const bool ready = [] {
            platform::installTranslations(
                *qApp, platform::chooseLanguage(platform::LanguageChoice::System));
            return true;
        }();
        return ready;
    }
};

#define REQUIRE_LANGUAGE()                                                                         \
    do {                                                                                           \
        if (expectedLanguage().isEmpty()) {                                                        \
            GTEST_SKIP() << "run through ctest, which sets the language environment";              \
        }                                                                                          \
        WindowLanguage::prepare();                                                                 \
        ASSERT_EQ(platform::chooseLanguage(platform::LanguageChoice::System),                      \
                  expectedLanguage() == QLatin1String("ru")                                        \
                      ? platform::InterfaceLanguage::Russian                                       \
                      : platform::InterfaceLanguage::English)                                      \
            << "desktop languages: " << platform::desktopLanguages().join(u',').toStdString();     \
    } while (false)

bool russian()
{
    return expectedLanguage() == QLatin1String("ru");
}

// The texts of `texts` with a Cyrillic letter in them.
QStringList cyrillic(const QStringList& texts)
{
    static const QRegularExpression letter(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return texts.filter(letter);
}

// In English: nothing Cyrillic, and each of `english` said somewhere. In Russian: each of
// `russianTexts` said somewhere.
void expectLanguage(const char* window, const QStringList& texts, const QStringList& english,
                    const QStringList& russianTexts)
{
    SCOPED_TRACE(window);
    ASSERT_FALSE(texts.isEmpty()) << "the walk met nothing";
    const QString all = texts.join(u'\n');
    if (russian()) {
        for (const QString& text : russianTexts) {
            EXPECT_TRUE(all.contains(text)) << text.toStdString() << " not in\n"
                                            << all.toStdString();
        }
        return;
    }
    EXPECT_TRUE(cyrillic(texts).isEmpty()) << cyrillic(texts).join(u'\n').toStdString();
    for (const QString& text : english) {
        EXPECT_TRUE(all.contains(text)) << text.toStdString() << " not in\n" << all.toStdString();
    }
}

// Runs `open`, which shows a message box and waits for its answer; the box is walked once
// it is the modal window, then closed with its Cancel (else No) button.
QStringList walkMessageBox(const std::function<void()>& open)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        poll.stop();
        texts = platform::spokenTexts(box);
        texts << box->text() + QStringLiteral("  <- its text") << box->windowTitle();
        QAbstractButton* answer = box->button(QMessageBox::Cancel);
        (answer ? answer : box->button(QMessageBox::No))->click();
    });
    poll.start();
    open();
    return texts;
}

class OstinelLanguage : public ::testing::Test
{
protected:
    void start()
    {
        form = std::make_unique<ostinel::MainWindow>(ostinel::MainWindow::Services{
            dir.filePath(QStringLiteral("Ostinel.conf")), dir.path(), recovery.path()});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        css = form->findChild<ostinel::TSyntaxMemo*>(QStringLiteral("MainSyntaxMemo"));
        ASSERT_NE(css, nullptr);
    }

    QAction* action(const char* name) const
    {
        auto* found = form->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir dir;
    QTemporaryDir recovery;
    std::unique_ptr<ostinel::MainWindow> form;
    ostinel::TSyntaxMemo* css = nullptr;
};

TEST_F(OstinelLanguage, TheWindowWithEveryTab)
{
    REQUIRE_LANGUAGE();
    start();
    QStringList texts;
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            texts << platform::spokenTexts(form.get());
        }
    }
    expectLanguage("Ostinel", texts,
                   {"CSS editor", "Save As…", "Selector", "About", "Preview", "Settings",
                    "Interface language", "Syntax highlighting", "Ostinel logo"},
                   {"Редактор Css", "Сохранить как...", "Селектор", "О программе", "Просмотр",
                    "Настройка", "Язык интерфейса", "Подсветка кода", "Логотип Ostinel"});
}

TEST_F(OstinelLanguage, TheFindPanelAndTheGoToLineDialog)
{
    REQUIRE_LANGUAGE();
    start();
    css->setFocus();
    action("FindAction")->trigger();
    auto* panel = form->findChild<ostinel::FindPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    expectLanguage("find panel", platform::spokenTexts(panel),
                   {"Find", "Replace with", "Replace All", "Match case", "Whole words only"},
                   {"Найти", "Заменить на", "Заменить все", "Учитывать регистр", "Слово целиком"});

    action("GoToLineAction")->trigger();
    auto* goTo = form->findChild<ostinel::GoToLineDialog*>();
    ASSERT_NE(goTo, nullptr);
    expectLanguage("go-to-line dialog", platform::spokenTexts(goTo), {"Go to Line", "Line number"},
                   {"Перейти к строке", "Номер строки"});
    goTo->reject();
}

TEST_F(OstinelLanguage, TheUnsavedChangesAndRecoveryQuestions)
{
    REQUIRE_LANGUAGE();
    {
        // A copy of unsaved text left by an Ostinel that is gone.
        ostinel::recovery::RecoverySlot gone(recovery.path());
        ASSERT_TRUE(gone.write({dir.filePath(QStringLiteral("lost.css")),
                                platform::TextEncoding::Utf8, false, QByteArray("a {}\r\n")}));
    }
    start();
    const QStringList recoveryTexts =
        walkMessageBox([this] { form->cssDocument()->offerRecovery(); });
    expectLanguage("recovery question", recoveryTexts, {"Recover it?", "Yes", "No"},
                   {"Найден несохранённый текст от прошлого запуска"});

    css->setFocus();
    QTest::keyClicks(css, QStringLiteral("b {}"));
    const QStringList unsavedTexts = walkMessageBox([this] { action("NewAction")->trigger(); });
    expectLanguage("unsaved-changes question", unsavedTexts,
                   {"The current file has been modified. Save changes?", "Cancel"},
                   {"Текущий файл был изменен. Сохранить измения?", "Подтверждение"});
}

class TintrelLanguage : public tintrel::testing::PickerTest
{};

TEST_F(TintrelLanguage, TheWindowAndItsMethodDialog)
{
    REQUIRE_LANGUAGE();
    start();
    form->show();
    expectLanguage("Tintrel", platform::spokenTexts(form.get()),
                   {"Red", "Increase green", "Pointer position", "Magnified pixels"},
                   {"Красный", "Увеличить зелёный", "Координаты мыши", "Увеличенный образ"});
    opt->show();
    expectLanguage("Tintrel's method dialog", platform::spokenTexts(opt),
                   {"Options", "Single pixel", "3 x 3 average", "Cancel"},
                   {"Опции", "Одиночный пиксел", "3 x 3 в средине", "Отмена"});
    opt->hide();
}

TEST(GradientLanguage, TheWindowAndItsPopupMenu)
{
    REQUIRE_LANGUAGE();
    platform::ScriptedDialogs dialogs;
    gradient::DesignerWindow form;
    form.show();
    const gradient::tests::DesignerControls ui(form);
    expectLanguage("gradient", platform::spokenTexts(&form),
                   {"Text Gradient Designer", "Make Gradient", "Colour list", "Move Colour Up"},
                   {"Дизайнер текстового градиента", "Получить градиент", "Список цветов",
                    "Переместить цвет вверх"});
    ASSERT_NE(ui.popupMenu, nullptr);
    expectLanguage("gradient's pop-up menu", platform::spokenTexts(ui.popupMenu),
                   {"Change Colour…", "Load Colour Scheme…", "Background Colour…", "Exit"},
                   {"Изменить цвет...", "Загрузить цветовую схему...", "Фоновый цвет...", "Выйти"});
}

} // namespace
