// The payment details of one party, asked for in the window's party box: the party's bills of
// the hub's period, and under their totals the dues net of the party's credit or debit notes.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/registers/register_params.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/settled_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::test {
namespace {

const QDate kBeforePeriod(2024, 5, 10);
const QDate kAfterPeriod(2024, 7, 20);

template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// A line of one Pen at `price` without tax, priced as the kind prices it.
entry::Line untaxed(const entry::DocKind& kind, double price)
{
    entry::Line l = saleLine(QStringLiteral("Pen"), 1, price, 0);
    entry::priceLine(l, entry::pricingRules(kind, saleTypeOf(kind), 0));
    return l;
}

// Bills of June 2024 and one of July, the receipts and payments against them, and credit and
// debit notes of the year dated before, inside and after June.
struct PartyBooks : SettledBooks {
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    ui::RegisterHubWindow* hub = nullptr;

    PartyBooks()
    {
        session().FDATE1 = QDate(2024, 4, 1);
        session().FDATE2 = QDate(2025, 3, 31);
        session().USER_TYPE = QStringLiteral("SADM");
        addAccounts(file, {{"Discount Allowed", "Expence(Indirect)"},
                           {"D'Souza", "Sundry Debtors"},
                           {"Asha", "Sundry Debtors"},
                           {"Meena", "Sundry Debtors"},
                           {"Kiran", "Sundry Debtors"}});
        const entry::DocKind& sale = entry::kSaleKind;
        bill(sale, 1, 600, kCustomer);
        bill(sale, 2, 400, kCustomer);
        bill(sale, 3, 250, "D'Souza");
        bill(sale, 4, 300, "Asha");
        bill(sale, 5, 500, "Meena");
        bill(sale, 6, 900, "Kiran", kAfterPeriod);
        receive(1, kCustomer, {{1, 300}, {2, 200}});
        receive(2, "Meena", {{5, 500}});
        note(sale, 1, kCustomer, 50, 1, kBeforePeriod);
        note(sale, 2, kCustomer, 50, 6, kAfterPeriod);  // against another party's bill
        note(sale, 3, "D'Souza", 70, 3, kSaleDate);
        note(sale, 4, "D'Souza", 300, 3, kSaleDate);
        note(sale, 5, "Meena", 40, 5, kSaleDate);
        note(sale, 6, "Kiran", 60, 6, kAfterPeriod);
        const entry::DocKind& purchase = entry::kPurchaseKind;
        bill(purchase, 1, 600, kSupplier);
        bill(purchase, 2, 400, kSupplier);
        EXPECT_TRUE(pay(1, {{1, 300}, {2, 200}}).ok);
        note(purchase, 1, kSupplier, 50, 1, kBeforePeriod);
        note(purchase, 2, kSupplier, 50, 2, kAfterPeriod);
    }

    void bill(const entry::DocKind& kind, qint64 number, double amount, const char* party,
              const QDate& date = kSaleDate)
    {
        entry::Document d = kindBill(kind, number, {untaxed(kind, amount)});
        d.party.name = QString::fromLatin1(party);
        d.header.date = date;
        const entry::SaveResult r = saveBill(kind, d);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
    }

    void receive(qint64 number, const char* party, std::vector<std::pair<qint64, double>> bills)
    {
        vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Receipt, number, kSaleDate, {});
        v.receipt.party = QString::fromLatin1(party);
        v.receipt.payMode = QStringLiteral("CASH");
        for (const auto& [bill, amount] : bills)
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("CASH"), amount, bill));
        const vouchers::StoreResult r = vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    }

    // A credit note (sale side) or a debit note (purchase side) of `amount` against `bill`.
    void note(const entry::DocKind& kind, qint64 number, const char* party, double amount,
              qint64 bill, const QDate& date)
    {
        const auto id = entry::kindTradeDebited(kind) ? vouchers::VoucherKindId::DebitNote
                                                      : vouchers::VoucherKindId::CreditNote;
        vouchers::Voucher v = makeVoucher(
            id, number, date, {vouchers::receiptLine(QStringLiteral("CASH"), amount, bill)});
        v.receipt.party = QString::fromLatin1(party);
        v.receipt.payMode = QStringLiteral("Discount Allowed");
        const vouchers::StoreResult r = vouchers::VoucherStore(id, test::workingBooks()).save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    }

    // The hub on `option` for June 2024, and its payment details shown.
    ui::ReportWindow* details(const char* option)
    {
        hub = ui::RegisterHubWindow::open();
        waitActive(hub);
        choose(option);
        period("01/06/2024", "30/06/2024");
        hub->controls().payments.click();
        ui::ReportWindow* w = report("FRMPAY_SALE");
        if (w)
            waitActive(w);
        return w;
    }

    void choose(const char* option)
    {
        waitActive(hub);
        child<QRadioButton>(hub, option)->click();
    }

    // The hub's From and To boxes typed over.
    void period(const char* from, const char* to)
    {
        waitActive(hub);
        for (const auto& [name, text] : {std::pair{"txtdt1", from}, std::pair{"TXTDT2", to}}) {
            QLineEdit* box = child(hub, name);
            box->setFocus();
            box->selectAll();
            type(QString::fromLatin1(text));
            EXPECT_EQ(box->text(), QString::fromLatin1(text));
        }
    }
};

