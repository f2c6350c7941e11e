// The mark that the first Enter in an empty name box opened its list is one for the program's
// run, shared by the windows that read it: a window that never puts it down finds it up in its
// next opening, and in another window's box; a window whose load or close puts it down offers
// its list again.
#include "support/code_masters.h"
#include "support/test_settings.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/vouchers/voucher_window.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/select_year_window.h"

#include <QPointer>

namespace lekha::test {
namespace {

// A window that reads the mark: how it opens, its empty name box and that box's list.
struct Reader {
    const char* window;
    QWidget* (*open)();
    const char* box;
    const char* list;
};

class SharedListMark : public EntryWindowTest {
protected:
    SharedListMark()
    {
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX"});
        addCodes(masters::CodeMaster::PaymentType, {"ARTS", "BCOM"});
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    }

    // Opens the reader's window, puts the focus in its empty box and presses Enter there.
    QPointer<QWidget> enterInEmptyBox(const Reader& r)
    {
        QPointer<QWidget> w = r.open();
        activate(w);
        box(r.box)->setFocus();
        EXPECT_TRUE(box(r.box)->text().isEmpty());
        list(r.list)->hide();
        enter();
        QCoreApplication::processEvents();
        return w;
    }
    static void closeAllNow()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const Reader kYearSelection{"year selection",
                            []() -> QWidget* { return ui::Windows::show<ui::SelectYearWindow>(); },
                            "txtfr", "FLIST"};
const Reader kBalanceTransfer{
    "balance transfer", []() -> QWidget* { return ui::Windows::show<ui::BalanceTransferWindow>(); },
    "txtfr", "FLIST"};
const Reader kProductUnit{"product master's unit",
                          []() -> QWidget* { return ui::ProductMasterWindow::open(); }, "TXTUN",
                          "ULIST"};
const Reader kCourseFee{"course fee's course",
                        []() -> QWidget* { return ui::CourseFeeWindow::open(); }, "TXTNAME",
                        "wlist"};
const Reader kTableBill{"table bill's party",
                        []() -> QWidget* { return ui::TableBillWindow::open(); }, "TXTNAME",
                        "wlist"};
const Reader kSale{"sale's customer", []() -> QWidget* { return ui::SaleWindow::open(); },
                   "TXTNAME", "wlist"};
const Reader kPurchase{"purchase's supplier",
                       []() -> QWidget* { return ui::PurchaseWindow::open(); }, "TXTNAME", "wlist"};
const Reader kReceipt{
    "receipt's party",
    []() -> QWidget* { return ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt); },
    "TXTNAME", "wlist"};

}  // namespace

// Each window's first opening: Enter in the empty box shows the list. Its second opening: the
// windows that never put the mark down go on as at a second Enter (the year selection closes
// with no year loaded, the transfer goes to "Transfer", the unit box to the alternate-unit
// switch, the course box recalls the list's current course, none, into the grid, the table
// bill's box takes the hidden list's lit name, none); the entry and receipt windows, whose load
// and close put it down, show the list again.
TEST_F(SharedListMark, ASecondOpeningFindsTheMarkAsEachWindowLeftIt)
{
    const struct {
        const Reader& reader;
        bool listAgain;          // the second opening's Enter shows the list again
        const char* focusAfter;  // where it leaves the focus; nullptr: the window closed
    } rows[] = {
        {kYearSelection, false, nullptr},  {kBalanceTransfer, false, "Command1"},
        {kProductUnit, false, "TXTAL_YN"}, {kCourseFee, false, "MF2"},
        {kTableBill, false, "TXTNAME"},    {kSale, true, "TXTNAME"},
        {kPurchase, true, "TXTNAME"},      {kReceipt, true, "TXTNAME"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reader.window);
        putListMarkDown();  // each window as the program starts
        QPointer<QWidget> first = enterInEmptyBox(row.reader);
        EXPECT_TRUE(list(row.reader.list)->isVisible()) << "the first opening shows the list";
        EXPECT_EQ(focusName(), QString::fromLatin1(row.reader.box));
        closeAllNow();

        QPointer<QWidget> second = enterInEmptyBox(row.reader);
        if (!row.focusAfter) {
            EXPECT_TRUE(second.isNull() || !second->isVisible()) << "the window closed";
        } else {
            ASSERT_FALSE(second.isNull());
            EXPECT_EQ(list(row.reader.list)->isVisible(), row.listAgain);
            EXPECT_EQ(focusName(), QString::fromLatin1(row.focusAfter));
            EXPECT_TRUE(box(row.reader.box)->text().isEmpty()) << "nothing taken";
        }
        closeAllNow();
    }
}

// The mark one window leaves is the next one's: after the year selection's first Enter the
// product master's unit box goes on without a list; a sale opened and closed between puts the
// mark down, and the unit box shows its list.
TEST_F(SharedListMark, TheMarkOneWindowLeavesIsTheNextOnesUntilAnEntryWindowPutsItDown)
{
    for (const bool saleBetween : {false, true}) {
        SCOPED_TRACE(saleBetween ? "a sale opened and closed between" : "nothing between");
        putListMarkDown();
        enterInEmptyBox(kYearSelection);
        ASSERT_TRUE(list(kYearSelection.list)->isVisible());
        closeAllNow();
        if (saleBetween) {
            activate(ui::SaleWindow::open());
            closeAllNow();
        }
        enterInEmptyBox(kProductUnit);
        EXPECT_EQ(list(kProductUnit.list)->isVisible(), saleBetween);
        EXPECT_EQ(focusName(), QLatin1String(saleBetween ? "TXTUN" : "TXTAL_YN"));
        closeAllNow();
    }
}

}  // namespace lekha::test
