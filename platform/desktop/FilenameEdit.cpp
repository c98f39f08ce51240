/*
 * Puts a line edit and a browse button side by side. The button and F4 both run browse, which
 * opens the dialogs() file dialog and writes the chosen path back into the edit. The edit holds
 * the focus and the text. fileNameEdited is emitted when typing ends and after a choice in the
 * dialog. setLabel ties both parts to a label for screen readers.
 */
#include "platform/desktop/FilenameEdit.h"

#include "platform/core/DialogFolder.h"
#include "platform/desktop/Dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

namespace platform {

namespace {

// A small open folder, drawn so the button needs no picture files.
QPixmap folderPicture()
{
    // Drawn at 16×16 on a transparent fill, so only the outlined folder shows.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor edge(128, 96, 0);
    p.setPen(edge);
    p.setBrush(QColor(255, 220, 100));
    p.drawRect(1, 4, 12, 9);
    p.drawRect(1, 3, 5, 1);
    p.setBrush(QColor(255, 240, 160));
    const QPoint flap[] = {QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)};
    p.drawPolygon(flap, 4);
    return pixmap;
}

} // namespace

FilenameEdit::FilenameEdit(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , button_(new QToolButton(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit_, 1);
    row->addWidget(button_);
    button_->setIcon(QIcon(folderPicture()));
    button_->setFixedWidth(21);
    button_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The button stays out of the tab order; F4 is the keyboard route to it.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    // Focus given to this widget, such as through a label's mnemonic, goes on to the edit.
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &FilenameEdit::browse);
    connect(edit_, &QLineEdit::editingFinished, this, [this] { emit fileNameEdited(fileName()); });

    button_->setAccessibleName(tr("Выбрать файл"));
    auto* browseKey = new QShortcut(QKeySequence(Qt::Key_F4), edit_);
    // Works only while the edit has focus, so F4 in other fields of the same window is untouched.
    browseKey->setContext(Qt::WidgetShortcut);
    connect(browseKey, &QShortcut::activated, this, &FilenameEdit::browse);
}

void FilenameEdit::setLabel(QLabel* label)
{
    label->setBuddy(this);
    // Single ampersands are dropped: "&Source:" names the edit "Source:" and the button "Выбрать
    // файл: Source:".
    const QString name = label->text().remove(QLatin1Char('&'));
    edit_->setAccessibleName(name);
    button_->setAccessibleName(tr("Выбрать файл") + QStringLiteral(": ") + name);
}

QString FilenameEdit::fileName() const
{
    return edit_->text();
}

void FilenameEdit::setFileName(const QString& path)
{
    edit_->setText(path);
}

void FilenameEdit::browse()
{
    FileDialogOptions options;
    options.filter = filter_;
    const QString current = fileName();
    options.initialDir = dialogFolderFor({current});
    if (!current.isEmpty()) {
        // Only the name part is proposed: "/home/a/b.css" gives "b.css", and the folder goes
        // through initialDir.
        options.fileName = QFileInfo(current).fileName();
    }
    if (const std::optional<QString> chosen = dialogs().openFile(this, options)) {
        setFileName(*chosen);
        // Emitted here because setFileName sends nothing, and editingFinished does not fire for
        // text set by code.
        emit fileNameEdited(*chosen);
    }
}

} // namespace platform
