#pragma once
// The main window's widget tree as the form lays it out: the CSS toolbar over the work
// tabs ("Css", the long-line bar over the CSS editor; "Просмотр") with the find panel under
// them, and beside them the option tabs ("Селектор" with the rule builder; "О программе").
// The window fills in what needs its other parts: the preview, the settings, the commands.

class QMainWindow;
class QTabWidget;
class QToolBar;
class QWidget;

namespace ostinel {

namespace formatting {
class LongLineBar;
}
class FindPanel;
class RuleBuilderPanel;
class TSyntaxMemo;

struct MainWindowUi
{
    QWidget* central = nullptr; // not yet the window's central widget
    QToolBar* cssToolBar = nullptr;
    QTabWidget* WorkPageControl = nullptr;
    QWidget* cssTab = nullptr;
    formatting::LongLineBar* longLineBar = nullptr;
    TSyntaxMemo* MainSyntaxMemo = nullptr;
    QWidget* previewTab = nullptr;
    FindPanel* findPanel = nullptr;
    QTabWidget* OptionPageControl = nullptr;
    QWidget* selectorTab = nullptr;
    RuleBuilderPanel* ruleBuilder = nullptr;
    QWidget* aboutTab = nullptr;
};

MainWindowUi setUpMainWindowUi(QMainWindow* window);

} // namespace ostinel
