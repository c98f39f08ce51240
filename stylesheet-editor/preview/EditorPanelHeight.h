#pragma once
// The height of the HTML editor panel under the preview, and the height it is given back
// when the editor is shown again after being hidden.

namespace ostinel {

class EditorPanelHeight
{
public:
    // The panel's height as the window is laid out before any setting is applied.
    static constexpr int kDesignHeight = 145;

    int height() const { return height_; }
    // A negative height (from a damaged setting) is taken as 0, the hidden panel.
    void setHeight(int height) { height_ = height < 0 ? 0 : height; }

    // The height the panel had when the editor was last hidden; 0 until then.
    int savedHeight() const { return saved_; }

    // Hiding keeps the current height and folds the panel to 0; showing gives the kept
    // height back.
    void setShown(bool shown)
    {
        if (shown) {
            height_ = saved_;
        } else {
            saved_ = height_;
            height_ = 0;
        }
    }

private:
    int height_ = kDesignHeight;
    int saved_ = 0;
};

} // namespace ostinel
