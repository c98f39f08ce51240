// The "Селектор" tab beside a CSS editor: its controls, and what its buttons write.

#include "stylesheet-editor/rulebuilder/RuleBuilderPanel.h"
#include "stylesheet-editor/rulebuilder/BasicColours.h"
#include "stylesheet-editor/rulebuilder/ColourDropDown.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/TestFiles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

// Readable failures: the text rather than its bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace ostinel;

namespace {

// The panel beside the editor it writes into, shown as in the window.
struct Panel
{
    // host is declared before memo and panel because members are initialised in declaration order
    // and both are made as its children; when host goes, Qt deletes them with it.
    QWidget host;
    TSyntaxMemo* memo = new TSyntaxMemo(&host);
    RuleBuilderPanel* panel = new RuleBuilderPanel(memo, &host);

    // The editor takes all spare width and the panel a fixed 264 by 320; the window is shown and
    // made active so key clicks reach their widgets, and the editor starts with the focus that the
    // insert buttons must leave alone.
    Panel()
    {
        auto* row = new QHBoxLayout(&host);
        row->addWidget(memo, 1);
        panel->setFixedSize(264, 320);
        row->addWidget(panel);
        host.resize(800, 400);
        host.show();
        host.activateWindow();
        (void)QTest::qWaitForWindowActive(&host);
        memo->setFocus();
    }

    // Finds a control of the panel by its object name through the test support helper.
    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return testsupport::control<T>(*panel, name);
    }
    // tick sets the state directly rather than clicking the box; click presses the left button
    // over the widget's centre.
    void tick(const char* checkBox) const { child<QCheckBox>(checkBox)->setChecked(true); }
    void click(const char* button) const { QTest::mouseClick(child(button), Qt::LeftButton); }
    // Replaces a combo's text by selecting it all, deleting it and typing, so the combo sees the
    // key events a user would send; an empty text leaves the edit empty.
    void setText(const char* combo, const QString& text) const
    {
        QLineEdit* edit = child<QComboBox>(combo)->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

// The item texts of a combo, in list order.
QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

} // namespace

// Where the form puts each control, when every caption fits the room it gives: the one
// table of these numbers in the tests.
struct Place
{
    const char* name;
    QRect geometry;
};
static const Place kPlaces[] = {
    {"SelectComboBox", {72, 0, 185, 21}},       {"selectorBevel", {0, 25, 255, 2}},
    {"AFontSpeedButton", {0, 32, 17, 17}},      {"FontNextSpeedButton", {108, 32, 17, 17}},
    {"FontComboBox", {128, 32, 129, 20}},       {"AFSizeSpeedButton", {0, 56, 17, 17}},
    {"FSizeComboBox", {128, 56, 77, 21}},       {"FizmComboBox", {208, 56, 49, 21}},
    {"FWeightSpeedButton", {0, 80, 17, 17}},    {"FWeightComboBox", {128, 80, 129, 21}},
    {"AColorSpeedButton", {0, 104, 17, 17}},    {"ColorEdit", {128, 104, 75, 21}},
    {"ColorComboBox", {208, 104, 49, 22}},      {"AColorBackSpeedButton", {0, 128, 17, 17}},
    {"ColorBackEdit", {128, 128, 75, 21}},      {"ColorBackComboBox", {208, 128, 49, 22}},
    {"ATextDecSpeedButton", {0, 152, 17, 17}},  {"TextDecComboBox", {128, 152, 129, 21}},
    {"ATextAlSpeedButton", {0, 176, 17, 17}},   {"TextAlComboBox", {128, 176, 129, 21}},
    {"TextTransSpeedButton", {0, 200, 17, 17}}, {"TextTransComboBox", {128, 200, 129, 21}},
    {"ABorderSpeedButton", {0, 224, 17, 17}},   {"BorderComboBox", {128, 224, 129, 21}},
    {"ABorderStSpeedButton", {0, 248, 17, 17}}, {"BorderStComboBox", {128, 248, 129, 21}},
    {"AddSelButton", {190, 280, 65, 25}},
};

// A linear search of kPlaces by name; an unknown name fails the test and gives an empty rectangle
// so the caller can carry on.
static QRect designedPlace(const char* name)
{
    for (const Place& place : kPlaces) {
        if (std::strcmp(place.name, name) == 0) {
            return place.geometry;
        }
    }
    ADD_FAILURE() << name << " has no place in the table";
    return {};
}

// A pixel size at which every caption fits the room the form gives it, in any face.
static void useSmallFont(QWidget* panel)
{
    // Set on the panel, the font reaches every child that has not set its own.
    QFont font = panel->font();
    font.setPixelSize(4);
    panel->setFont(font);
}

TEST(RuleBuilderPanel, ControlsSitAtTheirPlaces)
{
    // The small font comes first so every caption fits, and each control must then sit exactly at
    // its table place.
    Panel p;
    useSmallFont(p.panel);
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(p.child(place.name)->geometry(), place.geometry);
    }

