#pragma once

// The sale window over a data file with the sale masters: a bill stored through its store, the
// window opened or recalled, and the key that saves.
#include "ui/entry/sale_window.h"

#include "engine/db/data_folder.h"
#include "engine/entry/document_store.h"
#include "support/changed_masters.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/date_box.h"

#include <QRadioButton>

namespace lekha::test {

using entry::Document;
using ui::Grid;
using ui::SaleWindow;

class SaleStore : public EntryWindowTest {
protected:
    SaleWindow* sale = nullptr;

    SaleStore()
    {
        addSaleMasters(file);
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::session().COMP_N = QStringLiteral("LEKHA TRADERS");
    }

    void store(const Document& bill)
    {
        test::holdProductsOf(bill);
        const entry::SaveResult r =
            entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // Bill `number`: 2 Pen at 10 and 1 Book at 50, paid 20 in cash.
    Document twoLines(qint64 number)
    {
        Document d = saleBill(number, {saleLine("Pen", 2, 10, 0), saleLine("Book", 1, 50, 0)});
        d.payments = {{"CASH", 20, "Cash in Hands"}};
        return d;
    }
    void openSale() { sale = openEntry<SaleWindow>(); }
    void recall(qint64 number) { sale = recallEntry<SaleWindow>(number); }
    // The window opened with the sundry grid in use and 2 Pen at 10 typed on row 1.
    void openWithTwoPens()
    {
        for (const char* item : {"Pen", "Book", "Ink"})
            changeProduct(QString::fromLatin1(item),
                          [](masters::ProductEntry& e) { e.price = QStringLiteral("10"); });
        test::settings().D_flex = 4;
        test::settings().d_n_stock_bill = 1;
        test::settings().D_BILL_SUNDRY_SALE = 1;
        openSale();
        onItems(1, 1);
        takeThroughBox("pe");
        keys("2");
        enter();
    }
    // F2 in the payment grid saves.
    void saveKey()
    {
        onCell(saleCtl().payments, 1, 1);
        key(Qt::Key_F2);
    }
    // The bill made out to Ravi Stores by keys and saved without a print.
    void saveForRavi()
    {
        ctl().party.account->setChecked(true);
        ctl().party.name->setFocus();
        keys("ravi");
        enter();
        messages->clear();
        messages->answer(true);   // SAVE INVOICE
        messages->answer(false);  // PRINT INVOICE
        saveKey();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    }
    QString dateShown() const { return ctl().date->dateText(); }
    void failLedgerWrites()
    {
        file.exec(QStringLiteral("CREATE TRIGGER no_postings BEFORE INSERT ON %1 BEGIN "
                                 "SELECT RAISE(ABORT, 'disk is full'); END")
                      .arg(db::yt("LEDGER")));
    }
};

}  // namespace lekha::test
