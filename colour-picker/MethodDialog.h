#pragma once
// Tintrel's options dialog: the choice of the sampling method.

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tintrel {

class MethodDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MethodDialog(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 169;
    static constexpr int kClientHeight = 141;

    // Shows the dialog modally with `method` selected (an index above the last item
    // selects the last one) and returns the modal result: QDialog::Accepted for OK.
    int ShowModal(int method);

    // The selected item: the method number 0, 1 or 2.
    int itemIndex() const;
    void setItemIndex(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    // Controls; each carries its name from the form as its object name. The items of
    // the method group are "MethodItem0" to "MethodItem2".
    QGroupBox* MethodGrp;
    QRadioButton* MethodItems[3];
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    QButtonGroup* items_;
    int methodShown_ = 0;
};

} // namespace tintrel
