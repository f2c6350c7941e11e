// The key walk over the sale register hub's two pickers, the party and the item: an empty
// Enter offers the list on its first entry and the next goes on to ITEM WISE SUMMERY; a name
// typed in part is taken whole by Enter; Up and Down in the item box step into a shown list on
// its first entry and leave a hidden one hidden; Enter in a list takes its entry back into the
// box; Esc in a box closes the hub.
#include "engine/masters/product.h"
#include "support/working_books.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

std::function<QWidget*()> hub()
{
    return [] { return static_cast<QWidget*>(ui::RegisterHubWindow::open()); };
}

TEST_F(KeyWalk, TheRegisterHubsPickersTakeEveryKeyOfTheirLists)
{
    test::session().USER_TYPE = QStringLiteral("SADM");
    masters::ProductEntry comb = product(QStringLiteral("3"), QStringLiteral("COMB"));
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), comb).outcome, masters::Outcome::Done);
    walk({"hub, party",
          hub(),
          "txtdt1",
          {{"Rtxtname\x04", "Rtxtname"},
           {"\n", "Rtxtname", {{"RLIST shown", "yes"}, {"RLIST", "  "}}},
           {"\n", "Command1", {{"Rtxtname", ""}}},
           {"Rtxtname\x04", "Rtxtname"},
           {"ra\n", "Command1", {{"Rtxtname", "RAVI STORES"}, {"RLIST shown", "no"}}},
           {"Rtxtname\x04", "Rtxtname"},
           {"\x1b", kClosed}}});
    walk({"hub, item",
          hub(),
          "txtdt1",
          // The lists stand shown from the opening, nothing highlighted.
          {{"ITNAME\x04",
            "ITNAME",
            {{"ITLIST shown", "yes"}, {"ITLIST", ""}, {"RLIST shown", "yes"}}},
           {"\x02", "ITLIST", {{"ITLIST", "COMB"}}},  // the first entry
           {"\x02", "ITLIST", {{"ITLIST", "SOAP BAR"}}},
           {"\n", "ITNAME", {{"ITNAME", "SOAP BAR"}, {"ITLIST shown", "no"}}},
           {"\x02", "ITNAME", {{"ITLIST shown", "no"}}},  // a hidden list stays hidden
           {"\x01", "ITNAME", {{"ITLIST shown", "no"}}},
           {"\b\b\b\b\b\b\b\bso\x05", "ITNAME", {{"ITLIST shown", "yes"}, {"ITLIST", "SOAP BAR"}}},
           {"\n", "Command1", {{"ITNAME", "SOAP BAR"}}},
           {"ITNAME\x04", "ITNAME"},
           {"\x1b", kClosed}}});
}

// The hub's payment details: the cursor's cell painted its blue; Enter on a bill's row opens the
// bill, the cursor on the bill's number; Esc closes the details and gives the hub back.
TEST_F(KeyWalk, TheHubsPaymentDetailsOpenABillByEnter)
{
    test::session().USER_TYPE = QStringLiteral("SADM");
    storeDocument(entry::kSaleKind, todays(1, QStringLiteral("RAVI STORES"),
                                           {typedLine(QStringLiteral("SOAP BAR"), 2, 50)},
                                           QStringLiteral("GST SALE")));
    walk({"payment details",
          hub(),
          "txtdt1",
          {{"Command8\x04",
            "FRMPAY_SALE/MF2 1,1",
            {{"FRMPAY_SALE/MF2 1,1", "1"}, {"FRMPAY_SALE/MF2 1,1 colour", "125,125,255"}}},
           {"\x02", "FRMPAY_SALE/MF2 2,1", {{"FRMPAY_SALE/MF2 1,1 colour", "255,255,255"}}},
           {"\x01", "FRMPAY_SALE/MF2 1,1"},
           {"\n", "FRMNKOTO/txtdt", {{"FRMNKOTO/txtkot", "1"}, {"FRMPAY_SALE/MF2 cursor", "1,1"}}},
           {"\x1b", "FRMPAY_SALE/MF2 1,1", {}, {"DO WANT TO QUIT "}},
           {"\x1b", "frmreg/Command8"}}});
}

// The hub's voucher list of its type: the separator row between two bills keeps its colour as
// the cursor passes; Enter on a bill's first line opens it; Esc closes the list.
TEST_F(KeyWalk, TheHubsVoucherListKeepsItsSeparatorsAndOpensABillByEnter)
{
    test::session().USER_TYPE = QStringLiteral("SADM");
    test::settings().D_LIST_OD = 1;
    for (qint64 number : {1, 2})
        storeDocument(entry::kSaleKind, todays(number, QStringLiteral("RAVI STORES"),
                                               {typedLine(QStringLiteral("SOAP BAR"), 1, 50)},
                                               QStringLiteral("GST SALE")));
    walk({"voucher list",
          hub(),
          "txtdt1",
          {{"Option1\x04", "Option1"},
           {"CMD_LIST\x04",
            "FRMSLLIST_PT_IT/MF2 1,1",
            {{"FRMSLLIST_PT_IT/MF2 2,1 colour", "112,146,150"}}},
           {"\x02", "FRMSLLIST_PT_IT/MF2 2,1", {{"FRMSLLIST_PT_IT/MF2 2,1 colour", "112,146,150"}}},
           {"\x02",
            "FRMSLLIST_PT_IT/MF2 3,1",
            {{"FRMSLLIST_PT_IT/MF2 2,1 colour", "112,146,150"},
             {"FRMSLLIST_PT_IT/MF2 3,1 colour", "255,100,100"}}},
           {"\n", "FRMNKOTO/txtdt", {{"FRMNKOTO/txtkot", "2"}}},
           {"\x1b", "FRMSLLIST_PT_IT/MF2 1,1", {}, {"DO WANT TO QUIT "}},
           {"\x1b", "frmreg/CMD_LIST"}}});
}

}  // namespace
}  // namespace lekha::test
