#include "platform/desktop/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace platform {

namespace {

const char kImageProperty[] = "verbaskAccessibleImage";

QString withoutMnemonic(QString text)
{
    // "&&" is a literal ampersand; a single one marks the mnemonic.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

// Set on a widget whose accessible name this unit keeps, so a second pass may renew it.
const char kNamedFromHint[] = "verbaskNamedFromHint";

QString actionHint(const QAction* action)
{
    const QString hint = action->toolTip();
    return withoutMnemonic(hint.isEmpty() ? action->text() : hint);
}

// The text of the label whose buddy `widget` is; empty when it has none.
QString labelText(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent) {
        return {};
    }
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget) {
            return withoutMnemonic(label->text());
        }
    }
    return {};
}

bool hasLabel(const QWidget* widget)
{
    return !labelText(widget).isEmpty();
}

// Parts Qt makes inside a control: the text field of an editable combo box says the
// combo box's name, a tool bar's overflow button what it opens.
QString innerPartName(const QWidget* widget)
{
    if (widget->inherits("QToolBarExtension")) {
        return QCoreApplication::translate("platform::Accessibility", "Другие кнопки панели");
    }
    if (qobject_cast<const QLineEdit*>(widget)) {
        if (const auto* combo = qobject_cast<const QComboBox*>(widget->parentWidget())) {
            const QString name = combo->accessibleName();
            return name.isEmpty() ? labelText(combo) : name;
        }
    }
    return {};
}

void nameFromHint(QWidget* widget)
{
    const bool ours = widget->property(kNamedFromHint).toBool();
    if (!widget->accessibleName().isEmpty() && !ours) {
        return; // named where it was made
    }
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
        if (QAction* action = button->defaultAction()) {
            // The hint of an action may change (undo and redo say what they undo): the
            // name follows it.
            const auto follow = [button, action] { button->setAccessibleName(actionHint(action)); };
            follow();
            widget->setProperty(kNamedFromHint, true);
            if (!ours) {
                QObject::connect(action, &QAction::changed, button, follow);
            }
            return;
        }
    }
    if (const QString inner = innerPartName(widget); !inner.isEmpty()) {
        widget->setAccessibleName(inner);
        widget->setProperty(kNamedFromHint, true);
        return;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !withoutMnemonic(button->text()).isEmpty() &&
        !qobject_cast<const QToolButton*>(widget)) {
        return; // a captioned button says its caption
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && !label->text().isEmpty()) {
        return; // a text says itself; its hint stays the description
    }
    if (hasLabel(widget)) {
        return; // Qt names it after its label
    }
    const QString hint = widget->toolTip().trimmed();
    if (!hint.isEmpty()) {
        widget->setAccessibleName(hint);
        widget->setProperty(kNamedFromHint, true);
    }
}

// A picture that means something: role image, its value the description (a colour).
class AccessibleImage : public QAccessibleWidget
{
public:
    explicit AccessibleImage(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return widget()->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* imageFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(kImageProperty).toBool()) {
        return new AccessibleImage(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

namespace {

// A combo box's drop-down list says the combo box's name.
void nameDropDownList(QComboBox* combo)
{
    const QString name =
        combo->accessibleName().isEmpty() ? labelText(combo) : combo->accessibleName();
    QAbstractItemView* list = combo->view();
    if (!name.isEmpty() && list->accessibleName().isEmpty()) {
        list->setAccessibleName(name);
    }
}

} // namespace

void nameControlsFromHints(QWidget* root)
{
    nameFromHint(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        nameFromHint(child);
    }
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        nameDropDownList(combo);
    }
}

void markAsImage(QWidget* widget, const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(imageFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kImageProperty, true);
    if (!name.isEmpty()) {
        widget->setAccessibleName(name);
    }
}

void showColour(QWidget* image, const QColor& colour)
{
    // Only a change is announced; the same colour twenty times a second says nothing.
    const QString text = colour.name(QColor::HexRgb).toUpper();
    if (image->accessibleDescription() != text) {
        image->setAccessibleDescription(text);
    }
}

} // namespace platform
