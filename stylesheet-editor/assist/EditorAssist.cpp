/*
 * Connects a Scintilla-based editor to colour, problem, completion and hover helpers, and keeps
 * their marks in step with the text and the screen. Every text change bumps generation_. That bump
 * invalidates the cached CSS pieces of a page and makes results of checks begun on older text be
 * dropped. Checks run after a typing pause, inline for small documents or through QtConcurrent for
 * large ones, one at a time with a flag that asks for a rerun. Swatches and squiggles are drawn
 * only for the visible bytes, on a zero-delay timer after Scintilla reports an update. One event
 * filter on the editor, its viewport and the completion popup routes the keys, Ctrl+click and
 * context-menu positions.
 */
#include "stylesheet-editor/assist/EditorAssist.h"

#include "stylesheet-editor/assist/ChromiumVersion.h"
#include "stylesheet-editor/assist/CompletionContext.h"
#include "stylesheet-editor/assist/Completions.h"
#include "stylesheet-editor/assist/EditorIndicators.h"
#include "stylesheet-editor/assist/HoverText.h"
#include "stylesheet-editor/assist/HoverTip.h"
#include "stylesheet-editor/assist/HtmlCssRanges.h"
#include "stylesheet-editor/assist/ProblemOrder.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "platform/desktop/Dialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace ostinel::assist {

namespace {

using Sci = QsciScintillaBase;

// How far back completion and the facts look for the braces around the caret.
constexpr long kLookBack = 16 * 1024;
// The name a property's completion shows after a non-standard one.
constexpr int kInsertRole = Qt::UserRole;
// The role holding the absolute byte offset where the completed word starts, read back by
// insertCompletion.
constexpr int kStartRole = Qt::UserRole + 1;

// The size is passed explicitly, so views that are not null-terminated (such as those from
// bytes()) convert correctly.
QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Bytes that may belong to a CSS name; any byte from 0x80 up counts, so multibyte UTF-8 characters
// stay inside a word.
bool isNameByte(char c)
{
    // std::isalnum is undefined for negative char values, hence the cast to unsigned char.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
}

} // namespace

// Wires everything once; completion exists only for a stylesheet with facts, and completer_ stays
// null otherwise, which every completion path checks.
EditorAssist::EditorAssist(TSyntaxMemo* editor, Language language, Sources sources, QObject* parent)
    : QObject(parent)
    , editor_(editor)
    , language_(language)
    , sources_(std::move(sources))
{
    // The indicators must be defined before any swatch or squiggle is drawn below.
    defineMarks(*editor_);
    // Single-shot, and textChanged restarts it, so a check runs kCheckDelayMs after the last
    // change rather than periodically.
    checkTimer_.setSingleShot(true);
    checkTimer_.setInterval(kCheckDelayMs);
    connect(&checkTimer_, &QTimer::timeout, this, &EditorAssist::checkNow);
    // checkGeneration_ holds the generation saved when the worker started, so applyProblems drops
    // a result for text edited meanwhile; checkAgain_ then starts a check on the current text.
    connect(&checkWatcher_, &QFutureWatcherBase::finished, this, [this] {
        applyProblems(checkWatcher_.result(), checkGeneration_);
        if (checkAgain_) {
            checkAgain_ = false;
            checkNow();
        }
    });
    // A nullopt result leaves previewChromium_ empty, and no recheck is started for it.
    connect(&chromiumWatcher_, &QFutureWatcherBase::finished, this, [this] {
        previewChromium_ = chromiumWatcher_.result();
        // What the preview cannot show is known only now.
        if (previewChromium_ && enabled_ && sources_.diagnostics) {
            checkNow();
        }
    });

    connect(editor_, &TSyntaxMemo::textChange, this, &EditorAssist::textChanged);
    // Only vertical scrolls and content changes move what the swatches must cover; a selection
    // change only updates the problem at the caret.
    connect(editor_, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (!enabled_) {
            return;
        }
        if (updated & (Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_CONTENT)) {
            scheduleSwatches();
        }
        if (updated & Sci::SC_UPDATE_SELECTION) {
            caretMoved();
        }
    });
    // The mouse must rest 500 ms before SCN_DWELLSTART asks for a hover tip.
    editor_->SendScintilla(Sci::SCI_SETMOUSEDWELLTIME, 500);
    connect(editor_, &Sci::SCN_DWELLSTART, this, &EditorAssist::showHover);
    connect(editor_, &Sci::SCN_DWELLEND, this, [this](int, int, int) {
        if (tip_) {
            tip_->hideUnlessHovered();
        }
    });
    // The editor itself is watched for keys, shortcut overrides and focus loss; the viewport is
    // watched for mouse presses.
    editor_->installEventFilter(this);
    viewport_ = editor_->viewport();
    viewport_->installEventFilter(this);

    if (language_ == Language::Css && sources_.facts) {
        completions_ = new QStandardItemModel(this);
        completer_ = new QCompleter(completions_, this);
        completer_->setWidget(editor_);
        // The list is shown exactly as completions() built it; QCompleter does no prefix filtering
        // of its own.
        completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        completer_->setCompletionRole(kInsertRole);
        completer_->popup()->setObjectName(QStringLiteral("cssCompletionList"));
        completer_->popup()->setAccessibleName(tr("Варианты"));
        connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
                &EditorAssist::insertCompletion);
        // Before the completer's own filter, which hands Enter and Tab to the editor first.
        completer_->popup()->installEventFilter(this);
    }
    // Draws the first screen's swatches without waiting for a scroll or an edit.
    scheduleSwatches();
}

