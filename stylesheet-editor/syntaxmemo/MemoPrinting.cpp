/*
 * Prints the editor's text through the print dialog, using a QsciPrinter subclass that reserves a
 * header line at the top of each page. printLines sets the wrap mode from the options and offers
 * the selection range only when lines are selected. Once the dialog is accepted, it prints either
 * those lines or the whole text. Line numbers come from margin 0, which is switched on and widened
 * for the print and put back afterwards.
 */
#include "stylesheet-editor/syntaxmemo/MemoPrinting.h"

#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>

namespace ostinel {

namespace {

// Pages with a header line: title, date and page number as the options ask.
class MemoPrinter : public QsciPrinter
{
public:
    MemoPrinter(MemoOptions options, QString title)
        : options_(options)
        , title_(std::move(title))
    {}

    // Called both when a page is drawn and when it is only laid out (`drawing` false). The area
    // shrinks in both cases, so the page breaks agree. With a 12-pixel font height the header
    // takes 18 pixels.
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override
    {
        QStringList parts;
        if (options_ & smoPrintFilename) {
            parts << title_;
        }
        if (options_ & smoPrintDate) {
            parts << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        }
        if (options_ & smoPrintPageNos) {
            parts << QString::number(pageNumber);
        }
        // Drops an empty title, so the header does not begin with a separator.
        parts.removeAll(QString());
        if (parts.isEmpty()) {
            return;
        }
        const int height = painter.fontMetrics().height();
        if (drawing) {
            painter.drawText(area.left(), area.top() + painter.fontMetrics().ascent(),
                             parts.join(QStringLiteral("    ")));
        }
        area.setTop(area.top() + height * 3 / 2);
    }

private:
    MemoOptions options_;
    QString title_;
};

} // namespace

void printLines(QsciScintilla& editor, MemoOptions options, const QString& title,
                std::optional<std::pair<int, int>> selectedLines)
{
    MemoPrinter printer(options, title);
    printer.setWrapMode((options & smoPrintWrap) ? QsciScintilla::WrapWord
                                                 : QsciScintilla::WrapNone);
    QPrintDialog dialog(&printer, &editor);
    const bool selected = selectedLines.has_value();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selected);
    if (selected) {
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // -1 for both ends prints the whole text.
    int from = -1;
    int to = -1;
    if (dialog.printRange() == QAbstractPrintDialog::Selection && selected) {
        from = selectedLines->first;
        to = selectedLines->second;
    }
    // Line numbers are printed from a line-number margin, which the screen does not show.
    const bool numbers = options & smoPrintLineNos;
    const int numberWidth = editor.marginWidth(0);
    if (numbers) {
        editor.setMarginLineNumbers(0, true);
        editor.setMarginWidth(0, QStringLiteral("00000"));
    }
    printer.printRange(&editor, from, to);
    if (numbers) {
        editor.setMarginLineNumbers(0, options & smoLineNumbers);
        editor.setMarginWidth(0, numberWidth);
    }
}

} // namespace ostinel
