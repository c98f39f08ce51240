#include "platform/desktop/Dialogs.h"
#include "platform/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace platform;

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

    ASSERT_EQ(scripted.calls.size(), 6u);
    EXPECT_EQ(scripted.calls[0].file.title, QStringLiteral("Открытие"));
    EXPECT_EQ(scripted.messages(),
              QStringList({QStringLiteral("Сохранить?"), QStringLiteral("Ещё?"),
                           QStringLiteral("Готово")}));
    EXPECT_EQ(scripted.errors(), QStringList{QStringLiteral("boom")});
}

TEST(ScriptedDialogs, RestoresTheRealDialogsWhenGone)
{
    Dialogs* real = &dialogs();
    {
        ScriptedDialogs scripted;
        EXPECT_NE(&dialogs(), real);
    }
    EXPECT_EQ(&dialogs(), real);
}
