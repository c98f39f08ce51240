#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/document/DocumentCaptions.h"
#include "stylesheet-editor/document/ProgramFolder.h"
#include "stylesheet-editor/recovery/RecoveryKeeper.h"
#include "stylesheet-editor/syntaxmemo/EncodingQuestion.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/DialogFolder.h"
#include "platform/desktop/Dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace ostinel::document {

namespace {

const char* const kAskText = QT_TRANSLATE_NOOP("ostinel::document::CssDocument",
                                               "Текущий файл был изменен. Сохранить измения?");
const char* const kAskCaption =
    QT_TRANSLATE_NOOP("ostinel::document::CssDocument", "Подтверждение");
const char* const kOpenTitle =
    QT_TRANSLATE_NOOP("ostinel::document::CssDocument", "Открытие файлов Css");
const char* const kOpenFilter =
    QT_TRANSLATE_NOOP("ostinel::document::CssDocument", "Файлы Css|*.css|Все файлы|*.*");
const char* const kSaveFilter =
    QT_TRANSLATE_NOOP("ostinel::document::CssDocument", "Файлы Css|*.css");
const QString kSaveExtension = QStringLiteral("css");
// How long the file must stay quiet after a notice before it is looked at: programs
// that save in several steps are done by then.
constexpr int kSettleMs = 250;

} // namespace

CssDocument::CssDocument(QWidget* window, TSyntaxMemo* editor, QTabWidget* tabs, QWidget* cssTab,
                         DocumentFields fields, QObject* parent)
    : QObject(parent)
    , window_(window)
    , editor_(editor)
    , tabs_(tabs)
    , cssTab_(cssTab)
    , fields_(std::move(fields))
    , programFolder_(programFolder())
    , watcher_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this))
{
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &CssDocument::checkFileOnDisk);
    connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    window_->installEventFilter(this);
}

QString CssDocument::fileName() const
{
    return fileNameFromCaption(window_->windowTitle());
}

QString CssDocument::tabCaption() const
{
    return tabs_->tabText(tabs_->indexOf(cssTab_));
}

bool CssDocument::isModified() const
{
    return isModifiedCaption(tabCaption());
}

void CssDocument::setTabCaption(const QString& caption)
{
    tabs_->setTabText(tabs_->indexOf(cssTab_), caption);
}

void CssDocument::setFileName(const QString& path)
{
    window_->setWindowTitle(windowCaption(path));
    fileIsCurrent(path);
}

QString CssDocument::shownName() const
{
    return QFileInfo(fileName()).fileName();
}

void CssDocument::fileIsCurrent(const QString& path)
{
    stamp_ = platform::fileStamp(path);
    askedAbout_ = stamp_;
    pending_ = OnDisk::AsKnown;
    watch(path);
}

void CssDocument::watch(const QString& path)
{
    if (const QStringList watched = watcher_->files() + watcher_->directories();
        !watched.isEmpty()) {
        watcher_->removePaths(watched);
    }
    if (path.isEmpty()) {
        return;
    }
    // The folder too: a program that saves by renaming a new file over the old one
    // replaces the file watched, and the watch on it ends.
    const QFileInfo info(path);
    watcher_->addPath(info.absolutePath());
    if (info.exists()) {
        watcher_->addPath(path);
    }
}

void CssDocument::showError(const QString& text)
{
    platform::dialogs().showError(window_, text);
}

void CssDocument::markModified()
{
    const QString caption = tabCaption();
    const QString marked = modifiedCaption(caption);
    if (marked != caption) {
        setTabCaption(marked);
    }
    if (keeper_) {
        keeper_->textChanged();
    }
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
    default:
        return false;
    }
}

bool CssDocument::newCss()
{
    if (isModified() && !askSaveChanges()) {
        return false;
    }
    setFileName({});
    editor_->clear();
    // A new text owes nothing to the file before it: UTF-8 without a mark, CR LF.
    file_ = platform::EditorFile();
    setTabCaption(kCssTabCaption);
    refreshRecovery();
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
    platform::FileDialogOptions options;
    options.title = tr(kOpenTitle);
    options.filter = tr(kOpenFilter);
    options.initialDir = dialogFolder();
    const std::optional<QString> path = platform::dialogs().openFile(window_, options);
    if (!path) {
        return false;
    }
    return openPath(*path);
}

bool CssDocument::openPath(const QString& path)
{
    const platform::Result<QByteArray> loaded = file_.read(path);
    if (!loaded) {
        showError(loaded.error());
        return false;
    }
    editor_->setDocumentBytes(*loaded);
    setFileName(path);
    setTabCaption(kCssTabCaption);
    refreshRecovery();
    lastStylesheet_ = path;
    if (fields_.setCssSamplePath) {
        fields_.setCssSamplePath(path);
    }
    emit fileUsed(path);
    return true;
}

