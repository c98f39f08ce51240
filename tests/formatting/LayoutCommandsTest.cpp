// Format and Minify on the editor: one undo step of their own kind, undone to the very
// bytes and redone; the editor's line break and indent; a selection formats only the rules
// it touches; the long-line check counts characters, not bytes.

#include "stylesheet-editor/formatting/LayoutCommands.h"

#include "stylesheet-editor/formatting/LongLineBar.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/highlighting/EditorSettings.h"

#include <gtest/gtest.h>

using namespace ostinel;
using namespace ostinel::formatting;

namespace {

struct Editor
{
    TSyntaxMemo memo;
    explicit Editor(const QByteArray& text) { memo.setDocumentBytes(text); }
    QByteArray bytes() const { return memo.documentBytes(); }
};

struct Command
{
    const char* name;
    LayoutResult (*run)(TSyntaxMemo&);
    UndoKind kind;
    const char* before;
    const char* after; // with a tab as the indent
};

const Command kCommands[] = {
    {"format", formatText, UndoKind::Format, "a{color:red}\r\n@media print{b{c:d}}",
     "a {\r\n\tcolor: red\r\n}\r\n\r\n@media print {\r\n\tb {\r\n\t\tc: d\r\n\t}\r\n}\r\n"},
    {"minify", minifyText, UndoKind::Minify, "a {\r\n\tcolor: red; /* x */\r\n}\r\n\r\nb { }",
     "a{color:red;}b{}"},
};

class OneStep : public ::testing::TestWithParam<Command>
{};

TEST_P(OneStep, UndoneToTheVeryBytesAndRedone)
{
    const Command& c = GetParam();
    Editor e(c.before);
    e.memo.setOptions(e.memo.options() | highlighting::smoUseTAB);
    EXPECT_EQ(c.run(e.memo), LayoutResult::Changed);
    EXPECT_EQ(e.bytes(), QByteArray(c.after));
    ASSERT_EQ(e.memo.undoHistory()->undoCount(), 1u);
    EXPECT_EQ(e.memo.nextUndoKind(), c.kind);

    e.memo.undo();
    EXPECT_EQ(e.bytes(), QByteArray(c.before));
    EXPECT_EQ(e.memo.nextRedoKind(), c.kind);
    e.memo.redo();
    EXPECT_EQ(e.bytes(), QByteArray(c.after));

    // Run again on its own result: nothing to change, no step.
    EXPECT_EQ(c.run(e.memo), LayoutResult::Unchanged);
    EXPECT_EQ(e.memo.undoHistory()->undoCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Commands, OneStep, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Format, IndentsAsTheEditorsTabKeyDoes)
{
    Editor e("a{b{c:d}}");
    e.memo.setOptions(e.memo.options() & ~highlighting::smoUseTAB);
    e.memo.setTabWidth(3);
    EXPECT_EQ(indentOf(e.memo), QStringLiteral("   "));
    formatText(e.memo);
    EXPECT_EQ(e.bytes(), QByteArray("a {\r\n   b {\r\n      c: d\r\n   }\r\n}\r\n"));
}

TEST(Format, ASelectionFormatsOnlyTheRulesItTouches)
{
    Editor e("a{x:y}\r\nb{x:y;z:w}\r\nc{x:y}");
    e.memo.setOptions(e.memo.options() | highlighting::smoUseTAB);
    // "x:y;z" inside b.
    e.memo.setSelection(10, 13);
    EXPECT_EQ(formatText(e.memo), LayoutResult::Changed);
    EXPECT_EQ(e.bytes(), QByteArray("a{x:y}\r\nb {\r\n\tx: y;\r\n\tz: w\r\n}\r\nc{x:y}"));
    e.memo.undo();
    EXPECT_EQ(e.bytes(), QByteArray("a{x:y}\r\nb{x:y;z:w}\r\nc{x:y}"));
}

TEST(LongLine, CountsCharactersNotBytes)
{
    const qsizetype limit = LongLineBar::kLongLine;
    const struct
    {
        QString text;
        bool longer;
    } rows[] = {
        {QString(limit, u'a'), false},
        {QString(limit + 1, u'a'), true},
        // Two bytes each: more bytes than the limit, fewer characters.
        {QString(limit - 1, QChar(0x0436)), false},
        {QStringLiteral("a{}\n") + QString(limit + 1, u'b') + QStringLiteral("\nc{}"), true},
        {QString(), false},
    };
    for (const auto& row : rows) {
        TSyntaxMemo memo;
        memo.setText(row.text);
        EXPECT_EQ(hasLineLongerThan(memo, limit), row.longer) << row.text.size();
    }
}

} // namespace
