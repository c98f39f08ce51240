#include "gradient/ToolIcons.h"
#include "gradient/Ugrad.h"

#include "platform/desktop/QtTranslations.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QCoreApplication::translate("gradient::TForm1", "Дизайнер текстового градиента"));
    QApplication::setWindowIcon(gradient::programIcon());
    platform::installRussianQtTranslations(app);
    // Ties the windows to the desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.verbask.Gradient"));
    // The window's face is rarely installed here; a metric-compatible narrow sans keeps
    // the about text inside its box where the default sans would be cut off.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});

    gradient::TForm1 window;
    window.show();
    return QApplication::exec();
}
