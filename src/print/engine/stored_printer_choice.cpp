/*
 * Moves the printer choice between the settings file and the run's shared printerChoice(). Storing
 * writes the file first and changes the shared choice only when that succeeded; loading overwrites
 * it from the file. currentPrinterName reads the shared choice, so a change made to the file by
 * another run shows only after a new load.
 */
#include "print/engine/stored_printer_choice.h"

#include "engine/db/data_folder.h"
#include "print/engine/installed_printers.h"

#include <QSettings>

namespace lekha::print {

namespace {

const QString kName = QStringLiteral("printer/name");
const QString kOrientation = QStringLiteral("printer/orientation");
const QString kLandscape = QStringLiteral("landscape");
const QString kPortrait = QStringLiteral("portrait");

}  // namespace

PrinterChoice storedPrinterChoice()
{
    QSettings& s = db::installSettings();
    s.sync();  // another run may have changed the file
    PrinterChoice choice;
    choice.name = s.value(kName).toString();
    // Anything but exactly "landscape", a missing key included, reads as portrait.
    choice.orientation = s.value(kOrientation).toString() == kLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait;
    return choice;
}

QString storePrinterChoice(const PrinterChoice& choice)
{
    QSettings& s = db::installSettings();
    s.setValue(kName, choice.name);
    s.setValue(kOrientation, choice.orientation == QPageLayout::Landscape ? kLandscape : kPortrait);
    // setValue may only buffer the change; sync writes it out now, so that status() can report a
    // failed write.
    s.sync();
    if (s.status() != QSettings::NoError)
        return QStringLiteral("The printer choice could not be kept in %1.").arg(s.fileName());
    printerChoice() = choice;
    return {};
}

void loadPrinterChoice()
{
    printerChoice() = storedPrinterChoice();
}

QString currentPrinterName()
{
    const QString chosen = printerChoice().name;
    return chosen.isEmpty() ? InstalledPrinters::current().defaultName() : chosen;
}

}  // namespace lekha::print