EditorAssist::~EditorAssist()
{
    // Blocks until both worker tasks have returned, so neither finishes after the watchers that
    // receive their results are gone.
    checkWatcher_.waitForFinished();
    chromiumWatcher_.waitForFinished();
}

// --- On and off ------------------------------------------------------------------------

void EditorAssist::setEnabled(bool on)
{
    // Repeated calls with the same state do nothing, so marks are not cleared or redrawn twice.
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    // The menu actions exist only after addToContextMenu has been called.
    if (menuSeparator_) {
        menuSeparator_->setVisible(on);
        editColourAction_->setVisible(on);
    }
    if (!on) {
        checkTimer_.stop();
        ++generation_; // a check under way is dropped
        // Both clears cover the whole document, not just the screen, so nothing stays marked while
        // switched off.
        clearSwatches();
        clearProblems();
        if (completer_) {
            completer_->popup()->hide();
        }
        if (tip_) {
            tip_->hide();
        }
        return;
    }
    // Turning on redraws the screen and checks at once, without the typing delay.
    refreshSwatches();
    if (sources_.diagnostics) {
        checkNow();
    }
}

QLabel* EditorAssist::problemStrip(QWidget* parent)
{
    // Created once; later calls return the same label and ignore their parent. It stays hidden
    // until updateStrip finds problems.
    if (!strip_) {
        strip_ = new QLabel(parent);
        strip_->setObjectName(QStringLiteral("problemStrip"));
        strip_->setMargin(2);
        strip_->hide();
    }
    return strip_;
}

void EditorAssist::addToContextMenu(QMenu* menu)
{
    // menuPosition_ is set by eventFilter when the menu comes from the mouse; a keyboard menu
    // leaves it at -1.
    menu_ = menu;
    menuSeparator_ = menu->addSeparator();
    editColourAction_ = menu->addAction(tr("Изменить цвет..."));
    editColourAction_->setObjectName(QStringLiteral("editColourAction"));
    menuSeparator_->setVisible(enabled_);
    editColourAction_->setVisible(enabled_);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // A menu opened from the keyboard uses the caret's byte position instead.
        if (menuPosition_ < 0) {
            menuPosition_ = long(editor_->bytePosition(editor_->caretPosition()));
        }
        // The action is enabled only when a colour value covers the chosen byte.
        editColourAction_->setEnabled(enabled_ && sources_.colours && colourAt(menuPosition_));
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // The action runs after the menu hides: forget the place only after that.
        QTimer::singleShot(0, this, [this] { menuPosition_ = -1; });
    });
    connect(editColourAction_, &QAction::triggered, this, [this] {
        // The caret is the fallback if the deferred reset has already run.
        const long at = menuPosition_ >= 0 ? menuPosition_
                                           : long(editor_->bytePosition(editor_->caretPosition()));
        editColourAt(at);
    });
}

// --- The document's bytes --------------------------------------------------------------

long EditorAssist::length() const
{
    // The document's length in bytes, not characters; all positions here are byte offsets.
    return editor_->SendScintilla(Sci::SCI_GETLENGTH);
}

