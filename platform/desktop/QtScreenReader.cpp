/*
 * Reads screen pixels and the pointer position in device pixels. On X11 with XCB, a helper opened
 * once in the constructor queries the root window directly and decodes GetImage replies. It uses
 * the root visual's colour masks and the matching pixmap format's bits per pixel and row padding.
 * Otherwise each monitor is grabbed through QScreen::grabWindow, and the pointer comes from
 * QCursor mapped to device pixels. Both paths build ARGB32 images from ScreenArea lists taken
 * fresh on each call, and points on no monitor are cleared to transparent.
 */
#include "platform/desktop/QtScreenReader.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(VERBASK_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define VERBASK_READ_X11 1
#endif
#endif

namespace platform {

// Example: a monitor at (1920,0) with logical size 1280x720 and ratio 1.5 becomes (1920,0) with
// size 1920x1080; the origin is kept and only the size scales.
QRect ScreenArea::device() const
{
    // Qt keeps a monitor's top-left corner in device pixels and divides only its size.
    return QRect(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
}

QList<ScreenArea> currentScreenAreas()
{
    QList<ScreenArea> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Areas keep Qt's screen order, and grabThroughQt pairs them with
        // QGuiApplication::screens() by index.
        areas.append({screen->geometry(), screen->devicePixelRatio()});
    }
    return areas;
}

QPoint logicalToDevice(QPoint logical, const QList<ScreenArea>& screens)
{
    for (const ScreenArea& screen : screens) {
        if (screen.logical.contains(logical)) {
            const QPoint origin = screen.logical.topLeft();
            // Only the offset from the monitor's origin is scaled, then floored. Example: origin
            // (1920,0), ratio 1.5 and pointer (2000,10) give offset (80,10), which becomes
            // (120,15), so the result is (2040,15).
            const QPointF offset = QPointF(logical - origin) * screen.ratio;
            return origin + QPoint(static_cast<int>(std::floor(offset.x())),
                                   static_cast<int>(std::floor(offset.y())));
        }
    }
    // A point on no monitor is returned as given, unscaled.
    return logical;
}

bool onAnyScreen(QPoint device, const QList<ScreenArea>& screens)
{
    for (const ScreenArea& screen : screens) {
        if (screen.device().contains(device)) {
            return true;
        }
    }
    return false;
}

QRect screenPartBounds(const QRect& rect, const QList<ScreenArea>& screens)
{
    QRect bounds;
    for (const ScreenArea& screen : screens) {
        // The union is a bounding box, so a rectangle that spans monitors of different heights
        // also covers the gap between them; clearOutside later blanks those points.
        bounds |= rect.intersected(screen.device());
    }
    return bounds;
}

namespace {

bool platformCanBeRead()
{
    const QString name = QGuiApplication::platformName();
    // Offscreen and minimal platforms have no real screen; a Wayland client may not read
    // other programs' windows at all.
    return !(name == QLatin1String("offscreen") || name == QLatin1String("minimal") ||
             name.startsWith(QLatin1String("wayland")));
}

// Points of `image` (placed at `rect`) that lie on no monitor become transparent.
void clearOutside(QImage& image, const QRect& rect, const QList<ScreenArea>& screens)
{
    // Every pixel is tested against every monitor, so the cost is width times height times the
    // number of monitors. Both callers pass Format_ARGB32 images, whose scanlines hold one QRgb
    // per pixel.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!onAnyScreen(rect.topLeft() + QPoint(x, y), screens)) {
                // Zero is fully transparent, which colorRefAt reads as outside every screen.
                line[x] = 0;
            }
        }
    }
}

} // namespace

#if defined(VERBASK_READ_X11)

// The root window of the X server and how its pixels are laid out.
struct QtScreenReader::X11
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    // Set when the server offers the XWAYLAND extension; canRead then refuses to read.
    bool xwayland = false;
    bool decodable = false; // a true-colour root visual of 16, 24 or 32 bits per pixel
    // Taken from the pixmap format matching the root depth. If none matches, this stays 0 and
    // decodable stays false.
    int bitsPerPixel = 0;
    // Given in bits; each row of a GetImage reply is padded to a multiple of it.
    int scanlinePad = 32;
    // Taken from the server's image byte order; read assembles each pixel's bytes in this order.
    bool msbFirst = false;
    std::uint32_t masks[3] = {0, 0, 0}; // red, green, blue

    static std::unique_ptr<X11> open();
    bool cursor(QPoint& at) const;
    bool read(const QRect& rect, QImage& out) const; // rect in root coordinates
};

