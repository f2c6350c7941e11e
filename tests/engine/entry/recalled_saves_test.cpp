// Two windows hold one stored document, or another counter on the same data file changes it
// meanwhile: the save of the copy recalled before stores nothing over what was changed,
// cancelled or deleted since, and says so; a copy nothing changed under saves as it always did.

#include "engine/db/data_folder.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/cancellation_store.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "engine/masters/product.h"
#include "engine/shell/rights.h"
#include "support/found.h"
#include "support/other_counter.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace lekha;
using namespace lekha::entry;

namespace {

// Plays two holders of bill 5 against each other for six document kinds, through the entry window
// and, where the kind has one, the bill edit window. A test recalls a copy, makes something happen
// to the stored bill, snapshots all tables, then saves the copy and expects a refusal with
// unchanged rows. Window hides which of the two paths recalls, retypes and saves, and TwoCounters
// supplies the stored bill and a second connection to the same file. Two further tests set the
// sale window against the cancellation window. Copies must be taken before the interfering step,
// or there is nothing to refuse.
constexpr qint64 kBill = 5;

// What a window recalls and saves: the kind's own entry window, or its bill edit window.
struct Window {
    const char* name;
    bool edits;  // the bill edit window of the kind

    // None where nothing is stored; a read that fails fails the test.
    std::optional<Document> recall(const db::Books& books, const DocKind& kind) const
    {
        if (!edits)
            return test::found(DocumentStore(kind, books).load(kBill));
        // The edit mode is dereferenced unchecked, so an edit window may only be used with a kind
        // that has one. windowsOf sees to that by offering the edit window for no other kind.
        const db::Result<Recall<Document>> recalled =
            recallForEdit(books, *editMode(kind.id), kBill);
        if (!recalled) {
            // Records the failure without ending the test, and returns none so that the caller's
            // own check stops the case.
            ADD_FAILURE() << recalled.error().toStdString();
            return std::nullopt;
        }
        // The document is itself optional: a bill that is not stored passes through as none and
        // fails nothing here.
        return recalled->document;
    }
    SaveResult save(const db::Books& books, const DocKind& kind, const Document& doc) const
    {
        // The context is built on the books passed in, so the same window can save as this program
        // or as the other counter.
        const Context context = test::programContextOn(books);
        return edits ? saveEditedBill(context, *editMode(kind.id), doc, test::kSaleTime)
                     : DocumentStore(kind, context).save(doc, test::kSaleTime);
    }
    // What the window's user types over the recalled bill: a new quantity on its first line.
    void retype(Document& doc, const DocKind& kind, int quantity = 7) const
    {
        if (edits) {
            // Row 1 here is the bill's first line, lines[0] in the other branch. The quantity goes
            // in as text, like a typed cell, and this path needs no pricing call of its own.
            takeEditCell(doc, 1, EditColumn::Quantity, QString::number(quantity),
                         *editMode(kind.id));
            return;
        }
        doc.lines[0].QTY = quantity;
        // The line is priced from its new quantity before calculate works out the bill, because
        // the bill's figures rest on the priced lines. In the other order the totals would still
        // be those of the old quantity.
        priceLine(doc.lines[0], pricingRules(kind, doc.header.saleType, 0));
        calculate(doc, kind);
    }
};

const Window kEntryWindow{"the entry window", false};
const Window kEditWindow{"the bill edit window", true};

// What happened to the stored bill between the recall and the save.
enum class Meanwhile { Changed, Cancelled, Deleted };

// Who did it: another window on the program's own connection, or another counter on a
// connection of its own to the same file.
enum class Who { AnotherWindow, AnotherCounter };

struct Kind {
    const DocKind* kind;
    const char* number;  // how the refusal names its number
};

// The 5 in these texts is kBill written out, so a different kBill needs every text changed with
// it.
const Kind kKinds[] = {
    {&kSaleKind, "SALE NO 5"},
    {&kPurchaseKind, "PURCHASE NO 5"},
    {&kSalesReturnKind, "SALE RETURN NO 5"},
    {&kPurchaseReturnKind, "PURCHASE RETURN NO 5"},
    {&kStockInKind, "STOCK JOURNAL NO 5"},
    {&kStockOutKind, "BREAKAGE/EXPIRY NO 5"},
};

// Builds the whole sentence the save must answer with. A purchase that was deleted gives "PURCHASE
// NO 5 WAS DELETED SINCE IT WAS RECALLED, NOTHING IS SAVED".
QString refusal(const Kind& k, Meanwhile what)
{
    const char* happened = what == Meanwhile::Changed ? "WAS CHANGED BY ANOTHER WINDOW OR COUNTER"
                           : what == Meanwhile::Cancelled ? "WAS CANCELLED"
                                                          : "WAS DELETED";
    return QStringLiteral("%1 %2 SINCE IT WAS RECALLED, NOTHING IS SAVED")
        .arg(QLatin1String(k.number), QLatin1String(happened));
}

// A kind without an edit mode gets the entry window alone, which keeps Window from dereferencing a
// missing mode.
std::vector<const Window*> windowsOf(const DocKind& kind)
{
    if (editMode(kind.id))
        return {&kEntryWindow, &kEditWindow};
    return {&kEntryWindow};
}

// The bill of the kind stored, with the books of both counters on its file.
struct TwoCounters : test::SettledBooks {
    // The base books and `other` are both set up before this body runs, so the second connection
    // is already open when the bill is saved. `stored` turns true only if the bill was saved and
    // that connection works; tests assert it before anything else.
    explicit TwoCounters(const DocKind& kind) : kind(kind)
    {
        stored = saveBill(kind, test::kindBill(kind, kBill, {test::kindLine(kind, 3, 100)}, 100))
                     .saved &&
                 other.ok();
    }
    db::Books booksOf(Who who) const
    {
        return who == Who::AnotherWindow ? test::workingBooks() : other.books();
    }

