#pragma once
// The text gradient designer's window: the text line, the colour list, the output font
// and the background colour go in; the HTML text and the preview come out, rebuilt by
// Design after every command that changes an input.

#include "gradient/core/ColourList.h"
#include "gradient/core/GradientText.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace platform {
class LinkLabel;
}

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

    // Rebuilds the HTML text and the preview from the current inputs.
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

    // Event handlers, by the control and event that run them.
    void FormCreate();
    void FormResize();
    void Button1Click() { AddColor(); }
    void Button2Click() { MoveColorUp(); }
    void Button3Click();
    void Button4Click();
    void Button5Click() { MoveColorDown(); }
    void Button6Click() { DeleteColor(); }
    void Button7Click() { ModifyColor(); }
    void Button8Click() { InvertColors(); }
    void Button9Click() { LoadGradient(); }
    void Button10Click() { SaveGradient(); }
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

    // What the window holds, for the tests.
    QStringList colourEntries() const;
    int selectedRow() const; // -1: none
    const QFont& gradientFont() const { return GradientFont; }
    QColor backColor() const { return BackColor; }
    QString memoText() const; // the HTML text box, lines joined by CR LF
    const QImage& previewImage() const;
    TextStyle textStyle() const;

    // The controls, named as in the form.
    QFrame* Panel1 = nullptr;
    QFrame* CoolBar1 = nullptr;
    QToolButton* Button3 = nullptr;
    QFrame* Bevel2 = nullptr;
    QToolButton* Button1 = nullptr;
    QToolButton* Button6 = nullptr;
    QToolButton* Button7 = nullptr;
    QToolButton* Button8 = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* Button4 = nullptr;
    QToolButton* Button9 = nullptr;
    QToolButton* Button10 = nullptr;
    ColourListBox* ListBox1 = nullptr;
    QToolButton* Button2 = nullptr;
    QToolButton* Button5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image2 = nullptr;
    platform::LinkLabel* agURLLabel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    PreviewImage* Image1 = nullptr;
    HtmlTextBox* Memo1 = nullptr;

    QMenu* PopupMenu1 = nullptr;
    QAction* Modifycolor1 = nullptr;
    QAction* Deletecolor1 = nullptr;
    QAction* LoadGradient1 = nullptr;
    QAction* SaveGradient1 = nullptr;
    QAction* Backcolor1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* Copytoclipboard1 = nullptr;
    QAction* Exit1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createToolBar();
    void createAboutBox();
    void createPopupMenu();
    QToolButton* toolButton(QWidget* parent, const QString& hint, int left, int top, int height);
    void attachPopupMenu(QWidget* widget);

    ColourList listState() const;
    void setListState(const ColourList& list);
    // Runs a command on the colour list: tells the user when nothing is selected, rebuilds
    // the gradient when the list changed, and gives the list the focus back either way.
    void applyListCommand(ListChange (*command)(ColourList&));
    void selectRow(int row);
    void showProblem(const QString& text);
    void setMenuEnabling(bool colourItems, bool textItems, bool backgroundItem);
    bool handleMenuShortcut(QKeyEvent* event);

    QFont GradientFont;
    QColor BackColor = Qt::white;
    QColor lastChosenColour_ = Qt::black; // the shared colour dialog opens on it
    QColor fontColour_ = Qt::black;       // the font dialog's colour effect
};

} // namespace gradient
