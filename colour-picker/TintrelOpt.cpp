/*
 * Builds the options dialog as a fixed-size window with only the title-bar hint set, captioned and
 * named like its form.
 */
#include "TintrelOpt.h"

#include "platform/WindowFrame.h"

namespace tintrel {

TOptForm::TOptForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("OptForm"));
    setWindowTitle(QStringLiteral("Опции"));
    setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(kClientWidth, kClientHeight);
}

} // namespace tintrel
