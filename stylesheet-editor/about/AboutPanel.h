#pragma once
// The about panel at the foot of the tab "О программе": the program's picture, the
// suite's web address and a contact address as links, and three lines about Ostinel.
//
// Everything sits at the form's place while the texts fit the panel's width. Where the
// desktop's fonts make them wider, the mail address goes under the web address, the text
// wraps at the panel's edge, and the panel grows taller to show them whole.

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();

    QLabel* LogoImage;
    platform::LinkLabel* SagURLLabel;
    platform::LinkLabel* MagURLLabel;
    QLabel* AboutLabel;
};

} // namespace ostinel::about
