// A window whose save by keys the store refuses: a document changed by another window or counter
// since it was recalled, or one that names a master the data file no longer holds. Each window
// tells the store's own words, stores nothing, and keeps what was typed on the screen.
#include "engine/db/data_folder.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/order_store.h"
#include "engine/vouchers/voucher_store.h"
#include "support/changed_masters.h"
#include "support/code_masters.h"
#include "support/fee_bills.h"
#include "support/found.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/other_counter.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/students.h"
#include "support/table_bills.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/open_document.h"
#include "ui/entry/order_window.h"
#include "ui/entry_parts/order_grid.h"
#include "ui/vouchers/voucher_window.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace lekha::test {
namespace {

// The number given to each document, order, voucher and bill stored here, and the one the refusals
// name.
constexpr qint64 kStored = 1;
// Must differ from the streets the other windows and counters write, since the checks tell whose
// work was stored by this text.
const QString kMine = QStringLiteral("MY STREET");

// The number's name fills %1 and kStored fills %2: "SALE NO" gives "SALE NO 1 WAS CHANGED BY
// ANOTHER WINDOW...".
QString changedRefusal(const char* number)
{
    return QStringLiteral(
               "%1 %2 WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE IT WAS RECALLED, "
               "NOTHING IS SAVED")
        .arg(QLatin1String(number))
        .arg(kStored);
}

// One of the windows that hold a stored document of an entry kind: its own entry window (of
// kEntryWindows, by its name), or the kind's bill edit window.
struct DocumentWindow {
    const char* name;
    const entry::DocKind& kind;
    const char* number;           // how the refusal names the document's number
    // Also decides how recall() opens the window and, when a master was renamed, which refusal is
    // expected.
    const entry::EditMode* edit;  // the bill edit window; nullptr: the entry window
    const char* other;            // the window that changes it meanwhile; nullptr: a counter
};

// The purchase and return windows pair up both ways: "purchase" is changed by "purchase edit" and
// the reverse. The names are keys for documentWindow() and openEntryWindow(), so a new name has to
// be put in its partner's row too.
const DocumentWindow kDocumentWindows[] = {
    {"sale", entry::kSaleKind, "SALE NO", nullptr, nullptr},
    {"purchase", entry::kPurchaseKind, "PURCHASE NO", nullptr, "purchase edit"},
    {"sales return", entry::kSalesReturnKind, "SALE RETURN NO", nullptr, "sales return edit"},
    {"purchase return", entry::kPurchaseReturnKind, "PURCHASE RETURN NO", nullptr,
     "purchase return edit"},
    {"stock in", entry::kStockInKind, "STOCK JOURNAL NO", nullptr, nullptr},
    {"stock out", entry::kStockOutKind, "BREAKAGE/EXPIRY NO", nullptr, nullptr},
    {"purchase edit", entry::kPurchaseKind, "PURCHASE NO", &entry::kPurchaseEdit, "purchase"},
    {"sales return edit", entry::kSalesReturnKind, "SALE RETURN NO", &entry::kSalesReturnEdit,
     "sales return"},
    {"purchase return edit", entry::kPurchaseReturnKind, "PURCHASE RETURN NO",
     &entry::kPurchaseReturnEdit, "purchase return"},
};

// Compares the text, as equal literals need not share an address. An unknown name throws, so a
// misspelt partner fails the test.
const DocumentWindow& documentWindow(const char* name)
{
    for (const DocumentWindow& w : kDocumentWindows)
        if (qstrcmp(w.name, name) == 0)
            return w;
    throw std::logic_error(std::string("no window ") + name);
}

// Gives the steps of a refused save: store a document, recall it in a window, type a street, save
// by keys and read the last message. The helpers work on the window in front, so a test that opens
// a second one must activate the first again before it goes on.
class RefusedSaves : public EntryWindowTest {
protected:
    RefusedSaves()
    {
        adminTypesLines();
        addSaleMasters(file);
        addPurchaseAccounts(file);
        // storeOnce() pays each bill into this account, and the renaming test renames it.
        test::addAccount(file, QStringLiteral("SBI"), 0, 0, QStringLiteral("Bank Accounts"));
        masterOpeningsInBatchRows();
    }

