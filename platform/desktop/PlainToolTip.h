#pragma once
// Tool tips shown exactly as written. Qt shows a tip that looks like markup as rich text,
// so a hint such as "Вставить тег <style>" would lose its tag on screen.

class QWidget;

namespace platform {

// From now on `widget` shows its tool tip as plain text; toolTip() keeps the text as set.
void showToolTipAsPlainText(QWidget* widget);

} // namespace platform
