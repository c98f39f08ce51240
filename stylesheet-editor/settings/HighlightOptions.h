#pragma once
// The option set the CSS editor gets when "Подсветка кода" is clicked either way. It is
// a fixed set, not the editor's set with one option flipped: word selection, column
// tracking and dragging text out of the editor are not in it, so they stay off for the
// rest of the run once the box has been clicked.

#include "stylesheet-editor/syntaxmemo/MemoOptions.h"

namespace ostinel::settings {

constexpr MemoOptions kHighlightBoxOptions =
    smoPrintWrap | smoPrintLineNos | smoPrintFilename | smoPrintDate | smoPrintPageNos |
    smoAutoIndent | smoTabToColumn | smoShowRMargin | smoShowGutter | smoShowWrapColumn |
    smoTitleAsFilename | smoProcessDroppedFiles | smoBlockOverwriteCursor | smoShowWrapGlyph |
    smoUseTAB | smoSmartFill;

constexpr MemoOptions highlightBoxOptions(bool highlight)
{
    return highlight ? (kHighlightBoxOptions | smoSyntaxHighlight) : kHighlightBoxOptions;
}

} // namespace ostinel::settings
