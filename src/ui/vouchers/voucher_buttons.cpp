#include "engine/base/program_values.h"
#include "ui/kit/shell_context.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/entry/bill_print_state.h"
#include "engine/shell/rights.h"
#include "engine/vouchers/voucher_totals.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/twips.h"
#include "ui/vouchers/voucher_host.h"
#include "ui/vouchers/voucher_print.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTime>

// The voucher window's buttons and the commands they run: save, cancel, delete, reprint.

namespace lekha::ui {

void VoucherWindow::buildButtons()
{
    struct B {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
        int width;
        void (VoucherWindow::*click)();
    };
    const B buttons[] = {
        {&m_save, "Command1", "SAVE", 1560, 975, &VoucherWindow::save},
        {&m_quit, "Command3", "QUIT", 2640, 855, nullptr},
        {&m_delete, "Command7", "DELETE", 3600, 975, &VoucherWindow::deleteVoucher},
        {&m_cancel, "Command8", "CANCEL", 4680, 975, &VoucherWindow::cancelVoucher},
        {&m_reprint, "Command9", "REPRINT", 5760, 975, &VoucherWindow::reprint},
    };
    for (const B& b : buttons) {
        QPushButton* button = namedButton(this, b.name, b.caption);
        button->setGeometry(pxRect(b.left, 6120, b.width, 495));
        button->setAutoDefault(true);  // Enter on a focused button presses it
        button->installEventFilter(this);
        *b.button = button;
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
    }
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    FocusPaint::installButtons({m_save, m_quit, m_delete, m_cancel, m_reprint});
    // Tab: number, grid, SAVE, QUIT, date, DELETE, CANCEL, REPRINT.
    QWidget* order[] = {m_number, m_grid, m_save, m_quit, m_date, m_delete, m_cancel, m_reprint};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void VoucherWindow::save()
{
    // What the boxes hold goes into the voucher the flow stores.
    takeDate();
    if (m_parties)
        collectReceipt();
    m_host->flow().save();
}

bool VoucherWindow::mayChange(const char* requiredType, const QString& question)
{
    // The right comes before the question.
    if (*requiredType != '\0' && !shell::isType(session().USER_TYPE, requiredType)) {
        tell(QString::fromLatin1(shell::kNotAuthorisedCaps));
        return false;
    }
    if (m_voucher.number <= 0 && m_look.changesOnlyANumber)
        return false;
    return question.isEmpty() || ask(question);
}

void VoucherWindow::cancelVoucher()
{
    // The older contra form keeps its cancel, like its delete, to the super administrator.
    const char* right = m_olderForm ? shell::kSuperAdmin : m_kind.cancelType;
    if (!mayChange(right, m_kind.cancelQuestion))
        return;
    const vouchers::StoreResult result = store().cancel(m_voucher.number, session().USER_TYPE);
    tell(result.message);
    if (!result.ok)
        return;
    if (m_look.cancelLeavesZero)
        m_host->flow().showEmpty(0);
    else
        m_host->flow().newDocument();
}

void VoucherWindow::deleteVoucher()
{
    m_host->flow().remove();
}

void VoucherWindow::reprint()
{
    m_host->flow().reprint();
}

entry::EntryPrinted VoucherWindow::printStored(qint64 number, entry::EntryPrinter::Why why)
{
    if (why == entry::EntryPrinter::Why::Reprint && m_olderForm) {
        // The older form spells its total as the net amount it leaves without discount or VAT.
        const double total = vouchers::voucherTotals(m_voucher).debit();
        printOlderVoucher({.number = m_number->text(),
                           .date = m_date->text(),
                           .table = m_headerBoxes.empty() ? QString() : m_headerBoxes[0]->text(),
                           .time = m_savedAt,
                           .name = QString(),
                           .total = total,
                           .netAmount = money::rupees(total)},
                          output());
        // Printed or not, the form goes on with the next voucher: the entry windows' print
        // hand-shake is raised by this REPRINT for the flow to take down, whoever left it up
        // before.
        ui::shellContext().marks().BILL_PRINT_STATE = true;
        return {.error = {}, .readsHandShake = true};
    }
    // The print reads the voucher stored under the number, never the screen.
    vouchers::Voucher stored = m_voucher;
    stored.number = number;
    printVoucher(stored, output(), shownDateForm());
    if (why == entry::EntryPrinter::Why::Save && m_kind.printTakesHandShake)
        entry::takeBillPrintState(ui::shellContext().marks());
    return {.error = {}, .readsHandShake = false};
}

}  // namespace lekha::ui
