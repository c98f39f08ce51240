#pragma once
// A tip whose links can be clicked: the facts under the mouse with the MDN address. It
// stays while the mouse is over it and closes when the mouse leaves it or the editor.
// Screen readers get its text as its accessible name.

#include <QLabel>

namespace ostinel::assist {

class HoverTip : public QLabel
{
    Q_OBJECT
public:
    explicit HoverTip(QWidget* owner);

    void showAt(const QPoint& globalPos, const QString& rich, const QString& plain);
    // Hides it unless the mouse is over it.
    void hideUnlessHovered();

protected:
    void leaveEvent(QEvent* event) override;
};

} // namespace ostinel::assist
