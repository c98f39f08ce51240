#pragma once
// "Копировать как": the pop-up menu of the colour swatch and the two readouts, which puts
// the current colour on the clipboard in a chosen notation, and Ctrl+Shift+C, which copies
// in the notation chosen last. The same menu and Ctrl+M keep the current colour for the
// contrast check ("Запомнить для сравнения").

#include "colour-picker/core/CopyFormat.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace tintrel {

class CopyCommands : public QObject
{
    Q_OBJECT
public:
    // `current` gives the colour the menu's items show and copy.
    CopyCommands(QWidget* window, std::function<ColorRef()> current);

    // Gives `swatch` the menu, and each readout its usual edit menu with the menu's items
    // after it.
    void attachTo(QWidget* swatch, QLineEdit* htmlReadout, QLineEdit* decimalReadout);

    // The format Ctrl+Shift+C copies in, checked in the menu.
    CopyFormat lastFormat() const { return last_; }
    void setLastFormat(CopyFormat format);

    QMenu* menu() const { return menu_; }

    // The menu's caption.
    static QString menuTitle();
    static QString rememberText();

signals:
    // The user asked for the colour in `format` (a menu item or Ctrl+Shift+C).
    void copyRequested(tintrel::CopyFormat format);
    // "Запомнить для сравнения" or Ctrl+M.
    void rememberRequested();

private:
    void updateItems();
    void popUpReadoutMenu(QLineEdit* readout, const QPoint& at);

    QWidget* window_;
    std::function<ColorRef()> current_;
    QMenu* menu_;
    std::array<QAction*, kCopyFormatCount> formatItems_{};
    QAction* rememberItem_;
    CopyFormat last_ = CopyFormat::Hex;
};

} // namespace tintrel