    // `what` done to the stored bill by `by`, as the window or counter that does it does it.
    bool happen(Meanwhile what, Who who, const Window& by)
    {
        // Returns whether the step really took place. Callers assert it, since a change that
        // failed quietly would leave the late save with nothing to be refused for.
        const db::Books books = booksOf(who);
        switch (what) {
            case Meanwhile::Changed: {
                // The other side recalls a copy of its own here, after the first window took its
                // copy, so its save goes through and the first copy becomes the outdated one.
                std::optional<Document> theirs = by.recall(books, kind);
                if (!theirs)
                    return false;
                theirs->party.address[1] = QStringLiteral("NEW STREET");
                return by.save(books, kind, *theirs).saved;
            }
            case Meanwhile::Cancelled:
                // The super administrator type is passed along with the right that admits it, so
                // the cancel is not turned down for the user's type.
                return DocumentStore(kind, books)
                    .cancel(kBill, QString::fromLatin1(shell::kSuperAdmin),
                            shell::mayCancelSaleBills, CancelledPostings::Removed)
                    .done;
            case Meanwhile::Deleted:
                return DocumentStore(kind, books)
                    .remove(kBill, QString::fromLatin1(shell::kDeleter))
                    .done;
        }
        // Each of the three cases returns by itself, so this is reached only by a value outside
        // the enum.
        return false;
    }

    // Held by reference: the kind passed in must outlive these books. The tests pass kinds out of
    // kKinds, which last for the whole program.
    const DocKind& kind;
    // Initialised after the base class, so the path is asked for once the base has set up its
    // books.
    test::OtherCounter other{db::dataFilePath()};
    bool stored = false;
};

}  // namespace

