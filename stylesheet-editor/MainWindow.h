#pragma once
// Ostinel's main window. It composes the parts that live in the folders beside it and
// connects each command straight to the part that does the work.

#include "stylesheet-editor/actions/FormatActions.h"
#include "stylesheet-editor/actions/MainActions.h"
#include "stylesheet-editor/actions/MainMenus.h"
#include "stylesheet-editor/actions/MainToolBar.h"
#include "stylesheet-editor/actions/SearchActions.h"
#include "stylesheet-editor/assist/EditorAssist.h"
#include "stylesheet-editor/insertion/InsertionCommands.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QCloseEvent;
class QTabWidget;
class QToolBar;

namespace ostinel {

namespace assist {
class WindowAssist;
}
namespace about {
class AboutPanel;
class SuiteHelp;
} // namespace about
namespace document {
class CssDocument;
}
namespace formatting {
class LongLineBar;
}
namespace settings {
class SettingsGroup;
}

class ActionUpdate;
class EditCommands;
class FindPanel;
class RecentFilesMenu;
class IdleUpdate;
class RuleBuilderPanel;
class LivePreview;
class PreviewPane;
class SchemeLexer;
class ShortcutRouter;
class TSyntaxMemo;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What tests give the window instead of the user's own.
    struct Services
    {
        QString settingsFile;   // the settings' INI file; empty: the per-user store
        QString programFolder;  // where New's sample page and the suite are; empty: the
                                // page's folder (document/ProgramFolder.h), and the
                                // executable's for the suite
        QString recoveryFolder; // copies of unsaved text; empty: the user's state folder
        // The CSS knowledge behind "Подсказки CSS"; unset: the program's own.
        std::optional<assist::Sources> cssKnowledge = std::nullopt;
    };

    explicit MainWindow(QWidget* parent = nullptr);
    explicit MainWindow(const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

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
    FindPanel* findPanel() const { return findPanel_; }
    RecentFilesMenu* recentFilesMenu() const { return recentFiles_; }
    // "Подсказки CSS" in both editors.
    assist::WindowAssist* cssAssist() const { return assist_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Connects each action, menu item and button to the part that does the work.
    void createActions();
    // Gives the HTML editor its actions, context menu, keys and place in the action
    // update; the preview calls it once it has made EditorSyntaxMemo.
    void attachHtmlEditor(TSyntaxMemo* editor);
    // The "Просмотр" tab: its pane, its toolbar's actions and the HTML editor's options.
    void createPreview();
    // Find, replace, go to line and the recent files, beside the design's commands.
    void createSearchAndRecentFiles();
    // "О программе": the settings group over the about panel, the document and help.
    void createDocumentParts();
    // "Подсказки CSS": swatches, problems, completion and facts in the two editors.
    void createAssist();

    // Reads the stored settings; what cannot be read keeps the form's value.
    void FormCreate();
    // May leave the close refused (event->ignore()): the window then stays open.
    void FormClose(QCloseEvent* event);
    void RecentFileClick(const QString& path);
    void LineNumbersCheckBoxClick();
    // "Форматировать" and "Сжать" on the CSS editor.
    void FormatActionExecute();
    void MinifyActionExecute();

    // --- Components ---------------------------------------------------------------------
    Services services_;
    document::CssDocument* document_ = nullptr;
    settings::SettingsGroup* OptionGroupBox = nullptr;
    about::AboutPanel* AboutPanel = nullptr;
    std::unique_ptr<about::SuiteHelp> help_;

    MainActions actions_;      // the action list: NewAction ... ShiftRightAction
    MainMenus menus_;          // MainMenu's items and the three context menus
    MainToolBarButtons tools_; // the CSS toolbar's buttons

    // Beside the design's commands: find, replace and go to line in "Правка", the panel
    // under the work tabs (acting on the editor that last had the focus), and the recent
    // files in "Файл".
    SearchActions search_;
    FindPanel* findPanel_ = nullptr;
    // "Форматировать" and "Сжать" in "Правка", and the bar over the CSS editor that offers
    // Format when the opened text has a line too long to read.
    FormatActions format_;
    formatting::LongLineBar* longLineBar_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;

    ShortcutRouter* shortcuts_ = nullptr;
    ActionUpdate* actionUpdate_ = nullptr;
    EditCommands* edits_ = nullptr;
    IdleUpdate* idle_ = nullptr;

    QToolBar* cssToolBar_ = nullptr;
    QTabWidget* WorkPageControl = nullptr;
    QWidget* cssTab_ = nullptr;
    QWidget* previewTab_ = nullptr;
    QTabWidget* OptionPageControl = nullptr;
    QWidget* selectorTab_ = nullptr;
    QWidget* aboutTab_ = nullptr;
    TSyntaxMemo* MainSyntaxMemo = nullptr;
    TSyntaxMemo* EditorSyntaxMemo = nullptr; // made by the preview
    PreviewPane* Preview = nullptr;          // the preview tab's browser and HTML editor
    LivePreview* livePreview_ = nullptr;     // the stylesheet shown as it is typed
    SchemeLexer* SyntaxMemoParser = nullptr;
    // The "Селектор" tab's panel and the colour and <style> commands.
    RuleBuilderPanel* ruleBuilder_ = nullptr;
    std::optional<InsertionCommands> insertion_;
    assist::WindowAssist* assist_ = nullptr;
};

} // namespace ostinel
