#include "stylesheet-editor/MainCss.h"

#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/highlighting/Scheme.h"
#include "platform/desktop/WindowFrame.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

namespace ostinel {

namespace {

QWidget* panel(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QVBoxLayout* bareColumn(QWidget* w)
{
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ostinel"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // CssPanel: the toolbar over the two work tabs.
    QWidget* cssPanel = panel("CssPanel", central);
    QVBoxLayout* cssColumn = bareColumn(cssPanel);
    ToolBar1 = new QToolBar(cssPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(kToolBarHeight);
    cssColumn->addWidget(ToolBar1);
    WorkPageControl = new QTabWidget(cssPanel);
    WorkPageControl->setObjectName(QStringLiteral("WorkPageControl"));
    cssColumn->addWidget(WorkPageControl, 1);

    WorkTabSheet1 = panel("WorkTabSheet1", WorkPageControl);
    MainSyntaxMemo = new TSyntaxMemo(WorkTabSheet1);
    MainSyntaxMemo->setObjectName(QStringLiteral("MainSyntaxMemo"));
    bareColumn(WorkTabSheet1)->addWidget(MainSyntaxMemo);
    WorkPageControl->addTab(WorkTabSheet1, QStringLiteral("Css"));
    WorkTabSheet2 = panel("WorkTabSheet2", WorkPageControl);
    WorkPageControl->addTab(WorkTabSheet2, QStringLiteral("Просмотр"));
    WorkPageControl->setCurrentIndex(0);
    row->addWidget(cssPanel, 1);

    // OptionPanel: the right-hand tabs.
    QWidget* optionPanel = panel("OptionPanel", central);
    optionPanel->setFixedWidth(kOptionPanelWidth);
    OptionPageControl = new QTabWidget(optionPanel);
    OptionPageControl->setObjectName(QStringLiteral("OptionPageControl"));
    bareColumn(optionPanel)->addWidget(OptionPageControl);
    OptionPageControl->addTab(panel("OptionTabSheet1", OptionPageControl),
                              QStringLiteral("Селектор"));
    OptionPageControl->addTab(panel("OptionTabSheet3", OptionPageControl),
                              QStringLiteral("О программе"));
    OptionPageControl->setCurrentIndex(0);
    row->addWidget(optionPanel);

    // The CSS scheme, active from the start: its styles, options and key bindings.
    SyntaxMemoParser = MainSyntaxMemo->setScheme(highlighting::SchemeId::Css);
    connect(MainSyntaxMemo, &TSyntaxMemo::textChange, this, &TMainForm::MainSyntaxMemoTextChange);

    setCentralWidget(central);
    central->setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    adjustSize();
    central->setMinimumSize(0, 0);
    FormCreate();
}

void TMainForm::FormCreate() {}

void TMainForm::MainSyntaxMemoTextChange()
{
    const int index = WorkPageControl->indexOf(WorkTabSheet1);
    const QString caption = WorkPageControl->tabText(index);
    if (!caption.contains(QLatin1Char('*'))) {
        WorkPageControl->setTabText(index, QLatin1Char('*') + caption);
    }
}

void TMainForm::showStartup()
{
    platform::centreOnDesktop(this);
    showMaximized();
    MainSyntaxMemo->setFocus();
}

} // namespace ostinel
