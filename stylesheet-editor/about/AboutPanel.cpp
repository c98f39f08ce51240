#include "stylesheet-editor/about/AboutPanel.h"

#include "stylesheet-editor/about/AboutTexts.h"

#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>
#include <QPainter>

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
    setFixedHeight(kHeight);

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(8, 8, 32, 32);
    LogoImage->setPixmap(logoPicture());
    LogoImage->setAccessibleName(QStringLiteral("Логотип Ostinel"));

    SagURLLabel = link(this, "SagURLLabel", kSiteAddress, QPoint(48, 36));
    MagURLLabel = link(this, "MagURLLabel", kMailAddress, QPoint(173, 36));
    // Where this desktop's font makes the web address longer than the form allowed for,
    // the mail address moves right so that the two links stay apart.
    const int gap = 6;
    if (SagURLLabel->geometry().right() + gap > MagURLLabel->x()) {
        MagURLLabel->move(SagURLLabel->geometry().right() + gap, MagURLLabel->y());
    }

    AboutLabel = new QLabel(displayText(kAboutText), this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    AboutLabel->setTextFormat(Qt::PlainText);
    AboutLabel->move(8, 58);
    AboutLabel->adjustSize();
}

} // namespace ostinel::about
