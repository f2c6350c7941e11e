// What the payment, journal and contra windows leave behind a recall and a date check: where
// the grid's cursor stands, and the date the text voucher prints.
#include "support/typed_controls.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/vouchers/voucher_store.h"
#include "exchange/textprint/text_file.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/text_viewer.h"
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
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    VoucherRecallViewTest()
    {
        addVoucherAccounts(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    ui::Grid* grid() const { return &controls().grid; }
    void store(VoucherKindId kind, qint64 number, const QDate& date)
    {
        // A contra moves money between cash and bank only.
        const char* debit = kind == VoucherKindId::Contra ? "Cash" : "Rent";
        vouchers::Voucher v = makeVoucher(
            kind, number, date,
            {voucherLine("D", debit, 1500.5), voucherLine("C", "State Bank", 1500.5)});
        const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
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
    // Line 7 of the text voucher the viewer shows: the number and the date.
    static QString trailNumberLine()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* viewer = ui::Windows::findNamed<ui::TextViewer>("TEXTVIEW " + exchange::trailPath());
        const QStringList lines = viewer ? viewer->text().split(u'\n') : QStringList();
        return lines.size() > 6 ? lines[6].trimmed() : QString();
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
             controls().number.setFocus();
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
            EXPECT_EQ(controls().grid.editor()->text(), "x");
            EXPECT_EQ(grid()->row(), 2);
            EXPECT_EQ(grid()->col(), k.col);
            messages->setDefaultAnswer(true);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The text voucher prints the date as the date box holds it: rewritten DD-MM-YYYY once the year
// check has passed it, DD/MM/YYYY as a recall wrote it.
TEST_F(VoucherRecallViewTest, TheTextVoucherPrintsTheDateInTheFormTheDateBoxHoldsIt)
{
    struct Kind {
        VoucherKindId kind;
        const char* label;
    };
    const Kind kinds[] = {
        {VoucherKindId::Payment, "COMPUTTER PAYMENT VOUCHER NO"},
        {VoucherKindId::Journal, "COMPUTTER JOURNAL VOUCHER NO"},
        {VoucherKindId::Contra, "COMPUTTER CONTRA VOUCHER NO"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.label);
        // D Rent (Cash on a contra) 100, C State Bank 100; the contra walks on to its
        // clearing date.
        const QString line = k.kind == VoucherKindId::Contra ? "\n\n\n\n" : "\n\n\n";
        const QString debit = k.kind == VoucherKindId::Contra ? "cas" : "ren";
        // A date typed inside the year and left by Enter, the voucher saved and printed.
        VoucherWindow::open(k.kind);
        opened(k.kind);
        controls().date.setFocus();
        retype(QStringLiteral("05042024"));
        enter();
        ASSERT_EQ(focusName(), "MF2");
        keys("d\n" + debit + "\n100" + line + "\ns\n" + line);
        ASSERT_EQ(grid()->text(2, 4), "100");
        messages->setDefaultAnswer(true);  // Yes to the print question
        QTest::mouseClick(controls().save, Qt::LeftButton);
        EXPECT_EQ(trailNumberLine(), QString::fromLatin1(k.label) + "  1  DATE: 05-04-2024");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // REPRINT straight after a hand-over: the recall wrote the date with slashes.
        ui::openVoucher(k.kind, 1);
        opened(k.kind);
        QTest::mouseClick(controls().reprint, Qt::LeftButton);
        EXPECT_EQ(trailNumberLine(), QString::fromLatin1(k.label) + "  1  DATE: 05/04/2024");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
