// The key walk over the voucher lists: the accounting voucher list, the receipt list with its
// party box, and the hub's list of one kind's lines. Each opens on its grid; the cell the
// cursor enters is painted and the one it leaves whitened; Enter on a document's first line
// opens it in its own window, the cursor left on the number's column; Esc closes the list.
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/windows.h"
#include "ui/shell/key_walk.h"
#include "ui/shell/menu_tree.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

constexpr const char* kCursor = "255,100,100";
constexpr const char* kLeft = "255,255,255";
constexpr const char* kSeparator = "112,146,150";
constexpr const char* kTotal = "239,228,170";

// A list as its menu command shows it: the report options taken as they open.
std::function<QWidget*()> listByMenu(const char* command, const char* window)
{
    return [command, window] {
        ui::runCommand(QString::fromLatin1(command));
        if (auto* options = ui::Windows::find<ui::ReportOptionDialog>())
            options->ok();
        return ui::Windows::findNamed<QWidget>(QString::fromLatin1(window));
    };
}

class VoucherListKeyWalk : public KeyWalk {
protected:
    VoucherListKeyWalk()
    {
        test::settings().D_FNY_DT = 1;  // the lists' period: the year's first day to today
        test::settings().D_LIST_OD = 1;
        addVoucherAccounts(file);
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
        for (qint64 number : {1, 2})
            save(makeVoucher(VoucherKindId::Payment, number, QDate::currentDate(),
                             {voucherLine("D", "Rent", 100.0 * number),
                              voucherLine("C", "Cash", 100.0 * number)}));
        vouchers::Voucher receipt =
            makeVoucher(VoucherKindId::Receipt, 1, QDate::currentDate(),
                        {vouchers::receiptLine(QStringLiteral("CASH RECEIVED"), 500)});
        receipt.receipt.party = QStringLiteral("RAVI STORES");
        receipt.receipt.payMode = QStringLiteral("Cash");
        save(receipt);
    }
    static void save(vouchers::Voucher v)
    {
        const vouchers::StoreResult r =
            vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
};

TEST_F(VoucherListKeyWalk, ThePaymentListPaintsItsCursorAndOpensAVoucherByEnter)
{
    walk({"payment list",
          listByMenu("PAY2", "FRMPAYLIST"),
          "FRMPAYLIST/MF2 5,7",
          {{"MF2 1,1\x04", "FRMPAYLIST/MF2 1,1"},
           {"\x02",
            "FRMPAYLIST/MF2 2,1",
            {{"FRMPAYLIST/MF2 2,1 colour", kCursor}, {"FRMPAYLIST/MF2 1,1 colour", kLeft}}},
           {"\x02", "FRMPAYLIST/MF2 3,1", {{"FRMPAYLIST/MF2 3,1 colour", kSeparator}}},
           {"\x02", "FRMPAYLIST/MF2 4,1", {{"FRMPAYLIST/MF2 3,1 colour", kSeparator}}},
           {"\n",
            "FRMPAY/txtkot",
            {{"FRMPAY/txtkot", "2"},
             {"FRMPAYLIST/MF2 cursor", "4,2"},
             {"FRMPAYLIST/MF2 4,2 colour", kCursor}}},
           // The voucher closed, the list is active again and so built again, to its last cell.
           {"\x1b", "FRMPAYLIST/MF2 5,7", {}, {"DO WANT TO QUIT "}},
           {"\x1b", kClosed}}});
}

// The receipt list: the grid's cursor is painted its own blue; Enter opens the receipt with
// the list's cursor on its number's column.
TEST_F(VoucherListKeyWalk, TheReceiptListOpensAReceiptByEnter)
{
    walk({"receipt list",
          listByMenu("RCLIST", "FRMRECLIST"),
          "FRMRECLIST/MF2 4,1",
          {{"MF2 1,1\x04", "FRMRECLIST/MF2 1,1"},
           {"\x02",
            "FRMRECLIST/MF2 2,1",
            {{"FRMRECLIST/MF2 2,1 colour", "125,125,255"}, {"FRMRECLIST/MF2 1,1 colour", kLeft}}},
           {"\x01", "FRMRECLIST/MF2 1,1"},
           {"\n", "FRMNKOTR/txtkot", {{"FRMNKOTR/txtkot", "1"}, {"FRMRECLIST/MF2 cursor", "1,2"}}},
           // The receipt closed, the list is as it was: it fills only when it opens.
           {"\x1b", "FRMRECLIST/MF2 1,2", {}, {"DO WANT TO QUIT "}},
           {"\x1b", kClosed}}});
}

// The order list: it opens with the cursor on its END row; a total row keeps its colour as the
// cursor passes it; Enter on an order's head row opens the order window on the order's number,
// with the list's cursor on the number's column; the order comes back as the box is left.
TEST_F(VoucherListKeyWalk, TheOrderListKeepsItsTotalRowsAndOpensAnOrderByEnter)
{
    ASSERT_NO_FATAL_FAILURE(storeOrder());
    walk({"order list",
          listByMenu("OD_L", "FRMODLIST"),
          "FRMODLIST/MF2 11,1",
          {{"MF2 3,4\x04", "FRMODLIST/MF2 3,4", {{"FRMODLIST/MF2 3,4 colour", kTotal}}},
           {"MF2 1,4\x04",
            "FRMODLIST/MF2 1,4",
            {{"FRMODLIST/MF2 3,4 colour", kTotal}, {"FRMODLIST/MF2 1,4 colour", kCursor}}},
           // The order comes back as its number box is left, normally on Enter.
           {"\n", "FRMNKOT/txtkot", {{"FRMNKOT/txtkot", "1"}, {"FRMODLIST/MF2 cursor", "1,2"}}},
           {"\n", "FRMNKOT/txtdt", {}, {"PRINT ORDER"}, false}}});
}

}  // namespace
}  // namespace lekha::test
