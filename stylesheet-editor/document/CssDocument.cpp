#include "stylesheet-editor/document/CssDocument.h"

#include "stylesheet-editor/document/DocumentCaptions.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QWidget>

#include <memory>

namespace ostinel::document {

namespace {

const QString kAskText = QStringLiteral("Текущий файл был изменен. Сохранить измения?");
const QString kAskCaption = QStringLiteral("Подтверждение");
const QString kOpenTitle = QStringLiteral("Открытие файлов Css");
const QString kOpenFilter = QStringLiteral("Файлы Css|*.css|Все файлы|*.*");
const QString kSaveFilter = QStringLiteral("Файлы Css|*.css");
const QString kSaveExtension = QStringLiteral("css");

// Puts a taken-out undo history back into its editor when the save is over, whatever
// way it ends.
class HistoryLoan
{
public:
    explicit HistoryLoan(TSyntaxMemo* editor)
        : editor_(editor)
        , history_(editor->takeUndoHistory())
    {}
    ~HistoryLoan() { giveBack(); }
    HistoryLoan(const HistoryLoan&) = delete;
    HistoryLoan& operator=(const HistoryLoan&) = delete;

    void giveBack()
    {
        if (history_) {
            editor_->putUndoHistory(std::move(history_));
        }
    }

private:
    TSyntaxMemo* editor_;
    std::unique_ptr<UndoHistory> history_;
};

} // namespace

CssDocument::CssDocument(QWidget* window, TSyntaxMemo* editor, QTabWidget* tabs, QWidget* cssTab,
                         DocumentFields fields, QObject* parent)
    : QObject(parent)
    , window_(window)
    , editor_(editor)
    , tabs_(tabs)
    , cssTab_(cssTab)
    , fields_(std::move(fields))
    , programFolder_(QCoreApplication::applicationDirPath())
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
    switch (platform::dialogs().message(window_, kAskText, kAskCaption,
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
    options.title = kOpenTitle;
    options.filter = kOpenFilter;
    const std::optional<QString> path = platform::dialogs().openFile(window_, options);
    if (!path) {
        return false;
    }
    return openPath(*path);
}

bool CssDocument::openPath(const QString& path)
{
    if (const auto loaded = editor_->loadFromFile(path); !loaded) {
        showError(loaded.error());
        return false;
    }
    setFileName(path);
    setTabCaption(kCssTabCaption);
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
    const bool keepUndo = fields_.keepUndoOnSave && fields_.keepUndoOnSave();
    if (keepUndo) {
        if (!saveKeepUndo(name, editor_)) {
            return false;
        }
    } else {
        if (const auto saved = editor_->saveToFile(name); !saved) {
            showError(saved.error());
            return false;
        }
    }
    setTabCaption(kCssTabCaption);
    return true;
}

bool CssDocument::saveKeepUndo(const QString& path, TSyntaxMemo* editor)
{
    platform::Result<> saved;
    {
        HistoryLoan loan(editor);
        saved = editor->saveToFile(path);
    }
    if (!saved) {
        showError(saved.error());
    }
    return bool(saved);
}

bool CssDocument::saveCssAs()
{
    platform::FileDialogOptions options;
    options.filter = kSaveFilter;
    options.defaultExtension = kSaveExtension;
    const std::optional<QString> path = platform::dialogs().saveFile(window_, options);
    if (!path) {
        return false;
    }
    if (const auto saved = editor_->saveToFile(*path); !saved) {
        showError(saved.error());
        return false;
    }
    setFileName(*path);
    setTabCaption(kCssTabCaption);
    return true;
}

bool CssDocument::queryClose()
{
    return !isModified() || askSaveChanges();
}

} // namespace ostinel::document
