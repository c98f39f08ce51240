#pragma once
// How the CSS document's state shows: the window caption names the file ("Ostinel", or
// "Ostinel :: <path>"), the CSS tab's caption marks a modified text ("Css", or "*Css"
// after any change). The captions only show the state (DocumentState.h); nothing reads
// it back from them.

#include <QString>

namespace ostinel::document {

inline const QString kProgramCaption = QStringLiteral("Ostinel");
inline const QString kTitlePrefix = QStringLiteral("Ostinel :: ");
inline const QString kCssTabCaption = QStringLiteral("Css");
inline const QString kSampleFileName = QStringLiteral("Sample.htm");

// "Ostinel" for an untitled document, "Ostinel :: <path>" otherwise.
QString windowCaption(const QString& path);

// "Css", with one "*" in front while the text is modified.
QString tabCaption(bool modified);

// The sample page New proposes: the program's folder, with its trailing separator,
// followed by "Sample.htm".
QString defaultSamplePage(const QString& programFolder);

} // namespace ostinel::document
