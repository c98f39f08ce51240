#pragma once
// The find and replace panel under the editors: the fields "Найти" and "Заменить на", the
// three search options and the buttons "Найти далее", "Заменить" and "Заменить все".
//
// It is not modal: it acts on the editor the window names (the one that last had the
// focus) and stays open while the user edits. Messages ("Не найдено: …", a faulty
// expression) are shown in the panel, beside the field, never in a box.

#include "stylesheet-editor/syntaxmemo/TextSearch.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ostinel {

class MemoSearch;
class TSyntaxMemo;

class FindPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FindPanel(QWidget* parent = nullptr);

    // The editor the panel searches.
    void setEditor(TSyntaxMemo* editor);
    // From now on the panel searches whichever editor of its window last had the focus.
    void followFocus();
    // "Перейти к строке..." in the panel's editor.
    void goToLine();
    TSyntaxMemo* editor() const;

    // "Найти..." and "Заменить...": shows the panel with the selection, when it is one
    // line, in "Найти", and puts the focus in the field to fill.
    void showFind();
    void showReplace();
    // "Найти далее" and "Найти ранее"; with nothing to look for they open the panel.
    void findNext();
    void findPrevious();
    void replace();
    void replaceAll();
    // Hides the panel and gives the focus back to the editor (Escape).
    void closePanel();

    QLineEdit* findEdit() const { return FindEdit; }
    QLineEdit* replaceEdit() const { return ReplaceEdit; }
    QCheckBox* matchCaseCheckBox() const { return MatchCaseCheckBox; }
    QCheckBox* wholeWordCheckBox() const { return WholeWordCheckBox; }
    QCheckBox* regularExpressionCheckBox() const { return RegExpCheckBox; }
    QPushButton* findNextButton() const { return FindNextButton; }
    QPushButton* replaceButton() const { return ReplaceButton; }
    QPushButton* replaceAllButton() const { return ReplaceAllButton; }
    // The message shown beside the field; empty when there is none.
    QString message() const;

private:
    // Shows the panel; the focus goes to "Заменить на" when replacing what "Найти" holds.
    void open(bool replacing);
    void takeSelection();
    SearchOptions options() const;
    // The search as the fields say; null (after showing why) when it cannot run.
    std::optional<TextSearch> search(bool withReplacement);
    MemoSearch* memoSearch();
    void find(bool backward);
    void showMessage(const QString& text);

    QPointer<TSyntaxMemo> editor_;
    QHash<TSyntaxMemo*, MemoSearch*> searches_;

    QLineEdit* FindEdit;
    QLineEdit* ReplaceEdit;
    QCheckBox* MatchCaseCheckBox;
    QCheckBox* WholeWordCheckBox;
    QCheckBox* RegExpCheckBox;
    QPushButton* FindNextButton;
    QPushButton* ReplaceButton;
    QPushButton* ReplaceAllButton;
    QToolButton* CloseButton;
    QLabel* MessageLabel;
};

} // namespace ostinel
