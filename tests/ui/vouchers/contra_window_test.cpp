// The contra window's own ways, driven by keys: its date box's colours, the clearing dates that
// stay through the reset after a save, and the stored dates a recall reads.
#include "engine/db/database.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

class ContraWindowTest : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    ContraWindowTest()
    {
        addVoucherAccounts(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        messages->setDefaultAnswer(false);  // nothing printed
        activate(VoucherWindow::open(VoucherKindId::Contra));
        date()->setDateText(QStringLiteral("15/06/2024"));
    }
    ui::Grid* grid() const { return &controls().grid; }
    ui::DateBox* date() const { return &controls().date; }

    // State Bank debited with `amount` from Cash, typed from row 1.
    void typeBankFromCash(const char* amount)
    {
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        keys(QStringLiteral("d\nsta\n") + QString::fromLatin1(amount) + u'\n');
        grid()->setFocus();
        grid()->setCurrentCell(2, 1);
        keys(QStringLiteral("c\nca\n"));
    }
};

TEST_F(ContraWindowTest, TheDateBoxKeepsItsColourWhileItHasTheFocusAndTurnsWhiteOnLeaving)
{
    ui::FocusPaint::paint(date(), QColor(1, 2, 3));
    date()->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(date()), QColor(1, 2, 3)) << "no colour of its own";
    grid()->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(date()), QColor(Qt::white));
}

// The reset after a save empties every cell of the lines, the clearing dates too: a date left
// standing would be stored with the next voucher's line unseen.
TEST_F(ContraWindowTest, TheResetAfterASaveEmptiesTheClearingDatesToo)
{
    grid()->setFocus();
    grid()->setCurrentCell(1, 7);
    keys(QStringLiteral("15/06/2024\n"));
    typeBankFromCash("1000");
    QTest::mouseClick(controls().save, Qt::LeftButton);
    ASSERT_EQ(rowCount(file, "CONTRA", QStringLiteral("BILL_NO = 1")), 2)
        << shown().join(u'|').toStdString();
    EXPECT_EQ(grid()->text(1, 2), "");
    EXPECT_EQ(grid()->text(1, 3), "");
    EXPECT_EQ(grid()->text(1, 7), "");

    typeBankFromCash("500");
    QTest::mouseClick(controls().save, Qt::LeftButton);
    EXPECT_EQ(rowTexts(QStringLiteral("SELECT ac_NAME, debit, credit, DCL_DT FROM %1 "
                                      "WHERE BILL_NO = 2 ORDER BY dsl")
                           .arg(db::yt("CONTRA"))),
              QStringList({"State Bank|500|0| ", "Cash|0|500| "}))
        << shown().join(u'|').toStdString();
}

// The date of a stored voucher as the recall reads it: a day-first text of the older files as
// its date, none as an empty box, and a text that is no date told, the voucher not shown.
TEST_F(ContraWindowTest, ARecalledVouchersDateIsReadOrToldNeverLeftAsTheLastOne)
{
    const struct {
        const char* stored;  // nullptr: Null
        const char* box;
        const char* told;
    } cases[] = {
        {"5/1/2025", "05/01/2025", ""},
        {"15-11-2024", "15/11/2024", ""},
        {nullptr, "  /  /    ", ""},
        {"abc", "10/06/2024", "THE VOUCHER COULD NOT BE READ\nThe voucher date is no date: abc"},
    };
    vouchers::Voucher v =
        makeVoucher(VoucherKindId::Contra, 12, QDate(2024, 6, 10),
                    {voucherLine("D", "Cash", 100), voucherLine("C", "State Bank", 100)});
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Contra, test::workingBooks()).save(v).ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "Null");
        file.exec(
            QStringLiteral("UPDATE %1 SET BILL_DT = ? WHERE BILL_NO = 12").arg(db::yt("CONTRA")),
            {c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant()});
        date()->setDateText(QStringLiteral("10/06/2024"));
        messages->clear();
        controls().number.setFocus();
        retype(QStringLiteral("12"));
        enter();
        EXPECT_EQ(date()->dateText(), c.box);
        EXPECT_EQ(shown().join(u'|'), c.told);
        EXPECT_EQ(grid()->text(1, 2), *c.told ? "" : "Cash");
    }
}

}  // namespace
}  // namespace lekha::test