    auto* label = p.child<QLabel>("selectorLabel");
    EXPECT_EQ(label->text(), QStringLiteral("Селектор"));
    EXPECT_EQ(label->pos(), QPoint(0, 0));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(p.child<QFrame>("selectorBevel")->frameShape(), QFrame::HLine);
    EXPECT_EQ(p.child<QPushButton>("AddSelButton")->text(), QStringLiteral("Добавить"));

    // Each check box, its caption and the top of its row; all sit at x 20, right of the 17-pixel
    // insert buttons at x 0.
    const struct
    {
        const char* name;
        const char* caption;
        int top;
    } checks[] = {
        {"FontCheckBox", "Font-family", 32},
        {"FontSizeCheckBox", "Font-size", 56},
        {"FWeightCheckBox", "Font-weight", 80},
        {"ColorCheckBox", "Color", 104},
        {"ColorBackCheckBox", "Background-color", 128},
        {"TextDecCheckBox", "Text-decoration", 152},
        {"TextAlCheckBox", "Text-align", 176},
        {"TextTransCheckBox", "Text-transform", 200},
        {"BorderCheckBox", "Border", 224},
        {"BorderStCheckBox", "Border-style", 248},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.name);
        auto* box = p.child<QCheckBox>(check.name);
        EXPECT_EQ(box->text(), QLatin1String(check.caption));
        EXPECT_EQ(box->pos(), QPoint(20, check.top));
        // Every property starts unticked, so Add writes no declaration until a box is ticked.
        EXPECT_FALSE(box->isChecked());
    }
    // The insert buttons are bare squares that leave the focus where it is.
    for (QToolButton* button : p.panel->findChildren<QToolButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_TRUE(button->icon().isNull());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    // Eleven: one insert button per row, plus FontNextSpeedButton in the font row.
    EXPECT_EQ(p.panel->findChildren<QToolButton*>().size(), 11);
}

