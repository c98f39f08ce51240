#pragma once
// The text gradient designer's window: the text line, the colour list, the output font
// and the background colour go in; the HTML text and the preview come out, rebuilt by
// Design whenever an input changes.

#include "gradient/ToolIcons.h"
#include "gradient/core/ColourList.h"
#include "gradient/core/GradientText.h"
#include "gradient/io/StoredOutput.h"
#include "gradient/scheme/SchemeFileCommands.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QFrame;
class QLineEdit;
class QToolButton;

namespace platform {
class SettingsStore;
}

namespace gradient {

class ColourListBox;
class ColourListModel;
class HtmlTextBox;
class PopupMenu;
class PreviewImage;

class DesignerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DesignerWindow(QWidget* parent = nullptr);
    // `settingsFile`: the INI file of the stored choices; empty: the program's own store.
    explicit DesignerWindow(const QString& settingsFile, QWidget* parent = nullptr);
    ~DesignerWindow() override;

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
    ColourList colourList() const;
    // Replaces the colour list and shows it; the outputs are rebuilt by the next Design.
    void setColourList(const ColourList& list);
    QStringList colourEntries() const { return colourList().entries; }
    int selectedRow() const { return colourList().selected; }
    const QFont& gradientFont() const { return GradientFont; }
    QColor backColor() const { return BackColor; }
    QString memoText() const; // the HTML text box, lines joined by CR LF
    const QImage& previewImage() const;
    TextStyle textStyle() const;
    OutputChoice outputChoice() const { return output_; }
    // Chooses the output format or the colour mixing, stores the choice and rebuilds.
    void setOutputFormat(OutputFormat format);
    void setColourMixing(ColourMixing mixing);

signals:
    // The output font or the background colour changed.
    void outputStyleChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void FormResize();
    void GetGradient();
    void ChangeFont();
    void chooseBackgroundColour();
    void offerColourListItems();
    void offerPreviewItems();
    void offerHtmlItems();
    int colourRowHeight() const;

private:
    void FormCreate();
    void createControls();
    void createCommands();
    // One action per command, run by its tool button, its key and any menu item.
    QAction* addCommand(const char* hint, ToolPicture picture, QKeyCombination key,
                        void (DesignerWindow::*run)(), const char* buttonName,
                        QWidget* buttonParent, const QRect& buttonPlace);
    void createPopupMenu();
    // The output format and colour mixing buttons after the scheme file buttons.
    void createOutputChoices();
    void showOutputChoice();
    // Stores a choice; a store that cannot be written is said, the choice holds anyway.
    void storeChoice(const std::function<void(platform::SettingsStore&)>& write);
    // Names for screen readers and a key that opens the pop-up menu.
    void makeAccessible();
    // Connects every input to Design: the one place that says what rebuilds the outputs.
    void watchInputs();

    // Rebuilds the outputs; false, with both cleared, when the list has no colour.
    bool buildOutputs();
    // Runs a command on the colour list: tells the user when nothing is selected, and
    // gives the list the focus back either way.
    void runListCommand(const std::function<ListChange(ColourList&)>& command);
    // The shared colour dialog, opening on the colour chosen last.
    std::optional<QColor> chooseColour();
    void showProblem(const QString& text);

    // Controls; each one's object name is its member's name.
    QFrame* topPanel = nullptr;
    QFrame* toolBar = nullptr;
    ColourListBox* colourListBox = nullptr;
    QLineEdit* textField = nullptr;
    PreviewImage* preview = nullptr;
    HtmlTextBox* htmlBox = nullptr;
    PopupMenu* popupMenu = nullptr;

    // The commands the pop-up menu offers besides their tool buttons.
    QAction* deleteColourAction = nullptr;
    QAction* modifyColourAction = nullptr;
    QAction* loadSchemeAction = nullptr;
    QAction* saveSchemeAction = nullptr;

    // The colour list and its selection; the list box shows them.
    ColourListModel* colourModel = nullptr;
    SchemeFileCommands schemeFiles_;
    QString settingsFile_;
    OutputChoice output_;
    QToolButton* formatButton = nullptr;
    QToolButton* mixingButton = nullptr;
    QActionGroup* formatItems = nullptr;
    QActionGroup* mixingItems = nullptr;
    QFont GradientFont;
    QColor BackColor = Qt::white;
    QColor lastChosenColour_ = Qt::black; // the shared colour dialog opens on it
    QColor fontColour_ = Qt::black;       // the font dialog's colour effect
};

} // namespace gradient
