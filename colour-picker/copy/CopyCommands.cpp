/*
 * Builds the "Копировать как" menu and the window's copy and remember shortcuts, and turns their
 * use into the copyRequested and rememberRequested signals without copying anything itself. The
 * format items form one exclusive checkable group, and setLastFormat records the format
 * Ctrl+Shift+C repeats and checks its item. Each item's text is rebuilt from the current colour
 * just before the menu shows. attachTo gives the swatch this menu; each readout gets a fresh
 * standard edit menu on every request, with this menu appended as a submenu.
 */
#include "colour-picker/copy/CopyCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace tintrel {

CopyCommands::CopyCommands(QWidget* window, std::function<ColorRef()> current)
    : QObject(window)
    , window_(window)
    , current_(std::move(current))
{
    menu_ = new QMenu(menuTitle(), window);
    menu_->setObjectName(QStringLiteral("CopyAsMenu"));
    auto* group = new QActionGroup(menu_);
    // Formats are walked by their number 0 to kCopyFormatCount - 1, so formatItems_[i] holds the
    // item for CopyFormat i; setLastFormat and updateItems rely on that indexing.
    for (int i = 0; i < kCopyFormatCount; ++i) {
        const auto format = static_cast<CopyFormat>(i);
        QAction* item = menu_->addAction(QString());
        // The object name is "CopyAs" plus the menu name, for example CopyAsHEX or CopyAsOKLCH.
        item->setObjectName(
            QStringLiteral("CopyAs") +
            QString::fromLatin1(copyFormatName(format).data(),
                                static_cast<qsizetype>(copyFormatName(format).size())));
        item->setCheckable(true);
        group->addAction(item);
        // format is captured by value, so each item emits its own format.
        connect(item, &QAction::triggered, this, [this, format] { emit copyRequested(format); });
        formatItems_[static_cast<std::size_t>(i)] = item;
    }
    menu_->addSeparator();
    rememberItem_ = menu_->addAction(rememberText());
    rememberItem_->setObjectName(QStringLiteral("RememberForContrast"));
    rememberItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    rememberItem_->setShortcutVisibleInContextMenu(true);
    // The window's keys: the menu's own item works only while the menu is open.
    rememberItem_->setShortcutContext(Qt::WidgetShortcut);
    connect(rememberItem_, &QAction::triggered, this, &CopyCommands::rememberRequested);
    connect(menu_, &QMenu::aboutToShow, this, &CopyCommands::updateItems);
    updateItems(); // named from the start, for screen readers that read the menu unopened
    // Must come after the loop, since setLastFormat dereferences the HEX item's pointer.
    setLastFormat(CopyFormat::Hex);

    // Both QShortcuts belong to the window with Qt's default window context, so they work while
    // the menu is closed.
    auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
    copyKey->setObjectName(QStringLiteral("copyAsKey"));
    // last_ is read at the key press, so the key follows later setLastFormat calls.
    connect(copyKey, &QShortcut::activated, this, [this] { emit copyRequested(last_); });
    auto* rememberKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), window);
    rememberKey->setObjectName(QStringLiteral("rememberKey"));
    connect(rememberKey, &QShortcut::activated, this, &CopyCommands::rememberRequested);
}

QString CopyCommands::menuTitle()
{
    return tr("Копировать как");
}

QString CopyCommands::rememberText()
{
    return tr("Запомнить для сравнения");
}

void CopyCommands::setLastFormat(CopyFormat format)
{
    last_ = format;
    // format must be one of the defined formats, because its number indexes formatItems_ directly;
    // checking this item unchecks the others through the exclusive group.
    formatItems_[static_cast<std::size_t>(format)]->setChecked(true);
}

void CopyCommands::updateItems()
{
    // Each item shows what it would copy: "OKLCH   oklch(62.8% 0.2577 29.23)".
    const ColorRef c = current_();
    for (int i = 0; i < kCopyFormatCount; ++i) {
        const auto format = static_cast<CopyFormat>(i);
        const std::string_view name = copyFormatName(format);
        // Qt shows the text after the tab in the menu's shortcut column, so the notation lines up
        // to the right of the name.
        formatItems_[static_cast<std::size_t>(i)]->setText(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
            QLatin1Char('\t') + QString::fromStdString(copyText(c, format)));
    }
}

void CopyCommands::attachTo(QWidget* swatch, QLineEdit* htmlReadout, QLineEdit* decimalReadout)
{
    swatch->setContextMenuPolicy(Qt::CustomContextMenu);
    // mapToGlobal turns the widget-local click position into the screen position that popup needs.
    connect(swatch, &QWidget::customContextMenuRequested, this,
            [this, swatch](const QPoint& at) { menu_->popup(swatch->mapToGlobal(at)); });
    for (QLineEdit* readout : {htmlReadout, decimalReadout}) {
        readout->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(readout, &QWidget::customContextMenuRequested, this,
                [this, readout](const QPoint& at) { popUpReadoutMenu(readout, at); });
    }
}

void CopyCommands::popUpReadoutMenu(QLineEdit* readout, const QPoint& at)
{
    // The readout's own items (copy, select all) stay; the copy formats follow them.
    QMenu* menu = readout->createStandardContextMenu();
    // The standard menu is made anew each time and WA_DeleteOnClose frees it once it closes; menu_
    // is only added to it as a submenu and stays owned by the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addMenu(menu_);
    menu->popup(readout->mapToGlobal(at));
}

} // namespace tintrel
