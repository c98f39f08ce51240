#pragma once
// "Форматировать" and "Сжать" on the CSS editor, and the bar over it that offers Format
// when a text put in whole (opened, restored, reloaded, New) has a line too long to read:
// the actions and the bar connected straight to the commands. A result whose tokens would
// differ is refused with a message and the text is left as it is.

#include "stylesheet-editor/formatting/LayoutCommands.h"

#include <QObject>

class QAction;
class QWidget;

namespace ostinel {

class TSyntaxMemo;

namespace formatting {

class LongLineBar;

class FormatCommands : public QObject
{
    Q_OBJECT
public:
    FormatCommands(QAction* format, QAction* minify, TSyntaxMemo* editor, LongLineBar* bar,
                   QWidget* window);

    void format();
    void minify();

private:
    void report(LayoutResult result);

    TSyntaxMemo* editor_;
    LongLineBar* bar_;
    QWidget* window_;
};

} // namespace formatting
} // namespace ostinel
