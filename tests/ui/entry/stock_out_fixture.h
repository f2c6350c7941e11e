#pragma once

// The breakage/expiry window on a small data file: a customer, cash and bank accounts, an
// income account, and a stored entry of BREAKAGE.
#include "engine/entry/doc_kind.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/stock_out_window.h"

namespace lekha::test {

using ui::StockOutWindow;

class StockOutEntry : public EntryWindowTest {
protected:
    StockOutWindow* window = nullptr;

    StockOutEntry()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().D_flex = 4;
        {
            masters::Account a =
                newAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
            a.add1 = QStringLiteral("RAVI HOUSE");
            a.add2 = QStringLiteral("STREET");
            a.add3 = QStringLiteral("TOWN");
            a.lst = QStringLiteral("29RAVI");
            a.mobile = QStringLiteral("9845000001");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        {
            masters::Account a =
                newAccount(QStringLiteral("Cash"), QStringLiteral("Cash in Hands"));
            a.add1 = QStringLiteral("");
            a.add2 = QStringLiteral("");
            a.add3 = QStringLiteral("");
            a.lst = QStringLiteral("");
            a.mobile = QStringLiteral("");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        {
            masters::Account a =
                newAccount(QStringLiteral("Canara Bank"), QStringLiteral("Bank Accounts"));
            a.add1 = QStringLiteral("");
            a.add2 = QStringLiteral("");
            a.add3 = QStringLiteral("");
            a.lst = QStringLiteral("");
            a.mobile = QStringLiteral("");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        {
            masters::Account a =
                newAccount(QStringLiteral("COMMISSION"), QStringLiteral("Income(Revenue)"));
            a.add1 = QStringLiteral("");
            a.add2 = QStringLiteral("");
            a.add3 = QStringLiteral("");
            a.lst = QStringLiteral("");
            a.mobile = QStringLiteral("");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
    }
    void openWindow() { window = openEntry<StockOutWindow>(); }
    void addProduct(const QString& name, double price, double discount, double stock)
    {
        file.exec(
            "INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME, PRICE, SDISP, TAX, DCGSTP, DSGSTP, DUN, "
            "DAUN, DCNVF, DCNV_TY, OP_BAL, D_PD_TY) VALUES "
            "(?, ?, ?, ?, 12, 6, 6, 'PCS', 'PCS', 1, ' ', ?, 'Y')",
            {name.left(3), name, price, discount, stock});
    }
    // A stored entry of BREAKAGE: 4 Rice at 100, nothing paid, its dues on an expense account
    // of that name.
    void storeEntry(qint64 number)
    {
        test::addAccount(file, QStringLiteral("BREAKAGE"), 0, 0, QStringLiteral("Indirect Expenses"));
        addProduct(QStringLiteral("Rice"), 100, 0, 20);
        entry::Line l = typedLine(QStringLiteral("Rice"), 4, 100);
        l.IST_UNIT = QStringLiteral("PCS");
        l.d_pd_ty = QStringLiteral("Y");
        entry::Document d =
            todays(number, QStringLiteral("BREAKAGE"), {l}, QStringLiteral("BREAKAGE"));
        d.header.partyBill = QStringLiteral("BROKEN IN TRANSIT");
        storeDocument(entry::kStockOutKind, d);
    }
    void recall(qint64 number) { window = recallEntry<StockOutWindow>(number); }
    // The product of the row by the box, then the quantity typed into QTY.
    void line(int row, const QString& typed, const QString& quantity)
    {
        onItems(row, 1);
        takeThroughBox(typed);
        keys(quantity);
        enter();
    }
    void onType() { box("txtclp")->setFocus(); }
};

}  // namespace lekha::test
