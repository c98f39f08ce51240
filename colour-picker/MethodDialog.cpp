/*
 * Builds a fixed-size dialog of three radio buttons in a button group, whose ids 0 to 2 are the
 * method numbers, plus OK and Отмена buttons wired to accept and reject. ShowModal records the
 * method in force and runs exec. showEvent then calls FormShow, which selects that method and
 * focuses it, and centres the dialog on its parent, so each showing starts from the method passed
 * in and not from the last click. The caller reads itemIndex only after an Accepted result.
 */
#include "colour-picker/MethodDialog.h"

#include "platform/desktop/WindowFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tintrel {

MethodDialog::MethodDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , items_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("MethodDialog"));
    setWindowTitle(tr("Опции"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kClientWidth, kClientHeight);

    MethodGrp = new QGroupBox(tr("Выбор цвета"), this);
    MethodGrp->setObjectName(QStringLiteral("MethodGrp"));
    MethodGrp->setGeometry(8, 8, 153, 97);
    auto* layout = new QVBoxLayout(MethodGrp);
    layout->setContentsMargins(8, 4, 8, 4);
    const QString texts[] = {tr("&Одиночный пиксел"), tr("&3 x 3 в средине"),
                             tr("&5 x 5 в средине")};
    for (int i = 0; i < 3; ++i) {
        MethodItems[i] = new QRadioButton(texts[i], MethodGrp);
        MethodItems[i]->setObjectName(QStringLiteral("MethodItem%1").arg(i));
        layout->addWidget(MethodItems[i]);
        // The id given here is the number itemIndex returns for this button.
        items_->addButton(MethodItems[i], i);
    }
    MethodItems[0]->setChecked(true);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(43, 112, 59, 25);
    CancelBtn = new QPushButton(tr("Отмена"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(104, 112, 59, 25);
    // Neither button answers Enter or Escape of its own accord.
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(MethodItems[0], OKBtn);
    setTabOrder(OKBtn, CancelBtn);
}

int MethodDialog::ShowModal(int method)
{
    methodShown_ = method;
    return exec();
}

int MethodDialog::itemIndex() const
{
    // checkedId is -1 when no button is checked, and max maps that to method 0.
    return std::max(0, items_->checkedId());
}

void MethodDialog::setItemIndex(int index)
{
    // Out-of-range indices are clamped: 5 selects MethodItems[2], and -1 selects MethodItems[0].
    MethodItems[std::clamp(index, 0, 2)]->setChecked(true);
}

void MethodDialog::showEvent(QShowEvent* event)
{
    FormShow();
    if (parentWidget()) {
        QRect frame = frameGeometry();
        // Only the position changes: the dialog keeps its own frame size and takes the parent
        // frame's centre.
        frame.moveCenter(parentWidget()->frameGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void MethodDialog::FormShow()
{
    // A choice abandoned with Отмена is not shown again: the method in force is.
    setItemIndex(methodShown_);
    MethodItems[itemIndex()]->setFocus();
}

} // namespace tintrel
