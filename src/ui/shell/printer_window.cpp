/*
 * Lists the installed printers and changes the program's stored print choice in two separate
 * steps. A character key in the list stores the highlighted printer's name, and the button then
 * looks up that stored printer and stores landscape for it. Both steps load the whole choice,
 * alter one field and store it again, so neither loses what the other set. A failed store is told
 * to the user and ends the step there.
 */
#include "ui/shell/printer_window.h"

#include "print/engine/installed_printers.h"
#include "print/engine/stored_printer_choice.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

PrinterWindow::PrinterWindow(QWidget* parent)
    : QWidget(parent),
      m_printers(new QListWidget(this)),
      m_button(new QPushButton(QStringLiteral("Command1"), this)),
      m_settings(new QListWidget(this))
{
    setObjectName(QStringLiteral("FRMPRINTER"));
    setWindowTitle(QStringLiteral("PRINTER "));
    m_printers->setObjectName(QStringLiteral("List2"));
    QFont font = m_printers->font();
    font.setPointSize(12);
    m_printers->setFont(font);
    m_button->setObjectName(QStringLiteral("Command1"));
    m_button->setAutoDefault(true);
    m_button->setToolTip(QStringLiteral("Print in landscape on the chosen printer"));
    m_settings->setObjectName(QStringLiteral("List1"));
    m_settings->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_printers, 1);
    layout->addWidget(m_button);
    setTabOrder(m_printers, m_button);

    m_printers->addItems(print::InstalledPrinters::current().names());
    if (m_printers->count() > 0)
        m_printers->setCurrentRow(0);
    m_printers->installEventFilter(this);
    // The window closes whatever readSettings() returns; a failure has already been told by then.
    connect(m_button, &QPushButton::clicked, this, [this] {
        readSettings();
        close();
    });
    // The place is the outer frame's, as every window of the program takes it.
    placeOnActivation(this, {.at = QPoint(600, 600), .size = QSize(6000, 4000)});
    m_printers->setFocus();
}

PrinterWindow* PrinterWindow::open()
{
    return Windows::show<PrinterWindow>();
}

bool PrinterWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_printers && e->type() == QEvent::KeyPress) {
        // Arrow keys carry no text, so moving through the list chooses nothing, while a letter or
        // Enter does. The filter runs before the list handles the key, so a letter stores the row
        // highlighted before the list's own search can move the highlight.
        const auto* key = static_cast<QKeyEvent*>(e);
        // Character keys only (Enter among them); the key still reaches the list.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            choosePrinter();
    }
    return QWidget::eventFilter(watched, e);
}

void PrinterWindow::choosePrinter()
{
    // The names are asked for again and the highlighted text must be among them, so a row that no
    // longer matches a printer stores nothing.
    const QStringList installed = print::InstalledPrinters::current().names();
    const QListWidgetItem* item = m_printers->currentItem();
    if (installed.isEmpty() || !item)
        return;
    const qsizetype at = installed.indexOf(item->text());
    if (at < 0)
        return;
    print::PrinterChoice choice = print::printerChoice();
    choice.name = installed.at(at);
    if (const QString error = print::storePrinterChoice(choice); !error.isEmpty()) {
        tell(error);
        return;
    }
    // Reached only after a successful store; the button is auto-default, so the next Enter presses
    // it.
    m_button->setFocus();
}

bool PrinterWindow::readSettings()
{
    // The facts are those of the program's current printer, not of the highlighted row: a row
    // reached with the arrows alone does not count here.
    const std::optional<print::PrinterFacts> facts =
        print::InstalledPrinters::current().facts(print::currentPrinterName());
    if (!facts) {
        m_settings->addItem(QStringLiteral("No Settings Retrieved!"));
        tell(QStringLiteral("Unable to retrieve Printer settings."), QStringLiteral("Failure"));
        return false;
    }
    print::PrinterChoice choice = print::printerChoice();
    choice.orientation = QPageLayout::Landscape;
    if (const QString error = print::storePrinterChoice(choice); !error.isEmpty()) {
        m_settings->addItem(QStringLiteral("No Settings Retrieved!"));
        tell(error);
        return false;
    }
    // Clears lines left by an earlier failed read, so the list holds one set of settings.
    m_settings->clear();
    m_settings->addItems(print::printerSettingsLines(*facts, QPageLayout::Landscape));
    return true;
}

}  // namespace lekha::ui
