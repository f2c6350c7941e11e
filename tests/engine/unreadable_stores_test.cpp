// Every store beside the trading kinds' reads its document whole or not at all: vouchers and
// notes, orders, claims and kitchen tickets, the table bill, the fee bill and the salary month.
// A part whose read fails is told, nothing of the document comes back to be saved over it,
// and a save whose own read fails stops with every row as it was.
#include "engine/db/database.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/vouchers/voucher_kind.h"
#include "engine/vouchers/voucher_store.h"
#include "support/test_settings.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lekha;
using vouchers::VoucherKindId;

namespace {

// The salary case's June 2024 and the fee line's period, 1 to 30 June, both hold this day.
const QDate kDay(2024, 6, 15);

// A table a read takes a part from, and the words that name the part; `words` nullptr where
// only the failure is told.
struct Part {
    // The name alone does not pick the table: the order's KOT is hidden with yearTable true, the
    // kitchen ticket's kot with false.
    const char* table;
    bool yearTable;
    const char* words;
};

// What a recall with a part unreadable gave: whether it said so and how, and whether anything
// of the document came back for a save to write.
struct Recalled {
    // True for a failed read alone. A document that is simply not found leaves it false, which is
    // why keep() is asserted before anything is recalled.
    bool unreadable = false;
    QString message;
    std::function<bool()> saveWhatCame;  // nullptr: nothing came back
};

// The stores answer with result types of their own, some with `ok` and some with `saved`. Each
// case maps its store's answer to this one, so a single loop can check them.
struct Saved {
    bool saved = false;
    QString message;
};

// The masters every store's document names.
struct Books {
    test::TestDataFile file;
    // The names must match those in voucherOf(), orderOf() and feeBill(): Rent, BANK and CASH for
    // the two-sided vouchers, Discount Allowed as the notes' payment mode, the three parties, and
    // product 7, TEA at 10, for the order line. A note whose party or payment mode is not here is
    // refused, and its keep() fails.
    Books()
    {
        test::addAccounts(file, {{"CASH", "Cash in Hands"},
                                 {"BANK", "Bank Accounts"},
                                 {"Rent", "Expence(Indirect)"},
                                 {"Discount Allowed", "Expence(Indirect)"},
                                 {"RAVI TRADERS", "Sundry Debtors"},
                                 {"MEHTA & CO", "Sundry Creditors"},
                                 {"Anu Joseph", "Sundry Debtors"}});
        test::addCoded(masters::CodeMaster::PaymentType, {{1, "T1"}});
        test::MadeProduct tea = test::madeProduct(QStringLiteral("7"), QStringLiteral("TEA"));
        tea.price = 10;
        tea.tax = 5;
        test::addProduct(tea);
        test::masterRow(file, 1, QStringLiteral("A. Rao"), {{QStringLiteral("BASIC"), 1000}});
    }
};

// storeCases() builds these before the loop makes a Books, so building one must not read a data
// file. The functions open their store afresh at each call and so work on whichever Books is alive
// then; they hold no store between calls.
struct StoreCase {
    const char* what;
    QString heading;  // the store's unreadable text; empty: the window adds it
    // Hidden one at a time while recall() runs.
    std::vector<Part> recalled;
    // Hidden one at a time while a save runs. An empty list leaves the case out of the second
    // test.
    std::vector<Part> saved;
    std::function<bool()> keep;  // stores document 1
    std::function<Recalled()> recall;
    // Document 1 recalled, and its save as it would go again, unchanged.
    std::function<std::function<Saved()>()> recalledForSave;
};

// The two-sided vouchers balance at 500 a side. The other three kinds leave the switch and take
// one line of 300, with the party and the payment account in `receipt` instead of in a second
// line.
vouchers::Voucher voucherOf(VoucherKindId kind)
{
    using test::voucherLine;
    switch (kind) {
        case VoucherKindId::Payment:
            return test::makeVoucher(kind, 1, kDay,
                                     {voucherLine("D", "Rent", 500), voucherLine("C", "CASH", 500)});
        case VoucherKindId::Journal:
            return test::makeVoucher(
                kind, 1, kDay, {voucherLine("D", "Rent", 500), voucherLine("C", "RAVI TRADERS", 500)});
        case VoucherKindId::Contra:
            return test::makeVoucher(kind, 1, kDay,
                                     {voucherLine("D", "BANK", 500), voucherLine("C", "CASH", 500)});
        case VoucherKindId::Receipt:
        case VoucherKindId::DebitNote:
        case VoucherKindId::CreditNote:
            break;
    }
    // A note line without a bill number is refused as not complete, so the notes name bill 5,
    // though no such bill is kept in these books. The receipt's line passes 0 and stands as an
    // advance.
    const bool note = kind != VoucherKindId::Receipt;
    vouchers::Voucher v = test::makeVoucher(
        kind, 1, kDay, {vouchers::receiptLine(QStringLiteral("ADVANCE"), 300, note ? 5 : 0)});
    v.receipt.party = QString::fromLatin1(kind == VoucherKindId::DebitNote ? "MEHTA & CO"
                                                                          : "RAVI TRADERS");
    v.receipt.payMode = note ? QStringLiteral("Discount Allowed") : QStringLiteral("CASH");
    return v;
}

StoreCase voucherCase(const char* what, VoucherKindId kind, std::vector<Part> recalled)
{
    const vouchers::VoucherKind& k = vouchers::voucherKind(kind);
    // `recalled` is moved from here, so the next statement must take the line table from
    // c.recalled, and its front() needs at least one part in the list. The four empty members are
    // filled below.
    StoreCase c{what, k.unreadable, std::move(recalled), {}, {}, {}, {}};
    // ACCOUNT has its words checked. The kind's line table has nullptr, so for it only the refusal
    // and the unchanged rows are.
    c.saved = {{"ACCOUNT", true, "The accounts"}, {c.recalled.front().table, true, nullptr}};
    c.keep = [kind] {
        vouchers::Voucher v = voucherOf(kind);
        return vouchers::VoucherStore(kind, test::workingBooks()).save(v).ok;
    };
    c.recall = [kind] {
        const auto loaded = vouchers::VoucherStore(kind, test::workingBooks()).load(1);
        return Recalled{!loaded, loaded.error(), nullptr};
    };
    // Split in two so that the load runs while the tables are readable and the save runs later,
    // under the hidden table. A failure then comes from what the save does, not from the recall.
    c.recalledForSave = [kind] {
        const auto loaded = vouchers::VoucherStore(kind, test::workingBooks()).load(1);
        const vouchers::Voucher recalled = loaded ? loaded->voucher : vouchers::Voucher();
        return std::function<Saved()>([kind, recalled] {
            // The capture is const inside this lambda, so save() gets a copy it may write to, and
            // each call starts from the voucher as recalled.
            vouchers::Voucher v = recalled;
            const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
            return Saved{r.ok, r.message};
        });
    };
    return c;
}

// Shared by the order, the claim and the kitchen ticket, and used under number 5 for the ticket
// behind the table bill. AMOUNT is QTY times RATE, 2 x 10 = 20, and table 1 is the one
// tableBillCase() merges.
entry::Order orderOf()
{
    entry::Order o;
    o.number = 1;
    o.date = kDay;
    o.table = 1;
    o.staff = QStringLiteral("Suresh");
    o.party.name = QStringLiteral("Ravi");
    entry::OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = QStringLiteral("TEA");
    l.QTY = 2;
    l.RATE = 10;
    l.AMOUNT = 20;
    o.lines = {l};
    return o;
}

// One table serves both lists, but the words differ: hidden at recall it is told with the part's
// own words, "The lines", and hidden at save as "The stored order".
StoreCase orderCase(const char* what, const entry::OrderKind& kind, Part table)
{
    StoreCase c{what, QString::fromLatin1(kind.unreadableMessage), {table}, {}, {}, {}, {}};
    c.saved = {{table.table, table.yearTable, "The stored order"}};
    // `kind` is captured by reference and these functions outlive this call, so the caller must
    // pass an object that outlives the cases, as the kind constants in storeCases() do. A
    // temporary would dangle.
    c.keep = [&kind] {
        return entry::OrderStore(kind, test::workingBooks())
            .save(orderOf(), QString(), QTime(10, 30))
            .saved;
    };
    c.recall = [&kind] {
        const auto loaded = entry::OrderStore(kind, test::workingBooks()).load(1);
        return Recalled{!loaded, loaded.error(), nullptr};
    };
    c.recalledForSave = [&kind] {
        const auto loaded = entry::OrderStore(kind, test::workingBooks()).load(1);
        // The outer test asks whether the read worked, the inner one whether an order was found.
        // If either says no, an empty order takes its place and nothing absent is dereferenced.
        const entry::Order recalled = loaded && *loaded ? (*loaded)->order : entry::Order();
        return std::function<Saved()>([&kind, recalled] {
            const entry::OrderSaveResult r = entry::OrderStore(kind, test::workingBooks())
                                                 .save(recalled, QString(), QTime(10, 30));
            return Saved{r.saved, r.message};
        });
    };
    return c;
}

// The recall is tried against three tables, the save against the tickets' table alone and without
// words. All of them are hidden with yearTable false.
StoreCase tableBillCase()
{
    using restaurant::kTableBillKind;
    StoreCase c{"the table bill", QString::fromLatin1(kTableBillKind.texts.unreadableMessage),
                {{"SALES", false, "The item lines"},
                 {"DSALE", false, "The header"},
                 {"kot", false, "The tickets"}},
                {{"kot", false, nullptr}},
                {}, {}, {}};
    // The order of steps matters: the ticket must be stored before mergeTableTickets() looks for
    // it, and the merge taken into the document before the bill is saved. A step that fails
    // returns false, which stops the test at its ASSERT.
    c.keep = [] {
        entry::Order ticket = orderOf();
        // Ticket 5 and bill 1 carry different numbers, so a lookup that mixed the two up would
        // miss its rows.
        ticket.number = 5;
        if (!entry::OrderStore(restaurant::kKotKind, test::workingBooks())
                 .save(ticket, QString(), QTime(19, 5))
                 .saved)
            return false;
        entry::Document d;
        d.header.number = 1;
        d.header.date = kDay;
        const auto merge = restaurant::mergeTableTickets(test::workingBooks(), 1);
        if (!merge)
            return false;
        restaurant::takeMerge(d, 1, *merge);
        // The table bill posts nothing.
        return entry::DocumentStore(kTableBillKind, test::programContext())
            .save(d, QTime(20, 0), false)
            .saved;
    };
    c.recall = [] {
        const auto loaded = entry::DocumentStore(kTableBillKind, test::programContext()).load(1);
        return Recalled{!loaded, loaded.error(), nullptr};
    };
    c.recalledForSave = [] {
        const auto loaded = entry::DocumentStore(kTableBillKind, test::programContext()).load(1);
        const entry::Document recalled = loaded && *loaded ? **loaded : entry::Document();
        return std::function<Saved()>([recalled] {
            const entry::SaveResult r = entry::DocumentStore(kTableBillKind, test::programContext())
                                            .save(recalled, QTime(20, 0), false);
            return Saved{r.saved, r.message};
        });
    };
    return c;
}

// One line of 1 x 1000 with 400 paid, so 600 stays unpaid. The name is that of a Sundry Debtors
// account in Books.
entry::FeeBill feeBill()
{
    entry::FeeBill bill;
    bill.number = 1;
    bill.date = kDay;
    bill.name = QStringLiteral("Anu Joseph");
    bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000}};
    bill.payMode = QStringLiteral("CASH");
    bill.payment = 400;
    return bill;
}

