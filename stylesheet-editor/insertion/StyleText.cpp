/*
 * Returns the fixed <style> texts as QStrings; every line break in them is CR LF.
 */
#include "stylesheet-editor/insertion/StyleText.h"

namespace ostinel {

QString styleElement()
{
    return QStringLiteral("<style>\r\n\r\n</style>");
}

QString styleOpeningTag()
{
    return QStringLiteral("<style>");
}

QString styleClosingTag()
{
    return QStringLiteral("</style>");
}

QString wrapInStyleElement(const QString& text)
{
    return QStringLiteral("<style>\r\n") + text + QStringLiteral("\r\n</style>");
}

} // namespace ostinel
