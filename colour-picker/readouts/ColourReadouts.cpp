/*
 * Lays out the pair of colour swatches and the HTML and decimal readouts on the window at fixed
 * design positions, and refreshes them through show. The bevel ColourBvl holds ColourPnl on the
 * left and SolidColPnl on the right, with a painted divider between them. A double click on
 * SolidColPnl or Ctrl+N only emits nearestRequested and leaves it to the caller to apply the
 * colour. The readouts are read-only, frameless line edits in a Courier font on the button colour,
 * so they look like labels but their text can still be selected.
 */
#include "colour-picker/readouts/ColourReadouts.h"

#include "colour-picker/PaintBox.h"

#include "platform/desktop/Accessibility.h"
#include "platform/desktop/QtColour.h"
#include "platform/desktop/WindowFrame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>

namespace tintrel {

namespace {

// The line between the two swatches: a lowered bevel that draws only its right edge.
class RightEdgeBevel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // Draws a dark line, then a light one, in the splitter's two rightmost columns; at its
    // geometry x 1, width 25 these fall at x 24 and 25 of the bevel, the gap between the swatches.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(width() - 2, 0, width() - 2, height() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
};

QLineEdit* makeReadout(QWidget* window, const char* name, const QString& text, QRect geometry)
{
    auto* edit = new QLineEdit(text, window);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFrame(false);
    edit->setReadOnly(true);
    edit->setFont(courierFont(13));
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContentsMargins(0, 0, 0, 0);
    QPalette palette = edit->palette();
    // Base takes the Button colour so the edit's background matches the surrounding controls
    // instead of the usual text-field fill.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit->setPalette(palette);
    return edit;
}

QLabel* makeLabel(QWidget* window, const char* name, const QString& text, QRect geometry,
                  int fontSize)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(courierFont(fontSize));
    return label;
}

} // namespace

QFont courierFont(int pixelSize)
{
    // The TypeWriter hint lets Qt fall back to a monospace face when no Courier is installed.
    QFont font = platform::designFont(QStringLiteral("Courier"), pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

ColourReadouts::ColourReadouts(QWidget* window)
    : QObject(window)
{
    auto* bevel = new QFrame(window);
    bevel->setObjectName(QStringLiteral("ColourBvl"));
    // The children's 1-pixel insets put the swatches just inside this 1-pixel raised border.
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(8, 64, 50, 34);
    bevel->setFocusPolicy(Qt::NoFocus);
    ColourBvl = bevel;
    ColourPnl = new PaintBox(ColourBvl);
    ColourPnl->setObjectName(QStringLiteral("ColourPnl"));
    ColourPnl->setGeometry(1, 1, 23, 32);
    ColourPnl->setToolTip(tr("Цвет"));
    auto* splitter = new RightEdgeBevel(ColourBvl);
    splitter->setObjectName(QStringLiteral("ColourPnlSplitter"));
    splitter->setGeometry(1, 1, 25, 32);
    // The splitter lies over ColourPnl, so letting mouse events pass through keeps clicks, and the
    // context menu, reaching the swatch beneath it.
    splitter->setAttribute(Qt::WA_TransparentForMouseEvents);
    SolidColPnl = new PaintBox(ColourBvl);
    SolidColPnl->setObjectName(QStringLiteral("SolidColPnl"));
    SolidColPnl->setGeometry(26, 1, 23, 32);
    SolidColPnl->setToolTip(
        tr("Ближайший основной цвет - двойной-щелчок, чтобы установить этот цвет"));
    // Signal to signal: the double click is passed on unchanged.
    connect(SolidColPnl, &PaintBox::doubleClicked, this, &ColourReadouts::nearestRequested);

    // Screen readers name each readout after its label.
    makeLabel(window, "HexOutLbl", QStringLiteral("HTML:"), QRect(8, 102, 40, 16), 13)
        ->setBuddy(HexOutEdit = makeReadout(window, "HexOutEdit", QStringLiteral("#000000"),
                                            QRect(48, 102, 57, 13)));
    // The assignment inside the call stores the edit in DecOutEdit before setBuddy receives it.
    makeLabel(window, "DecOutLbl", QStringLiteral("Dec:"), QRect(152, 102, 33, 13), 11)
        ->setBuddy(DecOutEdit = makeReadout(window, "DecOutEdit", QStringLiteral("0"),
                                            QRect(184, 102, 73, 13)));

    for (PaintBox* image : {ColourPnl, SolidColPnl}) {
        platform::markAsImage(image);
    }
    // The nearest solid colour is taken by a double click on its swatch, which takes no
    // focus; Ctrl+N does the same from the keyboard.
    auto* nearestKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), window);
    nearestKey->setObjectName(QStringLiteral("nearestColourKey"));
    connect(nearestKey, &QShortcut::activated, this, &ColourReadouts::nearestRequested);
}

QWidget* ColourReadouts::colourSwatch() const
{
    return ColourPnl;
}

void ColourReadouts::fillSwatches(ColorRef c, ColorRef nearest)
{
    // Paints only; show also passes both colours to platform::showColour and rewrites the
    // readouts.
    ColourPnl->fill(platform::toQColor(c));
    SolidColPnl->fill(platform::toQColor(nearest));
}

void ColourReadouts::show(ColorRef c, ColorRef nearest)
{
    fillSwatches(c, nearest);
    platform::showColour(ColourPnl, platform::toQColor(c));
    platform::showColour(SolidColPnl, platform::toQColor(nearest));
    // Both readouts show c, never the nearest solid colour.
    HexOutEdit->setText(QString::fromStdString(htmlText(c)));
    DecOutEdit->setText(QString::fromStdString(decimalText(c)));
}

} // namespace tintrel
