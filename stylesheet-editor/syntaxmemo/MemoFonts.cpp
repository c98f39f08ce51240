#include "stylesheet-editor/syntaxmemo/MemoFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

namespace ostinel {

namespace {

// Scintilla sizes its fonts in points: a face given by its pixel height becomes the point
// size that is that many pixels on this screen.
QFont scintillaFont(const QString& family, int pixelHeight)
{
    QFont font(family);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPointSizeF(pixelHeight * 72.0 / (dpi > 0 ? dpi : 96.0));
    return font;
}

} // namespace

// A scheme's point sizes are those of a 96 dpi screen: 10 points are a face 13 pixels high.
QFont schemeFont(const highlighting::SchemeFont& font)
{
    return scintillaFont(QString::fromUtf8(font.face.data(), qsizetype(font.face.size())),
                         qRound(font.pointSize * 96.0 / 72.0));
}

// The text font; a monospace face with Cyrillic where the scheme's face is missing.
QFont schemeTextFont(const highlighting::SchemeFont& face)
{
    QFont font = schemeFont(face);
    font.setStyleHint(QFont::TypeWriter);
    if (!QFontInfo(font).fixedPitch()) {
        const qreal size = font.pointSizeF();
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFamilies(
            {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), font.family()});
        font.setPointSizeF(size);
    }
    return font;
}

} // namespace ostinel
