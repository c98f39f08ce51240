#pragma once
// The text gradient designer's window: the text line, the colour list, the output font
// and the background colour go in; the HTML text and the preview come out, rebuilt by
// Design after every command that changes an input.

#include "gradient/core/ColourList.h"
#include "gradient/core/GradientText.h"
#include "gradient/core/SchemeFormat.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QAction;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QToolButton;

namespace gradient {

class ColourListBox;
class HtmlTextBox;
class PreviewImage;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    static constexpr int kClientWidth = 537;
    static constexpr int kClientHeight = 425;

    // Rebuilds the HTML text and the preview from the current inputs; with no colour in
    // the list, clears them and says so.
    void Design();

    // The colour list commands.
    void AddColor();
    void ModifyColor();
    void DeleteColor();
    void MoveColorUp();
    void MoveColorDown();
    void InvertColors();

    // Colour scheme files.
    void LoadGradient();
    void SaveGradient();

    // The window's inputs and outputs.
    const ColourList& colourList() const { return colours_; }
    // Replaces the colour list and shows it; the outputs are rebuilt by the next Design.
    void setColourList(const ColourList& list);
    QStringList colourEntries() const { return colours_.entries; }
    int selectedRow() const { return colours_.hasSelection() ? colours_.selected : -1; }
    const QFont& gradientFont() const { return GradientFont; }
    QColor backColor() const { return BackColor; }
    QString memoText() const; // the HTML text box, lines joined by CR LF
    const QImage& previewImage() const;
    TextStyle textStyle() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Event handlers. Those of the tool buttons are named after what the button does;
    // the others after the control and the event.
    void FormResize();
    void getGradientButtonClick(); // Button3
    void addColourButtonClick() { AddColor(); }
    void deleteColourButtonClick() { DeleteColor(); }
    void modifyColourButtonClick() { ModifyColor(); }
    void invertButtonClick() { InvertColors(); }
    void fontButtonClick(); // Button4
    void loadSchemeButtonClick() { LoadGradient(); }
    void saveSchemeButtonClick() { SaveGradient(); }
    void moveUpButtonClick() { MoveColorUp(); }
    void moveDownButtonClick() { MoveColorDown(); }
    void Modifycolor1Click() { ModifyColor(); }
    void Deletecolor1Click() { DeleteColor(); }
    void LoadGradient1Click() { LoadGradient(); }
    void SaveGradient1Click() { SaveGradient(); }
    void Backcolor1Click();
    void SelectAll1Click();
    void Copytoclipboard1Click();
    void Exit1Click();
    void ListBox1MouseMove();
    void Image1MouseMove();
    void Memo1MouseMove();
    int ListBox1MeasureItem() const;

private:
    void FormCreate();
    // Names for screen readers and keys for the commands of the buttons without focus.
    void makeAccessible();
    void createControls();
    void createToolBar();
    void createAboutBox();
    void createPopupMenu();
    QToolButton* toolButton(QWidget* parent, const QString& hint, int left, int top, int height);
    void attachPopupMenu(QWidget* widget);

    // Rebuilds the outputs; false, with both cleared, when the list has no colour.
    bool buildOutputs();
    // Shows the list value in the list box. A row the user selects in the box comes back
    // into the value through colourListSelectionChanged.
    void showColourList();
    void colourListSelectionChanged();
    // Runs a command on the colour list: tells the user when nothing is selected, rebuilds
    // the gradient when the list changed, and gives the list the focus back either way.
    void applyListCommand(ListChange (*command)(ColourList&));
    void showProblem(const QString& text);
    void setMenuEnabling(bool colourItems, bool textItems, bool backgroundItem);
    bool handleMenuShortcut(QKeyEvent* event);

    // Controls; each carries its name from the form as its object name.
    QFrame* topPanel = nullptr;                // Panel1
    QFrame* toolBar = nullptr;                 // CoolBar1
    QToolButton* getGradientButton = nullptr;  // Button3
    QToolButton* addColourButton = nullptr;    // Button1
    QToolButton* deleteColourButton = nullptr; // Button6
    QToolButton* modifyColourButton = nullptr; // Button7
    QToolButton* invertButton = nullptr;       // Button8
    QToolButton* fontButton = nullptr;         // Button4
    QToolButton* loadSchemeButton = nullptr;   // Button9
    QToolButton* saveSchemeButton = nullptr;   // Button10
    QToolButton* moveUpButton = nullptr;       // Button2
    QToolButton* moveDownButton = nullptr;     // Button5
    ColourListBox* colourListBox = nullptr;    // ListBox1
    QLineEdit* textField = nullptr;            // Edit1
    PreviewImage* preview = nullptr;           // Image1
    HtmlTextBox* htmlBox = nullptr;            // Memo1

    QMenu* popupMenu = nullptr; // PopupMenu1
    QAction* Modifycolor1 = nullptr;
    QAction* Deletecolor1 = nullptr;
    QAction* LoadGradient1 = nullptr;
    QAction* SaveGradient1 = nullptr;
    QAction* Backcolor1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* Copytoclipboard1 = nullptr;
    QAction* Exit1 = nullptr;

    // The colour list; the list box shows it.
    ColourList colours_;
    // The bytes of the lines of the scheme file loaded last: saved back unchanged.
    SchemeBytes loadedScheme_;
    QFont GradientFont;
    QColor BackColor = Qt::white;
    QColor lastChosenColour_ = Qt::black; // the shared colour dialog opens on it
    QColor fontColour_ = Qt::black;       // the font dialog's colour effect
    bool showingList_ = false;            // the list box is being filled from colours_
};

} // namespace gradient
