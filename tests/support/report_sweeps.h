#pragma once

// The report windows as the sweeps of their states drive them: a return to a window from
// another, a list of the menu over the working year, a party picked in a list's party box, and
// a data file with a little of everything the lists show.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/windows.h"
#include "ui/shell/menu_tree.h"

#include <QLineEdit>
#include <QTest>

namespace lekha::test {

// Another window of the program takes the activation, then the report gets it back.
inline void returnTo(ui::ReportWindow* w)
{
    QWidget elsewhere;
    elsewhere.setObjectName(QStringLiteral("elsewhere"));
    elsewhere.resize(200, 100);
    elsewhere.show();
    waitActive(&elsewhere);
    waitActive(w);
}

inline const QDate kSweepDay(2024, 6, 15);

// The lists' data file: two parties with a sale bill each, two payments, a receipt and an
// order of each party, all saved by their stores.
struct ListBooks {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    ListBooks()
    {
        listsOverTheYear();
        test::settings().D_SUND_EN = 0;
        messages->setDefaultAnswer(false);
        account("CITY TRADERS");
        account("Ravi Stores");
        account("CASH", "Cash in Hands");
        account("RENT", "Expence(Indirect)");
        storeTyped(entry::kSaleKind, {1, kSweepDay, "CITY TRADERS"}, {{"Pen", 1, 10, 0}});
        storeTyped(entry::kSaleKind, {2, kSweepDay, "Ravi Stores"},
                   {{"Pen", 1, 10, 0}, {"Book", 2, 20, 0}});
        using vouchers::VoucherKindId;
        for (qint64 n : {12, 14}) {
            vouchers::Voucher v =
                makeVoucher(VoucherKindId::Payment, n, kSweepDay,
                            {voucherLine("D", "RENT", 100), voucherLine("C", "CASH", 100)});
            const vouchers::StoreResult r = vouchers::VoucherStore(VoucherKindId::Payment, test::workingBooks()).save(v);
            EXPECT_TRUE(r.ok) << r.message.toStdString();
        }
        receipt(7, "CITY TRADERS", 1, 10);
        receipt(8, "Ravi Stores", 2, 50);
        storeOrder(entry::kOrderKind, {5, kSweepDay, QStringLiteral("CITY TRADERS")},
                   {{"SOAP", 1, 100, 100}});
        storeOrder(entry::kOrderKind, {6, kSweepDay, QStringLiteral("Ravi Stores")},
                   {{"SOAP", 1, 20, 20}, {"RICE", 1, 30, 30}});
    }
    void account(const char* name, const char* group = "Sundry Debtors")
    {
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
    }
    static void receipt(qint64 number, const char* party, qint64 bill, double amount)
    {
        using vouchers::VoucherKindId;
        vouchers::Voucher v = makeVoucher(VoucherKindId::Receipt, number, kSweepDay, {});
        v.receipt.party = QString::fromLatin1(party);
        v.receipt.payMode = QStringLiteral("CASH");
        v.lines.push_back(vouchers::receiptLine(QStringLiteral("AGAINST BILL"), amount, bill));
        const vouchers::StoreResult r = vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    }
};

// The list of a menu command over the working year.
inline ui::ReportWindow* listOf(const char* command, const char* window)
{
    EXPECT_EQ(ui::runCommand(QString::fromLatin1(command)), ui::CommandResult::Opened) << command;
    auto* d = ui::Windows::find<ui::ReportOptionDialog>();
    if (!d)
        return nullptr;
    waitActive(d);
    d->startBox()->setDateText(QStringLiteral("01/04/2024"));
    d->endBox()->setDateText(QStringLiteral("31/03/2025"));
    d->ok();
    ui::ReportWindow* w = report(window);
    if (w)
        waitActive(w);
    return w;
}

// The list rebuilt for one party, picked in its party box by keys.
inline void pickParty(ui::ReportWindow* w, const char* typed)
{
    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, QString::fromLatin1(typed));
    QTest::keyClick(box, Qt::Key_Return);
}

inline int lastRowReading(ui::ReportWindow* w, int col, const char* text)
{
    for (int r = w->grid()->rows() - 1; r >= 1; --r)
        if (w->grid()->text(r, col) == QLatin1String(text))
            return r;
    return 0;
}

}  // namespace lekha::test
