// The purchase-return edit window's save by keys: the question, the date check, the postings of
// a payment above the net, and the cleared window with the next number after No to the print.
#include "support/ledger_fixture.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

TEST_F(BillEditEntry, APurchaseReturnRefusesAnEmptyDateThenPostsAPaymentAboveTheNet)
{
    addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 100);
    openEdit(entry::kPurchaseReturnEdit);
    EXPECT_EQ(editCtl().number->text(), "1");
    takeParty("gu");
    typeLine(1, "b1", "40", "40");
    ASSERT_EQ(cell(1, 4), "1,600.00");

    // The date box left as its empty mask: asked, then refused, nothing written.
    editCtl().date->clearDate();
    onItems(1, 1);
    pay("ca", "2000");
    EXPECT_EQ(shown(), QStringList({"SAVE PURCHASE RETURN INVOICE", "DATE FIELD IS NOT CORRECT"}));
    EXPECT_EQ(count("DPRR"), 0);
    EXPECT_EQ(count("PRR"), 0);
    EXPECT_EQ(count("LEDGER"), 0);
    EXPECT_EQ(cell(1, 1), "BOLT") << "the window as it was";

    editCtl().date->setDateText(QDate::currentDate().toString("dd/MM/yyyy"));
    onItems(1, 1);
    pay("ca", "2000", true, false);
    EXPECT_EQ(shown(), QStringList({"SAVE PURCHASE RETURN INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(count("PRR", "AMOUNT = 1600"), 1) << "the grouped amount stored plain";
    EXPECT_EQ(count("DPRR"), 1);
    EXPECT_EQ(header("PAYMENT", 1, "DPRR"), "2000");
    EXPECT_EQ(header("DUES", 1, "DPRR"), "-320") << "1680 net less 2000 paid";
    // The return row credits the net, the payment row debits the whole payment.
    EXPECT_EQ(count("LEDGER", "PRBILL_NO = 1 AND NAME = 'CASH' AND DEBIT = 2000"), 1);
    // No at the print: cleared all the same, the next number drawn, the date box next.
    EXPECT_EQ(editCtl().number->text(), "2");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(focusName(), "txtdt");
}

}  // namespace
}  // namespace lekha::test
