#pragma once
// The about box of the designer window: what the program is for, its icon and a link to
// the suite's site.

#include <QGroupBox>

namespace gradient {

class AboutBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace gradient