std::string_view EditorAssist::bytes(long from, long to) const
{
    // Both ends are clamped into the document, and `to` is never before `from`: bytes(-5, 3) gives
    // the first three bytes, bytes(9, 4) an empty view.
    from = std::clamp(from, 0L, length());
    to = std::clamp(to, from, length());
    if (to == from) {
        return {};
    }
    // Moves Scintilla's gap out of the range only, not over the whole document.
    const auto* p = reinterpret_cast<const char*>(editor_->SendScintilla(
        Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), long(to - from)));
    // The view points into Scintilla's own buffer and stays valid only until the document changes.
    return p ? std::string_view(p, std::size_t(to - from)) : std::string_view();
}

std::vector<ByteRange> EditorAssist::cssPieces(long from, long to) const
{
    // A stylesheet is CSS throughout, so the range comes back unchanged as its single piece.
    if (language_ == Language::Css) {
        return {{std::size_t(from), std::size_t(to - from)}};
    }
    // Page ranges are found once per text generation over the whole document; the initial ~0
    // forces the first call to compute them.
    if (htmlPiecesGeneration_ != generation_) {
        htmlPieces_ = cssRangesInHtml(bytes(0, length()));
        htmlPiecesGeneration_ = generation_;
    }
    std::vector<ByteRange> pieces;
    // Each cached range is clipped to [from, to): a piece at 100 of length 50, asked for [120,
    // 200), gives {120, 30}.
    for (const ByteRange& r : htmlPieces_) {
        const long start = std::max(from, long(r.offset));
        const long end = std::min(to, long(r.offset + r.length));
        if (start < end) {
            pieces.push_back({std::size_t(start), std::size_t(end - start)});
        }
    }
    return pieces;
}

void EditorAssist::textChanged()
{
    // Bumped even while disabled, so a check started before the edit is still dropped.
    ++generation_;
    if (!enabled_) {
        return;
    }
    if (sources_.diagnostics) {
        checkTimer_.start();
    }
    // typed_ is set by eventFilter on a key press and taken here, so a change that follows no
    // typed character (paste, undo) does not open the list.
    const char typed = typed_;
    typed_ = 0;
    // An open list follows the text without being reopened, and it hides once nothing fits.
    if (completer_ && completer_->popup()->isVisible()) {
        updateCompletion(false);
    } else if (completer_ && typed) {
        // Only up to kLookBack bytes before the caret are read to decide whether the typed
        // character opens the list.
        const long caret = long(editor_->bytePosition(editor_->caretPosition()));
        const long from = std::max(0L, caret - kLookBack);
        if (opensByItself(bytes(from, caret), std::size_t(caret - from), typed)) {
            updateCompletion(true);
        }
    }
}

// --- Swatches --------------------------------------------------------------------------

void EditorAssist::scheduleSwatches()
{
    // Many update notifications within one event-loop pass post a single redraw; with neither
    // colours nor diagnostics there is nothing to draw.
    if (swatchesPending_ || (!sources_.colours && !sources_.diagnostics)) {
        return;
    }
    // After the paint that reported the change: marks set now would paint again at once.
    swatchesPending_ = true;
    QTimer::singleShot(0, this, [this] {
        swatchesPending_ = false;
        if (enabled_) {
            refreshSwatches();
        }
    });
}

void EditorAssist::clearSwatches()
{
    const long end = length();
    for (Mark m : {Mark::Swatch, Mark::SwatchText, Mark::Translucent}) {
        clearMark(*editor_, m, 0, end);
    }
    // Zeroing the drawn range means the next refresh has no old range outside the screen to clear.
    swatchFrom_ = swatchTo_ = 0;
}

std::pair<long, long> EditorAssist::visibleBytes() const
{
    // Display lines are mapped to document lines so folded or wrapped text gives the right bytes.
    const long firstVisible = editor_->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    // The +1 takes in a last line that is only partly shown.
    const long onScreen = editor_->SendScintilla(Sci::SCI_LINESONSCREEN) + 1;
    const long firstLine = editor_->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible);
    const long lastLine =
        editor_->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen);
    return {editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, firstLine),
            editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, lastLine)};
}

