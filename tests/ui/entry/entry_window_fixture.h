#pragma once

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/masters/product.h"
#include "engine/shell/startup.h"
#include "support/changed_masters.h"
#include "support/made_masters.h"
#include "support/products.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/one_box_window.h"
#include "ui/entry/open_document.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/master_window_fixture.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QWindow>

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include <vector>

namespace lekha::test {

// What the entry window tests share: a printer that records, the window opened and recalled,
// the grids' cells, the pick lists, products taken through the product box, master rows of
// accounts and sundries, stored documents of a kind, and rows counted in a year table.
class EntryWindowTest : public MasterWindowTest {
protected:
    RecordingOutput printer;

    // The window of type W, printing to `printer`, the active one.
    template <class W>
    W* openEntry()
    {
        masterOpeningsInBatchRows();
        W* w = W::open();
        w->setPrintOutput(&printer);
        activate(w);
        return w;
    }
    // A window of type W opened, `typed` keyed into its type box and taken with Enter, and the
    // window closed: answers the type it took, the one it leaves for the entry window opened
    // next.
    template <class W>
    QString leaveTypeFrom(const char* typed)
    {
        openEntry<W>();
        ctl().type->setFocus();
        keys(QString::fromLatin1(typed));
        enter();
        const QString taken = ctl().type->text();
        ui::Windows::closeAll();
        return taken;
    }
    // A window of type W opened, then Up from the date box to the number, typed over, Enter.
    template <class W>
    W* recallEntry(qint64 number)
    {
        W* w = openEntry<W>();
        key(Qt::Key_Up);
        retype(QString::number(number));
        enter();
        return w;
    }
    // Document `number` of `kind` opened as a drill-down opens it, into `into`, the active one.
    template <class W>
    void drillDown(const entry::DocKind& kind, qint64 number, W*& into)
    {
        QWidget* w = ui::openDocument(kind, number);
        ASSERT_EQ(w, ui::Windows::find<W>());
        into = static_cast<W*>(w);
        activate(into);
    }
    // The dialog a key opened, once it is the active window.
    template <class D>
    static D* opened()
    {
        D* d = ui::Windows::find<D>();
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        }
        return d;
    }

    // The active window as a W; reaching another kind's controls fails the test.
    template <class W>
    W& shownAs() const
    {
        auto* w = qobject_cast<W*>(window);
        if (!w)
            throw std::logic_error("the active window is another kind's: " +
                                   (window ? window->objectName().toStdString() : "none"));
        return *w;
    }
    // The active window's controls: those the sale and the one-payment-box windows share, or all
    // of one kind's.
    ui::EntryControls ctl() const
    {
        if (auto* sale = qobject_cast<ui::SaleWindow*>(window))
            return sale->controls();
        return shownAs<ui::OneBoxWindow>().controls();
    }
    ui::SaleWindow::Controls saleCtl() const { return shownAs<ui::SaleWindow>().controls(); }
    ui::OneBoxWindow::Controls oneBoxCtl() const { return shownAs<ui::OneBoxWindow>().controls(); }
    ui::BillEditWindow::Controls editCtl() const
    {
        return shownAs<ui::BillEditWindow>().controls();
    }

