/*
 * Builds the find-and-replace bar: a pattern field, a replacement field, three option boxes and a
 * message line, hidden until opened. Each command takes the target editor, builds a TextSearch
 * from the fields and options, and shows any pattern or replacement error in the message line.
 * Only then does it hand the search to the MemoSearch kept for that editor. searches_ holds one
 * MemoSearch per editor and drops the entry when that editor is destroyed. followFocus retargets
 * the panel to whichever editor of the same window takes the focus.
 */
#include "stylesheet-editor/find/FindPanel.h"

#include "stylesheet-editor/find/GoToLineDialog.h"
#include "stylesheet-editor/syntaxmemo/MemoSearch.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace ostinel {

namespace {

QLineEdit* field(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessibleName);
    edit->setClearButtonEnabled(false);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // With autoDefault off, the button never becomes the default button that Enter presses.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

FindPanel::FindPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FindPanel"));
    // Each translated word serves twice: as the label's text, with a colon added, and as the
    // field's accessible name.
    const QString findName = tr("Найти");
    const QString replaceName = tr("Заменить на");

    FindEdit = field(this, "FindEdit", findName);
    ReplaceEdit = field(this, "ReplaceEdit", replaceName);
    FindNextButton = button(this, "FindNextButton", tr("Найти далее"));
    ReplaceButton = button(this, "ReplaceButton", tr("Заменить"));
    ReplaceAllButton = button(this, "ReplaceAllButton", tr("Заменить все"));
    MatchCaseCheckBox = option(this, "MatchCaseCheckBox", tr("Учитывать регистр"));
    WholeWordCheckBox = option(this, "WholeWordCheckBox", tr("Слово целиком"));
    RegExpCheckBox = option(this, "RegExpCheckBox", tr("Регулярное выражение"));
    CloseButton = new QToolButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseFindButton"));
    CloseButton->setText(QStringLiteral("×"));
    CloseButton->setToolTip(tr("Закрыть"));
    CloseButton->setAccessibleName(tr("Закрыть"));
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("FindMessageLabel"));
    // Selectable, so the message can be copied.
    MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MessageLabel->hide();

    auto* findLabel = new QLabel(findName + u':', this);
    findLabel->setBuddy(FindEdit);
    auto* replaceLabel = new QLabel(replaceName + u':', this);
    replaceLabel->setBuddy(ReplaceEdit);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindEdit, 0, 1);
    grid->addWidget(FindNextButton, 0, 2);
    grid->addWidget(CloseButton, 0, 4, Qt::AlignRight);
    // What is wrong with the pattern, or what was (not) found, right under its field.
    grid->addWidget(MessageLabel, 1, 1, 1, 4);
    grid->addWidget(replaceLabel, 2, 0);
    grid->addWidget(ReplaceEdit, 2, 1);
    grid->addWidget(ReplaceButton, 2, 2);
    grid->addWidget(ReplaceAllButton, 2, 3);
    auto* options = new QHBoxLayout;
    options->addWidget(MatchCaseCheckBox);
    options->addWidget(WholeWordCheckBox);
    options->addWidget(RegExpCheckBox);
    options->addStretch(1);
    grid->addLayout(options, 3, 1, 1, 4);
    // Only the field column stretches, so the fields take any extra width.
    grid->setColumnStretch(1, 1);

    // Tab goes through the fields first, then the buttons and options.
    setTabOrder(FindEdit, ReplaceEdit);
    setTabOrder(ReplaceEdit, FindNextButton);
    setTabOrder(FindNextButton, ReplaceButton);
    setTabOrder(ReplaceButton, ReplaceAllButton);
    setTabOrder(ReplaceAllButton, MatchCaseCheckBox);
    setTabOrder(MatchCaseCheckBox, WholeWordCheckBox);
    setTabOrder(WholeWordCheckBox, RegExpCheckBox);
    setTabOrder(RegExpCheckBox, CloseButton);

    connect(FindNextButton, &QPushButton::clicked, this, &FindPanel::findNext);
    connect(ReplaceButton, &QPushButton::clicked, this, &FindPanel::replace);
    connect(ReplaceAllButton, &QPushButton::clicked, this, &FindPanel::replaceAll);
    connect(CloseButton, &QToolButton::clicked, this, &FindPanel::closePanel);
    // Enter in the pattern field finds; Enter in the replacement field replaces.
    connect(FindEdit, &QLineEdit::returnPressed, this, &FindPanel::findNext);
    connect(ReplaceEdit, &QLineEdit::returnPressed, this, &FindPanel::replace);
    // A message about the old pattern or options no longer applies.
    const auto forget = [this] { showMessage({}); };
    connect(FindEdit, &QLineEdit::textEdited, this, forget);
    connect(ReplaceEdit, &QLineEdit::textEdited, this, forget);
    for (QCheckBox* box : {MatchCaseCheckBox, WholeWordCheckBox, RegExpCheckBox}) {
        connect(box, &QCheckBox::toggled, this, forget);
    }

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the panel only while the focus is inside it.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FindPanel::closePanel);

    // Starts hidden; open shows it.
    hide();
}

void FindPanel::setEditor(TSyntaxMemo* editor)
{
    editor_ = editor;
}

