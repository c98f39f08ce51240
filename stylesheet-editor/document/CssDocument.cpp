#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/document/DocumentCaptions.h"
#include "stylesheet-editor/document/ProgramFolder.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/core/DialogFolder.h"
#include "platform/desktop/Dialogs.h"

#include <QTabWidget>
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
{}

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
    setTabCaption(kCssTabCaption);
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
    lastStylesheet_ = path;
    if (fields_.setCssSamplePath) {
        fields_.setCssSamplePath(path);
    }
    emit fileUsed(path);
    return true;
}

bool CssDocument::saveCss()
{
    const QString name = fileName();
    if (name.isEmpty()) {
        return saveCssAs();
    }
    const bool keepUndo = fields_.keepUndoOnSave && fields_.keepUndoOnSave();
    if (keepUndo ? !saveKeepUndo(name, editor_) : !saveEmptyingUndo(name)) {
        return false;
    }
    setTabCaption(kCssTabCaption);
    emit fileUsed(name);
    return true;
}

bool CssDocument::saveKeepUndo(const QString& path, TSyntaxMemo* editor)
{
    const platform::Result<> saved = file_.write(path, editor->documentBytes());
    if (!saved) {
        showError(saved.error());
    }
    return bool(saved);
}

bool CssDocument::saveEmptyingUndo(const QString& path)
{
    if (!saveKeepUndo(path, editor_)) {
        return false;
    }
    editor_->clearUndoHistory();
    return true;
}

bool CssDocument::saveCssAs()
{
    platform::FileDialogOptions options;
    options.filter = tr(kSaveFilter);
    options.defaultExtension = kSaveExtension;
    options.initialDir = dialogFolder();
    const std::optional<QString> path = platform::dialogs().saveFile(window_, options);
    if (!path) {
        return false;
    }
    if (!saveEmptyingUndo(*path)) {
        return false;
    }
    setFileName(*path);
    setTabCaption(kCssTabCaption);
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
    return !isModified() || askSaveChanges();
}

} // namespace ostinel::document
