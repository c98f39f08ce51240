/*
 * Writes a UTF-8 page and the stylesheet it links into a temporary folder and loads the page into
 * a web view. Once the page has loaded, scripts read the paragraph's computed colour and font size
 * and its text. Together these show that the local stylesheet was applied and the Cyrillic text
 * was decoded.
 */
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Succeeds only if the file opened and every byte went out; a short write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a script in the page and waits for its result.
std::optional<QVariant> evaluate(QWebEnginePage& page, const QString& script)
{
    // Stays empty if the script's result never arrives before the timer ends the loop.
    std::optional<QVariant> result;
    QEventLoop loop;
    page.runJavaScript(script, [&](const QVariant& value) {
        result = value;
        loop.quit();
    });
    // The 20-second timer keeps a page that never answers from holding the test up.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

} // namespace

TEST(WebEngineSmoke, LocalPageAppliesItsLocalStylesheet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("style.css")),
                          "p.note { color: #ff8000; font-size: 23px; }\r\n"));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("Sample.htm")),
                          "<html><head><meta charset=\"utf-8\">"
                          "<link rel=\"stylesheet\" href=\"style.css\"></head>"
                          "<body><p class=\"note\" id=\"p\">Пример</p></body></html>"));

    QWebEngineView view;
    view.resize(400, 300);
    view.show();

    bool loaded = false;
    QEventLoop loop;
    // Connected before the load starts so the signal cannot be missed; loaded stays false if the
    // timer ends the wait.
    QObject::connect(view.page(), &QWebEnginePage::loadFinished, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    view.load(QUrl::fromLocalFile(dir.filePath(QStringLiteral("Sample.htm"))));
    loop.exec();
    ASSERT_TRUE(loaded) << "the local page did not load";

    const auto color = evaluate(*view.page(), QStringLiteral(
        "getComputedStyle(document.getElementById('p')).color"));
    ASSERT_TRUE(color.has_value());
    // The stylesheet's #ff8000 reads back in the computed style as rgb(255, 128, 0).
    EXPECT_EQ(color->toString(), QStringLiteral("rgb(255, 128, 0)"));
    const auto size = evaluate(*view.page(), QStringLiteral(
        "getComputedStyle(document.getElementById('p')).fontSize"));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->toString(), QStringLiteral("23px"));
    const auto text = evaluate(*view.page(), QStringLiteral("document.getElementById('p').textContent"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->toString(), QStringLiteral("Пример"));
}
