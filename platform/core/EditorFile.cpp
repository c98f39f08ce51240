#include "platform/core/EditorFile.h"

#include "platform/core/EditorText.h"
#include "platform/core/LimitedFile.h"
#include "platform/core/TextFile.h"

#include <QDir>

namespace platform {

Result<QByteArray> EditorFile::read(const QString& path, qint64 maxBytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    const LimitedRead read = readLimitedFile(path, maxBytes);
    switch (read.refusal) {
    case ReadRefusal::None:
        break;
    case ReadRefusal::TooLarge:
        return Failure{tr("Файл «%1» слишком велик для редактирования").arg(shown)};
    case ReadRefusal::NotRegular:
        // A FIFO or a device would block or never end; say why it is refused.
        return Failure{tr("File '%1' cannot be opened for reading. %2").arg(shown, read.reason)};
    default:
        return Failure{tr("File '%1' cannot be opened for reading").arg(shown)};
    }
    EditorText text = editorTextFromBytes(read.bytes);
    encoding_ = text.encoding;
    hasBom_ = text.hadBom;
    lineBreak_ = detectLineBreak(read.bytes);
    return std::move(text.utf8);
}

Result<> EditorFile::write(const QString& path, const QByteArray& utf8)
{
    // CR and LF are the same bytes in both encodings: the breaks change before encoding.
    QByteArray bytes = withLineBreak(utf8, lineBreak_);
    TextEncoding used = encoding_;
    if (encoding_ == TextEncoding::Utf8) {
        if (hasBom_) {
            bytes.prepend("\xEF\xBB\xBF");
        }
    } else {
        const QString content = QString::fromUtf8(bytes);
        bytes = encodeText(content, encoding_, hasBom_);
        if (!encodableIn(content, encoding_)) {
            // Characters the old code page lacks would be lost: write UTF-8 instead.
            used = TextEncoding::Utf8;
            bytes = encodeText(content, used);
        }
    }
    if (const auto written = writeFileBytes(path, bytes); !written) {
        return Failure{tr("Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), written.error())};
    }
    encoding_ = used;
    return {};
}

void EditorFile::setEncoding(TextEncoding encoding, bool withBom)
{
    encoding_ = encoding;
    hasBom_ = withBom;
}

bool EditorFile::textFitsEncoding(const QByteArray& utf8) const
{
    return encodableIn(QString::fromUtf8(utf8), encoding_);
}

} // namespace platform
