/*
 * Builds the bar, hidden at first: a label and the Format and No buttons in one row, coloured like
 * a tooltip. Format hides the bar and then emits formatAsked; No only hides it.
 */
#include "stylesheet-editor/formatting/LongLineBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ostinel::formatting {

LongLineBar::LongLineBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LongLineBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // With autoFill on, the tooltip background and the label's tooltip text colour set the bar
    // apart from the editor.
    setBackgroundRole(QPalette::ToolTipBase);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 6, 2);
    auto* label = new QLabel(tr("Строка длиннее 100 000 символов. Отформатировать?"), this);
    label->setForegroundRole(QPalette::ToolTipText);
    row->addWidget(label, 1);
    format_ = new QPushButton(tr("Форматировать"), this);
    format_->setObjectName(QStringLiteral("LongLineFormatButton"));
    no_ = new QPushButton(tr("Нет"), this);
    no_->setObjectName(QStringLiteral("LongLineNoButton"));
    row->addWidget(format_);
    row->addWidget(no_);
    connect(format_, &QPushButton::clicked, this, [this] {
        // Hiding before the emit lets a connected slot show the bar again if the text still has a
        // long line.
        hide();
        emit formatAsked();
    });
    connect(no_, &QPushButton::clicked, this, &QWidget::hide);
    // The owner decides when to show it.
    hide();
}

} // namespace ostinel::formatting
