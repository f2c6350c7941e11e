#pragma once

// The breakage/expiry window on a small data file: a customer, cash and bank accounts, an
// income account, and a stored entry of BREAKAGE.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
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
        addParty({QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"),
                  QStringLiteral("RAVI HOUSE"), QStringLiteral("STREET"), QStringLiteral("TOWN"),
                  QStringLiteral("9845000001"), QStringLiteral("29RAVI")});
        test::addAccount(file, QStringLiteral("Cash"), 0, 0, QStringLiteral("Cash in Hands"));
        addParty({QStringLiteral("Canara Bank"), QStringLiteral("Bank Accounts")});
        addParty({QStringLiteral("COMMISSION"), QStringLiteral("Income(Revenue)")});
    }
    void openWindow() { window = openEntry<StockOutWindow>(); }
    void addProduct(const QString& name, double price, double discount, double stock)
    {
        MadeProduct p = madeProduct(name.left(3), name);
        p.price = price;
        p.discount = discount;
        p.tax = 12;
        p.opening = stock;
        test::addProduct(p);
    }
    // A stored entry of BREAKAGE: 4 Rice at 100, nothing paid, its dues on an expense account
    // of that name.
    void storeEntry(qint64 number)
    {
        addParty({QStringLiteral("BREAKAGE"), QStringLiteral("Indirect Expenses")});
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
    void onType() { ctl().type->setFocus(); }
};

}  // namespace lekha::test