    ui::Grid* grid(const char* name) const { return find<ui::Grid>(name); }
    // The item grid of the active window, whichever kind it is.
    ui::Grid* items() const
    {
        if (qobject_cast<ui::SaleWindow*>(window) || qobject_cast<ui::OneBoxWindow*>(window))
            return ctl().items.grid;
        if (auto* edit = qobject_cast<ui::BillEditWindow*>(window))
            return edit->controls().items;
        return grid("MF2");
    }
    QString cell(const char* name, int row, int col) const { return grid(name)->text(row, col); }
    static QString cell(const ui::Grid* grid, int row, int col) { return grid->text(row, col); }
    QString cell(int row, int col) const { return cell(items(), row, col); }
    // Puts the focus on a grid's cell, as the arrow keys would.
    static void onCell(ui::Grid* grid, int row, int col)
    {
        grid->setFocus();
        grid->setCurrentCell(row, col);
    }
    void onCell(const char* name, int row, int col) const { onCell(grid(name), row, col); }
    void onItems(int row, int col) const { onCell(items(), row, col); }
    QString caption(const char* name) const { return find<QLabel>(name)->text(); }
    static QString highlighted(const QAbstractItemView* list) { return test::highlighted(list); }
    QString highlighted(const char* name) const { return highlighted(list(name)); }
    static QStringList entries(const QAbstractItemView* list) { return test::entries(list); }
    QStringList entries(const char* name) const { return entries(list(name)); }
    using MasterWindowTest::click;
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The name and payment boxes of the active window, whichever kind it is.
    QLineEdit* nameBox() const
    {
        if (auto* edit = qobject_cast<ui::BillEditWindow*>(window))
            return edit->controls().name;
        return ctl().party.name;
    }
    QLineEdit* paidBox() const
    {
        if (auto* edit = qobject_cast<ui::BillEditWindow*>(window))
            return edit->controls().footer.paid;
        return ctl().paid;
    }
    // A barcode scanner: the code's keys and Enter queued at once and delivered together, each
    // to whatever control has the focus when it arrives, with nothing processed in between.
    static void scan(QWidget* w, const QString& code)
    {
        QWindow* to = w->windowHandle();
        auto post = [to](int key, const QString& text) {
            QCoreApplication::postEvent(to,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(
                to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        };
        for (QChar c : code)
            post(Qt::Key_0 + c.digitValue(), QString(c));
        post(Qt::Key_Return, QStringLiteral("\r"));
        QCoreApplication::processEvents();
    }
    // `open` run and its window made the active one, the product of `code` put on row 1 by
    // the scanner and `qty` typed into QTY. with Enter, on to UNIT.
    template <class Open>
    QWidget* openWithQuantity(const Open& open, const QString& code, const QString& qty)
    {
        QWidget* window = open();
        activate(window);
        onItems(1, 1);
        scan(window, code);
        onItems(1, 4);
        keys(qty);
        enter();
        return window;
    }
    // A product taken through the product box on the item grid's current row.
    static void takeThroughBox(const QString& typed)
    {
        enter();
        keys(typed);
        enter();
    }
    // SAVE INVOICE answered yes from the payment box, PRINT INVOICE as `print`.
    void saveFromPayment(bool print = false)
    {
        paidBox()->setFocus();
        messages->clear();
        messages->answer(true);   // SAVE INVOICE
        messages->answer(print);  // PRINT INVOICE
        enter();
    }
    // Line `line`'s `qty` into QTY., then Enter on UNIT: in the price dialog a rate of 10 is
    // typed and the scheme and discount passed.
    void typeQtyAtTen(const QString& qty, int line)
    {
        keys(qty);
        enter();  // QTY.
        enter();  // UNIT: the price dialog
        auto* price = ui::Windows::find<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr) << line;
        ASSERT_TRUE(QTest::qWaitForWindowActive(price));
        retype(QStringLiteral("10"));
        enter();    // the price
        enters(3);  // scheme and discount
    }
    // In the account master F3 opened: `name` and `group` typed, the boxes `more` filled, saved.
    void saveNewAccount(const QString& name, const QString& group,
                        std::initializer_list<std::pair<const char*, const char*>> more = {})
    {
        auto* master = ui::Windows::find<ui::AccountMasterWindow>();
        ASSERT_NE(master, nullptr);
        activate(master);
        keys(name);
        enters(2);
        keys(group);
        enter();
        for (const auto& [name, text] : more)
            master->findChild<QLineEdit*>(QString::fromLatin1(name))
                ->setText(QString::fromLatin1(text));
        QTest::mouseClick(master->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    }
    // F3 on the sundry grid's current row: the sundry master it opened is shut, an Additive
    // Absolute sundry `name` of `amount` stored meanwhile, the cursor moved to row `row`,
    // column `col`, and the sundry handed back to `w` as saved.
    template <class W>
    void sundryFromMaster(W* w, const char* name, double amount, int row, int col)
    {
        key(Qt::Key_F3);
        auto* master = ui::CodeMasterWindow::find(masters::CodeMaster::BillSundry);
        ASSERT_NE(master, nullptr);
        master->close();
        addSundry(name, "Additive", "Absolute", amount);
        onCell(ctl().sundries.grid, row, col);
        w->billSundrySaved(QString::fromLatin1(name));
    }
    // The item and sundry grids of a one-payment-box window as its window is drawn: the
    // SERIAL NO column `serialTwips` wide, the sundries 5100 twips from the left.
    void expectOneBoxGridWidths(int serialTwips) const
    {
        const ui::Grid* items = ctl().items.grid;
        const ui::Grid* sundries = ctl().sundries.grid;
        struct Width {
            const ui::Grid* grid;
            int col;
            int twips;
        };
        for (const Width& w :
             {Width{items, 0, 500}, Width{items, 1, 4000}, Width{items, 3, serialTwips},
              Width{items, 4, 1500}, Width{items, 5, 1000}, Width{items, 6, 1500},
              Width{items, 7, 1900}, Width{items, 8, 1000}, Width{sundries, 0, 600},
              Width{sundries, 1, 4000}, Width{sundries, 2, 1000}, Width{sundries, 3, 600},
              Width{sundries, 4, 2000}})
            EXPECT_EQ(w.grid->columnWidth(w.col), ui::px(w.twips))
                << (w.grid == items ? "MF2 " : "MF6 ") << w.col;
        EXPECT_EQ(sundries->x(), ui::px(5100));
    }
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return rowCount(file, base, where);
    }
    // The other windows that show: the dialogs an entry window opened.
    QStringList otherWindows() const
    {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != window)
                out << w->objectName();
        return out;
    }

