#pragma once
// Colours the editor with a highlighting scheme. It keeps the tokens of the whole document
// (highlighting::TokenDocument), re-tokenizes incrementally on every change, and styles
// only what QScintilla asks for, that is what becomes visible.
//
// Scintilla reserves style numbers 32-39 for itself, so the scheme's styles are given
// compact slots: the plain-text style 0 keeps slot 0, the others follow in scheme order.
// Every slot has a twin 128 above it that looks the same. Scintilla measures a line in
// pieces cut where the style changes and remembers the widths of pieces under 30 bytes
// only; a long token (a data URL, a long comment) would be measured again with the whole
// line after every key. Long tokens are therefore styled in short pieces, slot and twin
// taking turns, so their pieces are remembered like short tokens; in plain text each
// token takes style 0 or its twin by a bit of a hash of its bytes, so neighbouring tokens
// seldom run together into one long piece.

#include "stylesheet-editor/highlighting/Scheme.h"
#include "stylesheet-editor/highlighting/TokenDocument.h"

#include <QByteArray>
#include <QFont>
#include <Qsci/qscilexercustom.h>

#include <array>
#include <optional>
#include <string_view>

namespace ostinel {

// A scheme colour as shown: a system colour is taken from the application's palette.
QColor schemeColour(const highlighting::SchemeColour& colour);

class SchemeLexer : public QsciLexerCustom
{
    Q_OBJECT
public:
    explicit SchemeLexer(highlighting::SchemeId scheme, QObject* parent = nullptr);

    const highlighting::Scheme& scheme() const { return doc_.scheme(); }
    const highlighting::TokenDocument& tokens()
    {
        catchUp();
        return doc_;
    }

    // Bytes [position, position + removed) are about to be replaced by `inserted` bytes.
    // The tokens follow once the change is done, at the latest when styling or RTF needs
    // them (catchUp).
    void documentWillChange(qint64 position, qint64 removed, qint64 inserted);
    // Brings the tokens up to date with the last change and styles at once the bytes it
    // changed among those styled before it, so the styles are final before Scintilla next
    // lays out the line (see catchUp in the source).
    void catchUp();
    // The whole document was replaced. A large document is tokenized at first only as far
    // as a first screen needs, and whole when the program is next idle or as soon as
    // anything needs more.
    void documentReset();
    bool tokensComplete() const { return complete_; }
    // The bytes [start, end) of the document as RTF with the scheme's colours.
    QByteArray rtf(qint64 start, qint64 end);

    // Off: the text is shown in the plain-text style only.
    bool highlighting() const { return highlighting_; }
    void setHighlighting(bool on) { highlighting_ = on; }

    // The font every style is drawn in (styles add only bold, italic, underline).
    QFont baseFont() const { return baseFont_; }
    void setBaseFont(const QFont& font) { baseFont_ = font; }

    // The editor style slot of a scheme style, and back (-1: none). A slot's twin (slot +
    // kTwinSlots, which SCI_GETSTYLEAT reports as a negative number) is the same style.
    static constexpr int kTwinSlots = 128;
    int slotOfStyle(highlighting::StyleNumber style) const { return slotOf_[style]; }
    int styleOfSlot(int slot) const;

    // QsciLexer
    const char* language() const override;
    QString description(int slot) const override;
    QColor defaultColor(int slot) const override;
    QColor defaultPaper(int slot) const override;
    QFont defaultFont(int slot) const override;
    bool defaultEolFill(int slot) const override;
    int styleBitsNeeded() const override { return 8; }
    void styleText(int start, int end) override;

private:
    // The document's text from `from` to its end as one piece, seen through a view indexed
    // from the document's start. Bytes before `from` must not be read through it.
    std::string_view textFrom(qint64 from) const;
    // Styles the bytes [start, end) from the tokens in one call.
    void styleRange(qint64 start, qint64 end);

    struct Change
    {
        qint64 position = 0;
        qint64 removed = 0;
        qint64 inserted = 0;
        qint64 styledEnd = 0; // Scintilla's end of the styled bytes before the change
    };

    highlighting::TokenDocument doc_;
    std::optional<Change> pending_;
    bool complete_ = true;         // the tokens cover the whole document
    bool editedEarly_ = false;     // changed before the tokens were complete
    std::size_t safeEnd_ = 0;      // while not complete: styles before this are final
    std::size_t earliestEdit_ = 0; // while not complete: the first byte an edit touched
    unsigned generation_ = 0; // of documentReset, so a late completion of an old text is dropped
    void completeTokens();
    std::array<int, 256> slotOf_{};
    std::array<int, 2 * kTwinSlots> styleOfSlot_{};
    QByteArray name_;
    bool highlighting_ = true;
    QFont baseFont_;
};

} // namespace ostinel
