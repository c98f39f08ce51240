#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include "stylesheet-editor/syntaxmemo/MemoAccessible.h"
#include "stylesheet-editor/syntaxmemo/MemoKeyMap.h"
#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"

#include "platform/core/TextFile.h"
#include "platform/desktop/WindowFrame.h"

#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>

namespace ostinel {

namespace {

constexpr int kGutterMargin = 1;
constexpr int kBookmarkMask = 0x3FF; // markers 0-9 are the bookmarks
const QColor kFocusLineBack(0xE8, 0xEE, 0xF8);

QPixmap bookmarkGlyph(int number)
{
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(255, 255, 192));
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    QFont f = platform::designFont(QStringLiteral("Sans Serif"), 10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QString::number(number));
    return pm;
}

// Scintilla sizes its fonts in points: a face given by its pixel height becomes the point
// size that is that many pixels on this screen.
QFont scintillaFont(const QString& family, int pixelHeight)
{
    QFont font(family);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(pixelHeight * 72.0 / (dpi > 0 ? dpi : 96.0));
    return font;
}

// A scheme's point sizes are those of a 96 dpi screen: 10 points are a face 13 pixels high.
QFont schemeFont(const highlighting::SchemeFont& font)
{
    return scintillaFont(QString::fromUtf8(font.face.data(), qsizetype(font.face.size())),
                         qRound(font.pointSize * 96.0 / 72.0));
}

// The text font; a monospace face with Cyrillic where the scheme's face is missing.
QFont textFont(const highlighting::SchemeFont& face)
{
    QFont font = schemeFont(face);
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch()) {
        const qreal size = font.pointSizeF();
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFamilies(
            {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), font.family()});
        font.setPointSizeF(size);
    }
    return font;
}

bool isBlankAt(const QByteArray& line, qsizetype i, int* width)
{
    if (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        *width = 1;
        return true;
    }
    if (i + 1 < line.size() && line[i] == '\xC2' && line[i + 1] == '\xA0') {
        *width = 2; // no-break space
        return true;
    }
    return false;
}

} // namespace

// Undo and redo write through this into the document.
class TSyntaxMemo::Target : public EditTarget
{
public:
    explicit Target(TSyntaxMemo& memo)
        : memo_(memo)
    {}
    void eraseBytes(std::int64_t position, std::int64_t length) override
    {
        memo_.replaceBytes(position, length, QByteArray());
    }
    void insertBytes(std::int64_t position, std::string_view bytes) override
    {
        memo_.replaceBytes(position, 0,
                           QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    }

private:
    TSyntaxMemo& memo_;
};

TSyntaxMemo::TSyntaxMemo(QWidget* parent)
    : QsciScintilla(parent)
    , target_(std::make_unique<Target>(*this))
{
    configure();
}

TSyntaxMemo::~TSyntaxMemo() = default;

void TSyntaxMemo::configure()
{
    // Installed after QScintilla's own accessible factory (the base class installs it),
    // so it is asked first: QScintilla's accessible counts the characters from the start of
    // the document at every caret move and paint, which makes a large file crawl even with
    // no screen reader listening.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(MemoAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETMODEVENTMASK,
                  static_cast<unsigned long>(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX,
                  static_cast<unsigned long>(SC_LINECHARACTERINDEX_UTF16));

    // Every key goes through our own table (setKeyMap); QScintilla's bindings would act
    // behind the history's back.
    standardCommands()->clearKeys();
    standardCommands()->clearAlternateKeys();

    setPaper(Qt::white);
    setMarginWidth(0, 0);
    setMarginLineNumbers(0, false);
    setMarginType(kGutterMargin, SymbolMarginColor);
    setMarginMarkerMask(kGutterMargin, kBookmarkMask);
    setMarginWidth(2, 0);
    for (int n = 0; n < 10; ++n) {
        markerDefine(bookmarkGlyph(n), n);
    }
    setWrapMode(WrapNone);
    setIndentationWidth(0); // indentation width follows the tab width
    // Both scroll bars always shown, as a memo with both shows them.
    SendScintilla(SCI_SETHSCROLLBAR, 1UL);
    SendScintilla(SCI_SETVSCROLLBAR, 1UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    // Long lines. Scintilla measures a whole line whenever it changes, in pieces cut
    // where the style changes, and remembers the widths of short pieces in a cache of 1024
    // by default; a minified stylesheet has thousands of different tokens on its one line,
    // so nearly every piece was measured again after each key. The larger cache keeps them
    // (about 1 MB when full).
    SendScintilla(SCI_SETPOSITIONCACHE, 65536UL);
    // QScintilla answers every caret move with the caret's column, counted character by
    // character from the start of the line (milliseconds per move far along a long line),
    // only to emit cursorPositionChanged and to match braces; the editor uses neither.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));

    connect(this,
            qOverload<int, int, const char*, int, int, int, int, int, int, int>(
                &QsciScintillaBase::SCN_MODIFIED),
            this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });

    // The commands both schemes carry, until a scheme's own are given.
    keys_ = std::make_shared<const MemoKeyMap>(
        MemoKeyMap::fromScheme(highlighting::standardKeyBindings()));

    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if ((updated & SC_UPDATE_SELECTION) && QAccessible::isActive()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
            if (QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr) {
                QAccessibleTextCursorEvent moved(this, text->cursorPosition());
                QAccessible::updateAccessibility(&moved);
            }
        }
    });

    // The settings both schemes carry, until a scheme is given.
    applyEditorSettings(*settings_);
}

