#pragma once
// The line break a text file uses. The editors hold every line break as CR LF; a file is
// written back with the break it was read with, so a file kept under version control
// shows only the lines the user changed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

enum class LineBreak { CrLf, Lf, Cr };

// The break most lines of `bytes` end with; a tie goes to the one met first, and a text
// without any break gets CR LF, the break of new documents.
LineBreak detectLineBreak(QByteArrayView bytes);

// `crlfText` (every break CR LF, as the editors hold it) with its breaks as `lineBreak`.
QByteArray withLineBreak(const QByteArray& crlfText, LineBreak lineBreak);
QString withLineBreak(const QString& crlfText, LineBreak lineBreak);

// "crlf", "lf", "cr" for files that store the choice; an unknown name reads as CR LF.
QString lineBreakName(LineBreak lineBreak);
LineBreak lineBreakFromName(const QString& name);

} // namespace platform
