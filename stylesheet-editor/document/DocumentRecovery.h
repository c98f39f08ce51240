#pragma once
// The recovery copy of the document's unsaved text (recovery/): the keeper follows the
// document's state, and the page's once there is one (every edit copied within the
// delay, a save or a drop taking the text out of the copy); a copy that cannot be
// written is told once; at start the copies of programs now gone are offered.

#include "stylesheet-editor/recovery/RecoveryFiles.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace ostinel {

class TSyntaxMemo;

namespace recovery {
class RecoveryKeeper;
} // namespace recovery

namespace document {

class DocumentState;

class DocumentRecovery : public QObject
{
    Q_OBJECT
public:
    // The copy takes the stylesheet from `state` and `editor` and the page from
    // `unsavedPage`; it lives in `folder`. `window` owns the messages.
    DocumentRecovery(QWidget* window, const DocumentState& state, TSyntaxMemo* editor,
                     const QString& folder,
                     std::function<std::optional<recovery::RecoveredPage>()> unsavedPage,
                     QObject* parent = nullptr);

    recovery::RecoveryKeeper* keeper() const { return keeper_; }
    // Another text the copy holds (the preview's page): followed as the document is.
    void alsoFollow(const DocumentState& other);

    // Offers, one by one, the texts that programs now gone left unsaved; the first one
    // accepted goes to `restore` and becomes this program's copy. `commandLineFile` is the
    // file opened from the command line, which the question then names. Returns whether
    // one was restored.
    bool offer(const QString& commandLineFile,
               const std::function<void(const recovery::RecoveredText&)>& restore);
    // A restored text is kept at once, before the copy it came from is deleted.
    void keepNow();
    // The text is saved or given up for good: the copy goes.
    void giveUp();

private:
    QString question(const recovery::RecoveredText& text, const QString& commandLineFile) const;

    QWidget* window_;
    const DocumentState& state_;
    QString folder_;
    recovery::RecoveryKeeper* keeper_;
};

} // namespace document
} // namespace ostinel
