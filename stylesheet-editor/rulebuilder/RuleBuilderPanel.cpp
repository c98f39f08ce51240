#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"

#include "stylesheet-editor/rulebuilder/ColorToHex.h"
#include "stylesheet-editor/rulebuilder/ColourDropDown.h"
#include "stylesheet-editor/rulebuilder/FontFamilies.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace ostinel {

namespace {

// Rows of properties start at 32 and follow every 24 pixels.
constexpr int kFirstRowTop = 32;
constexpr int kRowStep = 24;
constexpr int kValueLeft = 128;
constexpr int kInsertButtonSize = 17;
constexpr int kComboItemHeight = 13;

int rowTop(RuleProperty property)
{
    return kFirstRowTop + kRowStep * static_cast<int>(property);
}

struct RowText
{
    const char* insertButton;
    const char* checkBox;
    const char* caption;
};

constexpr RowText kRows[kRulePropertyCount] = {
    {"AFontSpeedButton", "FontCheckBox", "Font-family"},
    {"AFSizeSpeedButton", "FontSizeCheckBox", "Font-size"},
    {"FWeightSpeedButton", "FWeightCheckBox", "Font-weight"},
    {"AColorSpeedButton", "ColorCheckBox", "Color"},
    {"AColorBackSpeedButton", "ColorBackCheckBox", "Background-color"},
    {"ATextDecSpeedButton", "TextDecCheckBox", "Text-decoration"},
    {"ATextAlSpeedButton", "TextAlCheckBox", "Text-align"},
    {"TextTransSpeedButton", "TextTransCheckBox", "Text-transform"},
    {"ABorderSpeedButton", "BorderCheckBox", "Border"},
    {"ABorderStSpeedButton", "BorderStCheckBox", "Border-style"},
};

const QStringList kSelectors = {
    "a",      "a:link", "a:visited", "a:active", "a:hover", "b",    "blockquote", "body",
    "button", "code",   "dd",        "div",      "em",      "form", "h1",         "h2",
    "h3",     "h4",     "h5",        "h6",       "hr",      "i",    "input",      "li",
    "ol",     "p",      "pre",       "s",        "small",   "span", "strong",     "sub",
    "sup",    "table",  "td",        "textarea", "th",      "tr",   "u",          "ul",
};

// The drop-down lists of the combo boxes show their entries 13 pixels high.
class ItemHeightDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kComboItemHeight};
    }
};

// A small square button without caption that, like a speed button, never takes the focus.
QToolButton* speedButton(const char* name, QWidget* parent, int left, int top)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(left, top, kInsertButtonSize, kInsertButtonSize);
    return button;
}

// An editable drop-down: pick an entry or type any text, which is used as typed (no
// completion, nothing added to the list).
QComboBox* editableCombo(const char* name, QWidget* parent, const QStringList& entries,
                         const QString& start, QRect geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setItemDelegate(new ItemHeightDelegate(combo));
    combo->addItems(entries);
    combo->setCurrentIndex(entries.indexOf(start));
    combo->setGeometry(geometry);
    return combo;
}

