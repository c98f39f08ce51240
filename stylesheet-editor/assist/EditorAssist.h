#pragma once
// The CSS hints in one editor: colour swatches on the visible lines, a colour edited where
// it stands (Ctrl+click, or "Изменить цвет..." in the context menu), and in the CSS editor
// also problems marked as you type (F8 and Shift+F8 move between them, a strip under the
// editor counts them), completion (Ctrl+Space, or by itself after ':' '@' "::" "var(--"
// and two letters of a property) and facts under the mouse.
//
// Nothing of it runs on the key path but a look at the few bytes before the caret: the
// swatches follow the screen after the paint, the problems are checked once typing pauses
// (on a worker thread for large texts). Switched off, every mark goes and the editor is as
// it was.

#include "stylesheet-editor/assist/AssistSources.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCompleter;
class QLabel;
class QMenu;
class QModelIndex;
class QStandardItemModel;

namespace ostinel {

class TSyntaxMemo;

namespace assist {

class HoverTip;
struct ByteRange;
struct MarkRun;

enum class Language { Css, Html };

class EditorAssist : public QObject
{
    Q_OBJECT
public:
    EditorAssist(TSyntaxMemo* editor, Language language, Sources sources,
                 QObject* parent = nullptr);
    ~EditorAssist() override;

    // Texts up to this size are checked on the user-interface thread, larger ones on a
    // worker thread.
    static constexpr qsizetype kThreadedCheckSize = 256 * 1024;
    // The pause in typing after which the problems are checked again.
    static constexpr int kCheckDelayMs = 300;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Where the colour dialog and other windows belong.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // The line "Проблемы: N" for the window to put under the editor; hidden while there
    // are none.
    QLabel* problemStrip(QWidget* parent);
    // "Изменить цвет..." at the end of the editor's context menu.
    void addToContextMenu(QMenu* menu);
    // The preview's Chromium version, once known (see ChromiumVersion.h).
    // A version given here is not read from the engine's library.
    void setPreviewChromium(std::optional<int> version)
    {
        previewChromium_ = version;
        chromiumAsked_ = true;
    }

    // --- Problems -----------------------------------------------------------------------
    const std::vector<Problem>& problems() const { return problems_; }
    // Checks at once (the delay skipped); a large text still goes to the worker thread.
    void checkNow();
    bool checkRunning() const { return checkWatcher_.isRunning(); }
    void goToNextProblem();
    void goToPreviousProblem();
    // The message of the problem at the caret, as screen readers get it.
    QString caretProblemText() const { return caretProblem_; }

    // --- Colours ------------------------------------------------------------------------
    // Draws the swatches and squiggles of the visible lines now (otherwise after the next
    // paint that scrolled or changed the text).
    void refreshSwatches();
    // The colour value at byte `at`, its offset made absolute.
    std::optional<ColourSpan> colourAt(long at) const;
    // Opens the colour dialog on the colour at `at`; true when one was replaced.
    bool editColourAt(long at);

    // --- Completion and facts -----------------------------------------------------------
    // Opens the list for the caret; false when nothing fits there.
    bool openCompletion();
    QCompleter* completer() const { return completer_; }
    // The facts for byte `at` (a property name, a colour or a problem); empty: none.
    QString hoverTextAt(long at, bool rich) const;

signals:
    void problemsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged();
    void scheduleSwatches();
    void clearSwatches();
    void applyProblems(std::vector<Problem> problems, quint64 generation);
    // Draws the squiggles of the problems in the bytes [from, to).
    void drawProblems(long from, long to);
    // Their runs within [from, to): errors, warnings, notes.
    void problemRuns(long from, long to, std::vector<MarkRun> (&runs)[3]) const;
    // The bytes of the visible lines, whole.
    std::pair<long, long> visibleBytes() const;
    // What of [from, to) the screen shows, line by line, widened to whole declarations.
    std::vector<ByteRange> shownBytes(long from, long to) const;
    void clearProblems();
    void updateStrip();
    void caretMoved();
    void goToProblem(std::optional<std::size_t> index);
    void updateCompletion(bool openIfClosed);
    void insertCompletion(const QModelIndex& chosen);
    void showHover(int position, int x, int y);
    void askChromiumVersion();
    // Bytes [from, to) of the document without copying the rest.
    std::string_view bytes(long from, long to) const;
    long length() const;
    // The CSS pieces of [from, to): the range itself in a stylesheet, the style blocks
    // and attributes within it in a page.
    std::vector<ByteRange> cssPieces(long from, long to) const;

    TSyntaxMemo* editor_;
    QWidget* viewport_ = nullptr;
    Language language_;
    Sources sources_;
    bool enabled_ = true;
    QPointer<QWidget> dialogParent_;

    quint64 generation_ = 0; // counts text changes; a check of an older text is dropped
    QTimer checkTimer_;
    QFutureWatcher<std::vector<Problem>> checkWatcher_;
    quint64 checkGeneration_ = 0;
    bool checkAgain_ = false;
    std::vector<Problem> problems_;
    quint64 problemsGeneration_ = 0; // the text the problems were found in
    QString caretProblem_;
    QLabel* strip_ = nullptr;

    bool swatchesPending_ = false;
    long swatchFrom_ = 0; // the bytes whose swatches are drawn
    long swatchTo_ = 0;
    mutable std::vector<ByteRange> htmlPieces_;
    mutable quint64 htmlPiecesGeneration_ = ~quint64(0);

    QMenu* menu_ = nullptr;
    QAction* editColourAction_ = nullptr;
    QAction* menuSeparator_ = nullptr;
    long menuPosition_ = -1;

    QCompleter* completer_ = nullptr;
    QStandardItemModel* completions_ = nullptr;
    char typed_ = 0; // the character of the key being typed, for the list that opens by itself

    HoverTip* tip_ = nullptr;
    std::optional<int> previewChromium_;
    bool chromiumAsked_ = false;
    QFutureWatcher<std::optional<int>> chromiumWatcher_;
};

} // namespace assist
} // namespace ostinel
