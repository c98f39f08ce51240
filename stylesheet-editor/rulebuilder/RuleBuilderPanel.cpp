#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"

#include "stylesheet-editor/rulebuilder/ColorToHex.h"
#include "stylesheet-editor/rulebuilder/ColourDropDown.h"
#include "stylesheet-editor/rulebuilder/FontFamilies.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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
constexpr int kCaptionLeft = 20;
constexpr int kCaptionHeight = 17;
// A value control that gives room to a long caption keeps at least this much.
constexpr int kNarrowestValue = 40;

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

    selectorLabel = new QLabel(tr("Селектор"), this);
    selectorLabel->setObjectName(QStringLiteral("selectorLabel"));
    QFont bold = selectorLabel->font();
    bold.setBold(true);
    selectorLabel->setFont(bold);
    selectorLabel->move(0, 0);
    selectorLabel->adjustSize();

    SelectComboBox =
        editableCombo("SelectComboBox", this, kSelectors, QStringLiteral("a"), {72, 0, 185, 21});

    selectorBevel = new QFrame(this);
    selectorBevel->setObjectName(QStringLiteral("selectorBevel"));
    selectorBevel->setFrameShape(QFrame::HLine);
    selectorBevel->setFrameShadow(QFrame::Sunken);
    selectorBevel->setGeometry(0, 25, 255, 2);

    buildRows();

    AddSelButton = new QPushButton(tr("Добавить"), this);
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
        row.checkBox->move(kCaptionLeft, top);
    }
    createValueControls();

    // The table: each row's value controls and the value it inserts.
    const auto textOf = [](const QComboBox* box) { return [box] { return box->currentText(); }; };
    describeRow(RuleProperty::FontFamily, {FontComboBox}, textOf(FontComboBox));
    describeRow(
        RuleProperty::FontSize, {FSizeComboBox, FizmComboBox},
        [this] { return fontSizeValue(FSizeComboBox->currentText(), FizmComboBox->currentText()); },
        QT_TR_NOOP("единица"));
    describeRow(RuleProperty::FontWeight, {FWeightComboBox}, textOf(FWeightComboBox));
    describeRow(
        RuleProperty::Color, {ColorEdit, ColorComboBox}, [this] { return ColorEdit->text(); },
        QT_TR_NOOP("выбор цвета"));
    describeRow(
        RuleProperty::BackgroundColor, {ColorBackEdit, ColorBackComboBox},
        [this] { return ColorBackEdit->text(); }, QT_TR_NOOP("выбор цвета"));
    describeRow(RuleProperty::TextDecoration, {TextDecComboBox}, textOf(TextDecComboBox));
    describeRow(RuleProperty::TextAlign, {TextAlComboBox}, textOf(TextAlComboBox));
    describeRow(RuleProperty::TextTransform, {TextTransComboBox}, textOf(TextTransComboBox));
    describeRow(RuleProperty::Border, {BorderComboBox}, textOf(BorderComboBox));
    describeRow(RuleProperty::BorderStyle, {BorderStComboBox}, textOf(BorderStComboBox));
    // In the font row the name button stands between the caption and the list.
    rows_[static_cast<int>(RuleProperty::FontFamily)].nextToCaption = FontNextSpeedButton;
    for (Row& row : rows_) {
        row.valueLeft = row.nextToCaption->x();
    }

    for (int i = 0; i < kRulePropertyCount; ++i) {
        connect(rows_[i].insertButton, &QToolButton::clicked, this,
                [this, property = static_cast<RuleProperty>(i)] { insertDeclaration(property); });
    }
    connect(FontNextSpeedButton, &QToolButton::clicked, this,
            &RuleBuilderPanel::FontNextSpeedButtonClick);
    // Every choice the user makes in a drop-down, by mouse, keys or wheel, even of the
    // colour already shown, writes its notation into the edit.
    connect(ColorComboBox, &QComboBox::activated, this, &RuleBuilderPanel::ColorComboBoxChange);
    connect(ColorBackComboBox, &QComboBox::activated, this,
            &RuleBuilderPanel::ColorBackComboBoxChange);
    fitCaptions();
    makeAccessible();
}

