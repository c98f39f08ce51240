#pragma once
// The window's image list: 13 pictures of 16 x 16 pixels, drawn here so that the program
// carries no picture files.

#include <QIcon>
#include <QList>

namespace ostinel {

// Index into the image list, as the actions, buttons and menu items use it.
enum class ActionImage {
    New = 0,
    Open = 1,
    Save = 2,
    Cut = 3,
    Copy = 4,
    Paste = 5,
    Clear = 6,
    StyleTag = 7,
    Colour = 8,
    Undo = 9,
    Redo = 10,
    ShiftLeft = 11,
    ShiftRight = 12,
};

inline constexpr int kActionImageCount = 13;
inline constexpr int kActionImageSize = 16;

// One picture, at 16 x 16 and at twice that for high-density screens.
QIcon actionImage(ActionImage image);

// All 13 in index order.
QList<QIcon> actionImages();

} // namespace ostinel
