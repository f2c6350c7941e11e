#include "print/engine/printer_backend.h"

#include "print/engine/painter_sink.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace lekha::print {

QString usePrinter(QPrinter& printer, const PrinterChoice& choice)
{
    const QString name = choice.name.isEmpty() ? QPrinterInfo::defaultPrinterName() : choice.name;
    if (name.isEmpty())
        return QStringLiteral("No printer is installed.");
    if (QPrinterInfo::printerInfo(name).isNull())
        return QStringLiteral("The printer %1 is not installed.").arg(name);
    printer.setPrinterName(name);
    printer.setPageOrientation(choice.orientation);
    return {};
}

QString printDocument(const PageDocument& doc, QPrinter& printer)
{
    if (doc.pages.empty())
        return QStringLiteral("nothing to print");
    if (!printer.isValid())
        return QStringLiteral("The printer cannot print.");
    // The paper and its orientation are the layout's, whatever the printer's own default: the
    // pages are laid out for it. A printer that cannot take that paper prints on its own.
    printer.setPageLayout(pageLayoutOf(doc));
    printer.setFullPage(true);
    printer.setDocName(doc.title);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer %1 cannot print.").arg(printer.printerName());
    PainterSink sink(painter, printer.resolution() / 1440.0, [&] { return printer.newPage(); });
    const bool done = replay(doc, sink);
    painter.end();
    return done ? QString() : QStringLiteral("The printing stopped.");
}

QString printDocument(const PageDocument& doc)
{
    QPrinter printer(QPrinter::HighResolution);
    if (QString error = usePrinter(printer, printerChoice()); !error.isEmpty())
        return error;
    return printDocument(doc, printer);
}

}  // namespace lekha::print