QLineEdit* colourEdit(const char* name, QWidget* parent, int top)
{
    auto* edit = new QLineEdit(QStringLiteral("#000000"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(kValueLeft, top, 75, 21);
    return edit;
}

ColourDropDown* colourDropDown(const char* name, QWidget* parent, int top)
{
    auto* dropDown = new ColourDropDown(parent);
    dropDown->setObjectName(QLatin1String(name));
    dropDown->setGeometry(208, top, 49, 22);
    return dropDown;
}

} // namespace

RuleBuilderPanel::RuleBuilderPanel(TSyntaxMemo* memo, QWidget* parent)
    : QWidget(parent)
    , memo_(memo)
{
    setObjectName(QStringLiteral("RuleBuilderPanel"));

    selectorLabel = new QLabel(QStringLiteral("Селектор"), this);
    selectorLabel->setObjectName(QStringLiteral("Label1"));
    QFont bold = selectorLabel->font();
    bold.setBold(true);
    selectorLabel->setFont(bold);
    selectorLabel->move(0, 0);
    selectorLabel->adjustSize();

    SelectComboBox =
        editableCombo("SelectComboBox", this, kSelectors, QStringLiteral("a"), {72, 0, 185, 21});

    selectorBevel = new QFrame(this);
    selectorBevel->setObjectName(QStringLiteral("Bevel2"));
    selectorBevel->setFrameShape(QFrame::HLine);
    selectorBevel->setFrameShadow(QFrame::Sunken);
    selectorBevel->setGeometry(0, 25, 255, 2);

    buildRows();

    AddSelButton = new QPushButton(QStringLiteral("Добавить"), this);
    AddSelButton->setObjectName(QStringLiteral("AddSelButton"));
    AddSelButton->setGeometry(190, 280, 65, 25);
    connect(AddSelButton, &QPushButton::clicked, this, &RuleBuilderPanel::AddSelButtonClick);

    // Laid into a tab, the panel keeps room for every control at its place.
    const QRect used = childrenRect();
    setMinimumSize(used.right() + 1, used.bottom() + 1);
}

void RuleBuilderPanel::buildRows()
{
    for (int i = 0; i < kRulePropertyCount; ++i) {
        const auto property = static_cast<RuleProperty>(i);
        const int top = rowTop(property);
        Row& row = rows_[i];
        row.insertButton = speedButton(kRows[i].insertButton, this, 0, top);
        row.checkBox = new QCheckBox(QLatin1String(kRows[i].caption), this);
        row.checkBox->setObjectName(QLatin1String(kRows[i].checkBox));
        // As wide as its caption, so no blank area beside it takes clicks, and ending
        // before the value controls (in the font row, before FontNextSpeedButton at 108).
        const int room = property == RuleProperty::FontFamily ? 86 : 107;
        row.checkBox->setGeometry(20, top, std::min(row.checkBox->sizeHint().width(), room), 17);
    }

    const int fontTop = rowTop(RuleProperty::FontFamily);
    FontNextSpeedButton = speedButton("FontNextSpeedButton", this, 108, fontTop);
    FontComboBox = new QComboBox(this);
    FontComboBox->setObjectName(QStringLiteral("FontComboBox"));
    FontComboBox->setEditable(false);
    // Each name in its own face; the faces are only resolved when the list is drawn.
    for (const QString& family : installedCssFontFamilies()) {
        QFont face(family);
        face.setPointSizeF(FontComboBox->font().pointSizeF());
        FontComboBox->addItem(family);
        FontComboBox->setItemData(FontComboBox->count() - 1, face, Qt::FontRole);
    }
    FontComboBox->setCurrentIndex(-1);
    FontComboBox->setGeometry(kValueLeft, fontTop, 129, 20);

    const auto valueBox = [](RuleProperty property, int width = 129) {
        return QRect(kValueLeft, rowTop(property), width, 21);
    };
    FSizeComboBox =
        editableCombo("FSizeComboBox", this, {"6", "8", "10", "12", "14", "16", "18", "20"},
                      QStringLiteral("10"), valueBox(RuleProperty::FontSize, 77));
    FizmComboBox =
        editableCombo("FizmComboBox", this, {"%", "mm", "pt", "px"}, QStringLiteral("pt"),
                      {208, rowTop(RuleProperty::FontSize), 49, 21});
    FWeightComboBox = editableCombo("FWeightComboBox", this,
                                    {"normal", "bold", "bolder", "lighter", "100", "200", "300",
                                     "400", "500", "600", "700", "800", "900"},
                                    QStringLiteral("normal"), valueBox(RuleProperty::FontWeight));

    ColorEdit = colourEdit("ColorEdit", this, rowTop(RuleProperty::Color));
    ColorComboBox = colourDropDown("ColorComboBox", this, rowTop(RuleProperty::Color));
    ColorBackEdit = colourEdit("ColorBackEdit", this, rowTop(RuleProperty::BackgroundColor));
    ColorBackComboBox =
        colourDropDown("ColorBackComboBox", this, rowTop(RuleProperty::BackgroundColor));

    TextDecComboBox = editableCombo("TextDecComboBox", this,
                                    {"blink", "line-through", "none", "overline", "underline"},
                                    QStringLiteral("none"), valueBox(RuleProperty::TextDecoration));
    TextAlComboBox = editableCombo("TextAlComboBox", this, {"left", "center", "right", "justify"},
                                   QStringLiteral("left"), valueBox(RuleProperty::TextAlign));
    TextTransComboBox =
        editableCombo("TextTransComboBox", this, {"capitalize", "uppercase", "lowercase", "none"},
                      QStringLiteral("none"), valueBox(RuleProperty::TextTransform));
    BorderComboBox =
        editableCombo("BorderComboBox", this, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                      QStringLiteral("3"), valueBox(RuleProperty::Border));
    BorderStComboBox = editableCombo(
        "BorderStComboBox", this,
        {"none", "solid", "double", "groove", "ridge", "inset", "outset", "dotted", "dashed"},
        QStringLiteral("none"), valueBox(RuleProperty::BorderStyle));

    using Handler = void (RuleBuilderPanel::*)();
    constexpr Handler kInsertHandlers[kRulePropertyCount] = {
        &RuleBuilderPanel::AFontSpeedButtonClick,      &RuleBuilderPanel::AFSizeSpeedButtonClick,
        &RuleBuilderPanel::FWeightSpeedButtonClick,    &RuleBuilderPanel::AColorSpeedButtonClick,
        &RuleBuilderPanel::AColorBackSpeedButtonClick, &RuleBuilderPanel::ATextDecSpeedButtonClick,
        &RuleBuilderPanel::ATextAlSpeedButtonClick,    &RuleBuilderPanel::TextTransSpeedButtonClick,
        &RuleBuilderPanel::ABorderSpeedButtonClick,    &RuleBuilderPanel::ABorderStSpeedButtonClick,
    };
    for (int i = 0; i < kRulePropertyCount; ++i) {
        connect(rows_[i].insertButton, &QToolButton::clicked, this, kInsertHandlers[i]);
    }
    connect(FontNextSpeedButton, &QToolButton::clicked, this,
            &RuleBuilderPanel::FontNextSpeedButtonClick);
    // Every choice the user makes in a drop-down, by mouse, keys or wheel, even of the
    // colour already shown, writes its notation into the edit.
    connect(ColorComboBox, &QComboBox::activated, this, &RuleBuilderPanel::ColorComboBoxChange);
    connect(ColorBackComboBox, &QComboBox::activated, this,
            &RuleBuilderPanel::ColorBackComboBoxChange);
    makeAccessible();
}

void RuleBuilderPanel::makeAccessible()
{
    // Screen readers: the selector list follows its label; each row's value controls and
    // insert button say the row's caption.
    selectorLabel->setBuddy(SelectComboBox);
    const std::vector<QWidget*> values[kRulePropertyCount] = {
        {FontComboBox},
        {FSizeComboBox, FizmComboBox},
        {FWeightComboBox},
        {ColorEdit, ColorComboBox},
        {ColorBackEdit, ColorBackComboBox},
        {TextDecComboBox},
        {TextAlComboBox},
        {TextTransComboBox},
        {BorderComboBox},
        {BorderStComboBox},
    };
    const QString seconds[kRulePropertyCount] = {
        {},
        QStringLiteral("единица"),
        {},
        QStringLiteral("выбор цвета"),
        QStringLiteral("выбор цвета"),
    };
    for (int i = 0; i < kRulePropertyCount; ++i) {
        const QString caption = QLatin1String(kRows[i].caption);
        rows_[i].insertButton->setAccessibleName(QStringLiteral("Вставить ") + caption);
        values[i].front()->setAccessibleName(caption);
        if (values[i].size() > 1) {
            values[i].back()->setAccessibleName(caption + QStringLiteral(", ") + seconds[i]);
        }
        // The insert buttons take no focus: Ctrl+Enter in the row's value control does
        // what the row's button does.
        for (QWidget* value : values[i]) {
            insertKey(value, rows_[i].insertButton, Qt::NoModifier);
        }
    }
    FontNextSpeedButton->setAccessibleName(QStringLiteral("Вставить имя шрифта"));
    insertKey(FontComboBox, FontNextSpeedButton, Qt::ShiftModifier);
}

void RuleBuilderPanel::insertKey(QWidget* value, QToolButton* button, Qt::KeyboardModifier extra)
{
    auto* key = new QShortcut(value);
    const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | extra;
    key->setKeys({QKeySequence(QKeyCombination(modifiers, Qt::Key_Return)),
                  QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter))});
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, button, &QToolButton::click);
}

