#include "gradient/DesignerWindow.h"
#include "gradient/ToolIcons.h"

#include "platform/desktop/ProgramStart.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::startProgram(app, {.name = QString::fromUtf8(QT_TRANSLATE_NOOP(
                                     "gradient::DesignerWindow", "Дизайнер текстового градиента")),
                                 .desktopFileName = QStringLiteral("org.verbask.Gradient"),
                                 .nameContext = "gradient::DesignerWindow",
                                 .icon = gradient::programIcon()});
    // The window's face is rarely installed here; a metric-compatible narrow sans keeps
    // the about text inside its box where the default sans would be cut off.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});

    gradient::DesignerWindow window;
    window.show();
    return QApplication::exec();
}
