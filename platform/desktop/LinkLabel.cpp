/*
 * Draws an address as a link and opens it on a left click; its colour follows hot_, which the
 * enter and leave events switch. urlFor turns the text into a URL, and a process-wide opener, when
 * one is set, receives that URL instead of the desktop services.
 */
#include "platform/desktop/LinkLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

namespace platform {

namespace {
LinkLabel::Opener& opener()
{
    static LinkLabel::Opener current;
    return current;
}
} // namespace

LinkLabel::LinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Plain text keeps an address containing '<' or '&' from being read as markup.
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // Sets the initial blue.
    setHot(false);
}

void LinkLabel::setAddress(const QString& address)
{
    setText(address);
}

QUrl LinkLabel::urlFor(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.contains(QLatin1Char('@'))) {
        if (trimmed.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
            return QUrl(trimmed);
        }
        return QUrl(QStringLiteral("mailto:") + trimmed);
    }
    // A bare "example.org" gains the http scheme here.
    const QUrl url = QUrl::fromUserInput(trimmed);
    return url;
}

void LinkLabel::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

void LinkLabel::setHot(bool hot)
{
    hot_ = hot;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hot ? QColor(Qt::red) : QColor(Qt::blue));
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setHot(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setHot(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !text().isEmpty()) {
        const QUrl url = urlFor(text());
        if (opener()) {
            opener()(url);
        } else {
            QDesktopServices::openUrl(url);
        }
        // The press is consumed, so QLabel's own press handling does not run.
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace platform
