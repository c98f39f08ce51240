#pragma once
// Helpers for driving a TSyntaxMemo as a user would.

#include "stylesheet-editor/syntaxmemo/SchemeLexer.h"
#include "stylesheet-editor/syntaxmemo/TSyntaxMemo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace memotest {

// QTest::keyClicks cannot type characters outside Latin-1: send key events that carry
// their text, as a keyboard layout would.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// An editor set up as the program sets up its CSS editor: scheme, keys, shown.
struct CssMemo
{
    std::unique_ptr<ostinel::TSyntaxMemo> memo;
    ostinel::SchemeLexer* lexer = nullptr;

    explicit CssMemo(ostinel::TSyntaxMemo* m = nullptr)
        : memo(m ? m : new ostinel::TSyntaxMemo)
    {
        lexer = memo->setScheme(ostinel::highlighting::SchemeId::Css);
        memo->resize(600, 400);
        memo->show();
        memo->setFocus();
    }
    ostinel::TSyntaxMemo* operator->() const { return memo.get(); }
    ostinel::TSyntaxMemo* get() const { return memo.get(); }
};

} // namespace memotest
