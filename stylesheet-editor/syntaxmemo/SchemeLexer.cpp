#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"

#include "platform/desktop/QtColour.h"
#include "stylesheet-editor/highlighting/RtfWriter.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include <cstring>
#include <utility>

namespace ostinel {

namespace hl = highlighting;

SchemeLexer::SchemeLexer(hl::SchemeId scheme, QObject* parent)
    : QsciLexerCustom(parent)
    , doc_(scheme)
{
    slotOf_.fill(-1);
    styleOfSlot_.fill(-1);
    const hl::Scheme& s = doc_.scheme();
    name_ = QByteArray::fromStdString(s.name);
    slotOf_[0] = 0;
    styleOfSlot_[0] = 0;
    int next = 1;
    for (const hl::Style& style : s.styles) {
        if (style.number == 0) {
            continue;
        }
        if (next == 32) {
            next = 40; // QScintilla's own styles
        }
        if (next >= kTwinSlots) {
            break;
        }
        slotOf_[style.number] = next;
        styleOfSlot_[next] = style.number;
        ++next;
    }
    for (int slot = 0; slot < kTwinSlots; ++slot) {
        styleOfSlot_[slot + kTwinSlots] = styleOfSlot_[slot];
    }
}

int SchemeLexer::styleOfSlot(int slot) const
{
    if (slot < 0 && slot >= -kTwinSlots) {
        slot += 2 * kTwinSlots; // Scintilla reports styles as signed bytes
    }
    return slot >= 0 && slot < int(styleOfSlot_.size()) ? styleOfSlot_[slot] : -1;
}

const char* SchemeLexer::language() const
{
    return name_.constData();
}

QString SchemeLexer::description(int slot) const
{
    const int style = styleOfSlot(slot);
    if (style < 0) {
        return {};
    }
    return QString::fromStdString(doc_.scheme().style(hl::StyleNumber(style)).name);
}

QColor schemeColour(const hl::SchemeColour& colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour.system) {
    case hl::SystemColour::WindowText:
        return palette.color(QPalette::Text);
    case hl::SystemColour::Window:
        return palette.color(QPalette::Base);
    case hl::SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case hl::SystemColour::None:
        break;
    }
    return platform::toQColor(colour.value);
}

QColor SchemeLexer::defaultColor(int slot) const
{
    const int style = qMax(0, styleOfSlot(slot));
    return schemeColour(doc_.scheme().effectiveStyle(hl::StyleNumber(style)).foreground);
}

QColor SchemeLexer::defaultPaper(int slot) const
{
    const int style = qMax(0, styleOfSlot(slot));
    return schemeColour(doc_.scheme().effectiveStyle(hl::StyleNumber(style)).background);
}

QFont SchemeLexer::defaultFont(int slot) const
{
    const int style = qMax(0, styleOfSlot(slot));
    const std::uint8_t fs = doc_.scheme().effectiveStyle(hl::StyleNumber(style)).fontStyle;
    QFont font = baseFont_;
    font.setBold(fs & hl::Bold);
    font.setItalic(fs & hl::Italic);
    font.setUnderline(fs & hl::Underline);
    return font;
}

bool SchemeLexer::defaultEolFill(int) const
{
    return false;
}

std::string_view SchemeLexer::textFrom(qint64 from) const
{
    QsciScintilla* sci = editor();
    if (!sci) {
        return {};
    }
    const long length = sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    from = qBound(qint64(0), from, qint64(length));
    if (length == 0) {
        return {};
    }
    // Asking for the range from `from` to the end moves Scintilla's gap at most to `from`
    // (an edit leaves it near there anyway), not to the end of a large document.
    const long tail = length - long(from);
    const char* p = reinterpret_cast<const char*>(
        sci->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from),
                           tail > 0 ? tail : 0L));
    if (!p || tail <= 0) {
        return {};
    }
    return std::string_view(p - from, std::size_t(length));
}

