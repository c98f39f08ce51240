/*
 * Two auto-repeating tool buttons, stacked by resizeEvent, step the position, and a filter on the
 * buddy turns its Up and Down keys into the same steps. Neither the widget nor its buttons take
 * focus, so typing stays in the buddy.
 */
#include "colour-picker/UpDown.h"

#include "colour-picker/core/ChannelText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tintrel {

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRaise(false);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

// Moves the key filter from the old buddy to the new one and writes the current position into it,
// so the new buddy shows the position at once.
void UpDown::setBuddy(QLineEdit* buddy)
{
    if (buddy_) {
        buddy_->removeEventFilter(this);
    }
    buddy_ = buddy;
    if (buddy_) {
        buddy_->installEventFilter(this);
        buddy_->setText(QString::number(position_));
    }
}

void UpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = std::max(min, max);
    // A reversed range collapses to its minimum: setRange(10, 5) leaves 10..10 and clamps the
    // position to 10.
    position_ = std::clamp(position_, min_, max_);
}

int UpDown::position()
{
    if (buddy_) {
        if (const auto parsed = parseWholeNumber(buddy_->text().toStdString(), min_, max_)) {
            position_ = *parsed;
        }
    }
    return position_;
}

void UpDown::setPosition(int value)
{
    value = std::clamp(value, min_, max_);
    if (value == position_) {
        return;
    }
    position_ = value;
    if (buddy_) {
        buddy_->setText(QString::number(position_));
    }
}

void UpDown::step(int delta)
{
    // Steps from the parsed text, so after typing 40 an up-click gives 41; at 255 the clamp in
    // setPosition makes it a no-op.
    setPosition(position() + delta);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    // An odd height gives the extra pixel to the up arrow: 21 splits into 11 and 10.
    const int upHeight = (height() + 1) / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(event);
}

} // namespace tintrel