TEST(RecalledSaves, ACopyRecalledBeforeAChangeCancelOrDeleteStoresNothingAndSaysWhatHappened)
{
    for (const Kind& k : kKinds) {
        const DocKind& kind = *k.kind;
        // Every window of the kind is paired with every other and with itself. A cancellable kind
        // with both windows runs 16 cases: for each recalling window, four changes (two windows by
        // two doers), two cancels and two deletes. A kind with one window and no cancel runs four.
        for (const Window* mine : windowsOf(kind))
            for (const Window* theirs : windowsOf(kind))
                for (const Meanwhile what :
                     {Meanwhile::Changed, Meanwhile::Cancelled, Meanwhile::Deleted})
                    for (const Who who : {Who::AnotherWindow, Who::AnotherCounter}) {
                        // A cancel or delete is the same whichever window makes it.
                        if ((what != Meanwhile::Changed && theirs->edits) ||
                            (what == Meanwhile::Cancelled && !kind.cancellable))
                            continue;
                        SCOPED_TRACE(testing::Message()
                                     << kind.lineTable << ": " << mine->name << " after "
                                     << theirs->name << ", " << int(what) << " by " << int(who));
                        // New books for each case, so a bill cancelled or deleted in one turn
                        // cannot reach the next.
                        TwoCounters b(kind);
                        ASSERT_TRUE(b.stored);
                        std::optional<Document> recalled = mine->recall(test::workingBooks(), kind);
                        ASSERT_TRUE(recalled.has_value());
                        ASSERT_TRUE(b.happen(what, who, *theirs));
                        // Taken between the other side's step and the late save. Compared
                        // afterwards, it shows that a deleted bill was not stored anew, and that a
                        // changed or cancelled one was not written over.
                        const QStringList after = test::everyTableRows(b.file);

                        // The copy must differ from what is stored, so that a save which wrongly
                        // went through would show in the rows.
                        mine->retype(*recalled, kind);
                        const SaveResult r = mine->save(test::workingBooks(), kind, *recalled);
                        EXPECT_FALSE(r.saved);
                        EXPECT_EQ(r.message.toStdString(), refusal(k, what).toStdString());
                        EXPECT_EQ(test::everyTableRows(b.file), after)
                            << "nothing written over, copied or revived";

                        // Recalled again, what now stands is saved with the change.
                        std::optional<Document> again = mine->recall(test::workingBooks(), kind);
                        if (what == Meanwhile::Deleted) {
                            // After a delete the recall may give none or a document without lines;
                            // both count as gone, and nothing is left to save.
                            EXPECT_FALSE(again.has_value() && !again->lines.empty());
                            continue;
                        }
                        ASSERT_TRUE(again.has_value());
                        if (what == Meanwhile::Cancelled) {
                            // A cancelled bill can still be recalled, but it comes back marked as
                            // cancelled, and the case ends there.
                            EXPECT_EQ(again->state, DocState::Cancelled);
                            continue;
                        }
                        EXPECT_EQ(again->party.address[1], "NEW STREET");
                        mine->retype(*again, kind);
                        // The same window now saves the same new quantity from a fresh copy and
                        // succeeds, which shows that the refusal lay in the outdated copy and left
                        // no lock on the bill.
                        const SaveResult resaved = mine->save(test::workingBooks(), kind, *again);
                        ASSERT_TRUE(resaved.saved) << resaved.message.toStdString();
                        const std::optional<Document> stored =
                            test::found(DocumentStore(kind, test::workingBooks()).load(5));
                        // Both edits stand together: the quantity of this window and the address
                        // the other one stored before it.
                        EXPECT_EQ(stored->lines[0].QTY, 7);
                        EXPECT_EQ(stored->party.address[1], "NEW STREET");
                    }
    }
}

TEST(RecalledSaves, ACopyNothingChangedUnderSavesAsItAlwaysDidAndAgainAfterItsOwnSave)
{
    for (const Kind& k : kKinds)
        for (const Window* mine : windowsOf(*k.kind)) {
            const DocKind& kind = *k.kind;
            SCOPED_TRACE(testing::Message() << kind.lineTable << ": " << mine->name);
            TwoCounters b(kind);
            ASSERT_TRUE(b.stored);
            // Another counter only reads it meanwhile, and another bill is saved beside it.
            std::optional<Document> recalled = mine->recall(test::workingBooks(), kind);
            ASSERT_TRUE(recalled.has_value());
            // The other counter's load falls between the recall and the save. Reading must not
            // count as a change, or two counters looking at one bill would block each other.
            ASSERT_TRUE(test::found(DocumentStore(kind, b.other.books()).load(kBill)).has_value());
            // Bill 6 goes into the same kind's books while the copy of bill 5 is held, so the
            // check has to look at the bill's own state and not at whether its tables changed at
            // all.
            ASSERT_TRUE(
                b.saveBill(kind, test::kindBill(kind, 6, {test::kindLine(kind, 1, 10)})).saved);
            mine->retype(*recalled, kind);
            const SaveResult r = mine->save(test::workingBooks(), kind, *recalled);
            ASSERT_TRUE(r.saved) << r.message.toStdString();
            EXPECT_TRUE(r.message.isEmpty());
            // Saving a recalled bill keeps its number: it is stored over bill 5 and not as a new
            // bill.
            EXPECT_EQ(r.document.header.number, kBill);
            EXPECT_EQ(
                test::loaded(DocumentStore(kind, test::workingBooks()).load(kBill)).lines[0].QTY,
                7);
            // The window holds what its save handed back: saved again, it stores it again.
            Document mineNow = r.document;
            mineNow.party.address[2] = QStringLiteral("THIRD LINE");
            const SaveResult again = mine->save(test::workingBooks(), kind, mineNow);
            ASSERT_TRUE(again.saved) << again.message.toStdString();
            EXPECT_EQ(test::loaded(DocumentStore(kind, test::workingBooks()).load(kBill))
                          .party.address[2],
                      "THIRD LINE");
        }
}