void RuleBuilderPanel::describeRow(RuleProperty property, std::vector<QWidget*> values,
                                   std::function<QString()> value, const char* secondName)
{
    Row& row = rows_[static_cast<int>(property)];
    row.nextToCaption = values.front();
    row.values = std::move(values);
    row.value = std::move(value);
    row.secondName = secondName;
}

void RuleBuilderPanel::createValueControls()
{
    const int fontTop = rowTop(RuleProperty::FontFamily);
    FontNextSpeedButton = speedButton("FontNextSpeedButton", this, 108, fontTop);
    FontComboBox = new QComboBox(this);
    FontComboBox->setObjectName(QStringLiteral("FontComboBox"));
    FontComboBox->setEditable(false);
    // Each name in its own face; the faces are only resolved when the list is drawn.
    // The list's size as the window gives it: in pixels (its point size then reads -1,
    // which QFont refuses with a warning for every face), else in points.
    const QFont listFont = FontComboBox->font();
    for (const QString& family : installedCssFontFamilies()) {
        QFont face(family);
        if (listFont.pixelSize() > 0) {
            face.setPixelSize(listFont.pixelSize());
        } else {
            face.setPointSizeF(listFont.pointSizeF());
        }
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
}

void RuleBuilderPanel::fitCaptions()
{
    // Each box is as wide as its caption, so no blank area beside it takes clicks. A
    // caption that the desktop's font makes wider than the room before the row's next
    // control is still shown whole: that control (in the font row, the font name button
    // with the list behind it) gives up the room on its left and keeps its right edge.
    // Rows whose captions fit stay at the form's places.
    for (Row& row : rows_) {
        QWidget* next = row.nextToCaption;
        // The value control behind the one next to the caption, if that is not it.
        QWidget* behind = next == row.values.front() ? nullptr : row.values.front();
        QWidget* narrowed = behind ? behind : next;
        const int designRight = narrowed->geometry().right();
        const int narrowedLeft = behind ? kValueLeft : row.valueLeft;
        // Up to the next control, with a pixel to spare (two before the font name button).
        const int room = row.valueLeft - kCaptionLeft - (behind ? 2 : 1);
        const int most = designRight + 1 - narrowedLeft - kNarrowestValue;
        const int needed = row.checkBox->sizeHint().width();
        const int shift = std::clamp(needed - room, 0, std::max(most, 0));
        row.checkBox->resize(std::min(needed, room + shift), kCaptionHeight);
        const int left = row.valueLeft + shift;
        if (behind) {
            next->move(left, next->y());
            const int behindLeft = left + (kValueLeft - row.valueLeft);
            behind->setGeometry(behindLeft, behind->y(), designRight + 1 - behindLeft,
                                behind->height());
        } else {
            next->setGeometry(left, next->y(), designRight + 1 - left, next->height());
        }
    }
}

void RuleBuilderPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && AddSelButton) { // once the rows exist
        fitCaptions();
    }
}

void RuleBuilderPanel::makeAccessible()
{
    // Screen readers: the selector list follows its label; each row's value controls and
    // insert button say the row's caption.
    selectorLabel->setBuddy(SelectComboBox);
    for (int i = 0; i < kRulePropertyCount; ++i) {
        const Row& row = rows_[i];
        const QString caption = QLatin1String(kRows[i].caption);
        row.insertButton->setAccessibleName(tr("Вставить %1").arg(caption));
        row.values.front()->setAccessibleName(caption);
        if (row.secondName) {
            row.values.back()->setAccessibleName(caption + QStringLiteral(", ") +
                                                 tr(row.secondName));
        }
        // The insert buttons take no focus: Ctrl+Enter in the row's value control does
        // what the row's button does.
        for (QWidget* value : row.values) {
            insertKey(value, row.insertButton, Qt::NoModifier);
        }
    }
    FontNextSpeedButton->setAccessibleName(tr("Вставить имя шрифта"));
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
    return row(property).value();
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

void RuleBuilderPanel::FontNextSpeedButtonClick()
{
    insert(FontComboBox->currentText());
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
