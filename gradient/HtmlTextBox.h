#pragma once
// The HTML text box: an editable plain-text box that wraps long lines at its width.
//
// The generated pieces line runs to hundreds of thousands of characters, and a text
// editor lays out a whole paragraph at once: setting such a line would take a tenth of a
// second or more on every Design. So a line wider than the box is held as several
// paragraphs, broken after a tag's ">" where the next piece would no longer fit, each
// marked as the continuation of the one before. The editor then lays out only what is on
// screen. The box's text, its selection and whatever it puts on the clipboard join the
// continuations back, so the breaks exist only on screen, like word wrapping.

#include <QPlainTextEdit>

namespace gradient {

class HtmlTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit HtmlTextBox(QWidget* parent = nullptr);

    // Replaces the content with `text`; CR LF, CR, LF and paragraph separators end lines.
    void setLines(const QString& text);

    // The content with lines joined by CR LF and continuations joined without a break.
    QString lines() const;

    // The selected part, joined the same way.
    QString selectedLines() const;

    // The width a line may take before it is broken, in pixels.
    qreal lineWidth() const;

signals:
    // The mouse moved over the text.
    void mouseMoved();

protected:
    bool viewportEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString joined(int from, int to) const;
    void dropEmptyContinuation(int blockNumber);

    qreal flowWidth_ = -1; // the width the content was broken for
};

} // namespace gradient