TSyntaxMemo* FindPanel::editor() const
{
    return editor_;
}

void FindPanel::followFocus()
{
    // Only editors in this panel's own window are taken. Focus moving to anything that is not an
    // editor keeps the last target.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        auto* editor = qobject_cast<TSyntaxMemo*>(now);
        if (editor && editor->window() == window()) {
            setEditor(editor);
        }
    });
}

void FindPanel::goToLine()
{
    GoToLineDialog::openFor(editor_, window());
}

MemoSearch* FindPanel::memoSearch()
{
    // Null when there is no target editor; otherwise the editor's MemoSearch is created on first
    // use.
    if (!editor_) {
        return nullptr;
    }
    MemoSearch*& search = searches_[editor_.data()];
    if (!search) {
        search = new MemoSearch(editor_, this);
        TSyntaxMemo* key = editor_.data();
        // The map is keyed by the raw pointer; removing the entry on destruction keeps a later
        // editor at the same address from finding this editor's MemoSearch.
        connect(editor_, &QObject::destroyed, this, [this, key] { searches_.remove(key); });
    }
    return search;
}

QString FindPanel::message() const
{
    // The text of a hidden label is not reported.
    return MessageLabel->isHidden() ? QString() : MessageLabel->text();
}

void FindPanel::showMessage(const QString& text)
{
    MessageLabel->setText(text);
    MessageLabel->setVisible(!text.isEmpty());
    // The fields are described by the message, and a screen reader is told it at once:
    // the label alone is never read while the focus stays in a field.
    FindEdit->setAccessibleDescription(text);
    ReplaceEdit->setAccessibleDescription(text);
    if (!text.isEmpty()) {
        QAccessibleEvent alert(MessageLabel, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void FindPanel::takeSelection()
{
    if (!editor_ || editor_->selLength() == 0) {
        return;
    }
    const QString selected = editor_->selectedText();
    // Only a single-line selection replaces the pattern, since the pattern field holds one line; a
    // multi-line selection leaves it as it was.
    if (!selected.contains(u'\n') && !selected.contains(u'\r')) {
        FindEdit->setText(selected);
    }
}

void FindPanel::open(bool replacing)
{
    takeSelection();
    // Replace focuses the replacement field only when a pattern is already there, possibly just
    // taken from the selection; otherwise the pattern field comes first.
    QLineEdit* focus = replacing && !FindEdit->text().isEmpty() ? ReplaceEdit : FindEdit;
    showMessage({});
    show();
    focus->setFocus(Qt::ShortcutFocusReason);
    // Selecting all lets typing overwrite the field at once.
    focus->selectAll();
}

void FindPanel::showFind()
{
    open(false);
}

void FindPanel::showReplace()
{
    open(true);
}

SearchOptions FindPanel::options() const
{
    return {MatchCaseCheckBox->isChecked(), WholeWordCheckBox->isChecked(),
            RegExpCheckBox->isChecked()};
}

std::optional<TextSearch> FindPanel::search(bool withReplacement)
{
    TextSearch s(FindEdit->text(), options());
    QString error = s.error();
    // The pattern is checked first; the replacement is checked only for a valid pattern and only
    // when replacing.
    if (error.isEmpty() && withReplacement) {
        error = s.replacementError(ReplaceEdit->text());
    }
    if (!error.isEmpty()) {
        showMessage(error);
        return std::nullopt;
    }
    return s;
}

void FindPanel::find(bool backward)
{
    // An empty pattern opens the panel on the pattern field instead of searching.
    if (FindEdit->text().isEmpty()) {
        showFind();
        return;
    }
    MemoSearch* memo = memoSearch();
    const std::optional<TextSearch> s = search(false);
    // With no editor nothing is shown; a bad pattern has already shown its error through search.
    if (!memo || !s) {
        return;
    }
    showMessage(memo->findNext(*s, backward) ? QString()
                                             : tr("Не найдено: %1").arg(FindEdit->text()));
}

void FindPanel::findNext()
{
    find(false);
}

void FindPanel::findPrevious()
{
    find(true);
}

void FindPanel::replace()
{
    MemoSearch* memo = memoSearch();
    const std::optional<TextSearch> s = search(true);
    // A search that reports isEmpty is dropped without any message.
    if (!memo || !s || s->isEmpty()) {
        return;
    }
    showMessage(memo->replace(*s, ReplaceEdit->text())
                    ? QString()
                    : tr("Не найдено: %1").arg(FindEdit->text()));
}

void FindPanel::replaceAll()
{
    MemoSearch* memo = memoSearch();
    const std::optional<TextSearch> s = search(true);
    if (!memo || !s || s->isEmpty()) {
        return;
    }
    const int count = memo->replaceAll(*s, ReplaceEdit->text());
    //: How many matches "Replace All" replaced; never 0.
    showMessage(count > 0 ? tr("Заменено: %n", nullptr, count)
                          : tr("Не найдено: %1").arg(FindEdit->text()));
}

void FindPanel::closePanel()
{
    hide();
    if (editor_) {
        // Focus goes back to the editor the panel last worked on, when there is one.
        editor_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace ostinel
