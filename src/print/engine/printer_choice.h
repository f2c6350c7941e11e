#pragma once

#include <QPageLayout>
#include <QString>

namespace lekha::print {

// Which printer the program prints on, as the printer settings set it. An empty name is the
// system's default printer.
struct PrinterChoice {
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The run's current choice; the printer settings window writes it.
PrinterChoice& printerChoice();

}  // namespace lekha::print
