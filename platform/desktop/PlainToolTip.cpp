#include "platform/desktop/PlainToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace platform {

namespace {

class PlainToolTipFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        if (tip.isEmpty()) {
            return false; // Qt hides a tip that is showing
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap),
                           widget, {}, widget->toolTipDuration());
        return true;
    }
};

} // namespace

void showToolTipAsPlainText(QWidget* widget)
{
    widget->installEventFilter(new PlainToolTipFilter(widget));
}

} // namespace platform