namespace {
// What is tokenized of a newly loaded document before its first screen is shown.
constexpr std::size_t kEagerBytes = 256 * 1024;
// Tokens longer than this are styled in pieces of about kPieceBytes (see the header);
// both stay under the 30 bytes up to which Scintilla remembers a piece's widths.
constexpr std::size_t kLongToken = 29;
constexpr std::size_t kPieceBytes = 24;

// Gives every other piece of a long token [from, to) its slot's twin, within the styled
// range [start, start + styles.size()). Pieces are cut before an ASCII byte only, so no
// character (nor a mark combining with the one before it) is cut in two, and they are
// counted from the token's start, so equal tokens are cut alike wherever they are.
void twinPieces(QByteArray& styles, std::size_t start, std::size_t from, std::size_t to,
                QsciScintilla* sci)
{
    // The token's bytes are copied: a pointer into the document could move its gap.
    QByteArray text(qsizetype(to - from) + 1, Qt::Uninitialized);
    sci->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, long(from), long(to), text.data());
    const std::size_t end = start + std::size_t(styles.size());
    bool twin = false;
    std::size_t piece = from;
    while (piece < to && piece < end) {
        std::size_t next = qMin(piece + kPieceBytes, to);
        while (next < to && static_cast<unsigned char>(text[qsizetype(next - from)]) >= 0x80) {
            ++next;
        }
        if (twin) {
            for (std::size_t i = qMax(piece, start); i < qMin(next, end); ++i) {
                styles[qsizetype(i - start)] =
                    char(static_cast<unsigned char>(styles[qsizetype(i - start)]) +
                         SchemeLexer::kTwinSlots);
            }
        }
        twin = !twin;
        piece = next;
    }
}
} // namespace

void SchemeLexer::documentWillChange(qint64 position, qint64 removed, qint64 inserted)
{
    if (!complete_) {
        // The whole text is tokenized as it stands once the edit is done.
        earliestEdit_ =
            editedEarly_ ? qMin(earliestEdit_, std::size_t(position)) : std::size_t(position);
        editedEarly_ = true;
        return;
    }
    catchUp(); // the document now stands as the previous change left it
    QsciScintilla* sci = editor();
    const qint64 styled = sci ? sci->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) : 0;
    pending_ = Change{position, removed, inserted, styled};
}

// Scintilla lays out a line whole whenever its text or its styles change, which takes
// tens of milliseconds on a minified stylesheet's one line. Left to itself it would lay out
// the edited line twice: once with the new bytes unstyled (to show the caret), and again
// once painting has them styled, restyling from the start of the line. Instead the bytes
// the change made different are styled here, as soon as the change is done and before the
// caret is shown, and Scintilla's end of the styled bytes is put back where it stood: the
// bytes behind the change kept their styles, since their tokens are the same.
void SchemeLexer::catchUp()
{
    if (!complete_) {
        if (editedEarly_) {
            completeTokens();
        }
        return;
    }
    if (!pending_) {
        return;
    }
    const Change c = *pending_;
    pending_.reset();
    QsciScintilla* sci = editor();
    if (!sci) {
        return;
    }
    // The engine reads the new text only from the restart point on.
    const std::size_t restart = doc_.restartPoint(std::size_t(c.position));
    const std::string_view text = textFrom(qint64(restart));
    const hl::TokenDocument::Range changed =
        doc_.update(text, std::size_t(c.position), std::size_t(c.removed), std::size_t(c.inserted));

    // Scintilla has lowered its end of the styled bytes to the change. Where the bytes
    // styled before the change are now:
    qint64 styled = c.styledEnd;
    if (styled > c.position) {
        styled = styled >= c.position + c.removed ? styled - c.removed + c.inserted : c.position;
    }
    // The bytes to style again: the inserted ones and the tokens that changed (a word grown
    // at its end starts before the change).
    qint64 from = c.position;
    qint64 to = c.position + c.inserted;
    if (!changed.empty()) {
        from = qMin(from, qint64(changed.from));
        to = qMax(to, qint64(changed.to));
    }
    const long endStyled = sci->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    if (endStyled < qMin(c.styledEnd, c.position)) {
        // Something else asked for the styles to be redone from further back: leave it to
        // painting, from the changed tokens on at the latest.
        if (from < to && from < endStyled) {
            sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING,
                               static_cast<unsigned long>(from), 0x1fL);
        }
        return;
    }
    to = qMin(to, styled);
    if (from < to) {
        styleRange(from, to);
    }
    if (styled > sci->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)) {
        sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(styled),
                           0x1fL);
    }
}

