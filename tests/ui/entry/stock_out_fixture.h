#pragma once

// The breakage/expiry window on a small data file: a customer, cash and bank accounts, an
// income account, and a stored entry of BREAKAGE.
#include "engine/entry/doc_kind.h"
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
        file.exec(
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, ADD1, ADD2, ADD3, lst, mobile, OP_BAL, "
            "OP_BAL_CR) VALUES "
            "('RAVI STORES', 'Sundry Debtors', 'RAVI HOUSE', 'STREET', 'TOWN', '29RAVI', "
            "'9845000001', 0, 0), "
            "('Cash', 'Cash in Hands', '', '', '', '', '', 0, 0), "
            "('Canara Bank', 'Bank Accounts', '', '', '', '', '', 0, 0), "
            "('COMMISSION', 'Income(Revenue)', '', '', '', '', '', 0, 0)");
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
        file.exec(
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, OP_BAL, OP_BAL_CR) "
            "VALUES ('BREAKAGE', 'Indirect Expenses', 0, 0)");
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
