#pragma once
// The editor's side of the clipboard and of drag and drop: copied text carries RTF beside
// the plain text when it is highlighted, and text coming in becomes the document's bytes.

#include <QByteArray>
#include <QString>

#include <optional>

class QMimeData;

namespace ostinel {

// Adds the RTF of the copied text, under both names applications look for; nothing
// when `rtf` is empty.
void addRtf(QMimeData& mime, const QByteArray& rtf);

// Text from the clipboard or a drop as the document holds it: UTF-8, every line break
// CR LF.
QByteArray incomingBytes(const QByteArray& utf8);

// The clipboard's text; nothing when it holds none.
std::optional<QString> clipboardText();

} // namespace ostinel
