// What the payment, journal and contra windows leave behind a recall: where the grid's cursor
// stands.
#include "ui/vouchers/voucher_window.h"

#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QDate>

#include <functional>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

class VoucherRecallViewTest : public MasterWindowTest {
protected:
    VoucherRecallViewTest()
    {
        addVoucherAccounts(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    ui::Grid* grid() const { return find<ui::Grid>("MF2"); }
    void store(VoucherKindId kind, qint64 number, const QDate& date)
    {
        // A contra moves money between cash and bank only.
        const char* debit = kind == VoucherKindId::Contra ? "Cash" : "Rent";
        vouchers::Voucher v = makeVoucher(
            kind, number, date,
            {voucherLine("D", debit, 1500.5), voucherLine("C", "State Bank", 1500.5)});
        const vouchers::StoreResult r = vouchers::VoucherStore(kind).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
    VoucherWindow* opened(VoucherKindId kind)
    {
        VoucherWindow* w = VoucherWindow::find(kind);
        EXPECT_NE(w, nullptr);
        if (w)
            activate(w);
        return w;
    }
};

// The recall leaves the cursor on the last cell it writes of the last line loaded, that cell
// white: the clearing date, or the journal's narration (its group is not stored).
TEST_F(VoucherRecallViewTest, ARecallLeavesTheCursorOnTheLastLinesLastCellWritten)
{
    struct Kind {
        VoucherKindId kind;
        int col;
    };
    const Kind kinds[] = {
        {VoucherKindId::Payment, 7},
        {VoucherKindId::Journal, 6},
        {VoucherKindId::Contra, 7},
    };
    struct Road {
        const char* by;
        std::function<void(VoucherKindId)> recall;
    };
    const Road roads[] = {
        {"typed",
         [this](VoucherKindId kind) {
             VoucherWindow::open(kind);
             opened(kind);
             box("txtkot")->setFocus();
             retype(QStringLiteral("5"));
             enter();
         }},
        {"handed over",
         [this](VoucherKindId kind) {
             ui::openVoucher(kind, 5);
             opened(kind);
         }},
    };
    for (const Kind& k : kinds) {
        store(k.kind, 5, QDate(2024, 6, 10));
        for (const Road& road : roads) {
            SCOPED_TRACE(std::to_string(int(k.kind)) + " " + road.by);
            road.recall(k.kind);
            ASSERT_EQ(grid()->text(2, 2), "State Bank");
            EXPECT_EQ(grid()->row(), 2);
            EXPECT_EQ(grid()->col(), k.col);
            EXPECT_EQ(grid()->cellColour(2, k.col), QColor(Qt::white));
            // The next key typed on the grid opens the editor over that cell.
            grid()->setFocus();
            type(QStringLiteral("x"));
            EXPECT_EQ(box("Text2")->text(), "x");
            EXPECT_EQ(grid()->row(), 2);
            EXPECT_EQ(grid()->col(), k.col);
            messages->setDefaultAnswer(true);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace
}  // namespace lekha::test
