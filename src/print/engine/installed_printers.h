#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace lekha::print {

// What the program can learn of one installed printer.
struct PrinterFacts {
    QString name;
    int resolution = 0;         // dots per inch; 0 when the driver gives none
    std::optional<bool> color;  // nothing when the driver does not say
    bool duplexSupported = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    int copies = 1;
};

// The printers installed on the computer: the system's (through QPrinterInfo) unless a test put
// in others.
class InstalledPrinters {
public:
    virtual ~InstalledPrinters() = default;
    virtual QStringList names() const;    // in the system's order
    virtual QString defaultName() const;  // empty when there is no default printer
    virtual std::optional<PrinterFacts> facts(const QString& name) const;  // nothing: not installed

    static InstalledPrinters& current();
    // A null pointer puts the system's printers back.
    static void install(std::unique_ptr<InstalledPrinters> printers);
};

// The settings of a printer as lines of text, the orientation given by the caller.
QStringList printerSettingsLines(const PrinterFacts& facts, QPageLayout::Orientation orientation);

}  // namespace lekha::print
