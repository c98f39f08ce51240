#pragma once
// The desktop frozen while the user points: a picture of it shown full-screen in one
// borderless window on top per monitor. The pointer over the windows is read as a pixel of
// the picture; a left press picks, Escape leaves.

#include "colour-picker/capture/DesktopPicture.h"

#include "platform/desktop/PictureScreenReader.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tintrel {

class FrozenScreen : public QObject
{
    Q_OBJECT
public:
    // `picture` covers all monitors of the application, in device pixels.
    explicit FrozenScreen(const QImage& picture, QObject* parent = nullptr);
    ~FrozenScreen() override;

    // The picture as a screen to sample: its pixels, and the pointer as a pixel of it.
    const platform::ScreenReader& reader() const { return reader_; }

    void show();
    // Takes the windows down, without any signal.
    void close();

    // The pointer is over monitor `index` at the logical position `at`.
    void pointAt(int index, QPointF at);

signals:
    // A left press; the reader's pointer is where it happened.
    void picked();
    void escaped();
    // The desktop closed one of the windows.
    void closedByDesktop();

private:
    friend class FrozenWindow;

    DesktopPicture picture_;
    platform::PictureScreenReader reader_;
    QList<QPointer<QWidget>> windows_;
    bool closing_ = false;
};

} // namespace tintrel
