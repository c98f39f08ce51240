#pragma once
// The CSS document of the main window: new, open, save, save as, the question about
// unsaved changes before a command drops the text, and the close question.
//
// Its file name, modified flag, encoding and the file's stamp are its DocumentState; the
// window caption and the CSS tab's caption show that state (DocumentCaptions.h), and
// its text and undo history are the editor's. The document reads the file
// (platform::EditorFile, which keeps the encoding it was read in), saves through the
// editors' one save (EditorSave.h) and decides when a save empties the undo history.
// Dialogs and error boxes go through platform::dialogs().
//
// A command the user cancels stops silently. A save that fails, or a save dialog that
// is cancelled after the user answered Yes to the question, stops the command that asked,
// so the text is never dropped unsaved against the user's answer.
//
// A change of its file by another program (FileWatch) is shown at once while the text
// is unmodified, asked about at the window's next activation while it is modified, and
// asked about again before Save would write over it. With recovery on, the unsaved text
// is copied to a private recovery file a few seconds after each change
// (DocumentRecovery).

#include "stylesheet-editor/document/DocumentState.h"
#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include <QObject>
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

namespace ostinel {

class TSyntaxMemo;

namespace recovery {
class RecoveryKeeper;
} // namespace recovery

namespace document {

class DocumentRecovery;
class FileWatch;

// What the document reads and sets in the settings group.
struct DocumentFields
{
    std::function<bool()> keepUndoOnSave; // "Отмена после записи Css"
    std::function<void(const QString&)> setCssSamplePath;  // set by Open
    std::function<void(const QString&)> setHtmlSamplePath; // set by New
    // The preview's page while it has unsaved edits, for the recovery copy, and where a
    // restored copy's page goes.
    std::function<std::optional<recovery::RecoveredPage>()> unsavedPage;
    std::function<void(const recovery::RecoveredPage&)> restorePage;
};

class CssDocument : public QObject
{
    Q_OBJECT
public:
    // `window` carries the caption and owns the dialogs; `cssTab` is the page of `tabs`
    // whose caption shows the modified flag.
    CssDocument(QWidget* window, TSyntaxMemo* editor, QTabWidget* tabs, QWidget* cssTab,
                DocumentFields fields, QObject* parent = nullptr);

    // The folder New takes the sample page from; the program's folder (ProgramFolder.h)
    // by default.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    DocumentState& state() { return state_; }
    const DocumentState& state() const { return state_; }
    QString fileName() const { return state_.path(); }
    bool isModified() const { return state_.isModified(); }

    // On every change of the text.
    void markModified() { state_.markEdited(); }

    // Asks whether to save a modified document. False: the calling command must stop
    // (Cancel, the box closed, or Yes followed by a save that did not happen).
    bool askSaveChanges();

    // The commands. Each returns whether it was carried out.
    bool newCss();
    bool open();
    // Loads `path` as Open does after its dialog: caption, tab caption, CSS sample path.
    // A file that cannot be read shows the load error and leaves the document as it was.
    bool openPath(const QString& path);
    // The file named on the command line: opened as openPath does, or, when it does not
    // exist yet in a folder that does, an empty text under its name for the first save
    // to create.
    bool openOrStart(const QString& path);
    bool saveCss();
    bool saveCssAs();
    // Saves the editor's text to `path` in the encoding the document's file was read in,
    // and leaves its undo history as it was; a failure is shown.
    bool saveKeepUndo(const QString& path, TSyntaxMemo* editor);

    // The question before the window closes; false keeps the window open. True also
    // gives up the recovery copy: the text is saved or the user chose not to keep it.
    bool queryClose();

    // Keeps copies of the unsaved text in `folder` (see recovery/RecoveryFiles.h).
    void enableRecovery(const QString& folder);
    recovery::RecoveryKeeper* recoveryKeeper() const;
    // Another unsaved text the copy holds (the preview's page), followed as this one is.
    void alsoKeep(const DocumentState& page);
    // Offers, one by one, the texts that programs now gone left unsaved in the recovery
    // folder; the first one accepted becomes the document, modified, with its file name.
    // Returns whether one was restored.
    bool offerRecovery();
    void restore(const recovery::RecoveredText& text);

    // Looks at the file on disk now instead of waiting for the watcher's notice.
    void checkFileOnDisk();
    // The window became the active one: the questions about the file that waited for it.
    void windowActivated();

    // Where Open and Save As start: the document's folder; for an untitled document the
    // folder of the stylesheet last opened or saved as (this session), else the home folder.
    QString dialogFolder() const;

signals:
    // A file was opened or saved under `path` (the recent files list it).
    void fileUsed(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class OnDisk { AsKnown, Changed, Deleted };

    void showError(const QString& text);
    bool save(const QString& path, bool keepUndo);
    bool confirmOverwriteChanged(const QString& path);
    // The file changed on disk (FileWatch): shown, or asked about at the next activation.
    void changedOnDisk(const platform::FileStamp& now);
    void reloadKeepingLine();
    QString shownName() const;

    QWidget* window_;
    TSyntaxMemo* editor_;
    DocumentFields fields_;
    QString programFolder_;
    QString lastStylesheet_;
    DocumentState state_;
    FileWatch* watch_ = nullptr;
    OnDisk pending_ = OnDisk::AsKnown; // told at the next activation
    DocumentRecovery* recovery_ = nullptr;
    const DocumentState* page_ = nullptr; // kept in the recovery copy too
    QString commandLineFile_;             // opened by openOrStart
};

} // namespace document
} // namespace ostinel