// Where the desktop's font makes a caption wider than the form allowed for, the caption
// is shown whole, and the control right of it gives up room on its left.
TEST(RuleBuilderPanel, CaptionsWiderThanTheirRoomAreShownWhole)
{
    Panel p;
    // next and behind differ only in the font row, where FontNextSpeedButton sits between the
    // caption and FontComboBox.
    const struct
    {
        const char* checkBox;
        const char* next;   // right of the caption
        const char* behind; // its right edge stays where the form put it
    } rows[] = {
        {"FontCheckBox", "FontNextSpeedButton", "FontComboBox"},
        {"FontSizeCheckBox", "FSizeComboBox", "FSizeComboBox"},
        {"FWeightCheckBox", "FWeightComboBox", "FWeightComboBox"},
        {"ColorCheckBox", "ColorEdit", "ColorEdit"},
        {"ColorBackCheckBox", "ColorBackEdit", "ColorBackEdit"},
        {"TextDecCheckBox", "TextDecComboBox", "TextDecComboBox"},
        {"TextAlCheckBox", "TextAlComboBox", "TextAlComboBox"},
        {"TextTransCheckBox", "TextTransComboBox", "TextTransComboBox"},
        {"BorderCheckBox", "BorderComboBox", "BorderComboBox"},
        {"BorderStCheckBox", "BorderStComboBox", "BorderStComboBox"},
    };
    // For each row the caption keeps x 20 and ends left of the next control, while the control
    // behind keeps its designed right edge and top, so any room it gives up comes off its left
    // side.
    const auto check = [&](const char* size) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(size) + " " + row.checkBox);
            auto* box = p.child<QCheckBox>(row.checkBox);
            QWidget* next = p.child(row.next);
            QWidget* behind = p.child(row.behind);
            EXPECT_EQ(box->pos().x(), 20);
            EXPECT_LT(box->geometry().right(), next->x()) << "the caption runs under";
            const QRect designed = designedPlace(row.behind);
            EXPECT_EQ(behind->geometry().right(), designed.right());
            EXPECT_EQ(behind->y(), designed.y());
            // Whole, unless the control beside it is down to its narrowest.
            if (box->width() != box->sizeHint().width()) {
                EXPECT_EQ(behind->width(), 40);
            }
            // 40 pixels is the narrowest such a control goes, so a caption is narrower than its
            // hint only once that floor is reached.
            EXPECT_GE(behind->width(), 40);
        }
    };
    // The captions as wide as the desktop makes them, then wider than the form allowed.
    check("default");
    // A 14 px font widens the captions past the desktop default.
    QFont large = p.panel->font();
    large.setPixelSize(14);
    p.panel->setFont(large);
    // The background-colour caption must need more than 107 pixels at this size, or the second
    // pass would check nothing the first did not.
    ASSERT_GT(p.child<QCheckBox>("ColorBackCheckBox")->sizeHint().width(), 107);
    check("14 px");

    // Back at a size where they fit, every control is at the form's place again.
    useSmallFont(p.panel);
    // Each row's control returns to its table geometry once the captions fit again, so the
    // widening is undone, not left in place.
    for (const auto& row : rows) {
        EXPECT_EQ(p.child(row.behind)->geometry(), designedPlace(row.behind)) << row.behind;
    }
}

