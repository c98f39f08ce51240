/*
 * Builds the about group box by hand at the form's pixel positions: a fixed-pitch description on
 * the left, the 32-pixel program icon at its top right and an underlined site link below the text.
 */
#include "gradient/AboutBox.h"

#include "gradient/ToolIcons.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/WindowFrame.h"

#include <QLabel>

namespace gradient {

AboutBox::AboutBox(QWidget* parent)
    : QGroupBox(tr("Дизайнер текстового градиента v1.00"), parent)
{
    setObjectName(QStringLiteral("aboutBox"));

    auto* aboutText = new QLabel(this);
    aboutText->setObjectName(QStringLiteral("aboutText"));
    aboutText->setGeometry(8, 16, 269, 52);
    QFont labelFont = platform::designFont(QStringLiteral("MS Sans Serif"), 11);
    // Asking for fixed pitch lets font matching pick a monospaced face when the named face is
    // missing.
    labelFont.setFixedPitch(true);
    aboutText->setFont(labelFont);
    aboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line breaks are written into the text, so the label does not wrap it; the 269 by 52
    // label must stay wide and tall enough for the four lines.
    aboutText->setText(tr("Дизайнер текстового градиента предназначен \n"
                          "для получения разноцветного текста на основе \n"
                          "html тегов. \n"
                          "Утилита входит в состав html - редактора Verbask"));

    auto* programIconLabel = new QLabel(this);
    programIconLabel->setObjectName(QStringLiteral("programIconLabel"));
    programIconLabel->setGeometry(270, 10, 32, 32);
    programIconLabel->setPixmap(programPixmap(32));
    programIconLabel->setAccessibleName(tr("Значок программы"));

    auto* siteLink = new platform::LinkLabel(QStringLiteral("www.verbask.example"), this);
    siteLink->setObjectName(QStringLiteral("siteLink"));
    QFont linkFont = platform::designFont(QStringLiteral("MS Sans Serif"), 12);
    linkFont.setUnderline(true);
    siteLink->setFont(linkFont);
    siteLink->move(8, 70);
    // Sized after the underlined 12-pixel font is set, so the label fits its text; only its top
    // left corner is fixed.
    siteLink->adjustSize();
}

} // namespace gradient