void SchemeLexer::documentReset()
{
    pending_.reset();
    complete_ = true;
    editedEarly_ = false;
    ++generation_;
    QsciScintilla* sci = editor();
    if (!sci) {
        doc_.setText({});
        return;
    }
    const std::string_view text = textFrom(0);
    if (text.size() <= kEagerBytes) {
        doc_.setText(text);
    } else {
        doc_.setText(text.substr(0, kEagerBytes));
        // The last token of the part may run on in the whole text.
        safeEnd_ = doc_.empty() ? 0 : doc_.token(doc_.tokenCount() - 1).start;
        complete_ = false;
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation == generation_) {
                completeTokens();
            }
        });
    }
    sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0x1fL);
}

void SchemeLexer::completeTokens()
{
    if (complete_) {
        return;
    }
    complete_ = true;
    const bool edited = std::exchange(editedEarly_, false);
    pending_.reset();
    doc_.setText(textFrom(0));
    // Tokens before the restart point of the first edit are those of the text before the
    // edits: their styles stand, the rest is styled again.
    QsciScintilla* sci = editor();
    if (edited && sci) {
        const std::size_t restart = doc_.restartPoint(earliestEdit_);
        if (long(restart) < sci->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)) {
            sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING,
                               static_cast<unsigned long>(restart), 0x1fL);
        }
    }
}

void SchemeLexer::styleText(int start, int end)
{
    if (start >= end) {
        return;
    }
    if (!complete_ && std::size_t(end) > safeEnd_) {
        completeTokens();
    }
    if (complete_) {
        catchUp();
    }
    // QScintilla asks from the start of the line of Scintilla's end of the styled bytes;
    // what lies before that end is styled already, and on a minified stylesheet's one line
    // it is megabytes.
    const long endStyled = editor()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    styleRange(qMax(qint64(start), qint64(endStyled)), end);
}

void SchemeLexer::styleRange(qint64 start, qint64 end)
{
    if (start >= end) {
        return;
    }
    startStyling(int(start));
    // One call with the styles of the whole range: a call per token costs more than the
    // tokens themselves.
    QByteArray styles(qsizetype(end - start), '\0');
    // Plain text: a token takes style 0 or its twin by a bit of a hash of its bytes, so
    // neighbouring tokens seldom run together into pieces too long to be remembered, and
    // equal tokens are styled alike wherever they are.
    std::string_view text;
    if (!highlighting_ && !doc_.empty()) {
        const std::size_t first = doc_.tokenIndexAt(std::size_t(start));
        text = textFrom(
            qint64(first < doc_.tokenCount() ? doc_.token(first).start : std::size_t(start)));
    }
    const auto plainSlot = [&](const hl::Token& t) {
        std::uint32_t hash = 2166136261u;
        const std::size_t n = qMin<std::size_t>(t.length, 16);
        for (std::size_t i = 0; i < n && t.start + i < text.size(); ++i) {
            hash = (hash ^ static_cast<unsigned char>(text[t.start + i])) * 16777619u;
        }
        hash ^= std::uint32_t(t.length);
        return int((hash ^ (hash >> 16)) & 1u) * kTwinSlots;
    };
    doc_.forEachToken(std::size_t(start), std::size_t(end), [&](const hl::Token& t) {
        const std::size_t from = qMax(t.start, std::size_t(start));
        const std::size_t to = qMin(t.start + t.length, std::size_t(end));
        if (to <= from) {
            return;
        }
        const int slot = highlighting_ ? qMax(0, slotOf_[t.style]) : plainSlot(t);
        std::memset(styles.data() + (from - std::size_t(start)), slot, to - from);
        if (t.length > kLongToken) {
            twinPieces(styles, std::size_t(start), t.start, t.start + t.length, editor());
        }
    });
    editor()->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX,
                            static_cast<uintptr_t>(styles.size()), styles.constData());
}

QByteArray SchemeLexer::rtf(qint64 start, qint64 end)
{
    catchUp();
    const std::string_view text = textFrom(start);
    if (text.empty() || start >= end) {
        return {};
    }
    return QByteArray::fromStdString(
        hl::documentRangeToRtf(doc_, text, std::size_t(start), std::size_t(end)));
}

} // namespace ostinel
