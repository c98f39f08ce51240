#pragma once
// A label showing a web or mail address as a link: blue and underlined, red while the
// mouse is over it, with the hand cursor. A left-button press opens the address with
// the desktop's default handler, as "mailto:" when the address holds an at sign.

#include <QLabel>

#include <functional>

namespace platform {

class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString& address = {}, QWidget* parent = nullptr);

    QString address() const { return text(); }
    void setAddress(const QString& address);

    // The URL a click opens: "mailto:..." for an address with "@", the address itself
    // (with "http://" added when it names no scheme) otherwise.
    static QUrl urlFor(const QString& address);

    // Tests replace the opener to see what a click would open.
    using Opener = std::function<bool(const QUrl&)>;
    static void setOpener(Opener opener); // empty: QDesktopServices::openUrl

    bool isHot() const { return hot_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setHot(bool hot);

    bool hot_ = false;
};

} // namespace platform
