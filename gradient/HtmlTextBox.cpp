#include "gradient/HtmlTextBox.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include <array>
#include <vector>

namespace gradient {

namespace {

// Block state of a paragraph that continues the line of the paragraph before it.
constexpr int kContinues = 1;

// Character advances of one font, looked up once per character: measuring every
// character of a long line through the font engine would cost as much as laying it out.
class Advances
{
public:
    explicit Advances(const QFont& font)
        : metrics_(font)
    {
        known_.fill(-1);
    }

    qreal of(QChar ch)
    {
        const char16_t u = ch.unicode();
        if (u < known_.size()) {
            qreal& width = known_[u];
            if (width < 0) {
                width = metrics_.horizontalAdvance(ch);
            }
            return width;
        }
        return metrics_.horizontalAdvance(ch);
    }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 0x500> known_;
};

struct Chunk
{
    qsizetype start;
    qsizetype length;
    bool continues;
};

// Breaks `line` into pieces no wider than `width`, after a ">" where there is one.
void breakLine(QStringView line, qreal width, Advances& advances, std::vector<Chunk>& out)
{
    qsizetype start = 0;
    qreal used = 0;
    qsizetype afterTag = -1; // where the last ">" of the current piece ends
    bool continues = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qreal advance = advances.of(line.at(i));
        if (used + advance > width && i > start) {
            qsizetype cut = afterTag > start ? afterTag : i;
            if (cut == i && line.at(i).isLowSurrogate() && i - 1 > start) {
                --cut;
            }
            out.push_back({start, cut - start, continues});
            continues = true;
            // What lies between the cut and here starts the next piece.
            used = 0;
            for (qsizetype k = cut; k < i; ++k) {
                used += advances.of(line.at(k));
            }
            start = cut;
            afterTag = -1;
        }
        used += advance;
        if (line.at(i) == QLatin1Char('>')) {
            afterTag = i + 1;
        }
    }
    out.push_back({start, n - start, continues});
}

bool isLineEnd(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator;
}

} // namespace

HtmlTextBox::HtmlTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    viewport()->setMouseTracking(true);
}

bool HtmlTextBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        emit mouseMoved();
    }
    return QPlainTextEdit::viewportEvent(event);
}

qreal HtmlTextBox::lineWidth() const
{
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                        ? verticalScrollBar()->sizeHint().width()
                        : 0;
    const qreal margins = 2 * document()->documentMargin();
    // A few pixels spare for the caret and for kerning the per-character sum misses.
    return std::max<qreal>(contentsRect().width() - bar - margins - 4, 40);
}

void HtmlTextBox::setLines(const QString& text)
{
    flowWidth_ = lineWidth();
    Advances advances(font());
    std::vector<Chunk> chunks;
    const qsizetype n = text.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isLineEnd(text.at(i))) {
            continue;
        }
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        const std::size_t first = chunks.size();
        breakLine(line, flowWidth_, advances, chunks);
        for (std::size_t k = first; k < chunks.size(); ++k) {
            chunks[k].start += lineStart;
        }
        if (i < n && text.at(i) == QLatin1Char('\r') && i + 1 < n &&
            text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        lineStart = i + 1;
    }

    QString flowed;
    flowed.reserve(n + static_cast<qsizetype>(chunks.size()));
    for (std::size_t k = 0; k < chunks.size(); ++k) {
        if (k > 0) {
            flowed += QLatin1Char('\n');
        }
        flowed += QStringView(text).mid(chunks[k].start, chunks[k].length);
    }
    setPlainText(flowed);
    if (document()->blockCount() != static_cast<int>(chunks.size())) {
        // The editor broke the text somewhere else: show it unbroken rather than guess.
        setPlainText(text);
        return;
    }
    QTextBlock block = document()->begin();
    for (const Chunk& chunk : chunks) {
        block.setUserState(chunk.continues ? kContinues : -1);
        block = block.next();
    }
}

QString HtmlTextBox::joined(int from, int to) const
{
    QString out;
    const QTextDocument* doc = document();
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = std::max(from, block.position());
        const int end = std::min(to, block.position() + block.length() - 1);
        if (block.position() > from) {
            if (block.userState() != kContinues) {
                out += QLatin1String("\r\n");
            }
        }
        if (end > start) {
            out += block.text().mid(start - block.position(), end - start);
        }
    }
    return out;
}

QString HtmlTextBox::lines() const
{
    return joined(0, document()->characterCount() - 1);
}

QString HtmlTextBox::selectedLines() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        return {};
    }
    return joined(cursor.selectionStart(), cursor.selectionEnd());
}

QMimeData* HtmlTextBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(selectedLines());
    return data;
}

void HtmlTextBox::dropEmptyContinuation(int blockNumber)
{
    const QTextBlock block = document()->findBlockByNumber(blockNumber);
    if (!block.isValid() || block.length() > 1) {
        return;
    }
    const QTextBlock next = block.next();
    if (block.userState() == kContinues) {
        // Empty and joined to the paragraph before: remove its break.
        QTextCursor cursor(block);
        cursor.deletePreviousChar();
    } else if (next.isValid() && next.userState() == kContinues) {
        // Empty first paragraph of a line: the next one takes its place.
        QTextCursor cursor(block);
        cursor.deleteChar();
    }
}

void HtmlTextBox::keyPressEvent(QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    const bool plain =
        !cursor.hasSelection() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Backspace && cursor.atBlockStart() &&
        cursor.block().userState() == kContinues && !isReadOnly()) {
        // The break is not a character: take the one before it.
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
        setTextCursor(cursor);
        dropEmptyContinuation(cursor.blockNumber());
        return;
    }
    if (plain && event->key() == Qt::Key_Delete && cursor.atBlockEnd() &&
        cursor.block().next().userState() == kContinues && !isReadOnly()) {
        QTextCursor next = cursor;
        next.movePosition(QTextCursor::NextCharacter);
        next.deleteChar();
        dropEmptyContinuation(next.blockNumber());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void HtmlTextBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    if (flowWidth_ >= 0 && !qFuzzyCompare(flowWidth_, lineWidth())) {
        setLines(lines());
    }
}

} // namespace gradient
