#pragma once
// Where the CSS document keeps its state besides the editor: the window caption holds the
// file name ("Ostinel", or "Ostinel :: <path>"), the CSS tab's caption the modified
// marker ("Css", or "*Css" after any change). These are the rules for both.

#include <QString>

namespace ostinel::document {

inline const QString kProgramCaption = QStringLiteral("Ostinel");
inline const QString kTitlePrefix = QStringLiteral("Ostinel :: ");
inline const QString kCssTabCaption = QStringLiteral("Css");
inline const QString kSampleFileName = QStringLiteral("Sample.htm");

// "Ostinel" for an untitled document, "Ostinel :: <path>" otherwise.
QString windowCaption(const QString& path);

// The file name a caption names: the part behind "Ostinel :: ", or empty (untitled).
QString fileNameFromCaption(const QString& caption);

// The document counts as modified exactly when the tab caption holds a "*".
bool isModifiedCaption(const QString& tabCaption);

// The tab caption after a change of the text: one "*" in front, never a second.
QString modifiedCaption(const QString& tabCaption);

// The sample page New proposes: the program's folder, with its trailing separator,
// followed by "Sample.htm".
QString defaultSamplePage(const QString& programFolder);

} // namespace ostinel::document