// Everything of a scheme's editor settings the editor shows. The word-wrap column (0), the
// tab columns (none) and the left margin's colour (the text's white) need no call of
// their own.
void TSyntaxMemo::applyEditorSettings(const highlighting::EditorSettings& settings)
{
    settings_ = &settings;
    textFont_ = textFont(settings.font);
    setFont(textFont_);
    setColor(schemeColour(settings.font.colour));
    SendScintilla(SCI_SETMARGINLEFT, 0UL, long(settings.marginWidth));
    setEdgeColumn(settings.rightMargin);
    setTabWidth(settings.tabWidth);
    setIndentStep(settings.indentStep);
    applyEditorColours();
    setOptions(settings.options);
}

// The gutter's font and colour and the selection colours (setLexer resets them).
void TSyntaxMemo::applyEditorColours()
{
    setMarginsFont(schemeFont(settings_->gutterFont));
    setMarginBackgroundColor(kGutterMargin, schemeColour(settings_->gutterColour));
    setSelectionForegroundColor(schemeColour(settings_->selectedForeground));
    setSelectionBackgroundColor(schemeColour(settings_->selectedBackground));
    setCaretLineBackgroundColor(kFocusLineBack);
}

// --- Change recording ----------------------------------------------------------------

Selection TSyntaxMemo::byteSelection() const
{
    return {SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND)};
}

Selection TSyntaxMemo::editorSelection() const
{
    const Selection bytes = byteSelection();
    const int start = editorPosition(bytes.start);
    return {start, bytes.end == bytes.start ? start : editorPosition(bytes.end)};
}

void TSyntaxMemo::setByteSelection(Selection s)
{
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(s.start), long(s.end));
}

void TSyntaxMemo::beginStep(UndoKind kind)
{
    if (stepDepth_++ == 0) {
        changedInStep_ = false;
    }
    if (history_ && !applyingHistory_) {
        history_->beginStep(kind, editorSelection());
    }
}

void TSyntaxMemo::endStep()
{
    if (lexer_) {
        lexer_->catchUp();
    }
    flushPendingInsert();
    if (history_ && !applyingHistory_ && history_->stepOpen()) {
        history_->endStep(editorSelection());
    }
    if (--stepDepth_ == 0 && changedInStep_) {
        changedInStep_ = false;
        emit textChange();
        emit undoHistoryChanged();
    }
}

