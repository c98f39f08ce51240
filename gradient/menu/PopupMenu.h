#pragma once
// The window's pop-up menu: its items in the form's order, which of them are enabled, and
// Ctrl+A and Ctrl+C, which belong to its items in every control of the window.

#include <QMenu>

namespace gradient {

class PopupMenu : public QMenu
{
    Q_OBJECT
public:
    // The commands the menu offers.
    struct Commands
    {
        // Also on tool buttons, which stay enabled whatever the menu shows: the menu gets
        // items of its own that run them.
        QAction* modifyColour;
        QAction* deleteColour;
        QAction* loadScheme;
        QAction* saveScheme;
        // Only in the menu: the actions are its items.
        QAction* backColour;
        QAction* selectAll;
        QAction* copy;
        QAction* exit;
    };

    // A menu of `window`; it takes the menu keys in every control of that window.
    PopupMenu(const Commands& commands, QWidget* window);
    ~PopupMenu() override;

    // Opens the menu where the user asks for it in `widget`.
    void attachTo(QWidget* widget);

    // Enables the items of the colour list, of the text box and the background item.
    void setItemsEnabled(bool colourItems, bool textItems, bool backgroundItem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* forwardingItem(const char* name, const QString& caption, QAction* command);

    QWidget* window_;
    QAction* modifyColourItem; // Modifycolor1
    QAction* deleteColourItem; // Deletecolor1
    QAction* loadSchemeItem;   // LoadGradient1
    QAction* saveSchemeItem;   // SaveGradient1
    QAction* backColourItem;   // Backcolor1
    QAction* selectAllItem;    // SelectAll1
    QAction* copyItem;         // Copytoclipboard1
};

} // namespace gradient
