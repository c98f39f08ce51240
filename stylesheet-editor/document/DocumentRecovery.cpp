/*
 * Ties a recovery::RecoveryKeeper to the document state. The constructor gives the keeper a
 * callback that snapshots the unsaved stylesheet and page, and it wires the state's edited and
 * settled signals to the keeper's delayed and immediate writes. alsoFollow wires a second state in
 * the same way. At start, offer walks the copies that earlier runs left, asking about each one.
 * keepNow and giveUp force a write or a discard and then wait on the keeper.
 */
#include "stylesheet-editor/document/DocumentRecovery.h"

#include "stylesheet-editor/document/DocumentState.h"
#include "stylesheet-editor/recovery/RecoveryKeeper.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"

#include <QDir>

namespace ostinel::document {

namespace {

// Only marked for translation here; each tr(kCaption) translates it under this class's context,
// which the macro names.
const char* const kCaption =
    QT_TRANSLATE_NOOP("ostinel::document::DocumentRecovery", "Подтверждение");

} // namespace

DocumentRecovery::DocumentRecovery(
    QWidget* window, const DocumentState& state, TSyntaxMemo* editor, const QString& folder,
    std::function<std::optional<recovery::RecoveredPage>()> unsavedPage, QObject* parent)
    : QObject(parent)
    , window_(window)
    , state_(state)
    , folder_(folder)
{
    // The callback captures state by reference, so the state must outlive the keeper. It returns
    // nothing when neither the stylesheet nor the page is unsaved. It takes the editor's bytes
    // only while the stylesheet is modified, so a copy made for an unsaved page alone carries the
    // stylesheet's path and encoding but no stylesheet text.
    keeper_ = new recovery::RecoveryKeeper(
        folder,
        [&state, editor,
         unsavedPage = std::move(unsavedPage)]() -> std::optional<recovery::RecoveredText> {
            std::optional<recovery::RecoveredPage> page;
            // An empty function counts as no page.
            if (unsavedPage) {
                page = unsavedPage();
            }
            if (!state.isModified() && !page) {
                return std::nullopt;
            }
            recovery::RecoveredText text;
            text.path = state.path();
            text.encoding = state.file().encoding();
            text.hadBom = state.file().hasBom();
            text.lineBreak = state.file().lineBreak();
            text.cssModified = state.isModified();
            if (text.cssModified) {
                text.utf8 = editor->documentBytes();
            }
            text.page = std::move(page);
            return text;
        },
        this);
    // Not restarted by later edits: steady typing must not put the copy off for ever.
    connect(&state, &DocumentState::edited, keeper_, &recovery::RecoveryKeeper::textChanged);
    // Opened, saved, reloaded, new: the copy holds only what is still unsaved, or goes.
    connect(&state, &DocumentState::settled, keeper_, &recovery::RecoveryKeeper::writeNow);
    connect(keeper_, &recovery::RecoveryKeeper::copyFailed, this,
            [this](const QString& where, const QString& reason) {
                platform::dialogs().message(
                    window_,
                    tr("Копию несохранённого текста не удалось записать в папку «%1»: %2\n"
                       "Если программа завершится сбоем, несохранённые изменения пропадут.")
                        .arg(QDir::toNativeSeparators(where), reason),
                    tr(kCaption), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            });
}

void DocumentRecovery::alsoFollow(const DocumentState& other)
{
    connect(&other, &DocumentState::edited, keeper_, &recovery::RecoveryKeeper::textChanged);
    // Its edits saved or dropped: the copy keeps what is still unsaved, or goes.
    connect(&other, &DocumentState::modifiedChanged, keeper_, [keeper = keeper_](bool modified) {
        if (!modified) {
            keeper->writeNow();
        }
    });
}

void DocumentRecovery::keepNow()
{
    keeper_->writeNow();
    keeper_->waitForWrites();
}

void DocumentRecovery::giveUp()
{
    keeper_->discard();
    keeper_->waitForWrites();
}

// Names what the copy holds, joined by commas: the stylesheet when it was modified (its path, or
// the untitled word when it had none), and the page when one was kept.
QString DocumentRecovery::question(const recovery::RecoveredText& text,
                                   const QString& commandLineFile) const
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
    const QString opened = state_.path();
    // The note is added only when all of these hold: the copy has stylesheet text, a file is open,
    // it is the command-line file, the copy belongs to another path, and the open file is
    // unmodified. For example, a.css opened from the command line and a copy of b.css: the note
    // says Yes shows the copy instead of a.css.
    if (!text.cssModified || opened.isEmpty() || opened != commandLineFile || opened == text.path ||
        state_.isModified()) {
        return question;
    }
    return question + QLatin1Char('\n') +
           tr("Да покажет восстановленный текст вместо файла «%1» из командной строки: этот "
              "файл не изменён и остаётся в списке последних файлов меню «Файл». Нет оставит "
              "открытым «%1».")
               .arg(QDir::toNativeSeparators(opened));
}

bool DocumentRecovery::offer(const QString& commandLineFile,
                             const std::function<void(const recovery::RecoveredText&)>& restore)
{
    QStringList setAside;
    // takeOrphans may already put paths into setAside; they are reported together with the ones
    // set aside below, in one warning at the end.
    std::vector<recovery::Orphan> orphans = recovery::takeOrphans(folder_, &setAside);
    bool restored = false;
    // The loop stops at the first text restored, so later orphans are not asked about.
    for (recovery::Orphan& orphan : orphans) {
        const auto answer = platform::dialogs().message(
            window_, question(orphan.text(), commandLineFile), tr(kCaption),
            platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageResult::Yes) {
            // Read only now, once the user wants it back.
            if (const std::optional<recovery::RecoveredText> text = orphan.readText()) {
                // restore runs before the orphan is discarded, so the text is taken over before
                // its copy is deleted.
                restore(*text);
                orphan.discard();
                restored = true;
                break;
            }
            // Yes on a copy that cannot be read sets the copy aside and goes on to the next
            // orphan.
            if (const QString bad = orphan.setAside(); !bad.isEmpty()) {
                setAside.append(bad);
            }
            continue;
        }
        // An answer that is neither Yes nor No leaves the orphan where it is.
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
            tr(kCaption), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
    return restored;
}

} // namespace ostinel::document