QString RuleBuilderPanel::valueOf(RuleProperty property) const
{
    switch (property) {
    case RuleProperty::FontFamily:
        return FontComboBox->currentText();
    case RuleProperty::FontSize:
        return fontSizeValue(FSizeComboBox->currentText(), FizmComboBox->currentText());
    case RuleProperty::FontWeight:
        return FWeightComboBox->currentText();
    case RuleProperty::Color:
        return ColorEdit->text();
    case RuleProperty::BackgroundColor:
        return ColorBackEdit->text();
    case RuleProperty::TextDecoration:
        return TextDecComboBox->currentText();
    case RuleProperty::TextAlign:
        return TextAlComboBox->currentText();
    case RuleProperty::TextTransform:
        return TextTransComboBox->currentText();
    case RuleProperty::Border:
        return BorderComboBox->currentText();
    case RuleProperty::BorderStyle:
        return BorderStComboBox->currentText();
    }
    return {};
}

RuleInput RuleBuilderPanel::ruleInput() const
{
    RuleInput input;
    input.selector = SelectComboBox->currentText();
    for (int i = 0; i < kRulePropertyCount; ++i) {
        if (rows_[i].checkBox->isChecked()) {
            input.values[static_cast<std::size_t>(i)] = valueOf(static_cast<RuleProperty>(i));
        }
    }
    return input;
}

