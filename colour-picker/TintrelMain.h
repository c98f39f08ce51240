#pragma once
// Tintrel's main window: the picker that stays on top.

#include <QWidget>

namespace tintrel {

class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 264;
    static constexpr int kClientHeight = 152;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};

} // namespace tintrel
