/*
 * Carries out the editor's insertion commands on a TSyntaxMemo. Each command builds its text from
 * the StyleText helpers or the colour dialog and hands it to replaceSelection, or to setText for
 * wrapping. The only state kept between calls is the colour chosen last, which seeds the next
 * dialog.
 */
#include "stylesheet-editor/insertion/InsertionCommands.h"

#include "stylesheet-editor/insertion/StyleText.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/QtColour.h"

#include <QColor>

namespace ostinel {

InsertionCommands::InsertionCommands(TSyntaxMemo* memo, QWidget* window)
    : memo_(memo)
    , window_(window)
{}

QString InsertionCommands::focusError()
{
    return tr("Редактор скрыт или недоступен: курсор нельзя поставить в него");
}

void InsertionCommands::insertColour()
{
    // Cancelling the dialog leaves both the remembered colour and the text unchanged.
    const std::optional<QColor> chosen =
        platform::dialogs().chooseColor(window_, platform::toQColor(dialogColour_));
    if (!chosen) {
        return;
    }
    dialogColour_ = platform::colourRefOf(*chosen);
    memo_->replaceSelection(QLatin1Char('#') + ColorToHex(dialogColour_), UndoKind::Unnamed);
}

void InsertionCommands::insertStyleElement()
{
    // The start is read before the replacement, so the caret offset counts from where the element
    // begins: a start of 10 puts the caret at 18, on the empty line.
    const int start = memo_->selStart();
    memo_->replaceSelection(styleElement(), UndoKind::Unnamed);
    // Focus is taken before the caret moves; if that fails, the error box appears and the caret
    // stays where replaceSelection left it.
    if (!memo_->takeFocus()) {
        platform::dialogs().showError(window_, focusError());
        return;
    }
    memo_->setCaretPosition(start + kStyleElementCaretOffset);
}

void InsertionCommands::insertOpeningTag()
{
    memo_->replaceSelection(styleOpeningTag(), UndoKind::Unnamed);
}

void InsertionCommands::insertClosingTag()
{
    memo_->replaceSelection(styleClosingTag(), UndoKind::Unnamed);
}

void InsertionCommands::wrapWholeText()
{
    memo_->setText(wrapInStyleElement(memo_->text()));
}

} // namespace ostinel