// The one place every change of the document passes: history, lexer, notification. Only
// the notices sent before a change are asked for (configure()): QScintilla answers each
// notice of a done change by counting the characters from the start of the document for
// its accessibility support, which makes every keystroke cost time in proportion to the
// size of the file.
void TSyntaxMemo::onModified(int position, int type, int length)
{
    const bool inserting = type & SC_MOD_BEFOREINSERT;
    const bool deleting = type & SC_MOD_BEFOREDELETE;
    if ((!inserting && !deleting) || length <= 0) {
        return;
    }
    // A change nobody announced (one of QScintilla's own commands) is a step of its own,
    // closed once the command is done.
    if (stepDepth_ == 0) {
        beginStep(UndoKind::Unnamed);
        implicitStep_ = true;
        QMetaObject::invokeMethod(this, &TSyntaxMemo::closeImplicitStep, Qt::QueuedConnection);
    }
    flushPendingInsert();
    if (history_ && !applyingHistory_) {
        if (inserting) {
            // The bytes are not given before they go in: they are read once they are there.
            pendingInsert_ = Selection{position, position + length};
        } else {
            QByteArray buffer(length + 1, Qt::Uninitialized);
            SendScintilla(SCI_GETTEXTRANGE, long(position), long(position + length), buffer.data());
            history_->noteErase(position, std::string_view(buffer.constData(), length));
        }
    }
    ++changeCount_;
    changedInStep_ = true;
    if (lexer_) {
        lexer_->documentWillChange(position, deleting ? length : 0, inserting ? length : 0);
    }
    // Last: the step begun above asked for the positions of the selection.
    noteChangeAt(position);
}

void TSyntaxMemo::flushPendingInsert()
{
    if (!pendingInsert_) {
        return;
    }
    const Selection range = *pendingInsert_;
    pendingInsert_.reset();
    if (!history_) {
        return;
    }
    const qsizetype length = qsizetype(range.end - range.start);
    QByteArray buffer(length + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, long(range.start), long(range.end), buffer.data());
    history_->noteInsert(range.start, std::string_view(buffer.constData(), std::size_t(length)));
}

void TSyntaxMemo::closeImplicitStep()
{
    if (implicitStep_) {
        implicitStep_ = false;
        endStep();
    }
}

void TSyntaxMemo::replaceBytes(qint64 position, qint64 length, const QByteArray& bytes)
{
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(position),
                  long(position + length));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                  bytes.isEmpty() ? "" : bytes.constData());
}

void TSyntaxMemo::setWholeText(const QByteArray& utf8CrLf)
{
    applyingHistory_ = true;
    beginStep(UndoKind::Unnamed);
    SendScintilla(SCI_MARKERDELETEALL, -1);
    // The lexer tokenizes the new text whole afterwards, not the change step by step.
    SchemeLexer* lexer = std::exchange(lexer_, nullptr);
    replaceBytes(0, SendScintilla(SCI_GETLENGTH), utf8CrLf);
    lexer_ = lexer;
    if (history_) {
        history_->clear();
    }
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    // The caret is at the start: shown without asking where it is, which would lay out
    // the first line before it is styled (a minified file's one line measured unstyled
    // takes seconds, in pieces too long to be remembered).
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    if (lexer_) {
        lexer_->documentReset();
    }
    // Replacing the text is a change even when the text stays the same (clearing an
    // empty editor): the document counts as edited.
    changedInStep_ = true;
    endStep();
    applyingHistory_ = false;
}

// --- Text ------------------------------------------------------------------------------

void TSyntaxMemo::replaceSelection(const QString& text, UndoKind kind)
{
    const QByteArray bytes = platform::normaliseToCrLf(text).toUtf8();
    beginStep(kind);
    const Selection sel = byteSelection();
    insertAndShow(sel.start, sel.end - sel.start, bytes);
    endStep();
}

void TSyntaxMemo::insertAndShow(qint64 position, qint64 length, const QByteArray& bytes)
{
    replaceBytes(position, length, bytes);
    // Styled before the caret is shown: showing it lays out the line, and a long line laid
    // out with the new bytes unstyled would be laid out whole again once they are.
    if (lexer_) {
        lexer_->catchUp();
    }
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position + bytes.size()));
    SendScintilla(SCI_CHOOSECARETX);
}

// Keys that type or erase a character change the text through insertAndShow instead of
// Scintilla's own commands, which show the caret before the lexer has styled the change
// (one more layout of the whole line). Several selections, a rectangular one and word
// wrap (the line is wrapped again before the caret is shown) are left to Scintilla.
bool TSyntaxMemo::editsPlainly() const
{
    return SendScintilla(SCI_GETSELECTIONS) == 1 && !SendScintilla(SCI_SELECTIONISRECTANGLE) &&
           SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL) == 0 &&
           SendScintilla(SCI_GETWRAPMODE) == SC_WRAP_NONE;
}

