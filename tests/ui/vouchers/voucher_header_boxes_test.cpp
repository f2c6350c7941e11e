// The payment, journal and contra windows' hidden header: never shown, emptied by every clearing
// and recall, the settings' VAT per cent in its VAT box; and none of the table-billing routines
// runs from these windows.
#include "support/typed_controls.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/db/database.h"
#include "engine/registers/register_admin.h"
#include "engine/vouchers/voucher_store.h"
#include "support/cheap_passwords.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

// The tests open voucher windows over the fixture's books and read the header boxes back as a
// user's actions leave them. The first stores a VAT per cent and a journal voucher, looks at each
// freshly opened window, then overtypes the header and recalls the voucher. The others check that
// the net amount controls are absent and what the VAT box holds without its settings row. Both
// controls() and the direct checks go through the fixture's window pointer, so a window is
// activated before its boxes are read.
class VoucherHeaderBoxes : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    VoucherHeaderBoxes()
    {
        addVoucherAccounts(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
    }
    // The table name is spliced into the SQL text, since a name cannot be bound as a parameter;
    // pass fixed table names only.
    int rows(const char* table)
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table)))
            .toInt();
    }
};

TEST_F(VoucherHeaderBoxes, ClearingAndRecallEmptyTheHeaderAndPutTheVatPerCentBack)
{
    {
        // The braces end the life of cheap before any voucher window is opened.
        CheapPasswords cheap;
        // The VAT % of the register hub's UPDATE.
        ASSERT_EQ(test::told(registers::updateRegisterSettings(test::workingBooks(), "0", "Shop@1",
                                                               "12.5")),
                  "");
    }
    vouchers::Voucher v =
        makeVoucher(VoucherKindId::Journal, 3, QDate(2024, 6, 10),
                    {voucherLine("D", "Rent", 1000), voucherLine("C", "Cash", 1000)});
    // Number 3 must be in the books before the recall below; its debit and credit are both 1000,
    // so it balances.
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Journal, test::workingBooks()).save(v).ok);
    for (const VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Journal, VoucherKindId::Contra}) {
        VoucherWindow* w = VoucherWindow::open(kind);
        activate(w);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(controls().counter->text(), "");
        EXPECT_EQ(controls().vatPercent->text(), "12.5");
        for (const char* name : {"TXTTBL", "TXTDISP", "TXTTXP"}) {
            EXPECT_FALSE(box(name)->isVisible()) << name;
            EXPECT_EQ(box(name)->focusPolicy(), Qt::NoFocus) << name;
        }
        EXPECT_EQ(controls().netTotal->text(), "");
        w->close();
    }

    VoucherWindow* journal = VoucherWindow::open(VoucherKindId::Journal);
    activate(journal);
    // 7 and 99 differ from the expected empty text and 12.5, so the later checks cannot pass on
    // values left from opening.
    controls().counter->setText("7");
    controls().vatPercent->setText("99");
    // The focus goes to the number box first, so that the typed 3 and Enter land there.
    controls().number.setFocus();
    retype(QStringLiteral("3"));
    enter();
    EXPECT_EQ(journal->voucher().number, 3);
    EXPECT_EQ(controls().counter->text(), "") << "the recall clears the header";
    EXPECT_EQ(controls().vatPercent->text(), "12.5");
    // Counts are never negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(rows("kot") + rows("TEMP_KOT"), 0) << "no table-billing routine ran";
}

// The Net Amount box is the receipt's alone: the contra's belongs to its older form.
TEST_F(VoucherHeaderBoxes, NoVoucherButTheReceiptHasANetAmountBox)
{
    for (const VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Journal, VoucherKindId::Contra}) {
        activate(VoucherWindow::open(kind));
        // A null result means the box does not exist at all, which is stricter than being hidden.
        EXPECT_EQ(box("txtnet"), nullptr) << window->objectName().toStdString();
        EXPECT_EQ(find<QLabel>("Label8"), nullptr) << window->objectName().toStdString();
        window->close();
    }
}

TEST_F(VoucherHeaderBoxes, WithNoSettingsRowTheVatBoxHoldsZero)
{
    // The row is deleted before the window opens, so opening already finds no setting.
    file.exec("DELETE FROM RPT");
    activate(VoucherWindow::open(VoucherKindId::Payment));
    EXPECT_EQ(controls().vatPercent->text(), "0");
}

}  // namespace
}  // namespace lekha::test
