/*
 * Wires the Format and Minify actions and the long-line bar's request to formatText and minifyText
 * on one editor, and shows an error dialog only when a layout is refused. On each textReplaced
 * signal the bar is shown or hidden by whether a line now passes LongLineBar::kLongLine.
 */
#include "stylesheet-editor/formatting/FormatCommands.h"

#include "stylesheet-editor/formatting/LongLineBar.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"

#include <QAction>

namespace ostinel::formatting {

FormatCommands::FormatCommands(QAction* format, QAction* minify, TSyntaxMemo* editor,
                               LongLineBar* bar, QWidget* window)
    : QObject(window)
    , editor_(editor)
    , bar_(bar)
    , window_(window)
{
    connect(format, &QAction::triggered, this, &FormatCommands::format);
    connect(minify, &QAction::triggered, this, &FormatCommands::minify);
    connect(bar, &LongLineBar::formatAsked, this, &FormatCommands::format);
    connect(editor, &TSyntaxMemo::textReplaced, this,
            [this] { bar_->setVisible(hasLineLongerThan(*editor_, LongLineBar::kLongLine)); });
}

void FormatCommands::format()
{
    // Hiding first means a Format from the menu also dismisses the offer; in this file only the
    // textReplaced handler shows it again.
    bar_->hide();
    report(formatText(*editor_));
}

void FormatCommands::minify()
{
    report(minifyText(*editor_));
}

void FormatCommands::report(LayoutResult result)
{
    // Changed and Unchanged need no message.
    if (result == LayoutResult::TokensWouldDiffer) {
        platform::dialogs().showError(window_,
                                      tr("Текст оставлен как есть: его разбор изменился бы."));
    }
}

} // namespace ostinel::formatting