bool TSyntaxMemo::eraseCharacter(unsigned message)
{
    if ((message != SCI_CLEAR && message != SCI_DELETEBACK) || !editsPlainly() ||
        SendScintilla(SCI_GETBACKSPACEUNINDENTS)) {
        return false;
    }
    // The selection, else the character after (Delete) or before (Backspace) the caret;
    // CR LF is one character.
    Selection sel = byteSelection();
    if (sel.start == sel.end) {
        if (message == SCI_CLEAR) {
            sel.end = SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(sel.start));
        } else {
            sel.start = SendScintilla(SCI_POSITIONBEFORE, static_cast<unsigned long>(sel.end));
        }
    }
    insertAndShow(sel.start, sel.end - sel.start, QByteArray());
    return true;
}

void TSyntaxMemo::typeText(QKeyEvent* e)
{
    if (!editsPlainly()) {
        beginStep(UndoKind::Typing);
        QsciScintilla::keyPressEvent(e);
        endStep();
        return;
    }
    const QString text = e->text();
    const QByteArray bytes = platform::normaliseToCrLf(text).toUtf8();
    beginStep(UndoKind::Typing);
    Selection sel = byteSelection();
    if (sel.start == sel.end && overwriteMode()) {
        // Overwriting replaces as many characters as are typed, never the line break.
        const long lineEnd =
            SendScintilla(SCI_GETLINEENDPOSITION,
                          static_cast<unsigned long>(SendScintilla(
                              SCI_LINEFROMPOSITION, static_cast<unsigned long>(sel.start))));
        for (qsizetype n = text.toUcs4().size(); n > 0 && sel.end < lineEnd; --n) {
            sel.end = SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(sel.end));
        }
    }
    insertAndShow(sel.start, sel.end - sel.start, bytes);
    endStep();
}

void TSyntaxMemo::replaceSelectedText(const QString& text)
{
    replaceSelection(text);
}

void TSyntaxMemo::setText(const QString& text)
{
    setWholeText(platform::normaliseToCrLf(text).toUtf8());
}

void TSyntaxMemo::clear()
{
    setWholeText(QByteArray());
}

void TSyntaxMemo::setDocumentBytes(const QByteArray& utf8CrLf)
{
    setWholeText(utf8CrLf);
}

QByteArray TSyntaxMemo::documentBytes() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    QByteArray bytes(length + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, 0L, length, bytes.data());
    bytes.chop(1);
    return bytes;
}

QString TSyntaxMemo::text() const
{
    return QString::fromUtf8(documentBytes());
}

// --- Clipboard -------------------------------------------------------------------------

QByteArray TSyntaxMemo::rtfOfSelection() const
{
    const Selection sel = byteSelection();
    if (!lexer_ || sel.start == sel.end) {
        return {};
    }
    return lexer_->rtf(sel.start, sel.end);
}

QMimeData* TSyntaxMemo::toMimeData(const QByteArray& text, bool rectangular) const
{
    QMimeData* mime = QsciScintilla::toMimeData(text, rectangular);
    const QByteArray rtf = rtfOfSelection();
    if (!rtf.isEmpty()) {
        mime->setData(QStringLiteral("text/rtf"), rtf);
        mime->setData(QStringLiteral("application/rtf"), rtf);
    }
    return mime;
}

QByteArray TSyntaxMemo::fromMimeData(const QMimeData* source, bool& rectangular) const
{
    const QByteArray raw = QsciScintilla::fromMimeData(source, rectangular);
    return platform::normaliseToCrLf(QString::fromUtf8(raw)).toUtf8();
}

void TSyntaxMemo::copy()
{
    if (selLength() == 0) {
        return;
    }
    const Selection sel = byteSelection();
    QByteArray bytes(sel.end - sel.start + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, long(sel.start), long(sel.end), bytes.data());
    bytes.chop(1);
    QApplication::clipboard()->setMimeData(toMimeData(bytes, false));
}

void TSyntaxMemo::cut()
{
    if (selLength() == 0) {
        return;
    }
    copy();
    beginStep(UndoKind::Cut);
    const Selection sel = byteSelection();
    replaceBytes(sel.start, sel.end - sel.start, QByteArray());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(sel.start));
    endStep();
}

