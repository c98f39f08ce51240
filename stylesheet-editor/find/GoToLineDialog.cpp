#include "stylesheet-editor/find/GoToLineDialog.h"

#include "stylesheet-editor/syntaxmemo/MemoSearch.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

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
    LineNumberBox->setRange(1, lineCount(*editor));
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
    form->addRow(fieldName + u':', LineNumberBox);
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
