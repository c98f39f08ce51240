/*
 * Asks the desktop portal on the session bus for a screenshot or a picked colour, and turns its
 * asynchronous Response signal into the ScreenPortal signals. Only one request is pending at a
 * time: each new request cancels the previous one. pending_ says which kind is awaited and handle_
 * which request object is listened to. serial_ lets the method reply of a replaced request be
 * ignored. onResponse clears this state before it emits, so a handler may start the next request
 * at once.
 */
#include "platform/desktop/DBusScreenPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QUrl>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

// Asked portals answer within seconds; a front end that never does must not leave the
// call hanging for D-Bus's default of 25 s before the fallback is tried.
constexpr int kCallTimeoutMs = 10000;

} // namespace

DBusScreenPortal::DBusScreenPortal(QObject* parent)
    : ScreenPortal(parent)
{}

DBusScreenPortal::~DBusScreenPortal()
{
    // Removes the bus subscription made by listenTo, which names this object as its receiver.
    stopListening();
}

bool DBusScreenPortal::sessionBusAvailable()
{
    return QDBusConnection::sessionBus().isConnected();
}

void DBusScreenPortal::requestScreenshot()
{
    // Asks for the screen without the portal's own options dialog, and modal to no window.
    request(Kind::Screenshot, QStringLiteral("Screenshot"),
            {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), false}});
}

void DBusScreenPortal::requestColour()
{
    request(Kind::Colour, QStringLiteral("PickColor"), {});
}

void DBusScreenPortal::cancel()
{
    stopListening();
    pending_ = Kind::None;
}

void DBusScreenPortal::request(Kind kind, const QString& method, QVariantMap options)
{
    // Drops any earlier request first, so its late reply finds the kind or serial changed, and its
    // Response is no longer subscribed.
    cancel();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // The refusal is queued, so it is emitted after this call has returned, never from inside
        // the caller's request.
        QMetaObject::invokeMethod(
            this, [this, kind] { refuse(kind); }, Qt::QueuedConnection);
        return;
    }
    pending_ = kind;
    // The token and the reply handler both carry this count of requests.
    const unsigned serial = ++serial_;
    // The request's object path is known before the call, so the answer cannot come before
    // we listen for it: /org/freedesktop/portal/desktop/request/SENDER/TOKEN.
    const QString token = QStringLiteral("tintrel%1").arg(serial);
    options.insert(QStringLiteral("handle_token"), token);
    // The unique bus name without its leading colon, with dots made underscores: ":1.42" gives
    // "1_42", so the third request listens on …/request/1_42/tintrel3.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listenTo(kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, method);
    call << QString() << options; // no parent window to name across processes
    // Asynchronous call with the shorter timeout; the watcher belongs to this object and is
    // deleted once its reply has been handled.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, kind, serial](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (serial != serial_ || pending_ != kind) {
                    return; // cancelled or replaced meanwhile
                }
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError()) {
                    // An error reply, a timeout included, ends the request with the refusal signal
                    // of its kind.
                    refuse(kind);
                } else if (reply.value().path() != handle_) {
                    // Front ends older than the handle token choose their own path.
                    listenTo(reply.value().path());
                }
            });
}

void DBusScreenPortal::listenTo(const QString& handle)
{
    stopListening();
    // Remembered so that stopListening removes exactly this subscription and the reply handler can
    // compare the returned path against it.
    handle_ = handle;
    QDBusConnection::sessionBus().connect(kService, handle_, kRequest, kResponse, this,
                                          SLOT(onResponse(uint, QVariantMap)));
}

void DBusScreenPortal::stopListening()
{
    // An empty handle means nothing is subscribed, so there is nothing to disconnect.
    if (!handle_.isEmpty()) {
        QDBusConnection::sessionBus().disconnect(kService, handle_, kRequest, kResponse, this,
                                                 SLOT(onResponse(uint, QVariantMap)));
        handle_.clear();
    }
}

void DBusScreenPortal::refuse(Kind kind)
{
    // Clears the pending kind first, so a late reply for this request is ignored.
    cancel();
    if (kind == Kind::Screenshot) {
        emit screenshotRefused();
    } else if (kind == Kind::Colour) {
        emit colourRefused();
    }
}

void DBusScreenPortal::onResponse(uint response, const QVariantMap& results)
{
    // Read before cancel resets it to None; a Response that arrives with nothing pending emits
    // nothing.
    const Kind kind = pending_;
    cancel();
    // 0: done; 1: the user cancelled; 2: refused or failed.
    if (kind == Kind::Screenshot) {
        // Only a success with a readable local file gives a picture; a cancel (1), a failure (2)
        // or an unreadable file all report a refusal.
        const QImage picture =
            response == 0 ? takeScreenshotFile(results.value(QStringLiteral("uri")).toString())
                          : QImage();
        if (picture.isNull()) {
            emit screenshotRefused();
        } else {
            emit screenshotTaken(picture);
        }
    } else if (kind == Kind::Colour) {
        const QColor colour =
            response == 0 ? portalColour(results.value(QStringLiteral("color"))) : QColor();
        if (colour.isValid()) {
            emit colourPicked(colour);
        } else {
            emit colourRefused();
        }
    }
}

QImage takeScreenshotFile(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isLocalFile()) {
        // Remote or malformed URIs are not fetched.
        return {};
    }
    const QString path = url.toLocalFile();
    QImage picture(path);
    // The file is deleted only once it has been read, so a picture that failed to load stays where
    // it is.
    if (!picture.isNull()) {
        QFile::remove(path);
    }
    return picture;
}

QColor portalColour(const QVariant& value)
{
    if (!value.canConvert<QDBusArgument>()) {
        return {};
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    // Anything but a structure of three doubles is rejected before it is read.
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return {};
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    for (const double channel : {red, green, blue}) {
        // Written as a negated range test so that NaN channels fail it too: (1.0, 0.5, 0.0)
        // passes, while 1.2 or NaN in any channel gives an invalid colour.
        if (!(channel >= 0.0 && channel <= 1.0)) {
            return {};
        }
    }
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                            static_cast<float>(blue));
}

} // namespace platform
