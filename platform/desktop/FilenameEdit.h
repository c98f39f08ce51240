#pragma once
// A field that holds one file path, with a browse button that opens the file-open dialog
// with the field's filter and puts the chosen path into the field. Whoever needs the path
// reads it; fileNameEdited tells of a path the user typed or chose.

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace platform {

class FilenameEdit : public QWidget
{
    Q_OBJECT
public:
    explicit FilenameEdit(QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& path);

    // "Описание|*.ext|Все файлы (*.*)|*.*", as the file dialogs take it.
    QString filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }

    // Makes `label` the field's label: its mnemonic moves the focus to the field and
    // screen readers name the field and its browse button after it.
    void setLabel(QLabel* label);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return button_; }

    // Opens the dialog in the folder of the current path (the user's home while the field
    // is empty), never where another dialog was; a chosen path replaces it. The
    // browse button takes no focus: F4 in the field does the same.
    void browse();

signals:
    // The user finished typing a path (Enter, the focus left) or chose one; not sent for
    // setFileName.
    void fileNameEdited(const QString& path);

private:
    QLineEdit* edit_;
    QToolButton* button_;
    QString filter_;
};

} // namespace platform