StoreCase feeBillCase()
{
    StoreCase c{"the fee bill", QString::fromLatin1(entry::kFeeBillUnreadable),
                {{"FEESALE", true, "The header"}, {"NFEE", true, "The fee lines"}},
                {{"ACCOUNT", true, "The accounts"}},
                {}, {}, {}};
    c.keep = [] { return entry::FeeBillStore(test::workingBooks()).save(feeBill()).saved; };
    c.recall = [] {
        const auto loaded = entry::FeeBillStore(test::workingBooks()).load(1);
        return Recalled{!loaded, loaded.error(), nullptr};
    };
    c.recalledForSave = [] {
        const auto loaded = entry::FeeBillStore(test::workingBooks()).load(1);
        const entry::FeeBill recalled = loaded && *loaded ? **loaded : entry::FeeBill();
        return std::function<Saved()>([recalled] {
            const entry::FeeSaveResult r = entry::FeeBillStore(test::workingBooks()).save(recalled);
            return Saved{r.saved, r.message};
        });
    };
    return c;
}

StoreCase salaryMonthCase()
{
    const payroll::MonthKey june{QStringLiteral("2024"), QStringLiteral("June")};
    // With an empty heading and no words, told() gives an empty text, which any message starts
    // with. What the first test really asks of this case's message is that it is not empty.
    StoreCase c{"the salary month", QString(), {{"PAY", false, nullptr}}, {}, {}, {}, {}};
    c.keep = [june] {
        std::vector<payroll::SalaryRow> rows =
            payroll::newMonthRows(test::workingBooks(), june, 30).rows;
        return payroll::saveMonth(test::workingBooks(), june, test::confirmed(rows)).ok();
    };
    // savedMonthRows() hands back rows and error side by side, so a failed read could still carry
    // rows. That makes this the one case that can set saveWhatCame; the cases built on load() get
    // either an error or a result.
    c.recall = [june] {
        const payroll::MonthRows read = payroll::savedMonthRows(test::workingBooks(), june);
        // Not yet the final answer: further down it stays true only if monthSaved() still calls
        // the month saved while PAY is hidden. After a good read the error is empty, and && skips
        // that call.
        Recalled r{!read.error.isEmpty(), read.error, nullptr};
        if (!read.rows.empty())
            r.saveWhatCame = [june, read] {
                std::vector<payroll::SalaryRow> rows = read.rows;
                return payroll::saveMonth(test::workingBooks(), june, test::confirmed(rows)).ok();
            };
        // A month whose rows cannot be read is never offered as a new one.
        r.unreadable = r.unreadable && payroll::monthSaved(test::workingBooks(), june);
        return r;
    };
    return c;
}