// What a user sees of the form at the desktop's font and at a large one: no control on
// another, none cut off by the panel's edge, and Tab reaching every control once, down the
// column of check boxes and through the values row by row, left to right.
TEST(RuleBuilderPanel, EveryControlIsWholeAndTabGoesDownTheRows)
{
    Panel p;
    p.panel->resize(257, 305);
    // Walks neighbours in Tab order: a step whose tops are within 2 pixels counts as the same row
    // and must move right, any other step must move down, and each step that does neither is
    // listed as "before → after"; tops 104 and 105, for one, count as one row.
    const auto inReadingOrder = [](const QList<QWidget*>& controls) {
        QStringList jumps;
        for (qsizetype i = 1; i < controls.size(); ++i) {
            const QRect before = controls[i - 1]->geometry();
            const QRect after = controls[i]->geometry();
            const bool sameRow = std::abs(after.top() - before.top()) <= 2;
            if (!(sameRow ? after.left() > before.left() : after.top() > before.top())) {
                jumps << testsupport::describe(controls[i - 1]) + QStringLiteral(" → ") +
                             testsupport::describe(controls[i]);
            }
        }
        return jumps;
    };
    // 0 leaves the desktop's font unchanged; 14 sets a 14 px font that stays for the checks after
    // it.
    for (const int pixels : {0, 14}) {
        SCOPED_TRACE(pixels ? "14 px" : "the desktop's font");
        if (pixels) {
            QFont large = p.panel->font();
            large.setPixelSize(pixels);
            p.panel->setFont(large);
        }
        EXPECT_EQ(testsupport::overlappingChildren(p.panel), QStringList());
        EXPECT_EQ(testsupport::childrenCutOff(p.panel), QStringList());

        // The Tab chain from the selector combo, split into the check boxes and every other
        // control, each group checked for reading order on its own.
        const QList<QWidget*> order = testsupport::tabOrder(p.child("SelectComboBox"), p.panel);
        QList<QWidget*> checks;
        QList<QWidget*> values;
        for (QWidget* w : order) {
            (qobject_cast<QCheckBox*>(w) ? checks : values).append(w);
        }
        EXPECT_EQ(checks.size(), 10);
        EXPECT_EQ(QSet<QWidget*>(order.cbegin(), order.cend()).size(), order.size())
            << "Tab reaches a control twice";
        // Counts the placed controls that take Tab focus and are enabled; the chain's length must
        // equal that count.
        int focusable = 0;
        for (const QWidget* w : testsupport::placedChildren(p.panel)) {
            focusable += (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() ? 1 : 0;
        }
        EXPECT_EQ(order.size(), focusable) << "Tab misses a control";
        EXPECT_EQ(inReadingOrder(checks), QStringList());
        EXPECT_EQ(inReadingOrder(values), QStringList());
    }
}

TEST(RuleBuilderPanel, EditableListsStartWithTheirTexts)
{
    Panel p;
    // Each list's entries in order and the text it shows at the start.
    const struct
    {
        const char* name;
        QStringList entries;
        const char* start;
    } lists[] = {
        {"SelectComboBox",
         {"a",      "a:link", "a:visited", "a:active", "a:hover", "b",    "blockquote", "body",
          "button", "code",   "dd",        "div",      "em",      "form", "h1",         "h2",
          "h3",     "h4",     "h5",        "h6",       "hr",      "i",    "input",      "li",
          "ol",     "p",      "pre",       "s",        "small",   "span", "strong",     "sub",
          "sup",    "table",  "td",        "textarea", "th",      "tr",   "u",          "ul"},
         "a"},
        {"FSizeComboBox", {"6", "8", "10", "12", "14", "16", "18", "20"}, "10"},
        {"FizmComboBox", {"%", "mm", "pt", "px"}, "pt"},
        {"FWeightComboBox",
         {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700",
          "800", "900"},
         "normal"},
        {"TextDecComboBox", {"blink", "line-through", "none", "overline", "underline"}, "none"},
        {"TextAlComboBox", {"left", "center", "right", "justify"}, "left"},
        {"TextTransComboBox", {"capitalize", "uppercase", "lowercase", "none"}, "none"},
        {"BorderComboBox", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "3"},
        {"BorderStComboBox",
         {"none", "solid", "double", "groove", "ridge", "inset", "outset", "dotted", "dashed"},
         "none"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        auto* combo = p.child<QComboBox>(list.name);
        EXPECT_EQ(items(combo), list.entries);
        EXPECT_EQ(combo->currentText(), QLatin1String(list.start));
        // Every list is editable, so a value that is none of its entries can be typed and written.
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->view()->sizeHintForRow(0), 13);
    }
    // The selector list holds forty entries.
    EXPECT_EQ(p.child<QComboBox>("SelectComboBox")->count(), 40);

    // A typed text stays as typed: no completion from the list, nothing added to it.
    p.setText("SelectComboBox", QStringLiteral("h"));
    // "h" begins h1 to h6 and hr, yet Return keeps it as "h".
    QTest::keyClick(p.child<QComboBox>("SelectComboBox")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p.child<QComboBox>("SelectComboBox")->currentText(), QStringLiteral("h"));
    EXPECT_EQ(p.child<QComboBox>("SelectComboBox")->count(), 40);
}

// Whatever fonts the machine has: the list holds what a stylesheet can name.
TEST(RuleBuilderPanel, FontListHoldsScalableFamiliesByTheirCssNamesWithNoneChosen)
{
    Panel p;
    auto* fonts = p.child<QComboBox>("FontComboBox");
    // Not editable and with no choice at the start, so a font written before one is picked is
    // empty.
    EXPECT_FALSE(fonts->isEditable());
    EXPECT_EQ(fonts->currentIndex(), -1);
    EXPECT_TRUE(fonts->currentText().isEmpty());

    const QStringList listed = items(fonts);
    // With no scalable font installed the list is empty and there is nothing below to check.
    if (listed.isEmpty()) {
        GTEST_SKIP() << "no scalable font is installed";
    }
    QCollator collator;
    // Neighbours must be in non-decreasing order under a case-insensitive collation.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QSet<QString> seen;
    for (int i = 0; i < listed.size(); ++i) {
        const QString& family = listed[i];
        SCOPED_TRACE(family.toStdString());
        EXPECT_FALSE(family.contains(QLatin1Char('['))) << "a foundry suffix";
        // Case folding makes two families that differ only in case count as one name.
        EXPECT_FALSE(seen.contains(family.toCaseFolded())) << "listed twice";
        seen.insert(family.toCaseFolded());
        if (i > 0) {
            EXPECT_LE(collator.compare(listed[i - 1], family), 0) << "out of order";
        }
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(family));
        // The generic family names are left out of the list.
        for (const char* generic : {"Sans Serif", "Serif", "Monospace"}) {
            EXPECT_NE(family, QLatin1String(generic));
        }
        EXPECT_EQ(fonts->itemData(i, Qt::FontRole).value<QFont>().family(), family)
            << "each name is drawn in its own face";
    }
}