void TSyntaxMemo::paste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) {
        return;
    }
    replaceSelection(mime->text(), UndoKind::Paste);
    SendScintilla(SCI_SCROLLCARET);
}

void TSyntaxMemo::selectAll(bool select)
{
    if (select) {
        SendScintilla(SCI_SELECTALL);
    } else {
        SendScintilla(SCI_SETEMPTYSELECTION,
                      static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    }
}

// --- Undo ------------------------------------------------------------------------------

bool TSyntaxMemo::undoOne()
{
    if (!history_ || !history_->canUndo()) {
        return false;
    }
    applyingHistory_ = true;
    beginStep(UndoKind::Unnamed);
    const UndoStep* step = history_->undo(*target_);
    setByteSelection({bytePosition(int(step->before.start)), bytePosition(int(step->before.end))});
    endStep();
    applyingHistory_ = false;
    return true;
}

bool TSyntaxMemo::redoOne()
{
    if (!history_ || !history_->canRedo()) {
        return false;
    }
    applyingHistory_ = true;
    beginStep(UndoKind::Unnamed);
    const UndoStep* step = history_->redo(*target_);
    setByteSelection({bytePosition(int(step->after.start)), bytePosition(int(step->after.end))});
    endStep();
    applyingHistory_ = false;
    return true;
}

void TSyntaxMemo::undo()
{
    undoSteps(1);
}

void TSyntaxMemo::redo()
{
    redoSteps(1);
}

void TSyntaxMemo::undoSteps(std::size_t count)
{
    beginUpdate();
    for (std::size_t i = 0; i < count && undoOne(); ++i) {
    }
    endUpdate();
    SendScintilla(SCI_SCROLLCARET);
}

void TSyntaxMemo::redoSteps(std::size_t count)
{
    beginUpdate();
    for (std::size_t i = 0; i < count && redoOne(); ++i) {
    }
    endUpdate();
    SendScintilla(SCI_SCROLLCARET);
}

std::optional<UndoKind> TSyntaxMemo::nextUndoKind() const
{
    return history_ ? history_->nextUndoKind() : std::nullopt;
}

std::optional<UndoKind> TSyntaxMemo::nextRedoKind() const
{
    return history_ ? history_->nextRedoKind() : std::nullopt;
}

std::unique_ptr<UndoHistory> TSyntaxMemo::takeUndoHistory()
{
    flushPendingInsert();
    takenHistory_ = history_.get();
    changeCountAtTake_ = changeCount_;
    auto taken = std::move(history_);
    emit undoHistoryChanged();
    return taken;
}

void TSyntaxMemo::putUndoHistory(std::unique_ptr<UndoHistory> history)
{
    // Steps recorded against another text would edit the wrong bytes.
    if (history && (history.get() != takenHistory_ || changeCount_ != changeCountAtTake_)) {
        history->clear();
    }
    takenHistory_ = nullptr;
    history_ = std::move(history);
    emit undoHistoryChanged();
}

void TSyntaxMemo::clearUndoHistory()
{
    if (history_) {
        history_->clear();
        emit undoHistoryChanged();
    }
}

void TSyntaxMemo::beginUpdate()
{
    if (updateDepth_++ == 0) {
        viewport()->setUpdatesEnabled(false);
    }
}

void TSyntaxMemo::endUpdate()
{
    if (updateDepth_ > 0 && --updateDepth_ == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

// --- Positions -------------------------------------------------------------------------

int TSyntaxMemo::editorPosition(qint64 bytePosition) const
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePosition));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // Counting code units costs time in proportion to the bytes counted: from the anchor
    // when it is on the same line and nearer than the line's start.
    if (anchor_.byte >= 0 && anchor_.line == line &&
        qAbs(bytePosition - anchor_.byte) < bytePosition - lineStart) {
        const qint64 from = qMin(bytePosition, anchor_.byte);
        const qint64 to = qMax(bytePosition, anchor_.byte);
        const long units =
            SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(from), long(to));
        const int position =
            int(bytePosition >= anchor_.byte ? anchor_.position + units : anchor_.position - units);
        anchor_ = {bytePosition, line, position};
        return position;
    }
    const long lineIndex =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                      long(SC_LINECHARACTERINDEX_UTF16));
    const long units = SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart),
                                     long(bytePosition));
    // Every line break before this line is CR LF: two code units, one position.
    const int position = int(lineIndex + units - line);
    anchor_ = {bytePosition, line, position};
    return position;
}