// What another window or counter changes of the bill a window has just saved, or of a master
// its lines name.
struct LaterChange {
    const char* what;
    // Gives false when the change could not be made, and the test asserts the result. The window
    // passed in is the one that makes the change, if the change needs a window.
    std::function<bool(TwoCounters&, const Window&)> make;
};

const LaterChange kLaterChanges[] = {
    {"another counter's save of its lines",
     [](TwoCounters& b, const Window& by) {
         // Goes through the other counter's connection for the recall as well as the save, so the
         // copy it stores is a current one.
         std::optional<Document> theirs = by.recall(b.other.books(), b.kind);
         if (!theirs)
             return false;
         by.retype(*theirs, b.kind, 9);
         // Types 9 because the first save already stored 7, the default of retype. Typing 7 again
         // would leave the lines as they were.
         return by.save(b.other.books(), b.kind, *theirs).saved;
     }},
    {"another window's save of its address",
     [](TwoCounters& b, const Window& by) {
         return b.happen(Meanwhile::Changed, Who::AnotherWindow, by);
     }},
    // The lines match the master whatever their letter case: the rename holds the product.
    {"its product renamed in another letter case",
     [](TwoCounters&, const Window&) {
         // A failed read and a product that is not found are told apart by the result, but both
         // end the change as not made.
         const db::Result<std::optional<masters::ProductEntry>> pen =
             masters::productByName(test::workingBooks(), QStringLiteral("Pen"));
         if (!pen || !*pen)
             return false;
         // A copy of the whole entry with only the name altered, so the update changes nothing
         // else of the product. The old name is passed separately to say which product is meant.
         masters::ProductEntry renamed = **pen;
         renamed.name = QStringLiteral("PEN");
         return masters::updateProduct(test::workingBooks(), QStringLiteral("Pen"), renamed)
                    .outcome == masters::Outcome::Done;
     }},
};

TEST(RecalledSaves, TheCopyASaveHandsBackStoresNothingOverALaterChange)
{
    for (const Kind& k : kKinds)
        for (const Window* mine : windowsOf(*k.kind))
            for (const LaterChange& change : kLaterChanges) {
                const DocKind& kind = *k.kind;
                SCOPED_TRACE(testing::Message()
                             << kind.lineTable << ": " << mine->name << ", " << change.what);
                TwoCounters b(kind);
                ASSERT_TRUE(b.stored);
                std::optional<Document> recalled = mine->recall(test::workingBooks(), kind);
                ASSERT_TRUE(recalled.has_value());
                mine->retype(*recalled, kind);
                const SaveResult first = mine->save(test::workingBooks(), kind, *recalled);
                ASSERT_TRUE(first.saved) << first.message.toStdString();
                ASSERT_TRUE(change.make(b, *mine));
                const QStringList after = test::everyTableRows(b.file);

                // The held copy is the one the first save returned, so it is up to date until the
                // later change. The outcome shows that the returned copy is guarded just like a
                // recalled one.
                Document held = first.document;
                held.party.address[2] = QStringLiteral("THIRD LINE");
                const SaveResult r = mine->save(test::workingBooks(), kind, held);
                EXPECT_FALSE(r.saved);
                // All three changes are answered as a change of the bill, even the renamed
                // product, where no window saved the bill itself: a sale still reads "SALE NO 5
                // WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE IT WAS RECALLED, NOTHING IS
                // SAVED".
                EXPECT_EQ(r.message.toStdString(), refusal(k, Meanwhile::Changed).toStdString());
                EXPECT_EQ(test::everyTableRows(b.file), after) << "nothing written over";
            }
}