bool CssDocument::openOrStart(const QString& path)
{
    commandLineFile_ = path;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink() || !info.absoluteDir().exists()) {
        return openPath(path);
    }
    // A name for a file still to be made, as a command line gives it: an empty text under
    // that name; the first save creates the file.
    editor_->clear();
    file_ = platform::EditorFile();
    setFileName(path);
    setTabCaption(kCssTabCaption);
    lastStylesheet_ = path;
    if (fields_.setCssSamplePath) {
        fields_.setCssSamplePath(path);
    }
    return true;
}

bool CssDocument::saveCss()
{
    const QString name = fileName();
    if (name.isEmpty()) {
        return saveCssAs();
    }
    if (!confirmOverwriteChanged(name)) {
        return false;
    }
    const bool keepUndo = fields_.keepUndoOnSave && fields_.keepUndoOnSave();
    if (!writeTo(name, keepUndo)) {
        return false;
    }
    fileIsCurrent(name);
    setTabCaption(kCssTabCaption);
    refreshRecovery();
    emit fileUsed(name);
    return true;
}

bool CssDocument::confirmOverwriteChanged(const QString& path)
{
    const platform::FileStamp now = platform::fileStamp(path);
    // A file deleted on disk is simply written again.
    if (!now.exists || now == stamp_) {
        return true;
    }
    const QString text =
        tr("Файл «%1» изменён другой программой. Записать текст поверх него?").arg(shownName());
    return platform::dialogs().message(
               window_, text, tr(kAskCaption), platform::MessageIcon::Warning,
               platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes;
}

bool CssDocument::writeTo(const QString& path, bool keepUndo)
{
    if (!saveEditorText(window_, file_, path, editor_->documentBytes())) {
        return false;
    }
    if (!keepUndo) {
        editor_->clearUndoHistory();
    }
    return true;
}

bool CssDocument::saveKeepUndo(const QString& path, TSyntaxMemo* editor)
{
    const platform::Result<> saved = file_.write(path, editor->documentBytes());
    if (!saved) {
        showError(saved.error());
        return false;
    }
    return true;
}

void CssDocument::refreshRecovery()
{
    // The copy follows what is still unsaved: nothing, or the page's edits.
    if (keeper_) {
        keeper_->writeNow();
    }
}

bool CssDocument::saveCssAs()
{
    platform::FileDialogOptions options;
    options.filter = tr(kSaveFilter);
    options.defaultExtension = kSaveExtension;
    options.initialDir = dialogFolder();
    // Starts on the current file's name, so a save under a new name begins from the old one.
    if (const QString current = fileName(); !current.isEmpty()) {
        options.fileName = current;
    }
    std::optional<QString> path;
    for (;;) {
        path = platform::dialogs().saveFile(window_, options);
        if (!path) {
            return false;
        }
        if (const QFileInfo chosen(*path); !chosen.exists() || chosen.isDir()) {
            break;
        }
        const QString text =
            tr("Файл «%1» уже существует. Заменить его?").arg(QFileInfo(*path).fileName());
        if (platform::dialogs().message(
                window_, text, tr(kAskCaption), platform::MessageIcon::Question,
                platform::MessageButtons::YesNoDefaultNo) == platform::MessageResult::Yes) {
            break;
        }
        // Нет: back to the dialog, on the name just chosen.
        options.initialDir = QFileInfo(*path).absolutePath();
        options.fileName = *path;
    }
    if (!writeTo(*path, false)) {
        return false;
    }
    setFileName(*path);
    setTabCaption(kCssTabCaption);
    refreshRecovery();
    lastStylesheet_ = *path;
    emit fileUsed(*path);
    return true;
}

QString CssDocument::dialogFolder() const
{
    return platform::dialogFolderFor({fileName(), lastStylesheet_});
}

bool CssDocument::queryClose()
{
    if (isModified() && !askSaveChanges()) {
        return false;
    }
    if (keeper_) {
        keeper_->discard();
        keeper_->waitForWrites();
    }
    return true;
}

void CssDocument::enableRecovery(const QString& folder)
{
    recoveryFolder_ = folder;
    delete keeper_;
    keeper_ = new recovery::RecoveryKeeper(
        folder,
        [this]() -> std::optional<recovery::RecoveredText> {
            std::optional<recovery::RecoveredPage> page;
            if (fields_.unsavedPage) {
                page = fields_.unsavedPage();
            }
            if (!isModified() && !page) {
                return std::nullopt;
            }
            recovery::RecoveredText text;
            text.path = fileName();
            text.encoding = file_.encoding();
            text.hadBom = file_.hasBom();
            text.lineBreak = file_.lineBreak();
            text.cssModified = isModified();
            if (text.cssModified) {
                text.utf8 = editor_->documentBytes();
            }
            text.page = std::move(page);
            return text;
        },
        this);
    connect(keeper_, &recovery::RecoveryKeeper::copyFailed, this,
            [this](const QString& where, const QString& reason) {
                platform::dialogs().message(
                    window_,
                    tr("Копию несохранённого текста не удалось записать в папку «%1»: %2\n"
                       "Если программа завершится сбоем, несохранённые изменения пропадут.")
                        .arg(QDir::toNativeSeparators(where), reason),
                    tr(kAskCaption), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            });
}

void CssDocument::keepUnsavedText()
{
    if (keeper_) {
        keeper_->textChanged();
    }
}

QString CssDocument::recoveryQuestion(const recovery::RecoveredText& text) const
{
    QStringList names;
    if (text.cssModified) {
        names.append(text.path.isEmpty() ? tr("без имени") : QDir::toNativeSeparators(text.path));
    }
    if (text.page) {
        names.append(tr("страница %1").arg(QDir::toNativeSeparators(text.page->path)));
    }
    const QString question =
        tr("Найден несохранённый текст от прошлого запуска (%1). Восстановить его?")
            .arg(names.join(QStringLiteral(", ")));
    // The file named on the command line is open and unchanged: say which one Да shows.
    const QString opened = fileName();
    if (!text.cssModified || opened.isEmpty() || opened != commandLineFile_ ||
        opened == text.path || isModified()) {
        return question;
    }
    return question + QLatin1Char('\n') +
           tr("Да покажет восстановленный текст вместо файла «%1» из командной строки: этот "
              "файл не изменён и остаётся в списке последних файлов меню «Файл». Нет оставит "
              "открытым «%1».")
               .arg(QDir::toNativeSeparators(opened));
}

bool CssDocument::offerRecovery()
{
    if (recoveryFolder_.isEmpty()) {
        return false;
    }
    QStringList setAside;
    std::vector<recovery::Orphan> orphans = recovery::takeOrphans(recoveryFolder_, &setAside);
    bool restored = false;
    for (recovery::Orphan& orphan : orphans) {
        const auto answer = platform::dialogs().message(
            window_, recoveryQuestion(orphan.text()), tr(kAskCaption),
            platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageResult::Yes) {
            // Read only now, once the user wants it back.
            if (const std::optional<recovery::RecoveredText> text = orphan.readText()) {
                restore(*text);
                orphan.discard();
                restored = true;
                break;
            }
            if (const QString bad = orphan.setAside(); !bad.isEmpty()) {
                setAside.append(bad);
            }
            continue;
        }
        if (answer == platform::MessageResult::No) {
            orphan.discard();
        }
    }
    if (!setAside.isEmpty()) {
        for (QString& path : setAside) {
            path = QDir::toNativeSeparators(path);
        }
        platform::dialogs().message(
            window_,
            tr("Эти копии несохранённого текста не удалось прочитать, и они отложены:\n%1")
                .arg(setAside.join(QLatin1Char('\n'))),
            tr(kAskCaption), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
    return restored;
}

void CssDocument::restore(const recovery::RecoveredText& text)
{
    if (text.cssModified) {
        setFileName(text.path);
        editor_->setDocumentBytes(text.utf8);
        file_.setEncoding(text.encoding, text.hadBom);
        file_.setLineBreak(text.lineBreak);
        markModified();
    }
    if (text.page && fields_.restorePage) {
        fields_.restorePage(*text.page);
    }
    // The copy is ours now: kept at once, before the one it came from is deleted.
    if (keeper_) {
        keeper_->writeNow();
        keeper_->waitForWrites();
    }
}

void CssDocument::checkFileOnDisk()
{
    const QString name = fileName();
    if (name.isEmpty()) {
        return;
    }
    const platform::FileStamp now = platform::fileStamp(name);
    watch(name);
    if (now == stamp_ || now == askedAbout_) {
        return;
    }
    if (!now.exists) {
        stamp_ = now;
        askedAbout_ = now;
        markModified();
        pending_ = OnDisk::Deleted;
    } else if (!isModified()) {
        reloadKeepingLine();
        return;
    } else {
        askedAbout_ = now;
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
    const QString name = fileName();
    const platform::Result<QByteArray> loaded = file_.read(name);
    if (!loaded) {
        showError(loaded.error());
        return;
    }
    editor_->setDocumentBytes(*loaded);
    line = std::min(line, std::max(0, editor_->lines() - 1));
    editor_->setCursorPosition(line, 0);
    editor_->ensureLineVisible(line);
    fileIsCurrent(name);
    setTabCaption(kCssTabCaption);
    refreshRecovery();
}

void CssDocument::windowActivated()
{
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
    if (watched == window_ && event->type() == QEvent::WindowActivate &&
        pending_ != OnDisk::AsKnown) {
        QTimer::singleShot(0, this, &CssDocument::windowActivated);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostinel::document
