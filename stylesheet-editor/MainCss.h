#pragma once
// Ostinel's main window.

#include <QMainWindow>

namespace ostinel {

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    // Shows the window as the program starts: maximised over its designed frame.
    void showStartup();

    // Client area of the form as designed, before start-up maximises it.
    static constexpr int kDesignWidth = 624;
    static constexpr int kDesignHeight = 369;

private:
    void FormCreate();
};

} // namespace ostinel
