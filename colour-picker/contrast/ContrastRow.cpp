/*
 * Builds the contrast row's swatch and label on the window, hidden, and keeps them current. keep
 * records the colour for comparison and, on its first call only, grows the window to kTop +
 * kHeight and shows both controls. setCurrent records the current colour but recomputes only once
 * the row is shown. update works out the contrast of the current colour against the kept one,
 * writes the short text to the label and the full sentence to its accessible name, and skips both
 * when the short text is unchanged.
 */
#include "colour-picker/contrast/ContrastRow.h"

#include "colour-picker/PaintBox.h"

#include "platform/desktop/Accessibility.h"
#include "platform/desktop/QtColour.h"

#include <QLabel>
#include <QWidget>

namespace tintrel {

namespace {

QString grade(ContrastGrade g)
{
    const std::string_view text = gradeText(g);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString spokenGrade(ContrastGrade g)
{
    // A failing grade is spoken as words instead of the dash that gradeText gives it.
    return g == ContrastGrade::Fails ? ContrastRow::tr("не проходит") : grade(g);
}

} // namespace

ContrastRow::ContrastRow(QWidget* window)
    : QObject(window)
    , window_(window)
{
    swatch_ = new PaintBox(window);
    swatch_->setObjectName(QStringLiteral("CompareColPnl"));
    swatch_->setGeometry(8, kTop + 3, 23, 16);
    // No tooltips: the window shows the form's four and no other.
    platform::markAsImage(swatch_, tr("Цвет для сравнения"));

    label_ = new QLabel(window);
    label_->setObjectName(QStringLiteral("ContrastLbl"));
    label_->setGeometry(36, kTop + 3, 222, 16);
    swatch_->hide();
    label_->hide();
}

QString ContrastRow::rowText(const Contrast& contrast)
{
    return tr("%1  обычный %2, крупный %3")
        .arg(QString::fromStdString(contrast.ratio), grade(contrast.normalText),
             grade(contrast.largeText));
}

QString ContrastRow::spokenText(const Contrast& contrast)
{
    return tr("Контраст %1: обычный текст %2, крупный текст %3")
        .arg(QString::fromStdString(contrast.ratio), spokenGrade(contrast.normalText),
             spokenGrade(contrast.largeText));
}

void ContrastRow::keep(ColorRef c)
{
    kept_ = c;
    // current_ is set too, so right after keeping, the row compares the colour with itself (ratio
    // 1) until setCurrent brings another.
    current_ = c;
    if (!shown_) {
        shown_ = true;
        // Only the height changes and the width stays the window's present one; setFixedSize also
        // stops the user resizing the window.
        window_->setFixedSize(window_->width(), kTop + kHeight);
        swatch_->show();
        label_->show();
    }
    swatch_->fill(platform::toQColor(c));
    platform::showColour(swatch_, platform::toQColor(c));
    update();
}

void ContrastRow::setCurrent(ColorRef c)
{
    current_ = c;
    if (shown_) {
        update();
    }
}

void ContrastRow::update()
{
    const Contrast contrast = contrastBetween(current_, kept_);
    const QString text = rowText(contrast);
    // The spoken sentence comes from the same contrast, so an unchanged short text means an
    // unchanged sentence too.
    if (text == label_->text()) {
        return; // sampling often brings the same colour again: nothing to say
    }
    label_->setText(text);
    // Screen readers hear the whole sentence, not the abbreviations.
    label_->setAccessibleName(spokenText(contrast));
}

} // namespace tintrel
