#pragma once

// The order window on a small data file: two products, three customers, the staff of the
// master fixture; orders and claims saved by their stores, an order billed by the sale store.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/masters/product_figures.h"
#include "engine/shell/rights.h"
#include "exchange/sms/sms_gateway.h"
#include "support/billed_orders.h"
#include "support/changed_masters.h"
#include "support/fake_gateway.h"
#include "support/made_masters.h"
#include "support/master_waits.h"
#include "support/page_texts.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/entry/order_window.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>
#include <QSettings>

namespace lekha::test {

inline const QDate kOrderDay(2024, 6, 15);

using ui::Grid;
using ui::OrderWindow;

class OrderWindowTest : public MasterWindowTest {
protected:
    OrderWindow* order = nullptr;
    RecordingOutput output;

    OrderWindowTest()
    {
        test::session().USER_NAME = QStringLiteral("admin");
        addProduct("7", "CROWN", 12.5);
        addProduct("B1", "BRIDGE", 150);
        for (const auto& [name, debit, credit] :
             {std::tuple{"BALRAM", 0.0, 0.0}, std::tuple{"RAMESH", 200.0, 700.0}}) {
            masters::Account a = newAccount(QString::fromLatin1(name));
            a.OP_BAL = debit;
            a.OP_BAL_CR = credit;
            a.add1 = QStringLiteral("MG Road");
            a.mobile = QStringLiteral("9845000000");
            storeAccount(a);
        }
    }
    static void addProduct(const char* code, const char* name, double price)
    {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.tax = 5;
        p.unit = QStringLiteral("NOS");
        p.hsn = QStringLiteral("9021");
        p.mrp = 20;
        test::addProduct(p);
    }
    void open(OrderWindow::Mode mode = OrderWindow::Mode::Entry,
              const entry::OrderKind& kind = entry::kOrderKind)
    {
        order =
            mode == OrderWindow::Mode::Entry ? OrderWindow::open(kind) : OrderWindow::openCancel();
        order->setPrintOutput(&output);
        activate(order);
    }
    OrderWindow::Controls controls() const { return order->controls(); }
    Grid* grid() const { return &controls().items.grid(); }
    QString cell(int row, int col) const { return grid()->text(row, col); }
    // The open orders' list, MF3.
    QString openCell(int row, int col) const { return controls().open.text(row, col); }
    // `text` typed on the item grid's cell (row, col), then Enter.
    void typeInCell(int row, int col, const QString& text)
    {
        grid()->setCurrentCell(row, col);
        grid()->setFocus();
        keys(text);
        enter();
    }
    // From the number box to the first item cell, as the counter does it.
    void header(const char* customer)
    {
        controls().number.setFocus();
        enters(2);  // the number, the date
        ASSERT_EQ(focus(), &controls().name);
        type(QString::fromLatin1(customer));
        enter();
        ASSERT_EQ(focus(), &controls().staff);
        enters(2);  // the staff list opens on its first name, then takes it
    }
    // A line typed: the product's first letters, then tooth, shade and quantity.
    void typeLine(const char* product, const char* tooth, const char* shade, const char* qty)
    {
        keys(QString::fromLatin1(product));
        enter();
        keys(QString::fromLatin1(tooth));
        enter();
        keys(QString::fromLatin1(shade));
        enter();
        keys(QString::fromLatin1(qty));
        enter();
    }
    // Order `number` of RAMESH by the staff Mysuru saved by its store: a line L<n> of 1 at 10
    // with M R P 10 + n for each n of `lines`.
    void storeOrder(qint64 number, std::initializer_list<int> lines)
    {
        entry::Order o =
            typedOrder({number, kOrderDay, QStringLiteral("RAMESH"), QStringLiteral("Mysuru")},
                       std::vector<OrderItem>(lines.size(), OrderItem{""}));
        auto line = o.lines.begin();
        for (int n : lines) {
            line->ITEM = QStringLiteral("L%1").arg(n);
            line->toothNo = QString::number(10 + n);
            ++line;
        }
        test::storeOrder(entry::kOrderKind, o);
    }
    // Sale bill `bill` made from order `number` as the sale window makes it, saved by the sale
    // store: the order is billed.
    void billOrder(qint64 number, qint64 bill) { test::billOrder(number, bill, kOrderDay); }
};

class ClaimWindowTest : public OrderWindowTest {
protected:
    ClaimWindowTest()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2099, 3, 31);
        setBillVat(5);
        addProduct("Z9", "ZIRCONIA", 0);
    }
    void openClaims() { open(OrderWindow::Mode::Entry, entry::kClaimKind); }
    // Claim `number` of one CROWN at 10 from Smile Lab for RAMESH under the customer number
    // `table`, saved by its store.
    static void storeClaim(qint64 number, qint64 table = 0)
    {
        entry::Order o = typedOrder({number, kOrderDay, QStringLiteral("RAMESH")}, {{"CROWN"}});
        o.lines[0].lab = QStringLiteral("Smile Lab");
        o.table = table;
        test::storeOrder(entry::kClaimKind, o);
    }
    // The same claim in rows of older data, whose billed mark (BLR) no store writes: empty or
    // below 0.
    void olderClaim(qint64 number, const QVariant& mark)
    {
        file.exec(QStringLiteral("INSERT INTO %1 (KOT_NO, BILL_DT, SL, ITEM, QTY, RATE, AMOUNT, "
                                 "BLR, P_NAME, D_LAB) VALUES (?, '2024-06-15', 1, 'CROWN', 1, 10, "
                                 "10, ?, 'RAMESH', 'Smile Lab')")
                      .arg(db::yt("KOT_WR")),
                  {number, mark});
    }
};

}  // namespace lekha::test
