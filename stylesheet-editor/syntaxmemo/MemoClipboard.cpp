/*
 * Adds RTF to outgoing clipboard data under two MIME names, turns incoming UTF-8 into the
 * document's CR LF form, and reads the clipboard's plain text if it has any.
 */
#include "stylesheet-editor/syntaxmemo/MemoClipboard.h"

#include "platform/core/TextFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ostinel {

void addRtf(QMimeData& mime, const QByteArray& rtf)
{
    if (rtf.isEmpty()) {
        return;
    }
    mime.setData(QStringLiteral("text/rtf"), rtf);
    mime.setData(QStringLiteral("application/rtf"), rtf);
}

QByteArray incomingBytes(const QByteArray& utf8)
{
    // Decoded and encoded again, so line breaks of any kind become CR LF.
    return platform::normaliseToCrLf(QString::fromUtf8(utf8)).toUtf8();
}

std::optional<QString> clipboardText()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText()) {
        return std::nullopt;
    }
    return mime->text();
}

} // namespace ostinel
