#include "Ugrad.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Дизайнер текстового градиента"));

    gradient::TForm1 window;
    window.show();
    return QApplication::exec();
}
