// The voucher and note windows over a stored voucher that cannot be read whole: the window says
// so in words, shows none of its lines to be saved over it, and writes nothing.
#include "engine/entry/entry_lists.h"
#include "engine/vouchers/voucher_kind.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

const QDate kDay(2024, 6, 10);

class UnreadableVoucher : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    UnreadableVoucher()
    {
        addVoucherAccounts(file);
        addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
        addAccount(file, QStringLiteral("Discount Allowed"), 0, 0,
                   QStringLiteral("Expence(Indirect)"));
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    void store(VoucherKindId kind)
    {
        vouchers::Voucher v =
            makeVoucher(kind, 1, kDay,
                        {voucherLine("D", kind == VoucherKindId::Contra ? "Cash" : "Rent", 1000),
                         voucherLine("C", "State Bank", 1000)});
        if (kind == VoucherKindId::Receipt || kind == VoucherKindId::DebitNote ||
            kind == VoucherKindId::CreditNote) {
            const bool receipt = kind == VoucherKindId::Receipt;
            v.lines = {vouchers::receiptLine(QStringLiteral("CHEQUE"), 1000, receipt ? 0 : 5)};
            v.receipt.party = receipt || kind == VoucherKindId::CreditNote
                                  ? QStringLiteral("Ravi Stores")
                                  : QStringLiteral("Mohan Traders");
            v.receipt.payMode =
                receipt ? QStringLiteral("State Bank") : QStringLiteral("Discount Allowed");
        }
        const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
};

TEST_F(UnreadableVoucher, EachWindowTellsAVoucherItCannotReadAndShowsNoneOfItsLines)
{
    for (const VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Receipt, VoucherKindId::Journal,
          VoucherKindId::Contra, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        const vouchers::VoucherKind& k = vouchers::voucherKind(kind);
        SCOPED_TRACE(k.lineTable);
        store(kind);
        const QStringList before = everyTableRows(file);
        ui::VoucherWindow::open(kind);
        messages->clear();
        {
            HiddenTable hidden(file, k.lineTable);
            // As a list or a ledger hands a voucher over: the receipt's number box takes none.
            ui::openVoucher(kind, 1);
        }
        activate(ui::VoucherWindow::find(kind));
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().first().startsWith(
            k.unreadable + QStringLiteral("\nThe voucher lines could not be read: ")))
            << shown().join(u'|').toStdString();
        EXPECT_EQ(controls().grid.text(1, 1), "") << "none of its lines";
        EXPECT_EQ(everyTableRows(file), before);
        ui::Windows::closeAll();
    }
}

// A receipt's or a note's stored date as its window reads it back: a day-first text of the
// older files as its date, none as an empty box, and a text that is no date told in words,
// none of the voucher shown, as the other vouchers' windows tell it.
TEST_F(UnreadableVoucher, APartysVoucherWhoseDateIsNoDateIsToldNotShownUndated)
{
    const struct {
        const char* stored;  // nullptr: Null
        const char* box;     // the date box when the voucher is shown
        bool told;
    } cases[] = {
        {"3/5/2021", "03/05/2021", false},
        {"12/5/2021", "12/05/2021", false},
        {nullptr, "  /  /    ", false},
        {"3/15/2021", nullptr, true},
        {"12/25/2021", nullptr, true},
        {"abc", nullptr, true},
    };
    for (const VoucherKindId kind :
         {VoucherKindId::Receipt, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        const vouchers::VoucherKind& k = vouchers::voucherKind(kind);
        store(kind);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.lineTable) + " " + (c.stored ? c.stored : "Null"));
            const QVariant stored = c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant();
            for (const char* table : {k.lineTable, k.headerTable})
                file.exec(QStringLiteral("UPDATE %1 SET BILL_DT = ? WHERE BILL_NO = 1")
                              .arg(db::yt(QString::fromLatin1(table))),
                          {stored});
            const QStringList before = everyTableRows(file);
            ui::VoucherWindow::open(kind);
            messages->clear();
            ui::openVoucher(kind, 1);
            activate(ui::VoucherWindow::find(kind));
            if (c.told) {
                EXPECT_EQ(shown(), QStringList{k.unreadable +
                                               QStringLiteral("\nThe voucher date is no date: ") +
                                               QString::fromLatin1(c.stored)});
                EXPECT_EQ(controls().grid.text(1, 1), "") << "none of its lines";
                EXPECT_EQ(controls().name->text(), "") << "nor its party";
            } else {
                EXPECT_EQ(shown(), QStringList{});
                EXPECT_EQ(controls().date.dateText(), c.box);
                EXPECT_EQ(controls().grid.text(1, 1), "CHEQUE");
            }
            EXPECT_EQ(everyTableRows(file), before);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A window opened while the stored numbers cannot be read, missing or failing on the last
// voucher, proposes no number: never number 1 over the vouchers already stored, nor one at
// its save.
TEST_F(UnreadableVoucher, EachWindowShowsNoNumberItCannotDraw)
{
    for (const bool failingPartWay : {false, true}) {
        for (const VoucherKindId kind :
             {VoucherKindId::Payment, VoucherKindId::Receipt, VoucherKindId::Journal,
              VoucherKindId::Contra, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
            const vouchers::VoucherKind& k = vouchers::voucherKind(kind);
            SCOPED_TRACE(std::string(k.lineTable) +
                         (failingPartWay ? ", failing part way" : ", missing"));
            if (!failingPartWay)
                store(kind);
            const QStringList before = everyTableRows(file);
            messages->clear();
            ui::VoucherWindow* w = nullptr;
            {
                HiddenTable unreadable(file, k.lineTable, true, failingPartWay);
                w = ui::VoucherWindow::open(kind);
            }
            activate(w);
            EXPECT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
            EXPECT_TRUE(
                !shown().isEmpty() &&
                shown()[0].startsWith(QString::fromLatin1(entry::kNumbersUnreadable) + u'\n'))
                << shown().join(u'|').toStdString();
            EXPECT_EQ(controls().number.text(), "") << "no number proposed";
            // Nor is one made up at the save, the numbers readable again.
            messages->clear();
            // The receipt saves from its payment box, the others by SAVE.
            if (controls().save) {
                QTest::mouseClick(controls().save, Qt::LeftButton);
            } else {
                controls().payment->setFocus();
                retype(QStringLiteral("0"));
                enter();
            }
            EXPECT_TRUE(shown().contains(QString::fromLatin1(vouchers::kNumberNotCorrect)))
                << shown().join(u'|').toStdString();
            EXPECT_EQ(everyTableRows(file), before);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace
}  // namespace lekha::test
