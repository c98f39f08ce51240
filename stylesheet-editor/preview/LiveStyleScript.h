#pragma once
// The one script the preview runs to show a stylesheet's unsaved text: it points the page's
// links to the edited stylesheet file at an address that serves that text, or back at the
// file. The script is fixed; only the file's path and that address are put into it, as
// JSON string literals, so no text of the user's ever becomes script.

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace ostinel {

// The scheme of the addresses that serve the unsaved text to the page.
inline constexpr char kLiveStyleScheme[] = "ostinel-live";

// `liveUrl` empty: the links get back the address the page gave them.
inline QString liveStyleScript(const QString& stylesheetPath, const QString& liveUrl)
{
    // [path, url] as one JSON array, which a script reads as it is: the encoder escapes
    // quotes, backslashes and line breaks.
    const QString arguments = QString::fromUtf8(
        QJsonDocument(QJsonArray{stylesheetPath, liveUrl}).toJson(QJsonDocument::Compact));
    return QStringLiteral(
               "(function (path, live) {"
               "  for (const link of document.querySelectorAll('link[rel~=\"stylesheet\" i]')) {"
               "    if (!('ostinelHref' in link.dataset)) {"
               "      let url;"
               "      try { url = new URL(link.href); } catch (e) { continue; }"
               "      if (url.protocol !== 'file:' || decodeURIComponent(url.pathname) !== path)"
               "        continue;"
               "      link.dataset.ostinelHref = link.getAttribute('href');"
               "    }"
               "    if (live) {"
               "      link.href = live;"
               "    } else {"
               "      link.setAttribute('href', link.dataset.ostinelHref);"
               "      delete link.dataset.ostinelHref;"
               "    }"
               "  }"
               "}).apply(null, %1);")
        .arg(arguments);
}

} // namespace ostinel
