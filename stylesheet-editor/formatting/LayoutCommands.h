#pragma once
// "Форматировать" and "Сжать" on an editor: the stylesheet (or, for Format, the rules the
// selection touches) laid out anew as one undo step of its own kind. The tokens never
// change; when they would, the text stays as it is and the command says so.

#include <QString>

namespace ostinel {

class TSyntaxMemo;

namespace formatting {

enum class LayoutResult {
    Changed,
    Unchanged,         // already laid out so
    TokensWouldDiffer, // refused: the text stays as it is
};

// One level of nesting in the editor: a tab, or as many spaces as a tab is wide when the
// editor types spaces for Tab.
QString indentOf(const TSyntaxMemo& editor);

LayoutResult formatText(TSyntaxMemo& editor);
LayoutResult minifyText(TSyntaxMemo& editor);

// Whether a line of the editor's text is longer than `characters` characters.
bool hasLineLongerThan(const TSyntaxMemo& editor, qsizetype characters);

} // namespace formatting
} // namespace ostinel