TEST(RuleBuilderPanel, ColourDropDownsOfferTheBasicColoursBlackFirst)
{
    Panel p;
    // The sixteen entries in order, as ColorToHex writes them: six uppercase hex digits with no #.
    const char* expected[] = {"000000", "800000", "008000", "808000", "000080", "800080",
                              "008080", "808080", "C0C0C0", "FF0000", "00FF00", "FFFF00",
                              "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
    for (const char* name : {"ColorComboBox", "ColorBackComboBox"}) {
        SCOPED_TRACE(name);
        auto* dropDown = p.child<ColourDropDown>(name);
        ASSERT_EQ(dropDown->count(), 16);
        EXPECT_FALSE(dropDown->isEditable());
        // Index 0, black, is chosen from the start, which is why a colour written before any
        // choice reads #000000.
        EXPECT_EQ(dropDown->currentIndex(), 0);
        EXPECT_EQ(dropDown->colour(), platform::colourRef(0, 0, 0));
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(ColorToHex(dropDown->itemData(i).value<ColourRef>()),
                      QLatin1String(expected[i]));
            EXPECT_TRUE(dropDown->itemText(i).isEmpty()); // swatches only
            EXPECT_FALSE(dropDown->itemIcon(i).isNull());
        }
    }
    // The last colour table entry is named white, the same colour as the last drop-down entry.
    EXPECT_EQ(QLatin1String(kBasicColours[15].name), QStringLiteral("white"));
}

