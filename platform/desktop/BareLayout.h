#pragma once
// Layouts that add nothing around their widgets: the forms place panels edge to edge.

class QBoxLayout;
class QWidget;

namespace platform {

// A vertical layout of `widget` without margins or spacing.
QBoxLayout* bareColumn(QWidget* widget);
// A horizontal layout of `widget` without margins or spacing.
QBoxLayout* bareRow(QWidget* widget);

} // namespace platform
