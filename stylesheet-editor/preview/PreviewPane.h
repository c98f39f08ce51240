#pragma once
// The "Просмотр" tab: the HTML sample page in a browser, and below it, behind a splitter,
// an editor for that page with a small toolbar.
//
// The page is shown as it is stored on disk, with the stylesheets it links itself, so a
// stylesheet shows its changes once it is saved and the page is shown again. The browser
// is made the first time there is a page to show, from a library loaded only then, which
// keeps it out of the program's start; it browses with a profile of its own that keeps
// nothing on disk. Without that library the tab says so and shows the editor alone.

#include "stylesheet-editor/document/DocumentState.h"
#include "stylesheet-editor/preview/EditorPanelHeight.h"
#include "stylesheet-editor/preview/PreviewBrowser.h"
#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include "platform/core/FileStamp.h"

#include <QWidget>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QIcon;
class QLabel;
class QSplitter;
class QToolBar;
class QToolButton;

namespace ostinel {

class TSyntaxMemo;

class PreviewPane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSplitterWidth = 3;
    static constexpr int kToolBarHeight = 25;

    // `pagePath` gives the HTML sample path as the settings hold it at the moment.
    explicit PreviewPane(std::function<QString()> pagePath, QWidget* parent = nullptr);
    ~PreviewPane() override;

    // The tab became the visible one: the browser shows the page as saved, and the editor
    // loads it unless it holds unsaved edits of that page (then the edits stay; a page
    // changed on disk meanwhile is asked about). An empty path shows a hint instead.
    void showPage();
    // Saves the editor's text to the page it was loaded from and has the browser reload
    // what it shows. A failed save is reported, leaves the file as it was and reloads
    // nothing.
    bool savePage();

    // The page the editor's text belongs to (empty until one is loaded), whether the
    // editor holds edits not saved to it, its encoding and its stamp on disk.
    const document::DocumentState& pageState() const { return page_; }
    bool isPageModified() const { return page_.isModified(); }
    QString loadedPage() const { return page_.path(); }
    const platform::EditorFile& pageFile() const { return page_.file(); }
    // Before the page's edits would be dropped (close, another page path): "Сохранить
    // изменения в странице «NAME»?" Да saves, Нет drops the edits; false for Отмена or a
    // failed save: the caller stops.
    bool confirmDropEdits();
    // The page path changed to `path`: asks first when edits of another page would be
    // dropped; false when the user kept them (the caller puts the old path back).
    bool confirmPageChange(const QString& path);
    // The page's unsaved edits as a recovery copy keeps them; nothing while there are none.
    std::optional<recovery::RecoveredPage> unsavedPage() const;
    // Puts back the unsaved text of a page that a recovery copy kept.
    void restorePage(const recovery::RecoveredPage& page);

    // The "show the HTML editor" option: hiding folds the panel to height 0 and keeps its
    // height for showing it again.
    void setEditorShown(bool shown);
    int editorHeight() const { return height_.height(); }
    void setEditorHeight(int height);
    int savedEditorHeight() const { return height_.savedHeight(); }

    // The window's editor actions, shown on the toolbar after the save button.
    void setEditorActions(QAction* cut, QAction* copy, QAction* paste);
    void setSaveIcon(const QIcon& icon);

    TSyntaxMemo* editor() const { return editor_; }
    QToolButton* saveButton() const { return saveButton_; }
    QToolBar* editorToolBar() const { return toolBar_; }
    // Null until a page is first shown, and when the browser's library cannot be loaded.
    PreviewBrowser* browser() const { return browser_.get(); }
    // The files the browser's library is loaded from, the first that loads; by default the
    // program's own places. Takes effect when the browser is made.
    void setBrowserModuleFiles(const QStringList& files) { browserModuleFiles_ = files; }

signals:
    // The browser finished loading (false: it shows its own error page instead).
    void pageLoaded(bool ok);

private:
    class Splitter;

    bool makeBrowser();
    void layOutPanel();
    bool loadPage(const QString& path);
    // The page has unsaved edits: asks whether to load it when it changed on disk.
    void offerChangedPage(const QString& path);
    // The save button follows the page's modified flag.
    void showModified(bool modified);
    QString shownName() const;

    std::function<QString()> pagePath_;
    EditorPanelHeight height_;
    Splitter* splitter_ = nullptr;
    QWidget* browserArea_ = nullptr;
    QWidget* panel_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    TSyntaxMemo* editor_ = nullptr;
    document::DocumentState page_;
    bool loading_ = false;           // the editor's text is being replaced by the program
    bool asking_ = false;            // a question about the edits is open
    platform::FileStamp askedAbout_; // the change on disk already asked about
    QLabel* hint_ = nullptr;
    QStringList browserModuleFiles_;
    bool browserFailed_ = false;
    std::unique_ptr<PreviewBrowser> browser_;
};

} // namespace ostinel