// Letters typed into the emptied party box, then Enter there, as the user asks for a party.
void ask(ui::ReportWindow* w, const char* typed)
{
    waitActive(w);
    emptyNameBox(w->controls().nameBox);
    type(QString::fromLatin1(typed));
    press(Qt::Key_Return);
}

int rowOf(ui::ReportWindow* w, int col, const char* text)
{
    int found = 0;
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, col) == QLatin1String(text))
            found = r;
    return found;
}

// The rows below the grand total row (the last "TOTAL" of column 2) down to the END row, each
// "column 4|column 5|column 1".
QStringList belowTheTotal(ui::ReportWindow* w)
{
    QStringList rows;
    const int end = rowOf(w, 1, "END");
    for (int r = rowOf(w, 2, "TOTAL") + 1; end > 0 && r <= end; ++r)
        rows << w->grid()->text(r, 4) + u'|' + w->grid()->text(r, 5) + u'|' + w->grid()->text(r, 1);
    return rows;
}

QStringList summary(const char* bills, const char* received, const char* adjusted, const char* dues,
                    const char* receivedCaption = "TOTAL RECV. AMOUNT")
{
    const QString rule = QStringLiteral("=================");
    return {"||",
            QStringLiteral("TOTAL BILL AMOUNT|") + QString::fromLatin1(bills) + u'|',
            QString::fromLatin1(receivedCaption) + u'|' + QString::fromLatin1(received) + u'|',
            QStringLiteral("ADJ. AMOUNT|") + QString::fromLatin1(adjusted) + u'|',
            rule + u'|' + rule + u'|',
            QStringLiteral("TOTAL DUES|") + QString::fromLatin1(dues) + u'|',
            "||",
            "||END"};
}

}  // namespace

