/*
 * Declares the final, Qt-based Dialogs implementation, which opens Qt's standard file, colour,
 * font and message dialogs.
 */
#pragma once

#include "platform/desktop/Dialogs.h"

namespace platform {

// The class holds no fields, so one instance can serve every parent window.
class QtDialogs final : public Dialogs
{
public:
    std::optional<QString> openFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QString> saveFile(QWidget* parent, const FileDialogOptions& options) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    MessageResult message(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) override;
    void showError(QWidget* parent, const QString& text) override;
};

} // namespace platform
