#include "colour-picker/capture/FrozenScreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tintrel {

namespace {

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->geometry());
    }
    return areas;
}

} // namespace

// One monitor's part of the picture, covering that monitor.
class FrozenWindow : public QWidget
{
public:
    FrozenWindow(FrozenScreen& owner, int index, QScreen* screen)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , owner_(owner)
        , index_(index)
        , origin_(screen->geometry().topLeft())
    {
        setObjectName(QStringLiteral("FrozenScreen"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        setGeometry(screen->geometry());
        winId(); // the native window exists, so it can be put on its monitor before showing
        windowHandle()->setScreen(screen);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect part = owner_.picture_.screenPart(index_);
        // The part has the monitor's device pixels: drawn over the logical area it is 1:1.
        painter.drawImage(QRectF(rect()), owner_.picture_.image(), QRectF(part));
        Q_UNUSED(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        owner_.pointAt(index_, QPointF(origin_) + event->position());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        owner_.pointAt(index_, QPointF(origin_) + event->position());
        if (event->button() == Qt::LeftButton) {
            emit owner_.picked();
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            emit owner_.escaped();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (!owner_.closing_) {
            emit owner_.closedByDesktop();
        }
    }

private:
    FrozenScreen& owner_;
    int index_;
    QPoint origin_;
};

FrozenScreen::FrozenScreen(const QImage& picture, QObject* parent)
    : QObject(parent)
    , picture_(picture.convertToFormat(QImage::Format_RGB32), screenAreas())
    , reader_(picture_.image())
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        windows_.append(new FrozenWindow(*this, i, screens[i]));
    }
    // Until the pointer moves, it stands at the middle of the first monitor.
    if (!screens.isEmpty()) {
        pointAt(0, QRectF(screens.first()->geometry()).center());
    }
}

FrozenScreen::~FrozenScreen()
{
    close();
}

void FrozenScreen::show()
{
    for (QWidget* window : windows_) {
        if (window) {
            window->showFullScreen();
            window->raise();
            window->activateWindow();
        }
    }
}

void FrozenScreen::close()
{
    closing_ = true;
    // Deleted later: the close may come from one of the windows' own event handlers.
    for (QWidget* window : windows_) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    windows_.clear();
}

void FrozenScreen::pointAt(int index, QPointF at)
{
    reader_.cursor = picture_.pixelAt(at, index);
}

} // namespace tintrel