TEST(PaymentParty, TheDuesOfAPartyAreLessItsNotesOfTheWholeYear)
{
    PartyBooks b;
    struct Case {
        const char* option;
        const char* typed;
        const char* party;  // as the box shows it after Enter
        int grandTotalRow;
        QStringList below;
    } cases[] = {
        // Two bills, receipts of 500, notes of 50 before June and 50 after it on another bill.
        {"Option1", "ravi", "Ravi Stores", 6, summary("1,000.00", "500.00", "100.00", "400.00")},
        // Notes beyond what is due.
        {"Option1", "d'so", "D'Souza", 5, summary("250.00", "0.00", "370.00", "-120.00")},
        {"Option1", "asha", "Asha", 5, summary("300.00", "0.00", "0.00", "300.00")},
        // Fully received: no summary and its notes nowhere.
        {"Option1", "meena", "Meena", 5, {"||", "||", "||END"}},
        // No bill in June: nothing listed, its notes not read.
        {"Option1", "kiran", "Kiran", 2, {"||", "||", "||END"}},
        {"Option7", "gupta", "Gupta Traders", 6,
         summary("1,000.00", "500.00", "100.00", "400.00", "TOTAL PAID AMOUNT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::ReportWindow* w = b.details(c.option);
        ASSERT_NE(w, nullptr);
        ask(w, c.typed);
        EXPECT_EQ(w->controls().nameBox->text(), QString::fromLatin1(c.party));
        EXPECT_EQ(rowOf(w, 2, "TOTAL"), c.grandTotalRow);
        EXPECT_EQ(belowTheTotal(w), c.below);
        EXPECT_EQ(w->grid()->text(1, 5), c.grandTotalRow > 2 ? QString::fromLatin1(c.party) : "");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(b.messages->texts().isEmpty()) << b.messages->texts().join('|').toStdString();
}

// Enter in the list that Esc showed before any entry was highlighted: the blank party, so every
// party's bills, and the notes of a blank party, none.
TEST(PaymentParty, TheBlankPartyListsEveryBillAndAdjustsNothing)
{
    PartyBooks b;
    ui::ReportWindow* w = b.details("Option1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(belowTheTotal(w).value(4), "TOTAL DUES|1,050.00|")
        << "the period's listing has no ADJ. AMOUNT";
    w->controls().nameBox->setFocus();
    press(Qt::Key_Escape);
    auto* list = w->controls().names;
    ASSERT_TRUE(list->isVisible());
    list->setFocus();
    list->setCurrentRow(-1);  // nothing highlighted yet
    press(Qt::Key_Return);
    EXPECT_EQ(w->controls().nameBox->text(), "");
    EXPECT_EQ(w->grid()->text(1, 5), "Ravi Stores");
    EXPECT_EQ(belowTheTotal(w), summary("2,050.00", "1,000.00", "0.00", "1,050.00"));
}

// The hub's type and period as they stand at each Enter; the grid keeps its 4999 numbered rows,
// and a hub on a type of no listing leaves the headings and the last title only.
TEST(PaymentParty, EachListingFollowsTheHubAndEmptiesTheRowsBelowIt)
{
    PartyBooks b;
    ui::ReportWindow* w = b.details("Option1");
    ASSERT_NE(w, nullptr);
    const int periodEnd = rowOf(w, 1, "END");
    ask(w, "ravi");
    const int partyEnd = rowOf(w, 1, "END");
    ASSERT_LT(partyEnd, periodEnd);
    EXPECT_EQ(w->grid()->rows(), 5000);
    for (int r = partyEnd + 1; r <= periodEnd; ++r) {
        EXPECT_EQ(w->grid()->text(r, 0), QString::number(r));
        for (int c = 1; c < w->grid()->cols(); ++c)
            EXPECT_EQ(w->grid()->text(r, c), "") << r << ", " << c;
    }
    EXPECT_EQ(w->grid()->text(4999, 0), "4999");

    b.choose("Option7");
    b.period("01/07/2024", "31/07/2024");
    ask(w, "kiran");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF PURCHASE AND PAYMENT DETAILS");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Jul-2024 TO 31-Jul-2024");
    EXPECT_EQ(w->grid()->text(0, 3), "AMT. PAID");
    EXPECT_EQ(rowOf(w, 2, "TOTAL"), 2) << "Kiran's sale is no purchase";
    b.choose("Option1");
    ask(w, "kiran");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALES AND RECEIVING DETAILS");
    EXPECT_EQ(w->grid()->text(0, 3), "AMT. RECV.");
    EXPECT_EQ(w->grid()->text(1, 1), "6");
    EXPECT_EQ(belowTheTotal(w), summary("900.00", "0.00", "60.00", "840.00"));

    for (const char* option : {"Option5", "Option6", "Option3", "Option4"}) {
        SCOPED_TRACE(option);
        b.choose(option);
        b.period("01/06/2024", "30/06/2024");
        ask(w, "ravi");
        EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALES AND RECEIVING DETAILS");
        EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Jun-2024 TO 30-Jun-2024");
        EXPECT_EQ(w->grid()->text(0, 3), "AMT. PAID");
        EXPECT_EQ(w->grid()->text(0, 14), "INV. AMOUNT");
        EXPECT_EQ(w->grid()->text(7, 0), "7");
        for (int r = 1; r < 20; ++r)
            for (int c = 1; c < w->grid()->cols(); ++c)
                EXPECT_EQ(w->grid()->text(r, c), "") << r << ", " << c;
    }
}

// Enter in the party box's list takes the account the highlighted name still is; one deleted
// meanwhile gives way to the account the typed text names, and the grid lists that party.
TEST(PaymentParty, EnterInTheListOnANameNoLongerAnAccountTakesTheTypedOnes)
{
    PartyBooks b;
    addAccounts(b.file, {{"AAsha Traders", "Sundry Debtors"}});
    ui::ReportWindow* w = b.details("Option1");
    ASSERT_NE(w, nullptr);
    emptyNameBox(w->controls().nameBox);
    type(QStringLiteral("asha"));
    auto* list = w->controls().names;
    ASSERT_EQ(list->currentText(), "AAsha Traders");
    // Deleted by another window while the details stay open.
    test::deleteAccount(QStringLiteral("AAsha Traders"));
    list->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(w->controls().nameBox->text(), "Asha");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->grid()->text(1, 5), "Asha");
    EXPECT_EQ(belowTheTotal(w), summary("300.00", "0.00", "0.00", "300.00"));
}

}  // namespace lekha::test
