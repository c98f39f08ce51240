#pragma once
// Ostinel's main window. It composes the parts that live in the folders beside it and
// wires them: the handlers below are one or two lines that call a part.

#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"
#include "stylesheet-editor/actions/MainToolBar.h"
#include "stylesheet-editor/insertion/InsertionCommands.h"
#include "stylesheet-editor/syntaxmemo/UndoHistory.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QCloseEvent;
class QTabWidget;
class QToolBar;

namespace ostinel {

namespace about {
class AboutPanel;
class SuiteHelp;
} // namespace about
namespace document {
class CssDocument;
}
namespace settings {
class SettingsGroup;
}

class ActionUpdate;
class IdleUpdate;
class RuleBuilderPanel;
class PreviewPane;
class SchemeLexer;
class ShortcutRouter;
class TSyntaxMemo;

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // What tests give the window instead of the user's own.
    struct Services
    {
        QString settingsFile;  // the settings' INI file; empty: the per-user store
        QString programFolder; // where New's sample page and the suite are; empty: the
                               // page's folder (document/ProgramFolder.h), and the
                               // executable's for the suite
    };

    explicit TMainForm(QWidget* parent = nullptr);
    explicit TMainForm(const Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shows the window as the program starts: maximised over its designed frame.
    void showStartup();

    // Client area of the form as designed, before start-up maximises it.
    static constexpr int kDesignWidth = 624;
    static constexpr int kDesignHeight = 369;
    static constexpr int kOptionPanelWidth = 272;
    static constexpr int kToolBarHeight = 25;

    TSyntaxMemo* mainSyntaxMemo() const { return MainSyntaxMemo; }
    // The settings group "Настройка": the sample paths, the HTML editor box and height.
    settings::SettingsGroup* optionGroupBox() const { return OptionGroupBox; }
    document::CssDocument* cssDocument() const { return document_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // --- Wiring -------------------------------------------------------------------------
    void createActions();
    // Gives the HTML editor its context menu, its keys and its place in the action
    // update; the preview calls it once it has made EditorSyntaxMemo.
    void attachHtmlEditor(TSyntaxMemo* editor);
    // The "Просмотр" tab: its pane, its toolbar's actions and the HTML editor's options.
    void createPreview();
    bool documentModified() const;
    bool groupedUndo() const;

    // --- Document, settings and help -----------------------------------------------------
    void createDocumentParts();
    void LoadSettings();
    void SaveSettings();

    // --- Handlers -----------------------------------------------------------------------
    void FormCreate();
    // May leave the close refused (event->ignore()): the window then stays open.
    void FormClose(QCloseEvent* event);
    void MainSyntaxMemoTextChange();
    void ActionListUpdate();

    void NewActionExecute();
    void OpenToolButtonClick();
    void MMFOpenClick();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void CloseActionExecute();

    void CutActionExecute();
    void CopyActionExecute();
    void PasteActionExecute();
    void SelectAllActionExecute();
    void ClearActionExecute();
    void UndoActionExecute();
    void RedoActionExecute();
    void ShiftLeftActionExecute();
    void ShiftRightActionExecute();
    std::optional<UndoKind> NextUndoKind() const;
    std::optional<UndoKind> NextRedoKind() const;
    void UndoGroup();
    void RedoGroup();

    void EditorCutActionExecute();
    void EditorCopyActionExecute();
    void EditorPasteActionExecute();
    void EditorSelectAllActionExecute();
    void WorkTabSheet2Show();
    void EditorCheckBoxClick();
    void EditorSaveToolButtonClick();

    void StyleActionExecute();
    void ColorToolButtonClick();
    void PPSOpenStyleClick();
    void PPSCloseStyleClick();
    void PPSAllTextStyleClick();

    void MMHHelpClick();
    void LightCodeCheckBoxClick();
    void LineCheckBoxClick();

    // --- Components ---------------------------------------------------------------------
    Services services_;
    document::CssDocument* document_ = nullptr;
    settings::SettingsGroup* OptionGroupBox = nullptr;
    about::AboutPanel* AboutPanel = nullptr;
    std::unique_ptr<about::SuiteHelp> help_;

    MainActions actions_;     // the action list: NewAction ... ShiftRightAction
    MainMenus menus_;         // MainMenu's items and the three context menus
    MainToolBarButtons tools_; // ToolBar1's buttons
    ShortcutRouter* shortcuts_ = nullptr;
    ActionUpdate* actionUpdate_ = nullptr;
    IdleUpdate* idle_ = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QTabWidget* WorkPageControl = nullptr;
    QWidget* WorkTabSheet1 = nullptr;
    QWidget* WorkTabSheet2 = nullptr;
    QTabWidget* OptionPageControl = nullptr;
    QWidget* OptionTabSheet1 = nullptr; // "Селектор"
    QWidget* OptionTabSheet3 = nullptr; // "О программе"
    TSyntaxMemo* MainSyntaxMemo = nullptr;
    TSyntaxMemo* EditorSyntaxMemo = nullptr; // made by the preview
    PreviewPane* Preview = nullptr;          // WorkTabSheet2's browser and HTML editor
    SchemeLexer* SyntaxMemoParser = nullptr;
    // The "Селектор" tab's panel and the colour and <style> commands.
    RuleBuilderPanel* ruleBuilder_ = nullptr;
    std::optional<InsertionCommands> insertion_;
};

} // namespace ostinel
