#pragma once
// The commands that put a colour or <style> tags into the CSS editor.
//
// Each insertion goes in through the editor's replace-selection: at the caret, over any
// selection, as one unnamed undo step. Wrapping replaces the whole text, which empties
// the editor's history.

#include "stylesheet-editor/rulebuilder/ColorToHex.h"

#include <QCoreApplication>

class QWidget;

namespace ostinel {

class TSyntaxMemo;

class InsertionCommands
{
    Q_DECLARE_TR_FUNCTIONS(ostinel::InsertionCommands)

public:
    // `memo` is the editor written into; `window` owns the dialogs and error boxes.
    InsertionCommands(TSyntaxMemo* memo, QWidget* window);

    // Asks for a colour in the colour dialog, which opens with the colour chosen last
    // (black at first), and inserts "#RRGGBB". A cancelled dialog inserts nothing.
    void insertColour();
    // Inserts the element, gives the editor the focus and puts the caret on the empty
    // line. A hidden editor cannot take the focus: the error box says so and the caret
    // stays behind the inserted text.
    void insertStyleElement();
    void insertOpeningTag();
    void insertClosingTag();
    // Puts the whole text inside a <style> element.
    void wrapWholeText();

    // The colour the colour dialog opens with next.
    ColourRef dialogColour() const { return dialogColour_; }

    // The error shown when the editor cannot take the focus.
    static QString focusError();

private:
    TSyntaxMemo* memo_;
    QWidget* window_;
    ColourRef dialogColour_ = platform::colourRef(0, 0, 0);
};

} // namespace ostinel
