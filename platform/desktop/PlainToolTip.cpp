#include "platform/desktop/PlainToolTip.h"

#include <QEvent>
#include <QHelpEvent>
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
        // Escaped, and kept on its lines as a plain tip is: Qt wraps rich tips.
        const QString shown = QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped() +
                              QStringLiteral("</p>");
        QToolTip::showText(help->globalPos(), shown, widget, {}, widget->toolTipDuration());
        return true;
    }
};

} // namespace

void showToolTipAsPlainText(QWidget* widget)
{
    widget->installEventFilter(new PlainToolTipFilter(widget));
}

} // namespace platform
