#pragma once
// The one-line bar over the editor when the opened text has a line too long to read (a
// minified stylesheet): "Строка длиннее 100 000 символов. Отформатировать?" with
// [Форматировать] and [Нет]. Nothing changes unless the user asks.

#include <QFrame>

class QPushButton;

namespace ostinel::formatting {

class LongLineBar : public QFrame
{
    Q_OBJECT
public:
    // Lines longer than this many characters are offered for formatting.
    static constexpr qsizetype kLongLine = 100000;

    explicit LongLineBar(QWidget* parent = nullptr);

    QPushButton* formatButton() const { return format_; }
    QPushButton* noButton() const { return no_; }

signals:
    // The user asked for the text to be formatted; the bar is hidden already.
    void formatAsked();

private:
    QPushButton* format_;
    QPushButton* no_;
};

} // namespace ostinel::formatting
