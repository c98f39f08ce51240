/*
 * Builds the main window's widgets and returns pointers to them in a MainWindowUi, leaving the
 * commands, settings and preview to the window. A row holds the stretching CSS panel (toolbar,
 * work tabs and find panel in a column) and the fixed-width option panel. The CSS editor is made
 * before the option tabs because the rule builder is given it, and the caller later makes
 * ui.central its central widget.
 */
#include "stylesheet-editor/MainWindowUi.h"

#include "stylesheet-editor/MainWindow.h"
#include "stylesheet-editor/find/FindPanel.h"
#include "stylesheet-editor/formatting/LongLineBar.h"
#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/BareLayout.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolBar>

namespace ostinel {

namespace {

// Makes an empty widget under parent with an object name, so panels and tabs can be found by name.
QWidget* panel(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

using platform::bareColumn;

MainWindowUi setUpMainWindowUi(QMainWindow* window)
{
    MainWindowUi ui;
    ui.central = new QWidget(window);
    QBoxLayout* row = platform::bareRow(ui.central);

    // CssPanel: the toolbar over the two work tabs.
    QWidget* cssPanel = panel("CssPanel", ui.central);
    QBoxLayout* cssColumn = bareColumn(cssPanel);
    ui.cssToolBar = new QToolBar(cssPanel);
    ui.cssToolBar->setObjectName(QStringLiteral("cssToolBar"));
    // Fixed at the design's toolbar height, so the work tabs take the rest of the column.
    ui.cssToolBar->setFixedHeight(MainWindow::kToolBarHeight);
    cssColumn->addWidget(ui.cssToolBar);
    ui.WorkPageControl = new QTabWidget(cssPanel);
    ui.WorkPageControl->setObjectName(QStringLiteral("WorkPageControl"));
    // Stretch 1: the tabs take the column's spare height, while the find panel below keeps its own
    // size.
    cssColumn->addWidget(ui.WorkPageControl, 1);
    ui.findPanel = new FindPanel(cssPanel);
    cssColumn->addWidget(ui.findPanel);

    ui.cssTab = panel("cssTab", ui.WorkPageControl);
    ui.MainSyntaxMemo = new TSyntaxMemo(ui.cssTab);
    ui.MainSyntaxMemo->setObjectName(QStringLiteral("MainSyntaxMemo"));
    QBoxLayout* editorColumn = bareColumn(ui.cssTab);
    // The long-line bar goes above the editor, and the editor gets the stretch.
    ui.longLineBar = new formatting::LongLineBar(ui.cssTab);
    editorColumn->addWidget(ui.longLineBar);
    editorColumn->addWidget(ui.MainSyntaxMemo, 1);
    ui.WorkPageControl->addTab(ui.cssTab, QStringLiteral("Css"));
    ui.previewTab = panel("previewTab", ui.WorkPageControl);
    ui.WorkPageControl->addTab(ui.previewTab, MainWindow::tr("Просмотр"));
    ui.WorkPageControl->setCurrentIndex(0);
    // Stretch 1 here and none for the option panel, so widening the window widens only the CSS
    // side.
    row->addWidget(cssPanel, 1);

    // OptionPanel: the right-hand tabs.
    QWidget* optionPanel = panel("OptionPanel", ui.central);
    optionPanel->setFixedWidth(MainWindow::kOptionPanelWidth);
    ui.OptionPageControl = new QTabWidget(optionPanel);
    ui.OptionPageControl->setObjectName(QStringLiteral("OptionPageControl"));
    bareColumn(optionPanel)->addWidget(ui.OptionPageControl);
    ui.selectorTab = panel("selectorTab", ui.OptionPageControl);
    ui.OptionPageControl->addTab(ui.selectorTab, MainWindow::tr("Селектор"));
    // Needs MainSyntaxMemo, which is made above.
    ui.ruleBuilder = new RuleBuilderPanel(ui.MainSyntaxMemo, ui.selectorTab);
    bareColumn(ui.selectorTab)->addWidget(ui.ruleBuilder);
    ui.aboutTab = panel("aboutTab", ui.OptionPageControl);
    ui.OptionPageControl->addTab(ui.aboutTab, MainWindow::tr("О программе"));
    ui.OptionPageControl->setCurrentIndex(0);
    row->addWidget(optionPanel);
    return ui;
}

} // namespace ostinel