// The text is about to change from `position` on. The anchor stays valid when the change
// lies behind it; a change before it on its line moves it back to the change, counting
// the bytes between while they are still there.
void TSyntaxMemo::noteChangeAt(qint64 position)
{
    if (anchor_.byte < 0 || position >= anchor_.byte) {
        return;
    }
    constexpr qint64 kNearBytes = 64 * 1024;
    if (anchor_.byte - position > kNearBytes ||
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)) != anchor_.line) {
        anchor_ = {};
        return;
    }
    const long units =
        SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(position), long(anchor_.byte));
    anchor_.byte = position;
    anchor_.position -= int(units);
}

qint64 TSyntaxMemo::bytePosition(int editorPosition) const
{
    if (editorPosition <= 0) {
        return 0;
    }
    const auto lineStartPosition = [this](long line) {
        return SendScintilla(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                             long(SC_LINECHARACTERINDEX_UTF16)) -
               line;
    };
    // The last line whose start is at or before the position.
    long lo = 0;
    long hi = SendScintilla(SCI_GETLINECOUNT) - 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo + 1) / 2;
        if (lineStartPosition(mid) <= editorPosition) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(lo));
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lo));
    // Within a line positions are code units: counted from the line's start, or from the
    // anchor when it is on this line and nearer.
    long from = lineStart;
    long offset = editorPosition - lineStartPosition(lo);
    if (anchor_.byte >= 0 && anchor_.line == lo &&
        qAbs(editorPosition - anchor_.position) < offset) {
        from = long(anchor_.byte);
        offset = editorPosition - anchor_.position;
    }
    const long byte =
        SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(from), offset);
    return (byte < lineStart || byte > lineEnd) ? lineEnd : byte;
}

int TSyntaxMemo::selStart() const
{
    return editorPosition(SendScintilla(SCI_GETSELECTIONSTART));
}

int TSyntaxMemo::selEnd() const
{
    return editorPosition(SendScintilla(SCI_GETSELECTIONEND));
}

int TSyntaxMemo::selLength() const
{
    const Selection sel = byteSelection();
    return sel.start == sel.end ? 0 : editorPosition(sel.end) - editorPosition(sel.start);
}

int TSyntaxMemo::caretPosition() const
{
    return editorPosition(SendScintilla(SCI_GETCURRENTPOS));
}

void TSyntaxMemo::setCaretPosition(int position)
{
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(bytePosition(position)));
    SendScintilla(SCI_CHOOSECARETX);
}

void TSyntaxMemo::setSelection(int start, int end)
{
    setByteSelection({bytePosition(start), bytePosition(end)});
    SendScintilla(SCI_SCROLLCARET);
}

bool TSyntaxMemo::takeFocus()
{
    if (!isVisible() || !isEnabled()) {
        return false;
    }
    setFocus(Qt::OtherFocusReason);
    return true;
}

// --- Block operations ------------------------------------------------------------------

void TSyntaxMemo::setIndentStep(int columns)
{
    indentStep_ = qMax(1, columns);
}

std::pair<long, long> TSyntaxMemo::selectedLines(Selection sel) const
{
    const long first = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(sel.start));
    long last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(sel.end));
    // A selection that ends at the very start of a line does not cover that line.
    if (last > first &&
        SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(last)) == sel.end) {
        --last;
    }
    return {first, last};
}

void TSyntaxMemo::blockIndent()
{
    const Selection sel = byteSelection();
    if (sel.start == sel.end) {
        return;
    }
    const auto [first, last] = selectedLines(sel);
    const QByteArray spaces(indentStep_, ' ');
    beginUpdate();
    beginStep(UndoKind::Unnamed);
    for (long line = first; line <= last; ++line) {
        replaceBytes(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)), 0,
                     spaces);
    }
    endStep();
    endUpdate();
}