std::unique_ptr<QtScreenReader::X11> QtScreenReader::X11::open()
{
    // Without a QGuiApplication, or when Qt is not running on xcb, there is no X11 interface and
    // the reader falls back to Qt's grabs.
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!app || !app->connection()) {
        return nullptr;
    }
    auto x11 = std::make_unique<X11>();
    x11->connection = app->connection();
    const xcb_setup_t* setup = xcb_get_setup(x11->connection);

    // The X screen the program runs on, as DISPLAY names it (":0.1" is screen 1).
    char* host = nullptr;
    int display = 0;
    int screenNumber = 0;
    // If DISPLAY cannot be parsed, screen 0 is used.
    if (!xcb_parse_display(nullptr, &host, &display, &screenNumber)) {
        screenNumber = 0;
    }
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The loop steps toward that screen but stops at the last one, so a number past the list
    // selects the server's last screen.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_screen_t* screen = screens.data;
    if (!screen) {
        return nullptr;
    }
    x11->root = screen->root;

    // Under Xwayland the root window shows only X11 programs; the rest reads as black.
    const char extension[] = "XWAYLAND";
    // The reply is null on failure. xcb allocates it with malloc, so it is freed once the flag has
    // been read.
    xcb_query_extension_reply_t* wayland = xcb_query_extension_reply(
        x11->connection, xcb_query_extension(x11->connection, sizeof extension - 1, extension),
        nullptr);
    x11->xwayland = wayland && wayland->present;
    std::free(wayland);

    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem;
         xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            x11->bitsPerPixel = f.data->bits_per_pixel;
            x11->scanlinePad = f.data->scanline_pad;
        }
    }
    x11->msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem;
         xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem;
             xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual &&
                v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) {
                x11->masks[0] = v.data->red_mask;
                x11->masks[1] = v.data->green_mask;
                x11->masks[2] = v.data->blue_mask;
                // Other pixel sizes, and root visuals that are not true colour, leave decodable
                // false. read then fails and grab falls back to Qt.
                x11->decodable =
                    x11->bitsPerPixel == 16 || x11->bitsPerPixel == 24 || x11->bitsPerPixel == 32;
            }
        }
    }
    return x11;
}

bool QtScreenReader::X11::cursor(QPoint& at) const
{
    // The position is in root coordinates, which are device pixels of the X screen.
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (!reply) {
        return false;
    }
    at = QPoint(reply->root_x, reply->root_y);
    std::free(reply);
    return true;
}

namespace {

// Scales one masked channel to 0..255. Example: the 16-bit red mask 0xF800 gives shift 11 and max
// 31; a raw 16 becomes (16*255+15)/31 = 132.
int channelOf(std::uint32_t value, std::uint32_t mask)
{
    // With an empty mask the search for a set bit would never end, so the channel reads as 0.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) {
        ++shift;
    }
    const std::uint32_t max = mask >> shift;
    const std::uint32_t raw = (value & mask) >> shift;
    return max == 255 ? static_cast<int>(raw) : static_cast<int>((raw * 255 + max / 2) / max);
}

} // namespace

bool QtScreenReader::X11::read(const QRect& rect, QImage& out) const
{
    if (!decodable || rect.isEmpty()) {
        return false;
    }
    xcb_generic_error_t* error = nullptr;
    // Z_PIXMAP with all planes returns packed pixels in the root's format. Coordinates are
    // narrowed to the protocol's 16-bit fields.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        &error);
    if (!reply) {
        std::free(error);
        return false;
    }
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    const int bytesPerPixel = bitsPerPixel / 8;
    // Example: width 3 at 24 bits per pixel with 32-bit padding is 72 bits, rounded up to 96 bits,
    // which is 12 bytes per row.
    const int stride =
        (rect.width() * bitsPerPixel + scanlinePad - 1) / scanlinePad * scanlinePad / 8;
    // A reply shorter than the expected rows is rejected, so the loop below stays within the data.
    if (length < stride * rect.height()) {
        std::free(reply);
        return false;
    }
    out = QImage(rect.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rect.height(); ++y) {
        const std::uint8_t* in = data + static_cast<std::ptrdiff_t>(y) * stride;
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < rect.width(); ++x, in += bytesPerPixel) {
            std::uint32_t value = 0;
            for (int b = 0; b < bytesPerPixel; ++b) {
                // Bytes are combined in the server's byte order into one value, which the masks
                // then split into channels.
                const int shift = msbFirst ? 8 * (bytesPerPixel - 1 - b) : 8 * b;
                value |= static_cast<std::uint32_t>(in[b]) << shift;
            }
            // Every decoded pixel is opaque; grab clears the points that lie off the monitors.
            line[x] = qRgb(channelOf(value, masks[0]), channelOf(value, masks[1]),
                           channelOf(value, masks[2]));
        }
    }
    std::free(reply);
    return true;
}

#else

