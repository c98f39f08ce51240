#pragma once
// The screenshot portal of xdg-desktop-portal (org.freedesktop.portal.Screenshot) on the
// session bus.

#include "platform/desktop/ScreenPortal.h"

#include <QString>
#include <QVariantMap>

namespace platform {

class DBusScreenPortal final : public ScreenPortal
{
    Q_OBJECT
public:
    explicit DBusScreenPortal(QObject* parent = nullptr);
    ~DBusScreenPortal() override;

    // Whether there is a session bus to ask at all.
    static bool sessionBusAvailable();

    void requestScreenshot() override;
    void requestColour() override;
    void cancel() override;

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    enum class Kind { None, Screenshot, Colour };

    void request(Kind kind, const QString& method, QVariantMap options);
    void listenTo(const QString& handle);
    void stopListening();
    void refuse(Kind kind);

    Kind pending_ = Kind::None;
    QString handle_;
    unsigned serial_ = 0;
};

// The picture a screenshot response names (a file URI): read, then removed, since it was
// made only for this request. A null image when it cannot be read.
QImage takeScreenshotFile(const QString& uri);

// A portal colour (three channels from 0 to 1), or an invalid colour for anything else.
QColor portalColour(const QVariant& value);

} // namespace platform
