#pragma once
// The CSS hints of Ostinel's window: one EditorAssist on the CSS editor (with its problem
// strip under it and "Изменить цвет..." in its context menu) and one on the HTML editor
// (swatches and colour editing in its style blocks and attributes), switched on and off
// together by "Подсказки CSS".

#include "stylesheet-editor/assist/EditorAssist.h"

#include <QObject>
#include <QStringList>

class QBoxLayout;
class QMenu;

namespace ostinel {

class TSyntaxMemo;

namespace assist {

// The CSS knowledge the program plugs in; empty parts switch their hints off.
Sources programSources();

class WindowAssist : public QObject
{
    Q_OBJECT
public:
    WindowAssist(Sources sources, QWidget* window);

    // `column` is the layout the editor sits in: the strip goes under it.
    void attachCssEditor(TSyntaxMemo* editor, QMenu* contextMenu, QBoxLayout* column);
    void attachHtmlEditor(TSyntaxMemo* editor, QMenu* contextMenu);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    EditorAssist* css() const { return css_; }
    // The messages of the stylesheet's problems that the preview's engine cannot show
    // (they change with css()->problemsChanged()).
    QStringList previewProblems() const;
    EditorAssist* html() const { return html_; }

private:
    Sources sources_;
    QWidget* window_;
    bool enabled_ = true;
    EditorAssist* css_ = nullptr;
    EditorAssist* html_ = nullptr;
};

} // namespace assist
} // namespace ostinel
