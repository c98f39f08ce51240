#pragma once
// The about panel at the foot of the tab "О программе": the program's picture, the
// suite's web address and a contact address as links, and three lines about Ostinel.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace platform {
class LinkLabel;
}

namespace ostinel::about {

class AboutPanel : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);

    static constexpr int kHeight = 105;

    platform::LinkLabel* siteLink() const { return SagURLLabel; }
    platform::LinkLabel* mailLink() const { return MagURLLabel; }

    // The program's 32 x 32 picture, in the 16 colours of the standard palette.
    static QPixmap logoPicture();

private:
    QLabel* LogoImage;
    platform::LinkLabel* SagURLLabel;
    platform::LinkLabel* MagURLLabel;
    QLabel* AboutLabel;
};

} // namespace ostinel::about
