#pragma once

// The bill edit windows' fixture: the accounts and products they pick from, the register's
// hand-over, the keys of a line and of the footer's way to the save, and stored bills.
#include "ui/entry/bill_edit_mode.h"

#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/entry/bill_edit_grid.h"
#include "ui/masters/product_master_window.h"

#include "engine/entry/bill_edit.h"
#include "engine/entry/edit_grid.h"
#include "engine/vouchers/voucher_store.h"
#include "print/pdf_words.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"

namespace lekha::test {

using ui::BillEditWindow;

// Each edit mode with a party of its own side: a supplier for the purchase and its return, a
// customer for the sale return.
struct ModeParty {
    const entry::EditMode* mode;
    const char* party;
};
inline constexpr ModeParty kModeParties[] = {{&entry::kPurchaseReturnEdit, "GUPTA TRADERS"},
                                             {&entry::kPurchaseEdit, "GUPTA TRADERS"},
                                             {&entry::kSalesReturnEdit, "RAVI STORES"}};

class BillEditEntry : public EntryWindowTest {
protected:
    BillEditWindow* edit = nullptr;

    BillEditEntry()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        addAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
        addPricedProduct("B1", "BOLT", 40, 5);
        addPricedProduct("A7", "AXLE", 125.5, 12);
        addPricedProduct("C3", "CLAMP", 10, 0);
    }

    void openEdit(const entry::EditMode& mode = entry::kPurchaseEdit)
    {
        edit = BillEditWindow::open(mode);
        edit->setPrintOutput(&printer);
        activate(edit);
    }
    // A register's way in: the mode's window opened with the bill's number.
    void handOver(const entry::EditMode& mode, qint64 number)
    {
        edit = qobject_cast<BillEditWindow*>(ui::openEditDocument(mode, number));
        ASSERT_NE(edit, nullptr);
        edit->setPrintOutput(&printer);
        activate(edit);
    }
    // From the date box back into the number box: Up, and Up again from the code box where the
    // mode's date box sends the focus on there.
    void upToTheNumber()
    {
        key(Qt::Key_Up);
        if (edit->mode().dateKeysEndInCode)
            key(Qt::Key_Up);
    }
    // From the name box: the party typed and taken, the grid's first cell next.
    void takeParty(const QString& typed)
    {
        editCtl().name->setFocus();
        keys(typed);
        enter();
    }
    // BOLT in stock in K1 (10) and K2 (6), typed into a purchase return's first row: the batch
    // pick that opens for it.
    ui::PickBatchDialog* typeBoltWithTwoBatches()
    {
        addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 10);
        addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K2"), 6);
        openEdit(entry::kPurchaseReturnEdit);
        takeParty("gu");
        onItems(1, 1);
        keys("b1");
        enter();
        return ui::Windows::find<ui::PickBatchDialog>();
    }
    // On the grid's row `row`: a product typed in the editor and taken, then `qty` and `rate`.
    void typeLine(int row, const QString& product, const QString& qty, const QString& rate)
    {
        onItems(row, 1);
        keys(product);
        enter();
        onItems(row, 2);
        keys(qty + "\n" + rate + "\n");
    }
    // F2 to the footer, Enter through it to the payment mode; the mode picked by `payMode`
    // (none: the bill on credit), then `paid` typed and Enter: the save asked, then the print.
    void pay(const QString& payMode, const QString& paid, bool save = true, bool print = false)
    {
        key(Qt::Key_F2);
        enters(6);
        if (!payMode.isEmpty()) {
            keys(payMode);
            enter();
        } else {
            enters(2);
        }
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        retype(paid);
        messages->clear();
        messages->answer(save);
        messages->answer(print);
        enter();
    }
    QString header(const char* column, qint64 number, const char* table = "DPUR")
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM \"4%2\" WHERE BILL_NO = ?")
                        .arg(QString::fromLatin1(column), QString::fromLatin1(table)),
                    {number})
            .toString();
    }
    // Bill `number` of the mode for `party` at `address`, two BOLT on credit, through the mode's
    // save (a return of goods takes them from the stock BOLT has).
    void storeTwoBolts(const entry::EditMode& mode, const QString& party,
                       const QString& address = QString(), qint64 number = 5)
    {
        entry::Document d = entry::newEditDocument(number, QDate::currentDate(), 0);
        d.party.name = party;
        d.party.address[0] = address;
        ASSERT_EQ(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("B1"), nullptr,
                                         &mode.kind),
                  true);
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QStringLiteral("2"), mode);
        const entry::SaveResult r = entry::saveEditedBill(test::programContext(), mode, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // A stored purchase of GUPTA TRADERS, `qty` BOLT at 40 and 5 % tax, through the mode's save.
    void storeEdited(qint64 number, double qty, double paid = 0)
    {
        entry::Document d = entry::newEditDocument(number, QDate::currentDate(), 0);
        d.party.name = QStringLiteral("GUPTA TRADERS");
        ASSERT_EQ(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("B1")), true);
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QString::number(qty));
        if (paid > 0)
            d.payments = {{"CASH", paid, "Cash in Hands"}};
        const entry::SaveResult r =
            entry::saveEditedBill(test::programContext(), entry::kPurchaseEdit, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
};

}  // namespace lekha::test
