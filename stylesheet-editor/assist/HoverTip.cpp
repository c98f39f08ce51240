/*
 * A frameless tool-tip label whose rich text has clickable links. showAt sets the text and
 * accessible name, sizes the label, places it near the pointer inside the screen, and then tells
 * accessibility tools the name changed. The tip hides when the mouse leaves it, or when
 * hideUnlessHovered is called while the pointer is elsewhere.
 */
#include "stylesheet-editor/assist/HoverTip.h"

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace ostinel::assist {

HoverTip::HoverTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("cssHoverTip"));
    setTextFormat(Qt::RichText);
    setOpenExternalLinks(true);
    // Links respond to both mouse and keyboard; setOpenExternalLinks opens them outside the
    // program.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
}

void HoverTip::showAt(const QPoint& globalPos, const QString& rich, const QString& plain)
{
    setText(rich);
    setAccessibleName(plain);
    // The size must be set before placing the tip, because width() and height() are used below.
    adjustSize();
    QPoint at = globalPos + QPoint(2, 16);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // Keeps the right edge on screen.
        at.setX(std::min(at.x(), area.right() - width()));
        // Flips the tip above the pointer when it would run past the bottom edge.
        at.setY(at.y() + height() > area.bottom() ? globalPos.y() - height() - 4 : at.y());
    }
    move(at);
    show();
    // Sent after show(), so screen readers pick up the new text.
    QAccessibleEvent shown(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}

void HoverTip::hideUnlessHovered()
{
    if (isVisible() && !geometry().contains(QCursor::pos())) {
        hide();
    }
}

void HoverTip::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    hide();
}

} // namespace ostinel::assist