    // A party's account with its address, mobile, GST number and debit opening balance.
    // The data file as the program makes it at its own first start, an administrator at the
    // keys, the product SOAP BAR (code 2, price 50), the supplier AAA SUPPLIERS and the
    // customer RAVI STORES.
    void startAsNewShop()
    {
        QSqlDatabase db = file.db();
        ASSERT_TRUE(shell::runStartUp(db).ok());
        test::session().USER_TYPE = QStringLiteral("ADM");
        masters::ProductEntry soap = product(QStringLiteral("2"), QStringLiteral("SOAP BAR"));
        soap.price = QStringLiteral("50");
        const masters::ProductResult saved = masters::saveProduct(test::workingBooks(), soap);
        EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        addAccount(QStringLiteral("AAA SUPPLIERS"), QStringLiteral("Sundry Creditors"));
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    }
    // One of the file's own accounts (CASH) takes them in its master.
    void addAccount(const QString& name, const QString& group,
                    const QString& mobile = QStringLiteral("98450"), double opening = 0)
    {
        const MadeParty p{name,
                          group,
                          name + QStringLiteral(" HOUSE"),
                          QStringLiteral("STREET"),
                          QStringLiteral("TOWN"),
                          mobile,
                          QStringLiteral("GST-") + name.left(3),
                          opening};
        const auto stored = masters::loadAccount(test::workingBooks(), name);
        ASSERT_TRUE(stored) << stored.error().toStdString();
        if (!*stored) {
            addParty(p);
            return;
        }
        changeAccount(name, [&](masters::Account& a) {
            a.add1 = p.add1;
            a.add2 = p.add2;
            a.add3 = p.add3;
            a.mobile = p.mobile;
            a.lst = p.gstin;
            a.OP_BAL = p.opening;
        });
    }
    // An administrator typing lines: the quantity column the 4th, the tax cells shown, the
    // price dialog (not the batch list) on UNIT.
    static void adminTypesLines()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().D_flex = 4;
        test::settings().D_BL_TX_SHOW = 1;
        test::settings().D_batch_w_s = 0;
    }
    // A stock product sold in BOX or PCS, `factor` pieces a box, BOX the first unit, at `price`
    // less `discount` %, `tax` % tax split into CGST and SGST, `stock` in hand.
    void addBoxedProduct(const QString& code, const QString& name, double price, double discount,
                         double tax, int factor, double stock, const char* conversion)
    {
        MadeProduct p = madeProduct(code, name);
        p.price = price;
        p.discount = discount;
        p.tax = tax;
        p.unit = QStringLiteral("BOX");
        p.altUnit = QStringLiteral("PCS");
        p.factor = factor;
        p.convType = QString::fromLatin1(conversion);
        p.opening = stock;
        addProduct(p);
    }
    // A stock product of `code` at `price` and `tax` %, none in hand.
    static void addPricedProduct(const char* code, const char* name, double price, double tax)
    {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.tax = tax;
        addProduct(p);
    }
    // A product `name` under the code the master proposes.
    static MadeProduct nextProduct(const char* name)
    {
        const db::Result<qint64> code = masters::nextProductCode(test::workingBooks());
        EXPECT_TRUE(code) << code.error().toStdString();
        return madeProduct(code ? QString::number(*code) : QString(), QString::fromLatin1(name));
    }
    // A stock product `name` at `price` with `opening` in hand, under the code the master
    // proposes.
    static void addStockProduct(const char* name, double opening, double price = 0)
    {
        MadeProduct p = nextProduct(name);
        p.opening = opening;
        p.price = price;
        addProduct(p);
    }
    // The same, unless the master holds a product of that name already.
    static void haveStockProduct(const char* name, double opening)
    {
        const auto held = masters::productByName(test::workingBooks(), QString::fromLatin1(name));
        ASSERT_TRUE(held) << held.error().toStdString();
        if (!*held)
            addStockProduct(name, opening);
    }
    void addSundry(const char* name, const char* type, const char* effect, double value)
    {
        test::addSundry(QString::fromLatin1(name), QString::fromLatin1(type),
                        QString::fromLatin1(effect), value);
    }
    // A line of `qty` `item` at `rate` as typed; storeDocument prices it.
    static entry::Line typedLine(const QString& item, double qty, double rate)
    {
        entry::Line l;
        l.ITEM = item;
        l.QTY = qty;
        l.BFD_RATE = rate;
        return l;
    }
    // Document `number` dated today to `party` under `saleType`.
    static entry::Document todays(qint64 number, const QString& party,
                                  std::vector<entry::Line> lines,
                                  const QString& saleType = QStringLiteral("SGST"))
    {
        entry::Document d;
        d.header.number = number;
        d.header.date = QDate::currentDate();
        d.header.saleType = saleType;
        d.party.name = party;
        d.lines = std::move(lines);
        return d;
    }
    // `d` stored as a document of `kind` at 10:00, its lines priced as the window prices them.
    static void storeDocument(const entry::DocKind& kind, entry::Document d)
    {
        for (entry::Line& l : d.lines)
            entry::priceLine(l, entry::pricingRules(kind, d.header.saleType, 0));
        test::holdProductsOf(d);
        masterOpeningsInBatchRows();
        const entry::SaveResult r =
            entry::DocumentStore(kind, test::programContext()).save(d, QTime(10, 0));
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // Document `number` of `kind` to `party` dated today, a line of one of each of `items` at
    // 40 + `number`: an earlier document F6 lists.
    static void storeEarlier(const entry::DocKind& kind, qint64 number, const QString& party,
                             const QStringList& items,
                             const QString& saleType = QStringLiteral("SGST"))
    {
        std::vector<entry::Line> lines;
        for (const QString& item : items)
            lines.push_back(typedLine(item, 1, 40 + number));
        storeDocument(kind, todays(number, party, std::move(lines), saleType));
    }
};

}  // namespace lekha::test