void RuleBuilderPanel::insert(const QString& text)
{
    memo_->replaceSelection(text, UndoKind::Unnamed);
}

void RuleBuilderPanel::insertDeclaration(RuleProperty property)
{
    insert(declaration(property, valueOf(property)));
}

void RuleBuilderPanel::AddSelButtonClick()
{
    // Each piece is an insertion of its own, so undo takes the rule back piece by piece.
    for (const QString& piece : rulePieces(ruleInput())) {
        insert(piece);
    }
}

void RuleBuilderPanel::AFontSpeedButtonClick()
{
    insertDeclaration(RuleProperty::FontFamily);
}

void RuleBuilderPanel::FontNextSpeedButtonClick()
{
    insert(FontComboBox->currentText());
}

void RuleBuilderPanel::AFSizeSpeedButtonClick()
{
    insertDeclaration(RuleProperty::FontSize);
}

void RuleBuilderPanel::FWeightSpeedButtonClick()
{
    insertDeclaration(RuleProperty::FontWeight);
}

void RuleBuilderPanel::AColorSpeedButtonClick()
{
    insertDeclaration(RuleProperty::Color);
}

void RuleBuilderPanel::AColorBackSpeedButtonClick()
{
    insertDeclaration(RuleProperty::BackgroundColor);
}

void RuleBuilderPanel::ATextDecSpeedButtonClick()
{
    insertDeclaration(RuleProperty::TextDecoration);
}

void RuleBuilderPanel::ATextAlSpeedButtonClick()
{
    insertDeclaration(RuleProperty::TextAlign);
}

void RuleBuilderPanel::TextTransSpeedButtonClick()
{
    insertDeclaration(RuleProperty::TextTransform);
}

void RuleBuilderPanel::ABorderSpeedButtonClick()
{
    insertDeclaration(RuleProperty::Border);
}

void RuleBuilderPanel::ABorderStSpeedButtonClick()
{
    insertDeclaration(RuleProperty::BorderStyle);
}

void RuleBuilderPanel::ColorComboBoxChange()
{
    ColorEdit->setText(QLatin1Char('#') + ColorToHex(ColorComboBox->colour()));
}

void RuleBuilderPanel::ColorBackComboBoxChange()
{
    ColorBackEdit->setText(QLatin1Char('#') + ColorToHex(ColorBackComboBox->colour()));
}

} // namespace ostinel