// Without XCB, open() yields null, so x11_ stays empty and every reader method takes the Qt path.
struct QtScreenReader::X11
{
    static std::unique_ptr<X11> open() { return nullptr; }
    bool cursor(QPoint&) const { return false; }
    bool read(const QRect&, QImage&) const { return false; }
    bool xwayland = false;
};

#endif

// The X11 connection is probed once; readsX11Directly and underXwayland report what was found.
QtScreenReader::QtScreenReader()
    : x11_(X11::open())
{}

QtScreenReader::~QtScreenReader() = default;

bool QtScreenReader::readsX11Directly() const
{
    return x11_ != nullptr;
}

bool QtScreenReader::underXwayland() const
{
    return x11_ && x11_->xwayland;
}

bool needsScreenPortal(const QtScreenReader& reader)
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           reader.underXwayland();
}

bool QtScreenReader::canRead() const
{
    // Under Xwayland the root window shows only X11 programs, so reading is refused outright and
    // Qt's grabs are not tried.
    if (x11_) {
        return !x11_->xwayland;
    }
    return platformCanBeRead() && !QGuiApplication::screens().isEmpty();
}

QPoint QtScreenReader::cursorPos() const
{
    QPoint at;
    // The X server's position is already in device pixels, whereas Qt's logical position must be
    // mapped by monitor.
    if (x11_ && x11_->cursor(at)) {
        return at;
    }
    return logicalToDevice(QCursor::pos(), currentScreenAreas());
}

QImage QtScreenReader::grab(const QRect& rect) const
{
    QImage out(rect.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // An empty rectangle or an unreadable screen yields a fully transparent image of the requested
    // size, which reads as outside everywhere.
    if (rect.isEmpty() || !canRead()) {
        return out;
    }
    const QList<ScreenArea> screens = currentScreenAreas();
    // Only the bounding box of the on-screen part is requested, so no pixels are asked for where
    // the rectangle hangs off the desktop.
    const QRect part = screenPartBounds(rect, screens);
    if (part.isEmpty()) {
        return out;
    }
    QImage read;
    if (x11_ && x11_->read(part, read)) {
        // One request for the whole block, pasted where it belongs in the result.
        const QPoint offset = part.topLeft() - rect.topLeft();
        for (int y = 0; y < part.height(); ++y) {
            // offset places the block inside the result. Each row is width times 4 bytes because
            // both images are ARGB32.
            std::memcpy(out.scanLine(offset.y() + y) + offset.x() * 4, read.constScanLine(y),
                        static_cast<std::size_t>(part.width()) * 4);
        }
        // The bounding box may include gaps between monitors, so those points are made transparent
        // again.
        clearOutside(out, rect, screens);
        return out;
    }
    // If the direct read fails, for example on an undecodable format or a failed request, Qt's
    // grabs are used instead.
    return grabThroughQt(rect, screens);
}

QImage QtScreenReader::grabThroughQt(const QRect& rect, const QList<ScreenArea>& screens) const
{
    QImage out(rect.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QList<QScreen*> qtScreens = QGuiApplication::screens();
    // Monitors are paired by index, which relies on currentScreenAreas following the order of
    // QGuiApplication::screens().
    for (qsizetype i = 0; i < qtScreens.size() && i < screens.size(); ++i) {
        const QRect device = screens[i].device();
        const QRect part = rect.intersected(device);
        if (part.isEmpty()) {
            continue;
        }
        // grabWindow takes device-independent coordinates relative to the monitor; take
        // the whole device-independent pixels around the part and pick the device pixels.
        const qreal ratio = screens[i].ratio;
        const QPoint rel = part.topLeft() - device.topLeft();
        // Example: ratio 1.5 and a part starting 3 device pixels in, 4 wide, give left floor(2) =
        // 2 and right ceil(7/1.5) = 5. So 3 logical pixels are grabbed, and imageOrigin puts the
        // image's first column at device offset round(2*1.5) = 3.
        const int left = static_cast<int>(std::floor(rel.x() / ratio));
        const int top = static_cast<int>(std::floor(rel.y() / ratio));
        const int right = static_cast<int>(std::ceil((rel.x() + part.width()) / ratio));
        const int bottom = static_cast<int>(std::ceil((rel.y() + part.height()) / ratio));
        const QImage image = qtScreens[i]
                                 ->grabWindow(0, left, top, right - left, bottom - top)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QPoint imageOrigin =
            device.topLeft() + QPoint(qRound(left * ratio), qRound(top * ratio));
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const QPoint in = QPoint(x, y) - imageOrigin;
                // Points past the grabbed image's edge are skipped and stay transparent.
                if (image.valid(in)) {
                    out.setPixel(x - rect.x(), y - rect.y(), image.pixel(in) | 0xFF000000u);
                }
            }
        }
    }
    clearOutside(out, rect, screens);
    return out;
}

} // namespace platform