TEST(RuleBuilderPanel, AddWritesTheRulePieceByPiece)
{
    // A case gives the editor text, the selection bounds, the boxes to tick, any other change made
    // through the panel, and the editor text expected after Add.
    struct Case
    {
        const char* name;
        QString before; // the editor's text
        int selStart, selEnd;
        std::vector<const char*> ticked;
        std::function<void(Panel&)> change;
        QString after;
    };
    const auto noChange = [](Panel&) {};
    // Add puts in place of the selection the selector, "{" and "}", each ended by CRLF, with
    // two-space-indented declarations between; the texts of the lists are written as they stand,
    // an empty selector, an empty font and a border with no unit included.
    const Case cases[] = {
        {"no box ticked", "", 0, 0, {}, noChange, "a\r\n{\r\n}\r\n"},
        {"size and colour at start values",
         "",
         0,
         0,
         {"FontSizeCheckBox", "ColorCheckBox"},
         noChange,
         "a\r\n{\r\n  font-size: 10pt;\r\n  color: #000000;\r\n}\r\n"},
        {"empty selector",
         "",
         0,
         0,
         {},
         [](Panel& p) { p.setText("SelectComboBox", QString()); },
         "\r\n{\r\n}\r\n"},
        {"no font chosen",
         "",
         0,
         0,
         {"FontCheckBox"},
         noChange,
         "a\r\n{\r\n  font-family: ;\r\n}\r\n"},
        {"border without unit",
         "",
         0,
         0,
         {"BorderCheckBox"},
         noChange,
         "a\r\n{\r\n  border: 3;\r\n}\r\n"},
        {"percent unit",
         "",
         0,
         0,
         {"FontSizeCheckBox"},
         [](Panel& p) { p.setText("FizmComboBox", QStringLiteral("%")); },
         "a\r\n{\r\n  font-size: 10%;\r\n}\r\n"},
        {"typed values as typed",
         "",
         0,
         0,
         {"FWeightCheckBox", "TextAlCheckBox"},
         [](Panel& p) {
             // None of these values is in its list, and each is written exactly as typed, the
             // trailing space included.
             p.setText("SelectComboBox", QStringLiteral("div.note p"));
             p.setText("FWeightComboBox", QStringLiteral("heavy "));
             p.setText("TextAlComboBox", QStringLiteral("start"));
         },
         "div.note p\r\n{\r\n  font-weight: heavy ;\r\n  text-align: start;\r\n}\r\n"},
        {"caret mid-line", "ab\r\ncd", 1, 1, {}, noChange, "aa\r\n{\r\n}\r\nb\r\ncd"},
        {"selection replaced",
         "p { }\r\nxyz",
         0,
         5,
         {"TextDecCheckBox"},
         noChange,
         "a\r\n{\r\n  text-decoration: none;\r\n}\r\n\r\nxyz"},
    };
    // A fresh panel for each case, so ticks and typed texts never carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        p.memo->setText(c.before);
        p.memo->setSelection(c.selStart, c.selEnd);
        for (const char* box : c.ticked) {
            p.tick(box);
        }
        c.change(p);
        p.click("AddSelButton");
        EXPECT_EQ(p.memo->text(), c.after);
        // The caret ends behind the rule (positions count a line break as one).
        const auto positions = [](const QString& s) { return s.size() - s.count(u"\r\n"); };
        // For "caret mid-line", "ab\r\ncd" counts 5 positions and "aa\r\n{\r\n}\r\nb\r\ncd" counts
        // 11, so the caret is 1 + 11 − 5 = 7, just after the rule's last line break.
        EXPECT_EQ(p.memo->caretPosition(), c.selEnd + positions(c.after) - positions(c.before));
    }
}