// A voucher's line table must come first in its list, because voucherCase() takes the front one as
// the table to hide during the save.
std::vector<StoreCase> storeCases()
{
    return {
        voucherCase("the payment", VoucherKindId::Payment, {{"PAYMENT", true, "The voucher lines"}}),
        voucherCase("the receipt", VoucherKindId::Receipt,
                    {{"RECEIVE", true, "The voucher lines"}, {"DREC", true, "The voucher's header"}}),
        voucherCase("the journal", VoucherKindId::Journal, {{"JOURNAL", true, "The voucher lines"}}),
        voucherCase("the contra", VoucherKindId::Contra, {{"CONTRA", true, "The voucher lines"}}),
        voucherCase("the debit note", VoucherKindId::DebitNote,
                    {{"DR_NOTE", true, "The voucher lines"}, {"DR_NT", true, "The voucher's header"}}),
        voucherCase("the credit note", VoucherKindId::CreditNote,
                    {{"CR_NOTE", true, "The voucher lines"}, {"CR_NT", true, "The voucher's header"}}),
        orderCase("the order", entry::kOrderKind, {"KOT", true, "The lines"}),
        orderCase("the claim", entry::kClaimKind, {"KOT_WR", true, "The lines"}),
        orderCase("the kitchen ticket", restaurant::kKotKind, {"kot", false, "The lines"}),
        tableBillCase(),
        feeBillCase(),
        salaryMonthCase(),
    };
}

