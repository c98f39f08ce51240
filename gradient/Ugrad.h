#pragma once
// The text gradient designer's window.

#include <QWidget>

namespace gradient {

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 537;
    static constexpr int kClientHeight = 425;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centred_ = false;
};

} // namespace gradient
