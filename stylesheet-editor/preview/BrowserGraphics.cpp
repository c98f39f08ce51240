#include "stylesheet-editor/preview/BrowserGraphics.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own hook for the application-wide context, exported by Qt GUI for Qt WebEngine.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace ostinel {

void prepareBrowserGraphics()
{
    if (QOpenGLContext::globalShareContext()) {
        return;
    }
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Set even when it cannot be created (no OpenGL at all): Qt does the same at start,
    // and the engine then draws without it instead of reading a missing context.
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace ostinel
