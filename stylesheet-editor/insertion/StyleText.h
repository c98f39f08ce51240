#pragma once
// The <style> texts the insertion commands put into the CSS editor.

#include <QString>

namespace ostinel {

// "<style>", an empty line, "</style>".
QString styleElement();
QString styleOpeningTag();
QString styleClosingTag();

// Where the caret goes after the element is inserted: the start of its empty line, the
// seven characters of "<style>" and one position for the line break behind its start.
inline constexpr int kStyleElementCaretOffset = 8;

// The whole text between "<style>" + CR LF and CR LF + "</style>".
QString wrapInStyleElement(const QString& text);

} // namespace ostinel
