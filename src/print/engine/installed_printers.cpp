/*
 * Gathers what Qt tells about the computer's printers and words it as settings lines. Callers
 * reach the printers through current(), which hands out one shared, replaceable object; facts()
 * fills a PrinterFacts from it, and printerSettingsLines turns such a record into text without
 * asking the system again.
 */
#include "print/engine/installed_printers.h"

#include <QPrinterInfo>

namespace lekha::print {

namespace {

// Holds the system's printers from the first use on and is never null, because install replaces a
// null pointer with a fresh default object; current() relies on that.
std::unique_ptr<InstalledPrinters>& installed()
{
    static std::unique_ptr<InstalledPrinters> printers = std::make_unique<InstalledPrinters>();
    return printers;
}

QString duplexLine(const PrinterFacts& f)
{
    if (!f.duplexSupported)
        return QStringLiteral("Duplex is unsupported");
    switch (f.duplex) {
        case QPrinter::DuplexNone:
            return QStringLiteral("Duplex is supported, but turned off (1)");
        case QPrinter::DuplexLongSide:
            return QStringLiteral("Duplex is set to VERTICAL (2)");
        case QPrinter::DuplexShortSide:
            return QStringLiteral("Duplex is set to HORIZONTAL (3)");
        // Automatic duplex has no wording of its own and shares the last line with values outside
        // the enum, which gives the bare number.
        case QPrinter::DuplexAuto:
            break;
    }
    return QStringLiteral("Duplex is set to undefined value of %1").arg(int(f.duplex));
}

}  // namespace

QStringList InstalledPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString InstalledPrinters::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<PrinterFacts> InstalledPrinters::facts(const QString& name) const
{
    // An empty name or one the system does not know gives nothing, before a QPrinter is built for
    // it.
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        return std::nullopt;
    PrinterFacts f;
    f.name = info.printerName();
    // The resolution is asked of a QPrinter made for this printer in high resolution mode, as
    // QPrinterInfo gives no single figure for it.
    f.resolution = QPrinter(info, QPrinter::HighResolution).resolution();
    const QList<QPrinter::ColorMode> colours = info.supportedColorModes();
    // With no colour modes listed, color stays empty and prints as UNDEFINED rather than as a
    // guessed MONOCHROME.
    if (!colours.isEmpty())
        f.color = info.defaultColorMode() == QPrinter::Color;
    const QList<QPrinter::DuplexMode> duplex = info.supportedDuplexModes();
    // A list holding only DuplexNone means no duplex; DuplexNone with DuplexLongSide, or
    // DuplexLongSide alone, means it is supported.
    f.duplexSupported =
        duplex.size() > 1 || (duplex.size() == 1 && duplex.front() != QPrinter::DuplexNone);
    f.duplex = info.defaultDuplexMode();
    return f;
}

// The reference is good only until the next install, which destroys the object behind it.
InstalledPrinters& InstalledPrinters::current()
{
    return *installed();
}

void InstalledPrinters::install(std::unique_ptr<InstalledPrinters> printers)
{
    installed() = printers ? std::move(printers) : std::make_unique<InstalledPrinters>();
}

QStringList printerSettingsLines(const PrinterFacts& f, QPageLayout::Orientation orientation)
{
    // Qt tells neither a print quality word, nor the TrueType handling, the scale or the
    // collation: those lines say so in their own words for "none given".
    const QString colour = !f.color   ? QStringLiteral("UNDEFINED")
                           : *f.color ? QStringLiteral("COLOR")
                                      : QStringLiteral("MONOCHROME");
    // The order of the lines is fixed. The one resolution figure serves both the quality line and
    // the Y line, and copies shows the record's default of 1 unless the caller changed it, since
    // facts() does not set it.
    return {
        QStringLiteral("Printer Name: ") + f.name.trimmed(),
        QStringLiteral("Orientation: ") + (orientation == QPageLayout::Landscape
                                               ? QStringLiteral("LANDSCAPE")
                                               : QStringLiteral("PORTRAIT")),
        QStringLiteral("Print Quality: %1 dpi").arg(f.resolution),
        QStringLiteral("TrueType Option: UNDEFINED"),
        QStringLiteral("Color or Monochrome: ") + colour,
        QStringLiteral("Scale Factor: NONE"),
        QStringLiteral("Collating is unsupported"),
        duplexLine(f),
        QStringLiteral("Y Resolution: %1 dpi").arg(f.resolution),
        QStringLiteral("Copies: %1").arg(f.copies),
    };
}

}  // namespace lekha::print
