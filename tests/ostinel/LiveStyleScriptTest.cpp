// The live preview's one script: paths and addresses go in as JSON string literals, and
// nothing of a stylesheet's text ever does.

#include "stylesheet-editor/preview/LiveStyleScript.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace ostinel;

namespace {

// The arguments the script passes to its function, read back as JSON.
QJsonArray argumentsOf(const QString& script)
{
    // Takes everything after the last ").apply(null, " as the argument list, so the script must
    // end in exactly that call shape; if the marker is missing, the EXPECT fails and the mid()
    // still runs.
    const QString tail = QStringLiteral(").apply(null, ");
    const int at = script.lastIndexOf(tail);
    EXPECT_GE(at, 0);
    QString json = script.mid(at + tail.size());
    // Drops the ");" that closes the call, leaving only the JSON array text.
    json.chop(2); // ");"
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    // On a parse error the JSON text is printed; doc.array() of a non-array is empty, so the size
    // check below fails too.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return doc.array();
}

} // namespace

TEST(LiveStyleScript, PathsThatLookLikeScriptArriveAsPlainStrings)
{
    // Each path tests one kind of escaping: quotes and a backslash, a closing script tag, a raw
    // newline with U+2028, and non-ASCII text with '#'.
    const QString paths[] = {
        QStringLiteral("/home/u/style.css"),
        QStringLiteral("/home/u/\"quoted\" 'and' \\slashed.css"),
        QStringLiteral("/tmp/</script><script>alert(1)</script>.css"),
        QStringLiteral("/tmp/line\nbreak\u2028separator.css"),
        QStringLiteral("/home/u/стиль #1.css"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString script =
            liveStyleScript(path, QStringLiteral("ostinel-live:stylesheet-1.css"));
        const QJsonArray arguments = argumentsOf(script);
        ASSERT_EQ(arguments.size(), 2);
        // The path must decode back unchanged from its JSON literal.
        EXPECT_EQ(arguments[0].toString(), path);
        EXPECT_EQ(arguments[1].toString(), QStringLiteral("ostinel-live:stylesheet-1.css"));
        // A raw newline anywhere in the script would mean it was not escaped inside the literal.
        EXPECT_FALSE(script.contains(QLatin1Char('\n'))) << "a line break inside a literal";
    }
}

TEST(LiveStyleScript, AnEmptyAddressGivesTheLinksTheirFilesBack)
{
    // An empty QString address still arrives as a second argument, an empty string.
    const QJsonArray arguments = argumentsOf(liveStyleScript(QStringLiteral("/a.css"), QString()));
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_TRUE(arguments[1].toString().isEmpty());
}
