/*
 * Draws the tool-bar pictures and the program icon with QPainter at run time. draw renders one
 * 16-pixel picture for each ToolPicture onto a transparent, antialiased pixmap. It builds them
 * from a few shared helpers: a blue-green-red gradient, a framed colour swatch in the top left, a
 * thick round-capped stroke laid over that swatch, and a filled triangle. programPixmap draws the
 * icon in a 32-unit space scaled to the requested size, and programIcon bundles three of those
 * sizes into one icon.
 */
#include "gradient/ToolIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace gradient {

namespace {

// Pictures are 16 by 16, matching the 16-pixel icon size the tool buttons are given.
constexpr int kSize = 16;

// Stops run blue, green, red from `from` to `to`; the two points set the direction, so swapping
// them reverses the colours, as the invert picture does.
QLinearGradient rainbow(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(0x00, 0x00, 0xff));
    g.setColorAt(0.5, QColor(0x00, 0xc0, 0x00));
    g.setColorAt(1.0, QColor(0xff, 0x00, 0x00));
    return g;
}

// A small colour swatch in the top left, shared by the colour commands.
void swatch(QPainter& p, const QColor& colour)
{
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(colour);
    // With the pen's width the square covers about 1 to 11 on both axes, which leaves the
    // bottom-right corner free for a badge.
    p.drawRect(1, 1, 10, 10);
}

// Strokes the shape 2.2 units wide with round ends and no fill, so the plus, cross and pencil
// stand out over the swatch.
void badge(QPainter& p, const QColor& colour, const QPainterPath& shape)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// With up, the apex sits at the middle of the box's top edge and the base runs along the bottom;
// otherwise the triangle is flipped. The outline is the fill darkened to two thirds of its
// brightness.
void arrow(QPainter& p, bool up, const QRectF& box, const QColor& colour)
{
    QPolygonF triangle;
    if (up) {
        triangle << QPointF(box.center().x(), box.top()) << box.bottomRight() << box.bottomLeft();
    } else {
        triangle << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
    }
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawPolygon(triangle);
}

QPixmap draw(ToolPicture picture)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Half-pixel coordinates below centre one-pixel strokes on pixel rows, so antialiasing keeps
    // the edges sharp.
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ToolPicture::GetGradient: {
        p.setPen(QColor(0x40, 0x40, 0x40));
        // A horizontal bar whose gradient spans it from x 1 to 15.
        p.setBrush(rainbow({1, 0}, {15, 0}));
        p.drawRect(QRectF(1.5, 4.5, 13, 7));
        break;
    }
    case ToolPicture::AddColor: {
        swatch(p, QColor(0xff, 0xc0, 0x00));
        QPainterPath plus;
        // The plus is centred at 11.5, 11, overlapping the swatch's bottom-right corner.
        plus.moveTo(11.5, 7);
        plus.lineTo(11.5, 15);
        plus.moveTo(7.5, 11);
        plus.lineTo(15.5, 11);
        badge(p, QColor(0x00, 0x90, 0x00), plus);
        break;
    }
    case ToolPicture::DeleteColor: {
        swatch(p, QColor(0x40, 0x80, 0xff));
        QPainterPath cross;
        cross.moveTo(8.5, 8);
        cross.lineTo(14.5, 14);
        cross.moveTo(14.5, 8);
        cross.lineTo(8.5, 14);
        badge(p, QColor(0xd0, 0x00, 0x00), cross);
        break;
    }
    case ToolPicture::ModifyColor: {
        swatch(p, QColor(0xc0, 0x40, 0xff));
        QPainterPath pencil;
        pencil.moveTo(7, 15);
        pencil.lineTo(15, 7);
        badge(p, QColor(0x80, 0x50, 0x10), pencil);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        // A dark dot marks the pencil's tip at the lower end of its stroke.
        p.drawEllipse(QPointF(7, 15), 1.2, 1.2);
        break;
    }
    case ToolPicture::InvertColors: {
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setBrush(rainbow({0, 1}, {0, 15}));
        p.drawRect(QRectF(1.5, 1.5, 5, 13));
        // The same gradient with its ends swapped, so the two bars show the colours in opposite
        // order.
        p.setBrush(rainbow({0, 15}, {0, 1}));
        p.drawRect(QRectF(9.5, 1.5, 5, 13));
        break;
    }
    case ToolPicture::Font: {
        // A 15-pixel bold serif letter nearly fills the 16-pixel square.
        QFont font(QStringLiteral("serif"));
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x20, 0x20, 0x80));
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case ToolPicture::LoadScheme: {
        p.setPen(QColor(0x80, 0x60, 0x00));
        p.setBrush(QColor(0xff, 0xd8, 0x50));
        QPainterPath folder;
        folder.moveTo(1.5, 3.5);
        folder.lineTo(6.5, 3.5);
        folder.lineTo(8.5, 5.5);
        folder.lineTo(14.5, 5.5);
        folder.lineTo(14.5, 13.5);
        folder.lineTo(1.5, 13.5);
        folder.closeSubpath();
        p.drawPath(folder);
        p.setPen(Qt::NoPen);
        p.setBrush(rainbow({3, 0}, {13, 0}));
        // A gradient strip inside the folder marks its contents as a colour scheme.
        p.drawRect(QRectF(3, 8, 10, 3));
        break;
    }
    case ToolPicture::SaveScheme: {
        p.setPen(QColor(0x20, 0x20, 0x50));
        p.setBrush(QColor(0x40, 0x50, 0xa0));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(rainbow({3, 0}, {13, 0}));
        p.drawRect(QRectF(3, 9, 10, 4));
        break;
    }
    case ToolPicture::MoveUp:
        // Both arrows share one 10-by-8 box, so the up and down pictures match.
        arrow(p, true, QRectF(3, 4, 10, 8), QColor(0x30, 0x60, 0xc0));
        break;
    case ToolPicture::MoveDown:
        arrow(p, false, QRectF(3, 4, 10, 8), QColor(0x30, 0x60, 0xc0));
        break;
    }
    return pixmap;
}

} // namespace

QIcon toolIcon(ToolPicture picture)
{
    return QIcon(draw(picture));
}

QPixmap programPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in a 32-unit space and scaled: size 16 gives a factor of 0.5 and size 48 one of 1.5,
    // so every size shares one layout.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(22);
    font.setBold(true);
    QPainterPath letters;
    // The text becomes a path so it can be filled with the gradient; its baseline sits at y 24.
    letters.addText(3, 24, font, QStringLiteral("Aa"));
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow({3, 0}, {29, 0}));
    p.drawPath(letters);
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    // Three sizes let QIcon choose the closest one wherever the icon is shown, rather than scaling
    // a single pixmap.
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(programPixmap(size));
    }
    return icon;
}

} // namespace gradient