std::vector<ByteRange> EditorAssist::shownBytes(long from, long to) const
{
    // Each visible line's bytes between the viewport's left and right edges, widened to
    // the declarations they cut (a value half on the screen is read whole, and a value cut
    // short, "#3366" of "#336699", is never read as another), at most 512 bytes each way.
    constexpr long kWiden = 512;
    const auto ends = [](char c) { return c == ';' || c == '{' || c == '}'; };
    const int width = editor_->viewport()->width();
    std::vector<ByteRange> shown;
    const long firstLine = editor_->SendScintilla(Sci::SCI_LINEFROMPOSITION, from);
    const long lastLine = editor_->SendScintilla(Sci::SCI_LINEFROMPOSITION, to);
    for (long line = firstLine; line <= lastLine; ++line) {
        const long start = editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        const long end = editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
        // The line's vertical pixel position, used to ask which characters sit at the viewport's
        // left and right edges.
        const long y = editor_->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, start);
        long left = std::clamp(long(editor_->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINT, 0UL, y)),
                               start, end);
        // The +1 keeps the character cut by the right edge; both ends stay within the line.
        long right = std::clamp(long(editor_->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINT,
                                                            static_cast<unsigned long>(width), y)) +
                                    1,
                                start, end);
        const std::string_view before = bytes(std::max(start, left - kWiden), left);
        // Moves left back to just after the last ';', '{' or '}': with before "a{color:#33" (11
        // bytes, '{' at 1) left moves back 9 bytes, to "color"; with none found it moves back the
        // full 512 bytes, clamped to the line start.
        const std::size_t cut = before.find_last_of(";{}");
        left = cut == std::string_view::npos ? std::max(start, left - kWiden)
                                             : left - long(before.size() - cut - 1);
        const std::string_view after = bytes(right, std::min(end, right + kWiden));
        // Moves right forward to the next terminator, which is itself left out, or to at most 512
        // bytes further, clamped to the line end.
        const auto next = std::find_if(after.begin(), after.end(), ends);
        right += long(next - after.begin());
        if (left < right) {
            shown.push_back({std::size_t(left), std::size_t(right - left)});
        }
    }
    return shown;
}

void EditorAssist::refreshSwatches()
{
    if (!enabled_) {
        return;
    }
    const auto [from, to] = visibleBytes();
    // The marks of bytes that scrolled away go; those on the screen are made to match what
    // the text holds now, changing only the runs that differ (after a key, the value
    // typed in at most), so that a key costs no second paint of the whole screen.
    const long end = length();
    // Clamped because the text may have shrunk since the last draw.
    const long oldFrom = std::min(swatchFrom_, end);
    const long oldTo = std::min(swatchTo_, end);
    // Clears the parts of the old range outside the new one: old [0, 1000) and new [400, 1400)
    // clear [0, 400), and the second range, [1400, 1000), is empty.
    const auto clearOutsideScreen = [&](Mark m) {
        clearMark(*editor_, m, oldFrom, std::min(oldTo, from));
        clearMark(*editor_, m, std::max(oldFrom, to), oldTo);
    };
    if (sources_.colours) {
        // One list of runs per mark, in the order of marks below; addSwatchRuns decides which runs
        // go to which list.
        std::vector<MarkRun> runs[3];
        for (const ByteRange& shown : shownBytes(from, to)) {
            for (const ByteRange& piece :
                 cssPieces(long(shown.offset), long(shown.offset + shown.length))) {
                const std::string_view css =
                    bytes(long(piece.offset), long(piece.offset + piece.length));
                // Span offsets are relative to the piece and made absolute here.
                for (const ColourSpan& span : sources_.colours->find(css)) {
                    addSwatchRuns(runs, long(piece.offset + span.offset), long(span.length),
                                  span.colour);
                }
            }
        }
        const Mark marks[3] = {Mark::Swatch, Mark::SwatchText, Mark::Translucent};
        for (int i = 0; i < 3; ++i) {
            clearOutsideScreen(marks[i]);
            // syncMark brings the marks within [from, to) in line with the runs given.
            syncMark(*editor_, marks[i], from, to, std::move(runs[i]));
        }
    }
    // Problems found for an older text keep the marks they have, which moved with the
    // edits; the next check draws them anew.
    if (problemsGeneration_ == generation_ && !problems_.empty()) {
        std::vector<MarkRun> runs[3];
        problemRuns(from, to, runs);
        const Mark marks[3] = {Mark::Error, Mark::Warning, Mark::Note};
        for (int i = 0; i < 3; ++i) {
            clearOutsideScreen(marks[i]);
            syncMark(*editor_, marks[i], from, to, std::move(runs[i]));
        }
    }
    // Remembered so the next refresh knows which marks scrolled away.
    swatchFrom_ = from;
    swatchTo_ = to;
}