    // Document kStored of the kind, two Pens, once.
    static void storeOnce(const entry::DocKind& kind)
    {
        // Several rows share a kind, such as "purchase" and "purchase edit", and the renaming test
        // goes through the table three times. A document already there is kept, with the street
        // the last round left in it.
        if (entry::DocumentStore(kind, test::programContext()).exists(kStored))
            return;
        // Taken from the product master: its code goes with it.
        entry::Line pen = kindLine(kind, 2, 100);
        pen.ICODE = QStringLiteral("PEN");
        entry::Document bill = kindBill(kind, kStored, {pen});
        // This payment row is what lets a renamed SBI be refused as "PAYMENT ROW 1".
        bill.payments = {{QStringLiteral("SBI"), 50, QStringLiteral("Bank Accounts")}};
        const entry::SaveResult r =
            entry::DocumentStore(kind, test::programContext()).save(bill, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    static std::optional<entry::Document> stored(const entry::DocKind& kind)
    {
        // Reads the data file through a store and not through the window, so it tells what was
        // really saved.
        return found(entry::DocumentStore(kind, test::workingBooks()).load(kStored));
    }

    // The window shown with the stored document recalled as its users recall it: the entry
    // window by its number box, the bill edit window by a register's hand-over.
    QWidget* recall(const DocumentWindow& w)
    {
        // The bill edit window is handed the number when it opens; no key is needed to recall the
        // document.
        if (w.edit) {
            QWidget* shown = ui::openEditDocument(*w.edit, kStored);
            activate(shown);
            return shown;
        }
        QWidget* shown = openEntryWindow(w.name);
        activate(shown);
        // One Up takes the cursor from where the entry window starts to its number box.
        key(Qt::Key_Up);
        retype(QString::number(kStored));
        enter();
        return shown;
    }
    QLineEdit* street() const
    {
        // The two sorts of window keep their address boxes in different control sets. Index 1 is
        // the same line as party.address[1] in the stored document.
        if (qobject_cast<ui::BillEditWindow*>(window))
            return editCtl().address[1];
        return ctl().party.address[1];
    }
    QString firstItem() const { return cell(1, 1); }
    void typeStreet(const QString& text)
    {
        street()->setFocus();
        retype(text);
    }
    // The save by its keys, SAVE asked and answered yes, the print no.
    void saveByKeys()
    {
        // Drops the messages and answers of earlier steps, so the last message belongs to this
        // save.
        messages->clear();
        if (qobject_cast<ui::BillEditWindow*>(window)) {
            // F2 from the grid to the footer, Enter through it to the paid amount.
            onItems(1, 2);
            key(Qt::Key_F2);
            // Stops as soon as the payment box is reached, so the number of footer boxes need not
            // be known. The limit of 8 keeps a cursor that is stuck from looping for ever, and the
            // check below then reports where it is.
            for (int i = 0; i < 8 && focusName() != "TXTPAYMENT"; ++i)
                enter();
            ASSERT_EQ(focusName(), "TXTPAYMENT");
            // Both answers are queued before the key, because the questions come up while the key
            // is being handled. The second is for a save that goes through, as the other window's
            // does; a refused save asks no print.
            messages->answer(true);
            messages->answer(false);
            enter();
            return;
        }
        // The sale window saves on F2 from its payment grid, with no walk through the footer.
        if (qobject_cast<ui::SaleWindow*>(window)) {
            onCell(saleCtl().payments, 1, 1);
            messages->answer(true);
            messages->answer(false);
            key(Qt::Key_F2);
            return;
        }
        saveFromPayment(false);
    }
    // The refusal told as the last message, and nothing asked after it.
    void expectTold(const QString& refusal)
    {
        // last() needs a list that is not empty, so this check must come first.
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().last().toStdString(), refusal.toStdString())
            << shown().join(u'|').toStdString();
    }
    void closeAll()
    {
        // The deletions that closing puts off wait for an event loop the test body does not return
        // to. Sending them by hand lets the next round start with new windows.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Two users hold the same document: mine is recalled first, theirs is changed and saved, then mine
// is saved. The first save must stand and the second must be told.
TEST_F(RefusedSaves, ADocumentChangedSinceItsRecallIsToldStoresNothingAndStaysTyped)
{
    for (const DocumentWindow& w : kDocumentWindows) {
        SCOPED_TRACE(testing::Message()
                     << w.name << " after " << (w.other ? w.other : "another counter"));
        storeOnce(w.kind);
        // Each change its own, so that it changes the rows whichever change came before.
        const QString theirs =
            QStringLiteral("STREET OF THE ") + QString::fromLatin1(w.name).toUpper();
        // Recalled before the other change, so this window holds the older state when it saves.
        QWidget* mine = recall(w);
        ASSERT_EQ(firstItem(), "Pen");
        typeStreet(kMine);
        if (w.other) {
            // The other window recalls it too, and saves its change first.
            recall(documentWindow(w.other));
            // The window just recalled is in front, so the street and the save keys go to it and
            // not to `mine`.
            typeStreet(theirs);
            saveByKeys();
            // Without a change really stored there would be nothing to refuse, so a failed first
            // save ends the test here.
            ASSERT_EQ(stored(w.kind)->party.address[1], theirs) << shown().join(u'|').toStdString();
            // Brings the first window back to the front; without it the save below would go to the
            // other window again.
            activate(mine);
        } else {
            // Lives for this block alone, so the other counter is gone when the window saves.
            OtherCounter other(db::dataFilePath());
            ASSERT_TRUE(other.ok());
            std::optional<entry::Document> doc =
                found(entry::DocumentStore(w.kind, other.books()).load(kStored));
            ASSERT_TRUE(doc.has_value());
            doc->party.address[1] = theirs;
            ASSERT_TRUE(entry::DocumentStore(w.kind, programContextOn(other.books()))
                            .save(*doc, kSaleTime)
                            .saved);
        }
        // Taken after their save, so any difference below comes from the refused one.
        const QStringList before = everyTableRows(file);

        saveByKeys();
        expectTold(changedRefusal(w.number));
        EXPECT_EQ(everyTableRows(file), before) << "nothing of the second saved";
        EXPECT_EQ(stored(w.kind)->party.address[1], theirs);
        EXPECT_EQ(street()->text(), kMine) << "the typed work stays on the screen";
        EXPECT_EQ(firstItem(), "Pen");
        closeAll();
    }
}

// A master the document names renamed meanwhile in its master, then put back.
struct Renamed {
    const char* master;
    // Takes the kind because the party's account depends on it; the product and the bank account
    // are the same for all.
    QString (*name)(const entry::DocKind&);
    void (*rename)(const QString& from, const QString& to);
    QString (*refusal)(const QString& name);  // the name it had
    // The bill edit window's save meets the rename itself instead, which rewrote the stored
    // bill: its rows stored without the product's code are rows described in words, which name
    // no product, and its Enter through the payment mode takes the account its list shows now.
    bool editWindowMeetsTheRewrite;
};

// A plain function, so that it fits the function pointer in Renamed and can also be called from
// the lambdas of the next test. It works in both directions: "SBI" to "SBI Old" and back.
void renameAccount(const QString& from, const QString& to)
{
    changeAccount(from, [&](masters::Account& a) { a.NAME = to; });
}

TEST_F(RefusedSaves, AMasterRenamedUnderADocumentOnScreenIsToldStoresNothingAndStaysTyped)
{
    // The lambdas capture nothing, as they must to become function pointers; the names come in as
    // arguments.
    const Renamed masters[] = {
        {"the product", [](const entry::DocKind&) { return QStringLiteral("Pen"); },
         [](const QString& from, const QString& to) {
             changeProduct(from, [&](masters::ProductEntry& e) { e.name = to; });
         },
         [](const QString& name) {
             return QStringLiteral("ROW 1: THE PRODUCT %1 IS NOT IN THIS DATA FILE").arg(name);
         },
         true},
        {"the party's account", [](const entry::DocKind& kind) { return partyOf(kind); },
         renameAccount,
         [](const QString& name) {
             return QStringLiteral("THE ACCOUNT %1 IS NOT IN THIS DATA FILE").arg(name);
         },
         false},
        {"the account it was paid into",
         [](const entry::DocKind&) { return QStringLiteral("SBI"); }, renameAccount,
         [](const QString&) { return QStringLiteral("PAYMENT ROW 1: ACCOUNT NOT FOUND"); }, true},
    };
    // Three masters under nine windows give 27 rounds, each of which puts the master back before
    // the next begins.
    for (const Renamed& m : masters)
        for (const DocumentWindow& w : kDocumentWindows) {
            SCOPED_TRACE(testing::Message() << m.master << " under the " << w.name);
            storeOnce(w.kind);
            // Recalled before the rename, so the window goes on holding the old name.
            recall(w);
            ASSERT_EQ(firstItem(), "Pen");
            typeStreet(kMine);
            const QString name = m.name(w.kind);
            const QString renamed = name + QStringLiteral(" Old");
            m.rename(name, renamed);
            // Taken after the rename, which writes rows of its own.
            const QStringList before = everyTableRows(file);

            saveByKeys();
            // With the product renamed, "purchase edit" is told "PURCHASE NO 1 WAS CHANGED..." and
            // "purchase" is told "ROW 1: THE PRODUCT Pen IS NOT IN THIS DATA FILE". With the party
            // renamed, both get the missing account.
            expectTold(w.edit && m.editWindowMeetsTheRewrite ? changedRefusal(w.number)
                                                             : m.refusal(name));
            EXPECT_EQ(everyTableRows(file), before);
            // The test sets no street of its own in the stored document, so it checks only that
            // the typed one did not get there.
            EXPECT_NE(stored(w.kind)->party.address[1], kMine);
            EXPECT_EQ(street()->text(), kMine);
            EXPECT_EQ(firstItem(), "Pen");
            closeAll();
            // The next round looks for the fixed names again, such as Pen in its first row, so the
            // old name has to be back by then.
            m.rename(renamed, name);
        }
}

// A window of a document of its own kind: what it holds recalled, typed and saved by its keys,
// and changed meanwhile by another counter's store.
struct OwnWindow {
    // The steps are std::function and not plain pointers, because they capture the window pointers
    // and the fixture of the test. recall must run before type, typed, firstLine and save, which
    // use the window it opened.
    const char* name;
    std::function<void()> store;   // document 1 through its store
    std::function<void()> recall;  // the window shown, document 1 recalled by its keys
    std::function<void()> type;    // the typed work
    std::function<QString()> typed;
    std::function<QString()> firstLine;
    std::function<void()> save;  // by its keys, nothing printed
    // Document 1 recalled, changed and saved by the store on `books`; whether the store holds
    // that change now.
    std::function<void(const db::Books& books)> changeElsewhere;
    // Asked twice: before the save, to be sure there is a change to refuse, and after it, to see
    // that the change was not overwritten.
    std::function<bool()> changeStands;
    // Just the number's name, which the function of the same name turns into the full text: "ORDER
    // NO" gives "ORDER NO 1 WAS CHANGED...".
    const char* changedRefusal;
    // A master it names renamed meanwhile (`away`), or put back; none where its store checks
    // none.
    std::function<void(bool away)> renameMaster;
    // The whole message, unlike changedRefusal; nullptr where renameMaster is empty.
    const char* masterRefusal;
};

// Runs the same two rounds for windows with stores and controls of their own: a save after another
// counter's change, then a save after a master was renamed. The table holds what differs between
// the windows, and the loop below holds the order of the steps.
TEST_F(RefusedSaves, EachOwnKindsWindowTellsItsRefusalStoresNothingAndStaysTyped)
{
    test::addAccount(file, QStringLiteral("Rent"), 0, 0, QStringLiteral("Expence(Indirect)"));
    test::addAccount(file, QStringLiteral("State Bank"), 0, 0, QStringLiteral("Bank Accounts"));
    addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    addCourseFees(QStringLiteral("BCA"), {{"TUITION", "M", "1000", "Y", ""}});
    // The student's name is an account name too: the fee bill's second round renames it through
    // renameAccount().
    addStudent(QStringLiteral("A12"), QStringLiteral("Asha Rao"), QStringLiteral("BCA"));

    const auto renaming = [](const char* name) {
        // The closure keeps its own copy of the name, since it is called long after this lambda
        // has returned. For "Rent", true renames it to "Rent Old" and false renames it back.
        return [held = QString::fromLatin1(name)](bool away) {
            const QString renamed = held + QStringLiteral(" Old");
            if (away)
                renameAccount(held, renamed);
            else
                renameAccount(renamed, held);
        };
    };
    const auto renamingProduct = [](const char* name) {
        return [held = QString::fromLatin1(name)](bool away) {
            // The two names swap places: Pen to "Pen Old" when away, "Pen Old" to Pen when put
            // back.
            const QString from = away ? held : held + QStringLiteral(" Old");
            const QString to = away ? held + QStringLiteral(" Old") : held;
            changeProduct(from, [&](masters::ProductEntry& e) { e.name = to; });
        };
    };
    const auto byNumber = [this](QLineEdit& box) {
        box.setFocus();
        retype(QString::number(kStored));
        enter();
    };
    // Captured by reference and filled by each row's recall, so the other steps see the window
    // opened last. After closeAll() they point to closed windows until the next recall.
    ui::OrderWindow* order = nullptr;
    ui::VoucherWindow* journal = nullptr;
    ui::FeeBillWindow* fees = nullptr;
    ui::TableBillWindow* tableBill = nullptr;
    // Notes a failed read and returns an empty order, so the caller's comparison fails instead of
    // reading through nothing. ASSERT cannot be used here, as it needs a function that returns
    // void.
    const auto orderOf = [](const db::Books& books) {
        const auto read = entry::OrderStore(entry::kOrderKind, books).load(kStored);
        EXPECT_TRUE(read && *read);
        return read && *read ? (*read)->order : entry::Order();
    };
    const auto journalOf = [](const db::Books& books) {
        const auto read =
            vouchers::VoucherStore(vouchers::VoucherKindId::Journal, books).load(kStored);
        // This store tells a missing voucher by a flag in its result, where the order store gives
        // an empty value.
        EXPECT_TRUE(read && read->found);
        return read ? read->voucher : vouchers::Voucher();
    };
    const auto feeBillOf = [](const db::Books& books) {
        const auto read = entry::FeeBillStore(books).load(kStored);
        EXPECT_TRUE(read && *read);
        return read && *read ? **read : entry::FeeBill();
    };
    const auto tableBillOf = [](const db::Books& books) {
        // A bill that is not there becomes an empty document, whose footer has no value.
        return found(entry::DocumentStore(restaurant::kTableBillKind, books).load(kStored))
            .value_or(entry::Document());
    };

    const OwnWindow windows[] = {
        {"order",
         [] {
             storeOrder(
                 entry::kOrderKind,
                 {kStored, kSaleDate, QString::fromLatin1(kCustomer), QStringLiteral("Mysuru")},
                 {{"Pen"}});
         },
         [&] {
             order = ui::OrderWindow::open(entry::kOrderKind);
             order->setPrintOutput(&printer);
             activate(order);
             messages->setDefaultAnswer(false);  // PRINT ORDER
             byNumber(order->controls().number);
         },
         [&] {
             // The same line as party.address[1], which the other counter changes below.
             order->controls().address2.setFocus();
             retype(kMine);
         },
         [&] { return order->controls().address2.text(); },
         [&] { return order->controls().items.grid().text(1, 1); },
         [&] {
             order->controls().items.grid().setFocus();
             key(Qt::Key_F5);
         },
         [&](const db::Books& books) {
             // Loaded afresh on the other books before it is changed, so this save starts from the
             // stored state and is accepted.
             entry::Order o = orderOf(books);
             o.party.address[1] = QStringLiteral("THEIR STREET");
             const entry::OrderSaveResult r = entry::OrderStore(entry::kOrderKind, books)
                                                  .save(o, QStringLiteral("admin"), kSaleTime);
             ASSERT_TRUE(r.saved) << r.message.toStdString();
         },
         [&] { return orderOf(workingBooks()).party.address[1] == "THEIR STREET"; }, "ORDER NO",
         nullptr, nullptr},
        {"journal",
         [] {
             // Debit and credit are both 1000, so the voucher balances.
             vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Journal, kStored, kSaleDate,
                                               {voucherLine("D", "Rent", 1000, "", "monthly rent"),
                                                voucherLine("C", "State Bank", 1000)});
             const vouchers::StoreResult r = vouchers::VoucherStore(v.kind, workingBooks()).save(v);
             ASSERT_TRUE(r.ok) << r.message.toStdString();
         },
         [&] {
             journal = ui::VoucherWindow::open(vouchers::VoucherKindId::Journal);
             activate(journal);
             byNumber(journal->controls().number);
         },
         [&] {
             ui::Grid& grid = journal->controls().grid;
             grid.setFocus();
             // Column 6 of row 1 is the first line's narration, "monthly rent" when stored; the
             // line feed after the x ends the edit.
             grid.setCurrentCell(1, 6);
             keys(QStringLiteral("x\n"));
         },
         [&] { return journal->controls().grid.text(1, 6); },
         [&] { return journal->controls().grid.text(1, 2); },
         [&] {
             messages->setDefaultAnswer(false);  // PRINT JOURNAL VOUCHER
             journal->controls().grid.setFocus();
             key(Qt::Key_F2);  // on to SAVE
             enter();
         },
         [&](const db::Books& books) {
             vouchers::Voucher v = journalOf(books);
             retypeVoucher(v, QStringLiteral("THEIRS"));
             const vouchers::StoreResult r = vouchers::VoucherStore(v.kind, books).save(v);
             ASSERT_TRUE(r.ok) << r.message.toStdString();
         },
         [&] { return journalOf(workingBooks()).lines[0].narration == "THEIRS"; }, "JOURNAL NO",
         renaming("Rent"), "ROW 1: ACCOUNT NOT FOUND"},
        {"fee bill",
         [] {
             entry::FeeBill bill =
                 tuitionFeeBill(QStringLiteral("Asha Rao"), QStringLiteral("A12"));
             const entry::FeeSaveResult r = entry::FeeBillStore(workingBooks()).save(bill);
             ASSERT_TRUE(r.saved) << r.message.toStdString();
         },
         [&] {
             fees = ui::FeeBillWindow::open();
             fees->setPrintOutput(&printer);
             activate(fees);
             byNumber(*fees->controls().number);
         },
         [&] {
             fees->controls().discount->setFocus();
             // 10 here against the other counter's 5, so the two discounts can be told apart.
             retype(QStringLiteral("10"));
             enter();
         },
         [&] { return fees->controls().discount->text(); },
         [&] { return fees->controls().grid->text(1, 1); },
         [&] {
             messages->setDefaultAnswer(false);  // PRINT FEE RECEIPT
             fees->controls().payment->setFocus();
             enter();
         },
         [&](const db::Books& books) {
             entry::FeeBill bill = feeBillOf(books);
             bill.discountPercent = 5;
             const entry::FeeSaveResult r = entry::FeeBillStore(books).save(bill);
             ASSERT_TRUE(r.saved) << r.message.toStdString();
         },
         [&] { return feeBillOf(workingBooks()).discountPercent == 5; }, "FEE BILL NO",
         renaming("Asha Rao"), "NO ACCOUNT OF THIS NAME: Asha Rao"},
        {"table bill",
         [] {
             // The ticket with the Pens goes in first; the call that stores the bill names no
             // goods itself.
             storeTicket(kStored, 5, QStringLiteral("Pen"), 2, 10);
             storeTableBill(kStored, 5);
         },
         [&] {
             tableBill = ui::TableBillWindow::open();
             tableBill->setPrintOutput(&printer);
             activate(tableBill);
             byNumber(tableBill->controls().number);
         },
         [&] {
             tableBill->controls().discount.setFocus();
             retype(QStringLiteral("10"));
             enter();
         },
         [&] { return tableBill->controls().discount.text(); },
         [&] { return tableBill->controls().grid.text(1, 1); },
         [&] {
             messages->setDefaultAnswer(false);  // PRINT INVOICE
             tableBill->controls().vat.setFocus();
             enter();
         },
         [&](const db::Books& books) {
             entry::Document bill = tableBillOf(books);
             // The footer is optional and must be there before DISP is set through it.
             ASSERT_TRUE(bill.footer.has_value());
             bill.footer->DISP = 5;
             const entry::SaveResult r =
                 entry::DocumentStore(restaurant::kTableBillKind, programContextOn(books))
                     .save(bill, kSaleTime, false);
             ASSERT_TRUE(r.saved) << r.message.toStdString();
         },
         [&] { return tableBillOf(workingBooks()).footer->DISP == 5; }, "BILL NO",
         renamingProduct("Pen"), "ROW 1: THE PRODUCT Pen IS NOT IN THIS DATA FILE"},
    };

    for (const OwnWindow& w : windows) {
        SCOPED_TRACE(w.name);
        w.store();
        // Changed since its recall by another counter.
        w.recall();
        // An empty first line would make the later comparison with `line` prove nothing.
        ASSERT_NE(w.firstLine(), "");
        const QString line = w.firstLine();
        w.type();
        // Read back from the window after typing, so the checks compare with what the box really
        // shows, whatever it made of the keys.
        const QString typed = w.typed();
        {
            // The block ends the other counter before the window saves.
            OtherCounter other(db::dataFilePath());
            ASSERT_TRUE(other.ok());
            w.changeElsewhere(other.books());
        }
        ASSERT_TRUE(w.changeStands());
        QStringList before = everyTableRows(file);
        messages->clear();
        w.save();
        // The whole list is compared, so the refusal must be the one message, with no question
        // before or after it.
        EXPECT_EQ(shown(), QStringList{changedRefusal(w.changedRefusal)});
        EXPECT_EQ(everyTableRows(file), before) << "nothing of it saved";
        EXPECT_TRUE(w.changeStands());
        EXPECT_EQ(w.typed(), typed) << "the typed work stays on the screen";
        EXPECT_EQ(w.firstLine(), line);
        closeAll();
        // The order's row has no renameMaster, so it ends after the first round.
        if (!w.renameMaster)
            continue;

        // A master it names renamed meanwhile.
        w.recall();
        w.type();
        w.renameMaster(true);
        before = everyTableRows(file);
        messages->clear();
        w.save();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(w.masterRefusal)});
        EXPECT_EQ(everyTableRows(file), before) << "nothing of it saved";
        // Still the text of the first round. In the journal the x is typed over "THEIRS" now and
        // over "monthly rent" before, so the cell must give the same text from either.
        EXPECT_EQ(w.typed(), typed);
        EXPECT_EQ(w.firstLine(), line);
        closeAll();
        // Done after the window is closed, so that the rows after this one find the old names.
        w.renameMaster(false);
    }
}

// The program's messages, answered no, at whose print question the data file's table of
// `lines` goes out of sight, as a damaged file leaves it, until the test puts it back.
class HidingAtThePrint : public ui::ScriptedMessages {
public:
    // Keeps a reference to the file and a pointer to the table's name; both must outlive this
    // object.
    HidingAtThePrint(TestDataFile& file, const char* lines) : m_file(file), m_lines(lines)
    {
        setDefaultAnswer(false);
    }
    bool ask(const QString& text, const QString& title, Icon icon) override
    {
        // The print is asked after the save, so the voucher is stored while its table is still in
        // sight, and the next number is then read without it. The check of m_hidden keeps a second
        // print question from hiding the table again.
        if (text.startsWith(QStringLiteral("PRINT")) && !m_hidden)
            m_hidden = std::make_unique<HiddenTable>(m_file, m_lines);
        // The base class still records the text and gives the answer, so texts() holds the print
        // question too.
        return ScriptedMessages::ask(text, title, icon);
    }
    // Destroying the HiddenTable brings the table back; calling this when nothing is hidden does
    // nothing.
    void putBack() { m_hidden.reset(); }

private:
    TestDataFile& m_file;
    const char* m_lines;
    std::unique_ptr<HiddenTable> m_hidden;
};

// A voucher recalled and saved again by its keys, whose next number cannot be read once the
// print is asked: the window tells the numbers' own text and proposes no number; the voucher
// stays saved.
TEST(RefusedVoucherNumbers, AVoucherWindowTellsTheNextNumberItCannotReadAfterASave)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addAccount(file, QStringLiteral("Rent"), 0, 0, QStringLiteral("Expence(Indirect)"));
    test::addAccount(file, QStringLiteral("State Bank"), 0, 0, QStringLiteral("Bank Accounts"));
    // Payment and Journal debit Rent, while Contra debits CASH, so its two sides are cash and a
    // bank account.
    for (const auto& [kind, debit] : {std::pair{vouchers::VoucherKindId::Payment, "Rent"},
                                      std::pair{vouchers::VoucherKindId::Journal, "Rent"},
                                      std::pair{vouchers::VoucherKindId::Contra, "CASH"}}) {
        const vouchers::VoucherKind& k = vouchers::voucherKind(kind);
        SCOPED_TRACE(k.lineTable);
        vouchers::Voucher v = makeVoucher(
            kind, kStored, kSaleDate,
            {voucherLine("D", debit, 1000, "", "monthly"), voucherLine("C", "State Bank", 1000)});
        ASSERT_TRUE(vouchers::VoucherStore(kind, workingBooks()).save(v).ok);
        auto owned = std::make_unique<HidingAtThePrint>(file, k.lineTable);
        // Taken before the pointer is moved away, to reach the object after install() owns it. It
        // is valid until install(nullptr) at the end of the round.
        HidingAtThePrint& messages = *owned;
        ui::Messages::install(std::move(owned));
        ui::VoucherWindow* w = ui::VoucherWindow::open(kind);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->controls().number.setFocus();
        // Selects what the number box already holds, so the typed number replaces it.
        QTest::keyClick(&w->controls().number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&w->controls().number, QString::number(kStored));
        QTest::keyClick(&w->controls().number, Qt::Key_Return);
        ui::Grid& grid = w->controls().grid;
        // Shows that the stored voucher was recalled; without it the keys below could save
        // something else.
        ASSERT_EQ(grid.text(1, 6), "monthly");
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);  // on to SAVE
        // F2 has moved the focus, so Return goes to the widget that has it now and not to the
        // grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Must come before the load below, which reads the same table.
        messages.putBack();

        const QStringList told = messages.texts();
        // The print question, then the number that could not be read.
        ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("PRINT"))) << told[0].toStdString();
        // The fixed words must come first, with a line break after them; what follows the break is
        // not compared.
        EXPECT_TRUE(told[1].startsWith(QString::fromLatin1(entry::kNumbersUnreadable) + u'\n'))
            << told[1].toStdString();
        EXPECT_EQ(w->controls().number.text(), "") << "no number proposed";
        const auto stored = vouchers::VoucherStore(kind, workingBooks()).load(kStored);
        EXPECT_TRUE(stored && stored->found) << "the voucher saved";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes last, so the windows are closed and deleted while the messages they were opened
        // with are still installed.
        ui::Messages::install(nullptr);
    }
}

}  // namespace
}  // namespace lekha::test
