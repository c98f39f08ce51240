#pragma once
// "Перейти к строке...": a small dialog with the field "Номер строки", its label showing
// the editor's lines ("1–121"), that moves the caret to the start of that line on Enter;
// a number past the last line goes to the last line.

#include <QDialog>
#include <QPointer>

class QSpinBox;

namespace ostinel {

class TSyntaxMemo;

class GoToLineDialog : public QDialog
{
    Q_OBJECT
public:
    GoToLineDialog(TSyntaxMemo* editor, QWidget* parent = nullptr);

    QSpinBox* lineNumberBox() const { return LineNumberBox; }

    // Opens the dialog (modal to the window, without waiting) for `editor`; it deletes
    // itself when closed.
    static GoToLineDialog* openFor(TSyntaxMemo* editor, QWidget* parent);

    void accept() override;

private:
    QPointer<TSyntaxMemo> editor_;
    QSpinBox* LineNumberBox;
};

} // namespace ostinel
