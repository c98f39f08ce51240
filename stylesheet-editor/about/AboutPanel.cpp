#include "stylesheet-editor/about/AboutPanel.h"

#include "stylesheet-editor/about/AboutTexts.h"

#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>

#include <QPainter>
#include <algorithm>

namespace ostinel::about {

namespace {

platform::LinkLabel* link(QWidget* parent, const char* name, const QString& address,
                          QPoint position)
{
    auto* label = new platform::LinkLabel(address, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = platform::designFont(QStringLiteral("MS Sans Serif"), 11);
    font.setUnderline(true);
    label->setFont(font);
    label->move(position);
    label->adjustSize();
    return label;
}

} // namespace

QPixmap AboutPanel::logoPicture()
{
    // A sheet with a folded corner holding a rule: braces and coloured lines.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(255, 255, 255));
    const QPoint sheet[] = {QPoint(5, 1), QPoint(21, 1), QPoint(27, 7), QPoint(27, 30),
                            QPoint(5, 30)};
    p.drawPolygon(sheet, 5);
    p.setBrush(QColor(192, 192, 192));
    const QPoint fold[] = {QPoint(21, 1), QPoint(21, 7), QPoint(27, 7)};
    p.drawPolygon(fold, 3);
    p.setPen(QColor(0, 0, 255));
    p.drawText(QRect(7, 4, 8, 12), Qt::AlignCenter, QStringLiteral("{"));
    p.drawText(QRect(16, 18, 8, 12), Qt::AlignCenter, QStringLiteral("}"));
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawLine(9, 14, 20, 14);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(9, 19, 23, 19);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawLine(9, 24, 16, 24);
    p.end();
    return QPixmap::fromImage(image);
}

AboutPanel::AboutPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutPanel"));

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(8, 8, 32, 32);
    LogoImage->setPixmap(logoPicture());
    LogoImage->setAccessibleName(tr("Логотип Ostinel"));

    SagURLLabel = link(this, "SagURLLabel", kSiteAddress, QPoint(48, 36));
    MagURLLabel = link(this, "MagURLLabel", kMailAddress, QPoint(173, 36));

    AboutLabel = new QLabel(displayText(aboutText()), this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    AboutLabel->setTextFormat(Qt::PlainText);
    layOut();
}

void AboutPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AboutPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layOut();
}

void AboutPanel::layOut()
{
    // Until it is shown the panel has no width of its own yet: the form's places, so the
    // window starts at its designed size.
    const bool shown = isVisible();
    const int panelWidth = shown ? width() : QWIDGETSIZE_MAX;

    constexpr int kLinkGap = 6;
    constexpr int kMailLeft = 173;
    constexpr int kTextLeft = 8;
    constexpr int kTextTop = 58;
    constexpr int kBelowLinks = 9; // the form's space between the links and the text

    // Right of the web address, and apart from it where the desktop's font makes that
    // longer than the form allowed for; under it where the line has no room left.
    QPoint mail(std::max(kMailLeft, SagURLLabel->geometry().right() + kLinkGap), SagURLLabel->y());
    if (mail.x() + MagURLLabel->width() > panelWidth) {
        mail = QPoint(SagURLLabel->x(), SagURLLabel->geometry().bottom() + 1 + kLinkGap / 2);
    }
    MagURLLabel->move(mail);

    const int textTop = std::max(kTextTop, MagURLLabel->geometry().bottom() + 1 + kBelowLinks);
    AboutLabel->setWordWrap(false);
    const QSize natural = AboutLabel->sizeHint();
    const int room = panelWidth - 2 * kTextLeft;
    if (natural.width() <= room || room <= 0) {
        AboutLabel->setGeometry(QRect(QPoint(kTextLeft, textTop), natural));
    } else {
        AboutLabel->setWordWrap(true);
        AboutLabel->setGeometry(kTextLeft, textTop, room, AboutLabel->heightForWidth(room));
    }

    // The form's height, or as much more as the text needs to be shown whole.
    const int needed = shown ? std::max(kHeight, AboutLabel->geometry().bottom() + 1) : kHeight;
    if (height() != needed) {
        setFixedHeight(needed);
    }
}

} // namespace ostinel::about
