/*
 * Carries out the CSS document's file commands on the shared editor and a DocumentState, and
 * reacts to its file changing on disk. State changes reach the window and tab captions only
 * through signals connected in the constructor. Commands that would drop modified text ask
 * askSaveChanges first; saves go through saveEditor with the document's state. FileWatch reports
 * to changedOnDisk, which reloads an unmodified text at once and otherwise records a question in
 * pending_ that the window's next activation asks. An optional DocumentRecovery keeps copies of
 * unsaved text, and restore puts a recovered copy back.
 */
#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/document/CssFileDialogs.h"
#include "stylesheet-editor/document/DocumentCaptions.h"
#include "stylesheet-editor/document/DocumentRecovery.h"
#include "stylesheet-editor/document/EditorSave.h"
#include "stylesheet-editor/document/FileWatch.h"
#include "stylesheet-editor/document/ProgramFolder.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/DialogFolder.h"
#include "platform/desktop/Dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace ostinel::document {

namespace {

// Marked for translation in this class's context and translated by tr() where shown, so both
// strings share the class's translation context.
const char* const kAskText = QT_TRANSLATE_NOOP("ostinel::document::CssDocument",
                                               "Текущий файл был изменен. Сохранить измения?");
const char* const kAskCaption =
    QT_TRANSLATE_NOOP("ostinel::document::CssDocument", "Подтверждение");

} // namespace

// state_ is declared before watch_, so it is already constructed when FileWatch receives it.
CssDocument::CssDocument(QWidget* window, TSyntaxMemo* editor, QTabWidget* tabs, QWidget* cssTab,
                         DocumentFields fields, QObject* parent)
    : QObject(parent)
    , window_(window)
    , editor_(editor)
    , fields_(std::move(fields))
    , programFolder_(programFolder())
    , watch_(new FileWatch(state_, this))
{
    // The captions show the state; nothing reads it back from them.
    connect(&state_, &DocumentState::pathChanged, window,
            [window](const QString& path) { window->setWindowTitle(windowCaption(path)); });
    // The tab index is looked up at each change, so the caption still lands on cssTab after tabs
    // are moved.
    connect(&state_, &DocumentState::modifiedChanged, tabs, [tabs, cssTab](bool modified) {
        tabs->setTabText(tabs->indexOf(cssTab), tabCaption(modified));
    });
    // The text is its file's again: no question about the file waits any more.
    connect(&state_, &DocumentState::settled, this, [this] { pending_ = OnDisk::AsKnown; });
    connect(watch_, &FileWatch::changedOnDisk, this, &CssDocument::changedOnDisk);
    // Needed to see WindowActivate, which eventFilter turns into the waiting question.
    window_->installEventFilter(this);
}

QString CssDocument::shownName() const
{
    return QFileInfo(state_.path()).fileName();
}

void CssDocument::showError(const QString& text)
{
    platform::dialogs().showError(window_, text);
}

bool CssDocument::askSaveChanges()
{
    if (!isModified()) {
        return true;
    }
    switch (platform::dialogs().message(window_, tr(kAskText), tr(kAskCaption),
                                        platform::MessageIcon::Question,
                                        platform::MessageButtons::YesNoCancel)) {
    case platform::MessageResult::Yes:
        // Always through the save dialog, also for a document that has a name. When it
        // is cancelled or the save fails the text is still unsaved: the command stops.
        return saveCssAs();
    case platform::MessageResult::No:
        return true;
    // Cancel and any other result, such as the box being closed, stop the command.
    default:
        return false;
    }
}

bool CssDocument::newCss()
{
    if (isModified() && !askSaveChanges()) {
        return false;
    }
    editor_->clear();
    // A new text owes nothing to the file before it: UTF-8 without a mark, CR LF.
    state_.setCurrent({}, platform::EditorFile());
    // The setter is optional; New points the HTML sample at the program folder's default page.
    if (fields_.setHtmlSamplePath) {
        fields_.setHtmlSamplePath(defaultSamplePage(programFolder_));
    }
    return true;
}

bool CssDocument::open()
{
    if (!askSaveChanges()) {
        return false;
    }
    const std::optional<QString> path = CssFileDialogs::fileToOpen(window_, dialogFolder());
    return path && openPath(*path);
}

