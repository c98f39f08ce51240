/*
 * Draws the window's action pictures with QPainter at run time instead of loading image files.
 * Each draw function paints on a 16-unit grid. render() makes a transparent pixmap of 16 × scale
 * pixels, scales the painter so the same coordinates fill it, and calls the function.
 * actionImage() picks the function through the enum's index into kDraw and puts a 1x and a 2x
 * pixmap into one QIcon; the 2x one is marked with device pixel ratio 2 so Qt uses it on
 * high-density screens. actionImages() collects all of them in index order.
 */
#include "stylesheet-editor/actions/ActionImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <array>

namespace ostinel {

namespace {

// Every picture is drawn on a 16 x 16 grid; the painter is scaled for larger pixmaps.
using Draw = void (*)(QPainter&);

// Shared colours, so pictures that show the same thing (paper, ink, the blue of the disk and the
// arrows) agree with each other.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFold(200, 200, 200);
const QColor kBlue(30, 80, 170);
const QColor kGreen(20, 130, 50);
const QColor kRed(190, 30, 30);
const QColor kFolder(230, 190, 80);

QPen pen(const QColor& c, qreal width = 1.0)
{
    // Miter joins and flat caps keep corners sharp and make line ends stop exactly at their
    // coordinates, which matters on a 16-pixel picture.
    QPen p(c, width);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// A sheet with a folded corner, its top-left at (x, y).
void sheet(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    // The .5 offsets centre a 1-unit line on a pixel, so at scale 1 the outline covers whole
    // pixels instead of smearing over two. The top-right corner is cut by 3 units: for x=1, y=2,
    // w=11 the outline runs from (1.5,2.5) to (8.5,2.5), then diagonally to (11.5,5.5).
    const QPolygonF outline{{x + 0.5, y + 0.5},
                            {x + w - 3.5, y + 0.5},
                            {x + w - 0.5, y + 3.5},
                            {x + w - 0.5, y + h - 0.5},
                            {x + 0.5, y + h - 0.5}};
    p.setPen(pen(kInk));
    p.setBrush(kPaper);
    p.drawPolygon(outline);
    // The fold is the triangle cut off the corner, filled grey over the outline.
    p.setBrush(kFold);
    p.drawPolygon(
        QPolygonF{{x + w - 3.5, y + 0.5}, {x + w - 3.5, y + 3.5}, {x + w - 0.5, y + 3.5}});
}

void textLines(QPainter& p, qreal x, qreal y, qreal w, int count)
{
    p.setPen(pen(QColor(120, 120, 120)));
    for (int i = 0; i < count; ++i) {
        // Lines are 2 units apart, each on a pixel centre; count 3 at y=5 gives rows at 5.5, 7.5
        // and 9.5.
        p.drawLine(QPointF(x, y + 2 * i + 0.5), QPointF(x + w, y + 2 * i + 0.5));
    }
}

void drawNew(QPainter& p)
{
    sheet(p, 1, 2, 11, 14);
    // A small star in the corner: something new.
    p.setPen(pen(QColor(230, 160, 0), 1.2));
    // The star's centre sits on the sheet's cut corner; its two straight strokes are 6 units long
    // and its diagonals about 5.7.
    const QPointF c(12.5, 3.5);
    p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
    p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
    p.drawLine(c - QPointF(2, 2), c + QPointF(2, 2));
    p.drawLine(c - QPointF(2, -2), c + QPointF(2, -2));
}

void drawOpen(QPainter& p)
{
    p.setPen(pen(kInk));
    p.setBrush(kFolder.darker(115));
    // The back of the folder, with its tab, is drawn first in a darker shade, so the front flap
    // drawn next covers its lower part.
    p.drawPolygon(
        QPolygonF{{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {0.5, 13.5}});
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF{{0.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}});
}

void drawSave(QPainter& p)
{
    p.setPen(pen(kInk));
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF{{1.5, 1.5}, {13.5, 1.5}, {14.5, 2.5}, {14.5, 14.5}, {1.5, 14.5}});
    p.setBrush(kPaper);
    // A white label at the top and a grey shutter at the bottom with a blue slot; fillRect draws
    // no outline, so the slot has no edge.
    p.drawRect(QRectF(3.5, 1.5, 9, 6));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.fillRect(QRectF(9, 11, 2, 3), kBlue);
}

void drawCut(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.drawLine(QPointF(5, 1), QPointF(10.5, 10));
    p.drawLine(QPointF(11, 1), QPointF(5.5, 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kRed, 1.4));
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
}

void drawCopy(QPainter& p)
{
    // Two sheets offset by (5,3); the second is drawn last so it lies over the first.
    sheet(p, 1, 1, 9, 11);
    textLines(p, 3, 5, 4, 3);
    sheet(p, 6, 4, 9, 11);
    textLines(p, 8, 8, 4, 3);
}

void drawPaste(QPainter& p)
{
    p.setPen(pen(kInk));
    p.setBrush(QColor(170, 120, 60));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 0.5, 4, 3));
    sheet(p, 7, 6, 8, 9);
    textLines(p, 9, 10, 3, 2);
}

void drawClear(QPainter& p)
{
    sheet(p, 1, 1, 11, 14);
    p.setPen(pen(kRed, 2.0));
    p.drawLine(QPointF(7, 6), QPointF(15, 14));
    p.drawLine(QPointF(15, 6), QPointF(7, 14));
}

