/*
 * These tests cover the conversion of pipe-separated filters into Qt's filter syntax, the scripted
 * Dialogs and the real Qt message box. While a ScriptedDialogs object lives, dialogs() returns it:
 * it answers each file or message call from its own queue and records every call, including
 * errors. Once it is destroyed, the previous Dialogs comes back. The Qt message box is driven by a
 * zero-delay timer that presses a key once the modal box runs.
 */
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtDialogs.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

// Pipe text alternates name and pattern, and filters are joined by ";;". A name that already ends
// in its pattern in parentheses is not given it twice. Semicolons inside a pattern become spaces.
TEST(QtFileFilter, ConvertsPipeFilters)
{
    struct Case
    {
        const char* pipe;
        const char* qt;
    };
    const Case cases[] = {
        {"Файлы Css|*.css|Все файлы|*.*", "Файлы Css (*.css);;Все файлы (*.*)"},
        {"Файлы Css (*.css)|*.css", "Файлы Css (*.css)"},
        {"Файлы html|*.*htm*|Все файлы (*.*)|*.*", "Файлы html (*.*htm*);;Все файлы (*.*)"},
        {"Веб|*.htm;*.html", "Веб (*.htm *.html)"},
        {"Цветовая схема|*.grd", "Цветовая схема (*.grd)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.pipe)), QString::fromUtf8(c.qt)) << c.pipe;
    }
}

// Answers are taken from the front of each queue. When the queue is empty, a file dialog gives
// nullopt, a Yes/No/Cancel box gives Cancel and an Ok-only box gives Ok.
TEST(ScriptedDialogs, AnswersInOrderAndCancelsWhenTheScriptRunsOut)
{
    ScriptedDialogs scripted;
    EXPECT_EQ(&dialogs(), &scripted);
    scripted.openAnswers = {QStringLiteral("/tmp/a.css")};
    scripted.messageAnswers = {MessageResult::No};

    EXPECT_EQ(dialogs().openFile(nullptr, {QStringLiteral("Открытие"), {}, 1, {}, {}, {}}),
              QStringLiteral("/tmp/a.css"));
    EXPECT_EQ(dialogs().openFile(nullptr, {}), std::nullopt);
    EXPECT_EQ(dialogs().message(nullptr, QStringLiteral("Сохранить?"), QStringLiteral("Вопрос"),
                                MessageIcon::Question, MessageButtons::YesNoCancel),
              MessageResult::No);
    EXPECT_EQ(dialogs().message(nullptr, QStringLiteral("Ещё?"), {}, MessageIcon::Question,
                                MessageButtons::YesNoCancel),
              MessageResult::Cancel);
    EXPECT_EQ(dialogs().message(nullptr, QStringLiteral("Готово"), {}, MessageIcon::None,
                                MessageButtons::Ok),
              MessageResult::Ok);
    dialogs().showError(nullptr, QStringLiteral("boom"));

    // Six calls are recorded: two file dialogs, three messages and one error.
    ASSERT_EQ(scripted.calls.size(), 6u);
    EXPECT_EQ(scripted.calls[0].file.title, QStringLiteral("Открытие"));
    EXPECT_EQ(scripted.messages(), QStringList({QStringLiteral("Сохранить?"),
                                                QStringLiteral("Ещё?"), QStringLiteral("Готово")}));
    EXPECT_EQ(scripted.errors(), QStringList{QStringLiteral("boom")});
}

// The scripted dialogs take over on construction and restore the earlier Dialogs on destruction.
TEST(ScriptedDialogs, RestoresTheRealDialogsWhenGone)
{
    Dialogs* real = &dialogs();
    {
        ScriptedDialogs scripted;
        EXPECT_NE(&dialogs(), real);
    }
    EXPECT_EQ(&dialogs(), real);
}

// Enter takes the default button and Escape the safe one: a question whose Yes replaces a
// file starts on No.
TEST(QtDialogsMessage, EnterAndEscapeAnswerTheSafeWay)
{
    struct Case
    {
        MessageButtons buttons;
        Qt::Key key;
        MessageResult expected;
    };
    const Case cases[] = {
        {MessageButtons::YesNo, Qt::Key_Return, MessageResult::Yes},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Return, MessageResult::No},
        {MessageButtons::YesNoDefaultNo, Qt::Key_Escape, MessageResult::No},
        {MessageButtons::YesCancel, Qt::Key_Return, MessageResult::Yes},
        {MessageButtons::YesCancel, Qt::Key_Escape, MessageResult::Cancel},
    };
    QtDialogs real;
    for (const Case& c : cases) {
        // message() blocks in the modal box's own loop, so the timer fires inside that loop and
        // finds the box through activeModalWidget. An ASSERT failure here only leaves the lambda.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, c.key);
        });
        EXPECT_EQ(real.message(nullptr, QStringLiteral("?"), QStringLiteral("Вопрос"),
                               MessageIcon::Question, c.buttons),
                  c.expected)
            << int(c.buttons) << " " << int(c.key);
    }
}