std::optional<ColourSpan> EditorAssist::colourAt(long at) const
{
    if (!sources_.colours || at < 0) {
        return std::nullopt;
    }
    // Only the line holding `at` is searched, so a colour value is found only within that line.
    const long line = editor_->SendScintilla(Sci::SCI_LINEFROMPOSITION, at);
    const long from = editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long to = editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    for (const ByteRange& piece : cssPieces(from, to)) {
        const std::string_view css = bytes(long(piece.offset), long(piece.offset + piece.length));
        for (ColourSpan span : sources_.colours->find(css)) {
            span.offset += piece.offset;
            // The span is half-open: a byte just after the value's end does not count.
            if (long(span.offset) <= at && at < long(span.offset + span.length)) {
                return span;
            }
        }
    }
    return std::nullopt;
}

bool EditorAssist::editColourAt(long at)
{
    const std::optional<ColourSpan> span = colourAt(at);
    if (!span) {
        return false;
    }
    const Rgba& c = span->colour;
    // The dialog is offered only the RGB part; the value's alpha is carried over into the picked
    // colour unchanged.
    const std::optional<QColor> chosen = platform::dialogs().chooseColor(
        dialogParent_ ? dialogParent_.data() : editor_->window(), QColor(c.red, c.green, c.blue));
    if (!chosen) {
        return false;
    }
    // rewrite gets the value as written together with the picked colour; a nullopt result leaves
    // the text untouched.
    const std::string written(bytes(long(span->offset), long(span->offset + span->length)));
    const Rgba picked{std::uint8_t(chosen->red()), std::uint8_t(chosen->green()),
                      std::uint8_t(chosen->blue()), c.alpha};
    const std::optional<std::string> replacement = sources_.colours->rewrite(written, picked);
    if (!replacement) {
        return false;
    }
    // Replacing through the selection makes this an ordinary edit, so textChanged follows,
    // swatches are redrawn and a check is scheduled.
    editor_->setSelection(editor_->editorPosition(qint64(span->offset)),
                          editor_->editorPosition(qint64(span->offset + span->length)));
    editor_->replaceSelection(fromUtf8(*replacement));
    return true;
}

// --- Problems --------------------------------------------------------------------------

void EditorAssist::checkNow()
{
    // Stopped first so a pending delayed check does not run a second time.
    checkTimer_.stop();
    if (!sources_.diagnostics || !enabled_) {
        return;
    }
    if (checkWatcher_.isRunning()) {
        // One check at a time; the newest text is checked once this one is done.
        checkAgain_ = true;
        return;
    }
    // The first check starts the Chromium lookup; until it answers, 0 is passed, and its arrival
    // starts another check.
    askChromiumVersion();
    const quint64 generation = generation_;
    const int chromium = previewChromium_.value_or(0);
    // Small texts are checked inline, so the generation passed always matches and the result
    // applies at once.
    if (length() <= kThreadedCheckSize) {
        applyProblems(sources_.diagnostics->check(bytes(0, length()), chromium), generation);
        return;
    }
    checkGeneration_ = generation;
    checkWatcher_.setFuture(QtConcurrent::run(
        [source = sources_.diagnostics, text = editor_->documentBytes(), chromium] {
            return source->check(std::string_view(text.constData(), std::size_t(text.size())),
                                 chromium);
        }));
}

void EditorAssist::applyProblems(std::vector<Problem> problems, quint64 generation)
{
    if (generation != generation_ || !enabled_) {
        return; // the text changed since: its own check follows
    }
    // Clears every problem mark in the document first, so drawProblems only adds marks and never
    // needs syncMark.
    clearProblems();
    problems_ = std::move(problems);
    // problemRuns binary-searches problems_ by offset, so the checker's list must be sorted by
    // offset.
    problemsGeneration_ = generation;
    // Only the screen's problems are drawn, as the swatches are: a large file may have
    // tens of thousands.
    const auto [from, to] = visibleBytes();
    drawProblems(from, to);
    updateStrip();
    caretMoved();
    emit problemsChanged();
}

