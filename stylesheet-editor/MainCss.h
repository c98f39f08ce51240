#pragma once
// Ostinel's main window.

#include <QMainWindow>

class QTabWidget;
class QToolBar;

namespace ostinel {

class SchemeLexer;
class TSyntaxMemo;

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
    static constexpr int kOptionPanelWidth = 272;
    static constexpr int kToolBarHeight = 25;

    TSyntaxMemo* mainSyntaxMemo() const { return MainSyntaxMemo; }

private:
    void FormCreate();
    void MainSyntaxMemoTextChange();

    QToolBar* ToolBar1 = nullptr;
    QTabWidget* WorkPageControl = nullptr;
    QWidget* WorkTabSheet1 = nullptr;
    QWidget* WorkTabSheet2 = nullptr;
    QTabWidget* OptionPageControl = nullptr;
    TSyntaxMemo* MainSyntaxMemo = nullptr;
    SchemeLexer* SyntaxMemoParser = nullptr;
};

} // namespace ostinel
