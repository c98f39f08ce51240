#include "platform/desktop/LinkLabel.h"

#include <QEnterEvent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using platform::LinkLabel;

TEST(LinkLabel, ChoosesMailOrWebAddress)
{
    EXPECT_EQ(LinkLabel::urlFor(QStringLiteral("info@verbask.example")),
              QUrl(QStringLiteral("mailto:info@verbask.example")));
    EXPECT_EQ(LinkLabel::urlFor(QStringLiteral("www.verbask.example")),
              QUrl(QStringLiteral("http://www.verbask.example")));
    EXPECT_EQ(LinkLabel::urlFor(QStringLiteral("https://verbask.example/x")),
              QUrl(QStringLiteral("https://verbask.example/x")));
}

TEST(LinkLabel, HoverTurnsRedAndALeftClickOpensTheAddress)
{
    QList<QUrl> opened;
    LinkLabel::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    LinkLabel label(QStringLiteral("info@verbask.example"));
    label.show();
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);

    // Hover is driven by sending enter and leave events straight to the label, so no real pointer
    // is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));

    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&label, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl(QStringLiteral("mailto:info@verbask.example")));
    // The lambda captures opened by reference, so the shared opener is cleared before that list
    // goes out of scope.
    LinkLabel::setOpener({});
}