void TSyntaxMemo::blockUnindent()
{
    const Selection sel = byteSelection();
    if (sel.start == sel.end) {
        return;
    }
    const auto [first, last] = selectedLines(sel);
    beginUpdate();
    beginStep(UndoKind::Unnamed);
    for (long line = first; line <= last; ++line) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        const long probe = qMin(end, start + 2L * indentStep_);
        QByteArray head(probe - start + 1, Qt::Uninitialized);
        SendScintilla(SCI_GETTEXTRANGE, start, probe, head.data());
        head.chop(1);
        qsizetype bytes = 0;
        int width = 0;
        for (int n = 0; n < indentStep_ && isBlankAt(head, bytes, &width); ++n) {
            bytes += width;
        }
        if (bytes > 0) {
            replaceBytes(start, bytes, QByteArray());
        }
    }
    endStep();
    endUpdate();
}

// --- Options ---------------------------------------------------------------------------

void TSyntaxMemo::setOptions(MemoOptions options)
{
    options_ = options;
    setAutoIndent(options & smoAutoIndent);
    setEdgeMode((options & smoShowRMargin) ? EdgeLine : EdgeNone);
    setMarginWidth(kGutterMargin, (options & smoShowGutter) ? settings_->gutterWidth : 0);
    if (options & smoLineNumbers) {
        setMarginLineNumbers(0, true);
        setMarginWidth(0, QStringLiteral("00000"));
    } else {
        setMarginLineNumbers(0, false);
        setMarginWidth(0, 0);
    }
    setWrapMode((options & smoWordWrap) ? WrapWord : WrapNone);
    setWhitespaceVisibility((options & smoShowAllChars) ? WsVisible : WsInvisible);
    setEolVisibility(options & smoShowAllChars);
    setIndentationsUseTabs(options & smoUseTAB);
    applyCaretStyle();
    applyHighlighting();
}

void TSyntaxMemo::setShowFocusLine(bool show)
{
    if (show == showFocusLine_) {
        return;
    }
    showFocusLine_ = show;
    setCaretLineVisible(show);
}

void TSyntaxMemo::applyCaretStyle()
{
    const bool block = overwriteMode() && (options_ & smoBlockOverwriteCursor);
    SendScintilla(SCI_SETCARETSTYLE,
                  static_cast<unsigned long>(block ? CARETSTYLE_BLOCK : CARETSTYLE_LINE));
}

bool TSyntaxMemo::overwriteMode() const
{
    return SendScintilla(SCI_GETOVERTYPE) != 0;
}

void TSyntaxMemo::toggleOverwrite()
{
    SendScintilla(SCI_SETOVERTYPE, static_cast<unsigned long>(!overwriteMode()));
    applyCaretStyle();
}

// --- Highlighting ----------------------------------------------------------------------

SchemeLexer* TSyntaxMemo::setScheme(highlighting::SchemeId scheme)
{
    const highlighting::Scheme& s = highlighting::scheme(scheme);
    // The settings first: the new lexer takes its font from them.
    applyEditorSettings(s.editor ? *s.editor : highlighting::standardEditorSettings());
    setKeyMap(std::make_shared<const MemoKeyMap>(MemoKeyMap::fromScheme(s.keyBindings)));
    SchemeLexer* previous = ownLexer_;
    ownLexer_ = new SchemeLexer(scheme, this);
    setSchemeLexer(ownLexer_);
    delete previous;
    return ownLexer_;
}

void TSyntaxMemo::setSchemeLexer(SchemeLexer* lexer)
{
    lexer_ = lexer;
    if (lexer_) {
        lexer_->setBaseFont(textFont_);
    }
    setLexer(lexer_);
    if (lexer_) {
        lexer_->documentReset();
    }
    applyEditorColours();
    applyHighlighting();
}

void TSyntaxMemo::applyHighlighting()
{
    if (!lexer_) {
        return;
    }
    const bool on = options_ & smoSyntaxHighlight;
    if (lexer_->highlighting() == on) {
        return;
    }
    lexer_->setHighlighting(on);
    // Restyle lazily from the start: what is on screen is styled again at once.
    SendScintilla(SCI_STARTSTYLING, 0UL, 0x1fL);
    viewport()->update();
}

} // namespace ostinel
