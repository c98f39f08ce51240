#pragma once
// The pictures on the designer's buttons and its program icon, drawn in code so the
// program ships no image files.

#include <QIcon>
#include <QPixmap>

namespace gradient {

enum class ToolPicture {
    GetGradient,
    AddColor,
    DeleteColor,
    ModifyColor,
    InvertColors,
    Font,
    LoadScheme,
    SaveScheme,
    MoveUp,
    MoveDown,
};

QIcon toolIcon(ToolPicture picture);

// The program's icon at `size` pixels square.
QPixmap programPixmap(int size);
QIcon programIcon();

} // namespace gradient