void drawStyleTag(QPainter& p)
{
    // "<s>": angle brackets around a letter.
    p.setPen(pen(kBlue, 1.5));
    p.drawPolyline(QPolygonF{{5, 3}, {1, 8}, {5, 13}});
    p.drawPolyline(QPolygonF{{11, 3}, {15, 8}, {11, 13}});
    p.setPen(pen(kRed, 1.3));
    QPainterPath s;
    s.moveTo(10, 5.5);
    s.cubicTo(9, 4, 6, 4.5, 6.3, 6.5);
    s.cubicTo(6.6, 8.5, 9.6, 7.6, 9.8, 9.8);
    s.cubicTo(10, 12, 7, 12, 6, 10.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void drawColour(QPainter& p)
{
    // A palette with four paint spots.
    p.setPen(pen(kInk));
    p.setBrush(QColor(235, 215, 170));
    QPainterPath palette;
    palette.addEllipse(QPointF(8, 8), 7.2, 6.2);
    QPainterPath hole;
    hole.addEllipse(QPointF(10.5, 10.5), 1.5, 1.5);
    // The hole is cut out of the path, so the area under it stays transparent instead of being
    // painted over.
    p.drawPath(palette.subtracted(hole));
    p.setPen(Qt::NoPen);
    const std::array<std::pair<QPointF, QColor>, 4> spots{{{{4.5, 7}, kRed},
                                                           {{7.5, 4.5}, QColor(240, 200, 0)},
                                                           {{11.5, 5.5}, kBlue},
                                                           {{5.5, 10.5}, kGreen}}};
    for (const auto& [centre, colour] : spots) {
        p.setBrush(colour);
        p.drawEllipse(centre, 1.6, 1.6);
    }
}

// A curved arrow over the top, pointing left (undo) or right (redo).
void curvedArrow(QPainter& p, bool left)
{
    // save/restore brackets the mirror transform so it does not leak into whatever the caller
    // paints next.
    p.save();
    if (!left) {
        // Mirrors about x=8: translating by 16 and then flipping x maps a point x to 16 - x, so
        // the arrow head at (1, 8.5) ends up at (15, 8.5).
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(4, 7);
    path.cubicTo(6, 3, 13, 3, 13.5, 8.5);
    path.cubicTo(13.8, 11.5, 11, 13.5, 8, 13);
    p.setPen(pen(kBlue, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // The head is a filled triangle at the start of the path, drawn with the pen off so its edges
    // are not thickened.
    p.drawPolygon(QPolygonF{{1, 8.5}, {7.5, 8.5}, {3, 3}});
    p.restore();
}

void drawUndo(QPainter& p)
{
    curvedArrow(p, true);
}

void drawRedo(QPainter& p)
{
    curvedArrow(p, false);
}

// Text lines, the middle two indented, with an arrow saying which way they move.
void shiftedLines(QPainter& p, bool left)
{
    p.setPen(pen(kInk));
    const qreal rows[] = {2.5, 6.5, 9.5, 13.5};
    for (int i = 0; i < 4; ++i) {
        // Rows 1 and 2 (y 6.5 and 9.5) start at x=9 instead of 1, leaving room for the arrow at
        // y=8 between them.
        const bool moved = i == 1 || i == 2;
        p.drawLine(QPointF(moved ? 9 : 1, rows[i]), QPointF(15, rows[i]));
    }
    const qreal y = 8;
    p.setPen(pen(kGreen, 2.0));
    p.setBrush(kGreen);
    // For left, the head points at x=0.5 and the shaft runs from 4 to 7.5. For right, the shaft
    // runs from 0.5 to 4 and the head points at 8, just short of the indented lines at 9.
    if (left) {
        p.drawLine(QPointF(4, y), QPointF(7.5, y));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{0.5, y}, {4.5, y - 4}, {4.5, y + 4}});
    } else {
        p.drawLine(QPointF(0.5, y), QPointF(4, y));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{8, y}, {3.5, y - 4}, {3.5, y + 4}});
    }
}

void drawShiftLeft(QPainter& p)
{
    shiftedLines(p, true);
}

void drawShiftRight(QPainter& p)
{
    shiftedLines(p, false);
}

// Entries follow the ActionImage values, which index this array. An entry left out would be a null
// pointer; one entry too many fails to compile.
constexpr std::array<Draw, kActionImageCount> kDraw{
    drawNew,      drawOpen,   drawSave, drawCut,  drawCopy,      drawPaste,     drawClear,
    drawStyleTag, drawColour, drawUndo, drawRedo, drawShiftLeft, drawShiftRight};

QPixmap render(Draw draw, int scale)
{
    QPixmap pixmap(kActionImageSize * scale, kActionImageSize * scale);
    // Filled transparent first, because a new QPixmap's contents are undefined.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    // end() finishes painting before the pixmap is returned.
    p.end();
    return pixmap;
}

} // namespace

QIcon actionImage(ActionImage image)
{
    // There is no range check, so image must be one of the 13 enumerators.
    const Draw draw = kDraw[std::size_t(image)];
    QIcon icon;
    icon.addPixmap(render(draw, 1));
    QPixmap twice = render(draw, 2);
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(twice);
    return icon;
}

QList<QIcon> actionImages()
{
    QList<QIcon> all;
    for (int i = 0; i < kActionImageCount; ++i) {
        all.append(actionImage(ActionImage(i)));
    }
    return all;
}

} // namespace ostinel
