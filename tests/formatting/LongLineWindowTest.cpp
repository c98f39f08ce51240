// The window on an X server: a minified stylesheet of 5 MB on one line is opened, the bar
// offers Format, and taking the offer gives the formatted text with the same tokens as one
// undo step; "Нет" leaves everything as it was. The wall time from the click to the
// formatted text is recorded (format_wall_ms); the goal is a benchmark's, not this test's.

#include "stylesheet-editor/MainWindow.h"

#include "stylesheet-editor/css/format/Layout.h"
#include "stylesheet-editor/document/CssDocument.h"
#include "stylesheet-editor/formatting/LongLineBar.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/TextFile.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

// Real minified rules, repeated on one line to about 5 MB.
QByteArray minifiedLine()
{
    QFile f(QStringLiteral(VERBASK_SOURCE_DIR "/tests/css/format/fixtures/milligram-1.4.1/"
                                              "milligram.min.css"));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray rules = f.readAll().trimmed();
    rules.replace('\n', ' ');
    QByteArray line;
    line.reserve(5 << 20);
    while (line.size() < (5 << 20)) {
        line += rules;
    }
    return line;
}

std::string_view view(const QByteArray& b)
{
    return {b.constData(), std::size_t(b.size())};
}

class LongLineWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    QByteArray line = minifiedLine();
    QString path = dir.filePath(QStringLiteral("minified.css"));

    void SetUp() override
    {
        ASSERT_GT(line.size(), 5'000'000);
        ASSERT_TRUE(platform::writeFileBytes(path, line));
        QDir().mkpath(dir.filePath(QStringLiteral("program")));
        form = std::make_unique<MainWindow>(MainWindow::Services{
            dir.filePath(QStringLiteral("Ostinel.conf")), dir.filePath(QStringLiteral("program")),
            dir.filePath(QStringLiteral("recovery"))});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(form->cssDocument()->openPath(path));
    }

    TSyntaxMemo& memo() const { return *form->mainSyntaxMemo(); }
    formatting::LongLineBar& bar() const
    {
        return *form->findChild<formatting::LongLineBar*>(QStringLiteral("LongLineBar"));
    }
};

TEST_F(LongLineWindowTest, TakingTheOfferFormatsWithTheSameTokens)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().isVisible(); }));
    EXPECT_EQ(memo().documentBytes(), line) << "nothing changes before the user asks";
    EXPECT_FALSE(form->cssDocument()->isModified());

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(bar().formatButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return memo().SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) > 1000; }));
    memo().viewport()->repaint();
    RecordProperty("format_wall_ms", int(clock.elapsed()));

    EXPECT_FALSE(bar().isVisible());
    const QByteArray formatted = memo().documentBytes();
    EXPECT_TRUE(css::format::sameTokens(view(line), view(formatted)));
    EXPECT_EQ(memo().nextUndoKind(), UndoKind::Format);
    memo().undo();
    EXPECT_EQ(memo().documentBytes(), line);
}

TEST_F(LongLineWindowTest, NoLeavesTheTextAsItIs)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().isVisible(); }));
    QTest::mouseClick(bar().noButton(), Qt::LeftButton);
    EXPECT_FALSE(bar().isVisible());
    EXPECT_EQ(memo().documentBytes(), line);
    EXPECT_FALSE(memo().nextUndoKind());
    EXPECT_FALSE(form->cssDocument()->isModified());
}

} // namespace