TEST(RuleBuilderPanel, EachPieceIsOneUnnamedUndoStep)
{
    Panel p;
    p.memo->setText(QStringLiteral("x"));
    // The caret at the end of "x", so the rule is written right after it.
    p.memo->setCaretPosition(1);
    for (const char* box : {"FontCheckBox", "FontSizeCheckBox", "FWeightCheckBox", "ColorCheckBox",
                            "ColorBackCheckBox", "TextDecCheckBox", "TextAlCheckBox",
                            "TextTransCheckBox", "BorderCheckBox", "BorderStCheckBox"}) {
        p.tick(box);
    }
    // With all ten boxes ticked, Add makes twelve undo steps: the selector with its opening brace,
    // one per declaration, and the closing brace.
    p.click("AddSelButton");
    const UndoHistory* history = p.memo->undoHistory();
    ASSERT_EQ(history->undoCount(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(history->undoStep(i).kind, UndoKind::Unnamed);
    }
    // Grouped undo takes unnamed steps one at a time too.
    EXPECT_EQ(history->undoGroupLength(), 1u);

    // Undo takes the pieces back from the last: the closing brace first.
    p.memo->undo();
    EXPECT_TRUE(p.memo->text().endsWith(QStringLiteral("  border-style: none;\r\n")));
    // Ten more undos take out the ten declarations, leaving the first piece, the selector "a" and
    // its brace line, after the x.
    p.memo->undoSteps(10);
    EXPECT_EQ(p.memo->text(), QStringLiteral("xa\r\n{\r\n"));
    p.memo->undo();
    // The last undo removes the selector piece and leaves the starting "x".
    EXPECT_EQ(p.memo->text(), QStringLiteral("x"));
}

TEST(RuleBuilderPanel, InsertButtonsWriteOneDeclaration)
{
    // Each insert button and the declaration it writes alone; FontNextSpeedButton writes the
    // chosen font's name and, with none chosen, nothing.
    const struct
    {
        const char* button;
        const char* text;
    } cases[] = {
        {"AFontSpeedButton", "font-family: ;"},
        {"FontNextSpeedButton", ""},
        {"AFSizeSpeedButton", "font-size: 10pt;"},
        {"FWeightSpeedButton", "font-weight: normal;"},
        {"AColorSpeedButton", "color: #000000;"},
        {"AColorBackSpeedButton", "background-color: #000000;"},
        {"ATextDecSpeedButton", "text-decoration: none;"},
        {"ATextAlSpeedButton", "text-align: left;"},
        {"TextTransSpeedButton", "text-transform: none;"},
        {"ABorderSpeedButton", "border: 3;"},
        {"ABorderStSpeedButton", "border-style: none;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Panel p;
        p.memo->setText(QStringLiteral("{\r\n\r\n}"));
        // Position 2 is the start of the empty middle line, since a line break counts as one
        // position.
        p.memo->setCaretPosition(2);
        p.click(c.button);
        EXPECT_EQ(p.memo->text(),
                  QStringLiteral("{\r\n") + QLatin1String(c.text) + QStringLiteral("\r\n}"));
        // The check boxes play no part, and the focus stays in the editor.
        EXPECT_TRUE(p.memo->hasFocus());
        // The empty write is not checked for an undo step.
        if (*c.text) {
            EXPECT_EQ(p.memo->undoHistory()->undoCount(), 1u);
            EXPECT_EQ(p.memo->nextUndoKind(), UndoKind::Unnamed);
        }
    }
}

TEST(RuleBuilderPanel, FontButtonsWriteTheChosenFont)
{
    Panel p;
    auto* fonts = p.child<QComboBox>("FontComboBox");
    if (fonts->count() == 0) {
        GTEST_SKIP() << "no scalable font is installed";
    }
    // Picks the last family, so the test works whatever fonts are installed.
    fonts->setCurrentIndex(fonts->count() - 1);
    const QString family = fonts->currentText();
    // FontNextSpeedButton writes the bare family name at the caret.
    p.click("FontNextSpeedButton");
    EXPECT_EQ(p.memo->text(), family);
    // With that name selected, AFontSpeedButton replaces it with the full declaration instead of
    // adding beside it.
    p.memo->setSelection(0, family.size());
    p.click("AFontSpeedButton");
    EXPECT_EQ(p.memo->text(), QStringLiteral("font-family: ") + family + QLatin1Char(';'));
}

TEST(RuleBuilderPanel, ColourDropDownWritesItsNotationAndAHandEditIsKept)
{
    Panel p;
    auto* colour = p.child<ColourDropDown>("ColorComboBox");
    auto* colourEdit = p.child<QLineEdit>("ColorEdit");
    auto* back = p.child<ColourDropDown>("ColorBackComboBox");
    auto* backEdit = p.child<QLineEdit>("ColorBackEdit");

    // White is the last entry: picked with the keyboard, as a user would.
    colour->setFocus();
    // End moves the drop-down to its last entry, white, and the edit beside it follows, while the
    // background edit keeps its starting black.
    QTest::keyClick(colour, Qt::Key_End);
    EXPECT_EQ(colourEdit->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(backEdit->text(), QStringLiteral("#000000"));

    back->setFocus();
    QTest::keyClick(back, Qt::Key_Down); // maroon
    // Down moves one entry from black, and only the background edit changes.
    EXPECT_EQ(backEdit->text(), QStringLiteral("#800000"));
    EXPECT_EQ(colourEdit->text(), QStringLiteral("#FFFFFF"));

    // A hand edit is inserted as typed; nothing links it back to the drop-down.
    colourEdit->selectAll();
    // The typed "#fe0 " replaces the selected text, its trailing space included.
    QTest::keyClicks(colourEdit, QStringLiteral("#fe0 "));
    EXPECT_EQ(colour->colour(), platform::colourRef(255, 255, 255));
    p.tick("ColorCheckBox");
    p.tick("ColorBackCheckBox");
    p.click("AddSelButton");
    // Add writes each edit's text: the typed "#fe0 " with its space for color, and the picked
    // #800000 for the background.
    EXPECT_EQ(p.memo->text(),
              QStringLiteral("a\r\n{\r\n  color: #fe0 ;\r\n  background-color: #800000;\r\n}\r\n"));
}
