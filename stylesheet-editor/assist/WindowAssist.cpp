/*
 * Wires the CSS hints into a window. WindowAssist creates one EditorAssist, owned by itself, for
 * each attached editor and switches both on or off with one flag. The flag is applied as each
 * editor is attached, so a later attach follows the current state.
 */
#include "stylesheet-editor/assist/WindowAssist.h"

#include "stylesheet-editor/assist/CssKnowledge.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QBoxLayout>
#include <QLabel>

namespace ostinel::assist {

Sources programSources()
{
    return {std::make_shared<LibraryColours>(), std::make_shared<CheckerDiagnostics>(),
            std::make_shared<GrammarFacts>()};
}

WindowAssist::WindowAssist(Sources sources, QWidget* window)
    : QObject(window)
    , sources_(std::move(sources))
    , window_(window)
{}

void WindowAssist::attachCssEditor(TSyntaxMemo* editor, QMenu* contextMenu, QBoxLayout* column)
{
    css_ = new EditorAssist(editor, Language::Css, sources_, this);
    css_->setDialogParent(window_);
    css_->addToContextMenu(contextMenu);
    // The column is optional; the strip is created in the column's parent widget.
    if (column) {
        column->addWidget(css_->problemStrip(column->parentWidget()));
    }
    css_->setEnabled(enabled_);
}

void WindowAssist::attachHtmlEditor(TSyntaxMemo* editor, QMenu* contextMenu)
{
    // The HTML editor gets only the colour source; diagnostics and grammar facts are null there.
    html_ = new EditorAssist(editor, Language::Html, {sources_.colours, nullptr, nullptr}, this);
    html_->setDialogParent(window_);
    html_->addToContextMenu(contextMenu);
    html_->setEnabled(enabled_);
}

void WindowAssist::setEnabled(bool on)
{
    enabled_ = on;
    // Either editor may not be attached yet.
    for (EditorAssist* a : {css_, html_}) {
        if (a) {
            a->setEnabled(on);
        }
    }
}

QStringList WindowAssist::previewProblems() const
{
    QStringList messages;
    if (css_) {
        for (const Problem& p : css_->problems()) {
            // Only problems with this code are kept. The list is empty while no CSS editor is
            // attached.
            if (p.code == "preview-unsupported") {
                messages.append(QString::fromStdString(p.message));
            }
        }
    }
    return messages;
}

} // namespace ostinel::assist
