#pragma once
// Up-down arrows that keep a whole number in a buddy edit.
//
// The position lives in the up-down; the buddy shows it. Setting a new position rewrites
// the buddy's text (which raises the buddy's textChanged); setting the same position does
// nothing. Reading the position parses the buddy's text first: a whole number within the
// range becomes the position, any other text leaves the previous one. The arrows (and the
// Up and Down keys in the buddy) step from the parsed position and stop at the ends of
// the range: there is no wrap-around.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tintrel {

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }

    void setRange(int min, int max);
    int position();
    void setPosition(int value);

    // One arrow click: +1 up, -1 down.
    void step(int delta);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* buddy_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace tintrel
