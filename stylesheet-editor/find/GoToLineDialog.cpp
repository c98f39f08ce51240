#include "stylesheet-editor/find/GoToLineDialog.h"

#include "stylesheet-editor/syntaxmemo/MemoSearch.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <limits>

namespace ostinel {

GoToLineDialog::GoToLineDialog(TSyntaxMemo* editor, QWidget* parent)
    : QDialog(parent)
    , editor_(editor)
{
    setObjectName(QStringLiteral("GoToLineDialog"));
    setWindowTitle(tr("Перейти к строке"));
    const QString fieldName = tr("Номер строки");

    LineNumberBox = new QSpinBox(this);
    LineNumberBox->setObjectName(QStringLiteral("LineNumberBox"));
    LineNumberBox->setAccessibleName(fieldName);
    // Any number is taken as typed (a number past the end goes to the last line): a box
    // limited to the line count would drop the digits that pass it ("150" becoming 15).
    LineNumberBox->setRange(1, std::numeric_limits<int>::max());
    const QString range = tr("%1–%2").arg(1).arg(lineCount(*editor));
    LineNumberBox->setAccessibleDescription(range);
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    LineNumberBox->setValue(line + 1);
    LineNumberBox->setMinimumWidth(120);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("GoToLineButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    auto* label = new QLabel(QStringLiteral("%1 (%2):").arg(fieldName, range), this);
    label->setObjectName(QStringLiteral("LineNumberLabel"));
    label->setBuddy(LineNumberBox);
    form->addRow(label, LineNumberBox);
    form->addRow(buttons);
    LineNumberBox->selectAll();
}

GoToLineDialog* GoToLineDialog::openFor(TSyntaxMemo* editor, QWidget* parent)
{
    auto* dialog = new GoToLineDialog(editor, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    dialog->LineNumberBox->setFocus(Qt::OtherFocusReason);
    dialog->LineNumberBox->selectAll();
    return dialog;
}

void GoToLineDialog::accept()
{
    // Typed text not yet taken by the box (no Tab out of it) counts too.
    LineNumberBox->interpretText();
    if (editor_) {
        goToLine(*editor_, LineNumberBox->value());
        editor_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::accept();
}

} // namespace ostinel
