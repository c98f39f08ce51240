#pragma once
// The about panel's texts and addresses, and where the suite's help lives.

#include <QString>

namespace ostinel::about {

inline const QString kSiteAddress = QStringLiteral("www.verbask.example");
inline const QString kMailAddress = QStringLiteral("ostinel@verbask.example");

// Three lines; each of the first two ends in a space before the line break.
QString aboutText();

// Help opens the suite's help file when the suite's program sits beside Ostinel.
inline const QString kSuiteProgram = QStringLiteral("Verbask.exe");
inline const QString kSuiteHelpFile = QStringLiteral("Help/verbask.hlp");

inline const QString kHelpCaption = QStringLiteral("Ostinel");

// The message shown when Ostinel runs outside the suite.
QString noHelpMessage();
// The errors of a help file that is missing, or that no program on the desktop opens.
QString missingHelpFileMessage(const QString& helpFile);
QString noHelpProgramMessage(const QString& helpFile);

// The suite's help file for a program in `programFolder`, or empty when the suite's
// program is not in that folder.
QString suiteHelpFile(const QString& programFolder);

// Text for the screen: the line breaks as the label and message box take them.
QString displayText(const QString& text);

} // namespace ostinel::about
