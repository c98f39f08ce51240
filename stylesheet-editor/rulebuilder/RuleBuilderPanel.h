#pragma once
// The "Селектор" tab: a selector and ten common properties, written into the CSS editor
// as a whole rule ("Добавить") or one declaration at a time (the small button in front
// of each row).
//
// The panel keeps no state of its own: every command reads the controls as they are
// when it runs. Each piece of text goes in through the editor's replace-selection, so it
// lands at the caret, replaces any selection and is one undo step of its own.

#include "stylesheet-editor/rulebuilder/RuleText.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ostinel {

class ColourDropDown;
class TSyntaxMemo;

class RuleBuilderPanel : public QWidget
{
    Q_OBJECT
public:
    // `memo` is the editor the panel writes into; it must outlive the panel.
    explicit RuleBuilderPanel(TSyntaxMemo* memo, QWidget* parent = nullptr);

    // What "Добавить" would insert now, piece by piece.
    RuleInput ruleInput() const;
    // The value a row shows now (font size: size and unit joined).
    QString valueOf(RuleProperty property) const;

public slots:
    void AddSelButtonClick();
    void FontNextSpeedButtonClick();
    void ColorComboBoxChange();
    void ColorBackComboBoxChange();

protected:
    void changeEvent(QEvent* event) override;

private:
    // One row of the table: a property's insert button, its check box with the caption,
    // and the controls that give its value. Everything the panel does with a property
    // reads it from here.
    struct Row
    {
        QToolButton* insertButton = nullptr;
        QCheckBox* checkBox = nullptr;
        // The value controls, the one the caption names first.
        std::vector<QWidget*> values;
        // What a screen reader calls the second value control, after the caption.
        const char* secondName = nullptr;
        // The row's value as it is inserted.
        std::function<QString()> value;
        // The control right of the caption (in the font row the name button), and where
        // the form puts it.
        QWidget* nextToCaption = nullptr;
        int valueLeft = 0;
    };

    void buildRows();
    void createValueControls();
    void describeRow(RuleProperty property, std::vector<QWidget*> values,
                     std::function<QString()> value, const char* secondName = nullptr);
    const Row& row(RuleProperty property) const { return rows_[static_cast<int>(property)]; }
    void fitCaptions();
    // Names for screen readers and keys for the insert buttons, which take no focus.
    void makeAccessible();
    void insertKey(QWidget* value, QToolButton* button, Qt::KeyboardModifier extra);
    // What a row's small button does: the row's one declaration.
    void insertDeclaration(RuleProperty property);
    void insert(const QString& text);

    TSyntaxMemo* memo_;

    QLabel* selectorLabel = nullptr;
    QComboBox* SelectComboBox = nullptr;
    QFrame* selectorBevel = nullptr;
    Row rows_[kRulePropertyCount];
    QComboBox* FontComboBox = nullptr;
    QToolButton* FontNextSpeedButton = nullptr;
    QComboBox* FSizeComboBox = nullptr;
    QComboBox* FizmComboBox = nullptr;
    QComboBox* FWeightComboBox = nullptr;
    QLineEdit* ColorEdit = nullptr;
    ColourDropDown* ColorComboBox = nullptr;
    QLineEdit* ColorBackEdit = nullptr;
    ColourDropDown* ColorBackComboBox = nullptr;
    QComboBox* TextDecComboBox = nullptr;
    QComboBox* TextAlComboBox = nullptr;
    QComboBox* TextTransComboBox = nullptr;
    QComboBox* BorderComboBox = nullptr;
    QComboBox* BorderStComboBox = nullptr;
    QPushButton* AddSelButton = nullptr;
};

} // namespace ostinel