bool CssDocument::openPath(const QString& path)
{
    // A fresh EditorFile records how this file is read; the editor and state change only after a
    // successful read, so a failure leaves the document untouched.
    platform::EditorFile file;
    const platform::Result<QByteArray> loaded = file.read(path);
    if (!loaded) {
        showError(loaded.error());
        return false;
    }
    editor_->setDocumentBytes(*loaded);
    state_.setCurrent(path, file);
    lastStylesheet_ = path;
    if (fields_.setCssSamplePath) {
        fields_.setCssSamplePath(path);
    }
    // Only opens through openPath announce the file; openOrStart's not-yet-existing name is not
    // listed.
    emit fileUsed(path);
    return true;
}

bool CssDocument::openOrStart(const QString& path)
{
    // Remembered for offerRecovery.
    commandLineFile_ = path;
    const QFileInfo info(path);
    // Only a missing file in an existing folder starts empty; an existing file, a symlink, or a
    // missing folder goes to openPath, where an unreadable one shows its error.
    if (info.exists() || info.isSymLink() || !info.absoluteDir().exists()) {
        return openPath(path);
    }
    // A name for a file still to be made, as a command line gives it: an empty text under
    // that name; the first save creates the file.
    editor_->clear();
    state_.setCurrent(path, platform::EditorFile());
    lastStylesheet_ = path;
    if (fields_.setCssSamplePath) {
        fields_.setCssSamplePath(path);
    }
    return true;
}

bool CssDocument::saveCss()
{
    const QString name = state_.path();
    if (name.isEmpty()) {
        return saveCssAs();
    }
    if (!confirmOverwriteChanged(name)) {
        return false;
    }
    // An unset keepUndoOnSave counts as false, so the undo history is emptied.
    if (!save(name, fields_.keepUndoOnSave && fields_.keepUndoOnSave())) {
        return false;
    }
    emit fileUsed(name);
    return true;
}

bool CssDocument::save(const QString& path, bool keepUndo)
{
    return saveEditor(window_, *editor_, state_, path,
                      keepUndo ? UndoAfterSave::Keep : UndoAfterSave::Empty);
}

