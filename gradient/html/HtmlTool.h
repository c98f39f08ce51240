#pragma once
// gradient-html: the designer's HTML for a text, from the command line.
//
//   gradient-html [--colors RRGGBB,RRGGBB,...|--scheme FILE.grd] [--face NAME]
//                 [--size POINTS] [--bold] [--italic] [--underline]
//                 [--format font|span|bbcode] [--mix srgb|oklab] [--] TEXT

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gradient {

struct HtmlToolRun
{
    int exitCode = 0;
    QByteArray output; // for standard output: the HTML in UTF-8, CR LF line breaks
    QString error;     // for standard error, one line or more, empty on success
};

// Runs the tool on `arguments` (without the program name).
HtmlToolRun runHtmlTool(const QStringList& arguments);

QString htmlToolUsage();

} // namespace gradient
