/*
 * Declares the dialog and its fixed client size, which the constructor applies through
 * setFixedSize.
 */
#pragma once
// Tintrel's options dialog.

#include <QDialog>

namespace tintrel {

class TOptForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOptForm(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 169;
    static constexpr int kClientHeight = 141;
};

} // namespace tintrel
