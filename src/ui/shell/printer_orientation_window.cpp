/*
 * Lets the user choose portrait or landscape and stores the choice together with the current
 * printer's name. The constructor presets the buttons from the stored choice, and apply() writes
 * only when the button is clicked, so closing the window changes nothing.
 */
#include "ui/shell/printer_orientation_window.h"

#include "print/engine/installed_printers.h"
#include "print/engine/stored_printer_choice.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lekha::ui {

PrinterOrientationWindow::PrinterOrientationWindow(QWidget* parent)
    : QWidget(parent),
      m_portrait(new QRadioButton(QStringLiteral("PORTRAIT"), this)),
      m_landscape(new QRadioButton(QStringLiteral("LANDSCAPE"), this))
{
    setObjectName(QStringLiteral("PRINTER2"));
    setWindowTitle(QStringLiteral("Form2"));
    m_portrait->setObjectName(QStringLiteral("Option1"));
    m_landscape->setObjectName(QStringLiteral("Option2"));
    (print::printerChoice().orientation == QPageLayout::Landscape ? m_landscape : m_portrait)
        ->setChecked(true);
    auto* button = m_apply = new QPushButton(QStringLiteral("Command1"), this);
    button->setObjectName(QStringLiteral("Command1"));
    // In a plain widget this lets Enter press the button while it has the focus, which the
    // constructor gives it at the end.
    button->setAutoDefault(true);
    button->setToolTip(QStringLiteral("Print in the chosen orientation"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_portrait);
    layout->addWidget(m_landscape);
    layout->addWidget(button);
    layout->addStretch();
    connect(button, &QPushButton::clicked, this, &PrinterOrientationWindow::apply);
    button->setFocus();
}

PrinterOrientationWindow* PrinterOrientationWindow::open()
{
    return Windows::show<PrinterOrientationWindow>();
}

// Checks the printer before storing anything; each early return leaves the stored choice as it
// was.
void PrinterOrientationWindow::apply()
{
    const QString name = print::currentPrinterName();
    if (name.isEmpty())
        return;
    if (!print::InstalledPrinters::current().facts(name)) {
        tell(QStringLiteral("The printer %1 is not installed: the orientation was not changed.")
                 .arg(name));
        return;
    }
    // Starts from a fresh choice, not the stored one, so fields other than name and orientation
    // take their defaults.
    print::PrinterChoice choice;
    choice.name = name;
    choice.orientation = m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    // An empty text means the choice was stored. Otherwise the error is shown and the confirming
    // number is not.
    if (const QString error = print::storePrinterChoice(choice); !error.isEmpty()) {
        tell(error);
        return;
    }
    // The orientation as the printer settings number it.
    tell(choice.orientation == QPageLayout::Landscape ? QStringLiteral("2") : QStringLiteral("1"));
}

}  // namespace lekha::ui