TEST(RecalledSaves, ACancelledSaleBillIsNotMadeLiveAgainByTheSaleWindowsCopy)
{
    test::SettledBooks b;
    ASSERT_TRUE(b.saveBill(kSaleKind, test::kindBill(kSaleKind, kBill,
                                                     {test::kindLine(kSaleKind, 4, 100)}, 170))
                    .saved);
    // The sale window's copy is taken while the bill is live. Saved later, it would bring back
    // live lines and postings over the cancelled ones.
    const std::optional<Document> inSaleWindow =
        test::found(DocumentStore(kSaleKind, test::workingBooks()).load(kBill));
    ASSERT_TRUE(inSaleWindow.has_value());
    // Cancelled meanwhile through the cancellation window's own store.
    test::session().USER_TYPE = QString::fromLatin1(shell::kSuperAdmin);
    CancellationStore cancellation(test::programContext());
    const db::Result<Recall<Document>> inCancellation = cancellation.load(kBill);
    ASSERT_TRUE(inCancellation && inCancellation->document);
    ASSERT_TRUE(cancellation.save(*inCancellation->document, false).ok());
    const QStringList cancelled = test::everyTableRows(b.file);
    // Looked at before the late save: the 170 given to the bill above still stands in the first
    // figure after the cancel, with 0.0 in the second.
    ASSERT_EQ(b.paid(kSaleKind, kBill), "170.0|0.0");

    const SaveResult r =
        DocumentStore(kSaleKind, test::programContext()).save(*inSaleWindow, test::kSaleTime);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.message, "SALE NO 5 WAS CANCELLED SINCE IT WAS RECALLED, NOTHING IS SAVED");
    EXPECT_EQ(test::everyTableRows(b.file), cancelled) << "no CANCEL mark gone, no postings back";
    // The customer owes nothing after the cancel and must still owe nothing after the refused
    // save; a posting put back would show here.
    EXPECT_EQ(b.balance(QString::fromLatin1(test::kCustomer)), 0);
}

TEST(RecalledSaves, TheCancellationWindowCancelsNoBillChangedSinceItsRecall)
{
    test::SettledBooks b;
    ASSERT_TRUE(
        b.saveBill(kSaleKind, test::kindBill(kSaleKind, kBill, {test::kindLine(kSaleKind, 4, 100)}))
            .saved);
    test::session().USER_TYPE = QString::fromLatin1(shell::kSuperAdmin);
    CancellationStore cancellation(test::programContext());
    // Both windows recall the bill in the same state. The sale window then saves first, which
    // makes the cancellation window's copy the outdated one.
    const db::Result<Recall<Document>> inCancellation = cancellation.load(kBill);
    ASSERT_TRUE(inCancellation && inCancellation->document);
    std::optional<Document> inSaleWindow =
        test::found(DocumentStore(kSaleKind, test::workingBooks()).load(kBill));
    inSaleWindow->party.address[1] = QStringLiteral("NEW STREET");
    ASSERT_TRUE(DocumentStore(kSaleKind, test::programContext())
                    .save(*inSaleWindow, test::kSaleTime)
                    .saved);
    const QStringList changed = test::everyTableRows(b.file);

    // This store reports a refusal as the error of its result and not through a saved flag, yet
    // the wording is the one the sale window gives.
    const db::Result<Stored<Document>> r = cancellation.save(*inCancellation->document, false);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(),
              "SALE NO 5 WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE IT WAS RECALLED, NOTHING "
              "IS SAVED");
    EXPECT_EQ(test::everyTableRows(b.file), changed);
    // Recalled again, it is cancelled.
    const db::Result<Recall<Document>> again = cancellation.load(kBill);
    // The same store object is used again, so a new recall is enough: the earlier refusal leaves
    // nothing in it that stops the cancel.
    ASSERT_TRUE(again && again->document);
    EXPECT_TRUE(cancellation.save(*again->document, false).ok());
}