// Gives the start of the message, not the whole: the reason after the colon is not compared. For
// heading H and the words "The lines" it is H, a line break, then "The lines could not be read: ".
// With nullptr words it is the heading and its line break alone.
QString told(const QString& heading, const Part& part)
{
    QString text = heading.isEmpty() ? QString() : heading + u'\n';
    if (part.words)
        text += QString::fromLatin1(part.words) + QStringLiteral(" could not be read: ");
    return text;
}

}  // namespace

// A fresh Books for each case keeps number 1 free for its keep(), while the parts of one case
// share that Books. They can share it because the hiding ends, and the rows are checked against
// the earlier copy, before the next part.
TEST(UnreadableStores, APartThatCannotBeReadIsToldAndNothingOfTheDocumentIsKeptToSave)
{
    for (const StoreCase& c : storeCases()) {
        Books b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(c.keep()) << c.what;
        // Shows that the document reads whole with nothing hidden, so the failures below come from
        // the hidden table. An ASSERT that fails ends the whole test, not just this case.
        ASSERT_FALSE(c.recall().unreadable) << c.what << ": read whole";
        for (const Part& part : c.recalled) {
            const std::string what = std::string(c.what) + ", " + part.table;
            const QStringList before = test::everyTableRows(b.file);
            Recalled recalled;
            {
                // The inner scope ends the hiding before the rows are compared: everyTableRows()
                // must see the table again to match the copy taken before.
                test::HiddenTable hidden(b.file, part.table, part.yearTable);
                recalled = c.recall();
            }
            EXPECT_TRUE(recalled.unreadable) << what;
            EXPECT_FALSE(recalled.message.isEmpty()) << what;
            EXPECT_TRUE(recalled.message.startsWith(told(c.heading, part)))
                << what << ": " << recalled.message.toStdString();
            EXPECT_FALSE(recalled.saveWhatCame) << what << ": something of it came back";
            // Runs what came back even though the check above has failed by then, so the row
            // comparison also shows whether saving it would change what is stored.
            if (recalled.saveWhatCame)
                recalled.saveWhatCame();
            EXPECT_EQ(test::everyTableRows(b.file), before) << what;
        }
    }
}