void EditorAssist::problemRuns(long from, long to, std::vector<MarkRun> (&runs)[3]) const
{
    const long end = length();
    // Problems are short: those starting a little before the screen reach into it.
    const auto first =
        std::lower_bound(problems_.begin(), problems_.end(), from - 1024,
                         [](const Problem& p, long at) { return long(p.offset) < at; });
    for (auto it = first; it != problems_.end() && long(it->offset) < to; ++it) {
        const long start0 = std::min(long(it->offset), end);
        // A problem of no length (a missing brace at the end) marks the byte before it.
        long len = std::min(long(std::max<std::size_t>(it->length, 1)), end - start0);
        long start = start0;
        // At the end of a 500-byte text, a problem at 500 gets len 0 after clipping and so marks
        // byte 499 instead.
        if (len <= 0 && start0 > 0) {
            start = start0 - 1;
            len = 1;
        }
        const long runFrom = std::max(start, from);
        const long runTo = std::min(start + len, to);
        if (runFrom < runTo) {
            // Error, Warning and Note follow each other as marks.
            const int index = int(problemMark(it->severity)) - int(Mark::Error);
            runs[index].push_back({runFrom, runTo, 0});
        }
    }
}

void EditorAssist::drawProblems(long from, long to)
{
    std::vector<MarkRun> runs[3];
    problemRuns(from, to, runs);
    const Mark marks[3] = {Mark::Error, Mark::Warning, Mark::Note};
    for (int i = 0; i < 3; ++i) {
        for (const MarkRun& run : runs[i]) {
            // fillMark takes a start and a length, hence the subtraction.
            fillMark(*editor_, marks[i], run.from, run.to - run.from);
        }
    }
}

void EditorAssist::clearProblems()
{
    const long end = length();
    for (Mark m : {Mark::Error, Mark::Warning, Mark::Note}) {
        clearMark(*editor_, m, 0, end);
    }
    const bool had = !problems_.empty();
    problems_.clear();
    updateStrip();
    caretMoved();
    // The signal is sent only when the list actually went from some to none.
    if (had) {
        emit problemsChanged();
    }
}

void EditorAssist::updateStrip()
{
    // Does nothing until problemStrip has created the label.
    if (!strip_) {
        return;
    }
    const int count = int(problems_.size());
    strip_->setText(HoverTexts::problemCount(count));
    strip_->setAccessibleName(strip_->text());
    strip_->setVisible(enabled_ && count > 0);
}

