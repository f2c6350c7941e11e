// The order, claim, kitchen ticket, fee bill and salary month windows over a stored document
// that cannot be read whole: each says so in words, shows nothing of it to be saved over it,
// and writes nothing.
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/order_kind.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/entry/order_window.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>
#include <QTableWidget>

namespace lekha::test {
namespace {

const QDate kDay(2024, 6, 15);

// Adds a user and two helpers to MasterWindowTest, which supplies the data file, the scripted
// messages and the key helpers. The tests share one pattern: store a document, snapshot the rows,
// hide its table, recall it, then check the message, the empty window and the unchanged rows.
class UnreadableWindows : public MasterWindowTest {
protected:
    UnreadableWindows() { test::session().USER_NAME = QStringLiteral("admin"); }

    // The number typed over in the number box, then Enter.
    void recallByNumber(QWidget* w, const char* box = "txtkot")
    {
        activate(w);
        // `this->` is needed because the parameter `box` hides the fixture's function of the same
        // name.
        this->box(box)->setFocus();
        retype(QStringLiteral("1"));
        enter();
    }
    // What the window said last begins with the document's unreadable text.
    void expectTold(const QString& heading, const char* part)
    {
        // An ASSERT, since last() must not be called on an empty list.
        ASSERT_FALSE(shown().isEmpty());
        // Only the start is compared: heading, line break, then for example "The lines could not
        // be read: ". The reason after it is left open.
        EXPECT_TRUE(shown().last().startsWith(heading + u'\n' + QString::fromLatin1(part) +
                                              QStringLiteral(" could not be read: ")))
            << shown().join(u'|').toStdString();
    }
};

TEST_F(UnreadableWindows, TheOrderAndClaimWindowsTellAnOrderTheyCannotReadAndShowNoneOfIt)
{
    for (const auto& [kind, table] :
         {std::pair{&entry::kOrderKind, "KOT"}, std::pair{&entry::kClaimKind, "KOT_WR"}}) {
        SCOPED_TRACE(table);
        storeOrder(*kind, {1, kDay, QStringLiteral("RAMESH"), QStringLiteral("Mysuru")},
                   {{"CROWN"}, {"BRIDGE"}});
        // Another stored order on the screen first: none of it stays under the number.
        storeOrder(*kind, {2, kDay, QStringLiteral("BALRAM"), QStringLiteral("Mysuru")},
                   {{"INLAY"}});
        ui::OrderWindow* w = ui::OrderWindow::open(*kind);
        // Two answers for the two recalls that succeed, of order 1 and then order 2. The third
        // recall meets the hidden table and gets no answer, as it should stop before asking to
        // print.
        messages->answer(false);  // each recall's print question
        messages->answer(false);
        recallByNumber(w);
        box("txtkot")->setFocus();
        retype(QStringLiteral("2"));
        enter();
        // Taken after the good recalls, so only the failed one is measured.
        const QStringList before = everyTableRows(file);
        messages->clear();
        {
            HiddenTable hidden(file, table);
            box("txtkot")->setFocus();
            retype(QStringLiteral("1"));
            enter();
        }
        expectTold(QString::fromLatin1(kind->unreadableMessage), "The lines");
        EXPECT_EQ(find<ui::Grid>("MF2")->text(1, 1), "") << "none of either order's lines";
        EXPECT_EQ(box("TXT_CU_NAME")->text(), "");
        EXPECT_EQ(everyTableRows(file), before);
        // The next kind opens its own window under the same control names, so this one has to go
        // first.
        ui::Windows::closeAll();
    }
}

TEST_F(UnreadableWindows, TheKotWindowTellsATicketItCannotReadAndShowsNoneOfIt)
{
    // Code 5 is the one the ticket carries as its table below.
    addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    entry::Order ticket = typedOrder({1, kDay, QString(), QStringLiteral("Ramu")}, {{"TEA"}});
    ticket.table = 5;
    holdProducts({QStringLiteral("TEA")});  // a ticket stores no line of a product the file lacks
    storeOrder(restaurant::kKotKind, ticket);
    ui::KotWindow* w = ui::KotWindow::open();
    activate(w);
    const QStringList before = everyTableRows(file);
    messages->clear();
    {
        // The same letters as the order's table above, but here not a year table, so the argument
        // must be given.
        HiddenTable hidden(file, "kot", /*yearTable=*/false);
        box("txtkot")->setFocus();
        retype(QStringLiteral("1"));
        key(Qt::Key_Tab);  // leaving the box recalls the ticket
    }
    expectTold(QString::fromLatin1(restaurant::kKotKind.unreadableMessage), "The lines");
    EXPECT_EQ(find<ui::Grid>("DataGrid1")->text(1, 1), "");
    EXPECT_EQ(everyTableRows(file), before);
}

TEST_F(UnreadableWindows, TheFeeBillWindowTellsABillItCannotReadAndShowsNoneOfIt)
{
    addAccount(file, QStringLiteral("Anu Joseph"), 0, 0);
    entry::FeeBill bill;
    bill.number = 1;
    bill.date = kDay;
    bill.name = QStringLiteral("Anu Joseph");
    bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000}};
    // Without a bill really stored, an empty window would prove nothing.
    ASSERT_TRUE(entry::FeeBillStore(test::workingBooks()).save(bill).saved);
    // The window deletes itself on close, so the test keeps a plain pointer and must not touch it
    // after the close() at the end.
    auto* w = new ui::FeeBillWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    const QStringList before = everyTableRows(file);
    messages->clear();
    {
        HiddenTable hidden(file, "NFEE");
        recallByNumber(w);
    }
    expectTold(QString::fromLatin1(entry::kFeeBillUnreadable), "The fee lines");
    EXPECT_TRUE(w->lines().empty());
    EXPECT_EQ(box("TXTNAME")->text(), "");
    EXPECT_EQ(everyTableRows(file), before);
    w->close();
}

TEST_F(UnreadableWindows, TheSalaryMonthWindowTellsAMonthItCannotReadAndOffersNoNewOne)
{
    // Employee 1 has both master figures and a saved June 2024. If the failed read were taken for
    // a month never saved, the window could fill its grid from the master, so zero rows tells the
    // two apart.
    masterRow(file, 1, QStringLiteral("A. Rao"), {{QStringLiteral("BASIC"), 1000}});
    savedPayRow(file, 1, QStringLiteral("2024"), QStringLiteral("June"));
    ui::SalaryMonthWindow w;
    w.controls().year->setText(QStringLiteral("2024"));
    w.controls().month->setCurrentText(QStringLiteral("June"));
    const QStringList before = everyTableRows(file);
    // Setting the year and month above may itself bring messages; clearing here leaves those of
    // chooseMonth, which is called directly as the window is never shown.
    messages->clear();
    {
        HiddenTable hidden(file, "PAY", /*yearTable=*/false);
        w.chooseMonth();
    }
    expectTold(QString::fromLatin1(payroll::kMonthUnreadable), "The saved salaries");
    EXPECT_EQ(w.controls().grid->rowCount(), 0)
        << "not the master's figures as a new month over the saved one";
    EXPECT_EQ(everyTableRows(file), before);
}

}  // namespace
}  // namespace lekha::test
