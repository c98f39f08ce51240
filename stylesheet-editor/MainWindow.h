#pragma once
// Ostinel's main window. It composes the parts that live in the folders beside it and
// connects each command straight to the part that does the work.

#include "stylesheet-editor/MainWindowUi.h"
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
namespace settings {
class SettingsGroup;
}

class EditCommands;
class WindowInput;
class FindPanel;
class RecentFilesMenu;
class LivePreview;
class PreviewPane;
class SchemeLexer;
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

    TSyntaxMemo* mainSyntaxMemo() const { return ui_.MainSyntaxMemo; }
    // The settings group "Настройка": the sample paths, the HTML editor box and height.
    settings::SettingsGroup* optionGroupBox() const { return OptionGroupBox; }
    document::CssDocument* cssDocument() const { return document_; }
    FindPanel* findPanel() const { return ui_.findPanel; }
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

    // --- Components ---------------------------------------------------------------------
    Services services_;
    MainWindowUi ui_; // the form's widget tree
    document::CssDocument* document_ = nullptr;
    settings::SettingsGroup* OptionGroupBox = nullptr;
    about::AboutPanel* AboutPanel = nullptr;
    std::unique_ptr<about::SuiteHelp> help_;

    MainActions actions_;      // the action list: NewAction ... ShiftRightAction
    MainMenus menus_;          // MainMenu's items and the three context menus
    MainToolBarButtons tools_; // the CSS toolbar's buttons

    // Beside the design's commands: find, replace and go to line in "Правка" (the find
    // panel acts on the editor that last had the focus), "Форматировать" and "Сжать", and
    // the recent files in "Файл".
    SearchActions search_;
    FormatActions format_;
    RecentFilesMenu* recentFiles_ = nullptr;

    EditCommands* edits_ = nullptr;
    WindowInput* input_ = nullptr; // keys by focus and the idle-time action update

    TSyntaxMemo* EditorSyntaxMemo = nullptr; // made by the preview
    PreviewPane* Preview = nullptr;          // the preview tab's browser and HTML editor
    LivePreview* livePreview_ = nullptr;     // the stylesheet shown as it is typed
    SchemeLexer* SyntaxMemoParser = nullptr;
    // The colour and <style> commands.
    std::optional<InsertionCommands> insertion_;
    assist::WindowAssist* assist_ = nullptr;
};

} // namespace ostinel