void EditorAssist::caretMoved()
{
    QString text;
    // While disabled or with no problems the text is empty, which clears the editor's description.
    if (enabled_ && !problems_.empty()) {
        const auto caret = std::size_t(editor_->bytePosition(editor_->caretPosition()));
        if (const auto i = problemAt(problems_, caret)) {
            text = HoverTexts::problem(problems_[*i]);
        }
    }
    // Screen readers are notified only when the message at the caret actually changes.
    if (text == caretProblem_) {
        return;
    }
    caretProblem_ = text;
    // Screen readers read the editor's description when it changes.
    editor_->setAccessibleDescription(text);
    QAccessibleEvent changed(editor_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void EditorAssist::goToProblem(std::optional<std::size_t> index)
{
    // A nullopt means there is no problem to move to, and nothing happens; otherwise the index
    // must lie within problems_.
    if (!index) {
        return;
    }
    const Problem& p = problems_[*index];
    const int start = editor_->editorPosition(qint64(p.offset));
    // Collapses the selection onto the problem's first byte.
    editor_->setSelection(start, start);
    caretMoved();
}

void EditorAssist::goToNextProblem()
{
    goToProblem(
        nextProblem(problems_, std::size_t(editor_->bytePosition(editor_->caretPosition()))));
}

void EditorAssist::goToPreviousProblem()
{
    goToProblem(
        previousProblem(problems_, std::size_t(editor_->bytePosition(editor_->caretPosition()))));
}

// --- Completion ------------------------------------------------------------------------

bool EditorAssist::openCompletion()
{
    // True only when the list is actually showing afterwards.
    if (!completer_ || !enabled_) {
        return false;
    }
    updateCompletion(true);
    return completer_->popup()->isVisible();
}

void EditorAssist::updateCompletion(bool openIfClosed)
{
    const long caret = long(editor_->bytePosition(editor_->caretPosition()));
    const long from = std::max(0L, caret - kLookBack);
    const std::string_view near = bytes(from, caret);
    // The context is read from at most kLookBack bytes before the caret.
    CompletionContext context = completionContext(near, std::size_t(caret - from));
    // The whole document is passed only when custom properties are being completed.
    const std::string_view document =
        context.kind == CompletionKind::CustomProperty ? bytes(0, length()) : std::string_view();
    const std::vector<Completion> list = completions(context, *sources_.facts, document);
    QAbstractItemView* popup = completer_->popup();
    // An empty list always closes the popup; a closed popup opens only when asked to.
    if (list.empty() || (!openIfClosed && !popup->isVisible())) {
        popup->hide();
        return;
    }
    // The absolute byte where the word being replaced begins, stored with every item.
    const long start = from + long(context.start);
    completions_->clear();
    for (const Completion& c : list) {
        const QString text = fromUtf8(c.text);
        // The shown text gets a non-standard suffix when needed; what is inserted is always the
        // plain insert text.
        auto* item = new QStandardItem(c.standard ? text : tr("%1 (нестандартное)").arg(text));
        item->setData(fromUtf8(c.insert), kInsertRole);
        item->setData(qlonglong(start), kStartRole);
        completions_->appendRow(item);
    }
    // The popup is anchored at the word's start; coordinates are in viewport pixels and are mapped
    // to the editor, the completer's widget.
    const int x = int(editor_->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, start));
    const int y = int(editor_->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, start));
    const int h = int(editor_->SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    const QRect at(editor_->viewport()->mapTo(editor_, QPoint(x, y)), QSize(1, h));
    // At least 200 pixels wide, or the widest item plus 30.
    const int width = std::max(200, popup->sizeHintForColumn(0) + 30);
    completer_->complete(QRect(at.topLeft(), QSize(width, h)));
    // The first row is selected so Enter or Tab takes it at once.
    popup->setCurrentIndex(popup->model()->index(0, 0));
}

void EditorAssist::insertCompletion(const QModelIndex& chosen)
{
    const QString insert = chosen.data(kInsertRole).toString();
    const int from = editor_->editorPosition(chosen.data(kStartRole).toLongLong());
    // Replaces from the stored word start up to the current caret, which takes in whatever was
    // typed while the list was open.
    editor_->setSelection(from, editor_->caretPosition());
    editor_->replaceSelection(insert);
}

// --- Facts under the mouse -------------------------------------------------------------

void EditorAssist::askChromiumVersion()
{
    // Asked at most once; setPreviewChromium also marks it asked, so a version given there is
    // never overridden.
    if (chromiumAsked_) {
        return;
    }
    chromiumAsked_ = true;
    chromiumWatcher_.setFuture(
        QtConcurrent::run([] { return chromiumVersionOfFile(webEngineLibraryFile()); }));
}

QString EditorAssist::hoverTextAt(long at, bool rich) const
{
    QStringList parts;
    // In rich text the problem message is HTML-escaped; the colour and property texts come with
    // rich versions of their own.
    if (const auto i = problemAt(problems_, std::size_t(at))) {
        parts << (rich ? HoverTexts::problem(problems_[*i]).toHtmlEscaped()
                       : HoverTexts::problem(problems_[*i]));
    }
    // A colour under the mouse takes precedence over the facts of a property name.
    if (const std::optional<ColourSpan> span = colourAt(at)) {
        const std::string written(bytes(long(span->offset), long(span->offset + span->length)));
        const HoverText t =
            HoverTexts::colour(sources_.colours->notations(written), span->outOfGamut);
        parts << (rich ? t.rich : t.plain);
    } else if (language_ == Language::Css && sources_.facts) {
        // A property name: the word under the mouse where a declaration starts.
        long wordStart = at;
        long wordEnd = at;
        const long from = std::max(0L, at - kLookBack);
        // The word is looked for within kLookBack bytes before `at` and 256 after it.
        const std::string_view near = bytes(from, std::min(length(), at + 256));
        // Maps an absolute byte position to its index in `near`.
        const auto local = [&](long p) { return near[std::size_t(p - from)]; };
        while (wordStart > from && isNameByte(local(wordStart - 1))) {
            --wordStart;
        }
        while (wordEnd < from + long(near.size()) && isNameByte(local(wordEnd))) {
            ++wordEnd;
        }
        if (wordEnd > wordStart) {
            // The context is computed as if the caret sat at the word's end; only a property-name
            // position yields facts.
            const CompletionContext context = completionContext(
                near.substr(0, std::size_t(wordEnd - from)), std::size_t(wordEnd - from));
            if (context.kind == CompletionKind::PropertyName) {
                const std::string name(
                    near.substr(std::size_t(wordStart - from), std::size_t(wordEnd - wordStart)));
                if (const auto facts = sources_.facts->property(name)) {
                    const HoverText t =
                        HoverTexts::property(fromUtf8(name), *facts, previewChromium_);
                    parts << (rich ? t.rich : t.plain);
                }
            }
        }
    }
    return parts.join(rich ? QStringLiteral("<hr>") : QStringLiteral("\n"));
}

void EditorAssist::showHover(int position, int x, int y)
{
    // Scintilla reports a negative position when the mouse rests away from any text.
    if (!enabled_ || position < 0) {
        return;
    }
    askChromiumVersion();
    const QString rich = hoverTextAt(position, true);
    if (rich.isEmpty()) {
        return;
    }
    if (!tip_) {
        tip_ = new HoverTip(editor_);
    }
    // Both the rich and the plain text are handed to the tip.
    tip_->showAt(editor_->viewport()->mapToGlobal(QPoint(x, y)), rich,
                 hoverTextAt(position, false));
}

// --- Keys and the mouse ----------------------------------------------------------------

bool EditorAssist::eventFilter(QObject* watched, QEvent* event)
{
    // While disabled nothing is intercepted, and every event reaches its target.
    if (!enabled_) {
        return false;
    }
    if (watched == editor_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        const bool completion = completer_ && combination == (Qt::CTRL | Qt::Key_Space);
        const bool problems = sources_.diagnostics && (combination == QKeyCombination(Qt::Key_F8) ||
                                                       combination == (Qt::SHIFT | Qt::Key_F8));
        if (completion || problems) {
            // Accepting the override keeps application shortcuts on these keys from taking them;
            // the key press that follows does the work.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (completion) {
                openCompletion();
            } else if (combination.keyboardModifiers() & Qt::ShiftModifier) {
                goToPreviousProblem();
            } else {
                goToNextProblem();
            }
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const QString text = key->text();
            // Only a single ASCII character is remembered; anything else stores 0, so textChanged
            // does not open the list for it.
            typed_ = text.size() == 1 && text[0].unicode() < 0x80 ? char(text[0].unicode()) : 0;
        }
        return false;
    }
    // These keys are handled here and not passed on, so they never reach the editor as text.
    if (completer_ && watched == completer_->popup() && event->type() == QEvent::KeyPress) {
        QAbstractItemView* popup = completer_->popup();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab: {
            const QModelIndex chosen = popup->currentIndex();
            popup->hide();
            if (chosen.isValid()) {
                insertCompletion(chosen);
            }
            return true;
        }
        case Qt::Key_Escape:
            popup->hide();
            return true;
        default:
            return false;
        }
    }
    // The viewport kept from the start: while the editor is being destroyed it is no
    // longer an editor to ask.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only Ctrl alone with the left button counts; a press that misses a colour falls through
        // to the editor.
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ControlModifier) {
            const QPoint p = mouse->position().toPoint();
            const long at = editor_->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                                   static_cast<unsigned long>(p.x()), long(p.y()));
            if (at >= 0 && colourAt(at)) {
                editColourAt(at);
                return true;
            }
        }
        return false;
    }
    // Handled for the editor or the viewport; a keyboard-opened menu leaves the position at -1 so
    // the caret is used. The event is not consumed, so the menu still shows.
    if (event->type() == QEvent::ContextMenu && menu_) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        menuPosition_ = -1;
        if (menuEvent->reason() == QContextMenuEvent::Mouse) {
            const QPoint p = editor_->viewport()->mapFromGlobal(menuEvent->globalPos());
            menuPosition_ = editor_->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                                   static_cast<unsigned long>(p.x()), long(p.y()));
        }
        return false;
    }
    // The tip is hidden whenever the editor loses focus.
    if (watched == editor_ && event->type() == QEvent::FocusOut && tip_) {
        tip_->hide();
    }
    return false;
}

} // namespace ostinel::assist