bool CssDocument::confirmOverwriteChanged(const QString& path)
{
    // Compared with the stamp DocumentState holds; a missing file or an equal stamp is written
    // without a question, and the question defaults to No.
    const platform::FileStamp now = platform::fileStamp(path);
    // A file deleted on disk is simply written again.
    if (!now.exists || now == state_.stamp()) {
        return true;
    }
    const QString text =
        tr("Файл «%1» изменён другой программой. Записать текст поверх него?").arg(shownName());
    return platform::dialogs().message(
               window_, text, tr(kAskCaption), platform::MessageIcon::Warning,
               platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes;
}

bool CssDocument::saveKeepUndo(const QString& path, TSyntaxMemo* editor)
{
    // A copy of the state's file keeps its encoding; only a successful write stores it back, and
    // neither the path nor the modified flag changes.
    platform::EditorFile file = state_.file();
    if (const platform::Result<> saved = file.write(path, editor->documentBytes()); !saved) {
        showError(saved.error());
        return false;
    }
    state_.setFile(file);
    return true;
}

bool CssDocument::saveCssAs()
{
    const std::optional<QString> path =
        CssFileDialogs::fileToSaveAs(window_, state_.path(), dialogFolder());
    if (!path) {
        return false;
    }
    // Save As always empties the undo history, whatever the setting says.
    if (!save(*path, false)) {
        return false;
    }
    lastStylesheet_ = *path;
    emit fileUsed(*path);
    return true;
}

QString CssDocument::dialogFolder() const
{
    return platform::dialogFolderFor({state_.path(), lastStylesheet_});
}

bool CssDocument::queryClose()
{
    if (isModified() && !askSaveChanges()) {
        return false;
    }
    if (recovery_) {
        recovery_->giveUp();
    }
    return true;
}

void CssDocument::enableRecovery(const QString& folder)
{
    // Replaces any earlier recovery object; a page given to alsoKeep before this call is followed
    // by the new one too.
    delete recovery_;
    recovery_ = new DocumentRecovery(window_, state_, editor_, folder, fields_.unsavedPage, this);
    if (page_) {
        recovery_->alsoFollow(*page_);
    }
}

recovery::RecoveryKeeper* CssDocument::recoveryKeeper() const
{
    return recovery_ ? recovery_->keeper() : nullptr;
}

void CssDocument::alsoKeep(const DocumentState& page)
{
    page_ = &page;
    if (recovery_) {
        recovery_->alsoFollow(page);
    }
}

bool CssDocument::offerRecovery()
{
    // False without recovery enabled; the command-line file is passed to the offer.
    return recovery_ &&
           recovery_->offer(commandLineFile_,
                            [this](const recovery::RecoveredText& text) { restore(text); });
}

void CssDocument::restore(const recovery::RecoveredText& text)
{
    // The text is taken only when the copy's CSS was modified; a waiting disk question is dropped
    // because the text no longer comes from that file.
    if (text.cssModified) {
        editor_->setDocumentBytes(text.utf8);
        platform::EditorFile file;
        file.setEncoding(text.encoding, text.hadBom);
        file.setLineBreak(text.lineBreak);
        state_.setRestored(text.path, file);
        pending_ = OnDisk::AsKnown;
    }
    if (text.page && fields_.restorePage) {
        fields_.restorePage(*text.page);
    }
    // The copy is ours now: kept at once, before the one it came from is deleted.
    if (recovery_) {
        recovery_->keepNow();
    }
}

void CssDocument::checkFileOnDisk()
{
    watch_->check();
}

void CssDocument::changedOnDisk(const platform::FileStamp& now)
{
    // A deleted file makes the text unsaved and waits to be told; an unmodified text is reloaded
    // at once and nothing waits for activation.
    if (!now.exists) {
        state_.setStamp(now);
        state_.markEdited();
        pending_ = OnDisk::Deleted;
    } else if (!isModified()) {
        reloadKeepingLine();
        return;
    } else {
        // Only the watcher gets the new stamp; state_ keeps the old one, so
        // confirmOverwriteChanged still asks before Save writes over the change.
        watch_->markSeen(now);
        pending_ = OnDisk::Changed;
    }
    if (window_->isActiveWindow()) {
        // Seen while the user looks at the window: no activation will come to ask.
        QTimer::singleShot(0, this, &CssDocument::windowActivated);
    }
}

void CssDocument::reloadKeepingLine()
{
    int line = 0;
    int index = 0;
    editor_->getCursorPosition(&line, &index);
    const QString name = state_.path();
    platform::EditorFile file = state_.file();
    // A failed read shows its error and leaves both text and state as they were.
    const platform::Result<QByteArray> loaded = file.read(name);
    if (!loaded) {
        showError(loaded.error());
        return;
    }
    editor_->setDocumentBytes(*loaded);
    line = std::min(line, std::max(0, editor_->lines() - 1));
    editor_->setCursorPosition(line, 0);
    editor_->ensureLineVisible(line);
    state_.setCurrent(name, file);
}

void CssDocument::windowActivated()
{
    // Cleared before any box shows, so an activation while the box is open does not queue the same
    // question again.
    const OnDisk what = std::exchange(pending_, OnDisk::AsKnown);
    const QString name = shownName();
    if (what == OnDisk::Deleted) {
        platform::dialogs().message(
            window_,
            tr("Файл «%1» удалён другой программой. Текст остаётся в редакторе: сохраните его, "
               "чтобы не потерять.")
                .arg(name),
            tr(kAskCaption), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    } else if (what == OnDisk::Changed) {
        const QString text = tr("Файл «%1» изменён другой программой. Загрузить его заново? "
                                "Несохранённые изменения будут потеряны.")
                                 .arg(name);
        if (platform::dialogs().message(
                window_, text, tr(kAskCaption), platform::MessageIcon::Question,
                platform::MessageButtons::YesNo) == platform::MessageResult::Yes) {
            reloadKeepingLine();
        }
    }
}

bool CssDocument::eventFilter(QObject* watched, QEvent* event)
{
    // Deferred to the event loop so the question opens after the activation has been handled; the
    // event itself is passed on, not swallowed.
    if (watched == window_ && event->type() == QEvent::WindowActivate &&
        pending_ != OnDisk::AsKnown) {
        QTimer::singleShot(0, this, &CssDocument::windowActivated);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostinel::document