TEST(UnreadableStores, ASaveWhoseOwnReadFailsStopsWithEveryRowAsItWas)
{
    for (const StoreCase& c : storeCases()) {
        if (c.saved.empty())
            continue;  // the salary month's save reads nothing of its own
        Books b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(c.keep()) << c.what;
        for (const Part& part : c.saved) {
            const std::string what = std::string(c.what) + ", " + part.table;
            const QStringList before = test::everyTableRows(b.file);
            // Recalled before the table is hidden, and anew for each part, so the save starts from
            // a whole document.
            const std::function<Saved()> save = c.recalledForSave();
            Saved saved;
            {
                test::HiddenTable hidden(b.file, part.table, part.yearTable);
                saved = save();
            }
            EXPECT_FALSE(saved.saved) << what;
            if (part.words) {
                // contains() and not startsWith(), so a save may put other text ahead of the
                // part's words.
                EXPECT_TRUE(saved.message.contains(QString::fromLatin1(part.words) +
                                                   QStringLiteral(" could not be read: ")))
                    << what << ": " << saved.message.toStdString();
            }
            EXPECT_EQ(test::everyTableRows(b.file), before) << what;
        }
        // The same save goes through with nothing hidden. Without this, a document refused for
        // some other reason would pass the checks above wherever a part has no words.
        const Saved again = c.recalledForSave()();
        EXPECT_TRUE(again.saved) << c.what << ": saved once readable: " << again.message.toStdString();
    }
}
