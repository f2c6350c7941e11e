#pragma once

#include "engine/base/marks.h"
#include "engine/base/settings_values.h"
#include "engine/books/ledger.h"
#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/recall_stamp.h"
#include "engine/shell/rights.h"

#include <QString>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

namespace lekha::entry {

inline constexpr const char* kDateNotCorrect = "DATE FIELD IS NOT CORRECT";
inline constexpr const char* kBillCancelled = "THIS BILL IS CANCELLED";
inline constexpr const char* kNumberNotValid = "BILL NO MUST BE A WHOLE NUMBER ABOVE 0";
// The sale's not-found and deleted texts (each kind has its own, DocKind).
inline constexpr const char* kBillNotFound = "SALE BILL_NO NOT FOUND  ";
inline constexpr const char* kBillDeleted = "BILL HASBEEN DELETED SUCCESSFULLY";
// A minus line on a kind whose lines have no sign column: its sign would be lost.
inline constexpr const char* kMinusLineRefused = "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY";
inline constexpr const char* kPaymentNeedsAccount = "SELECT THE PAYMENT ACCOUNT OF THE PAID AMOUNT";
inline constexpr const char* kBillCancelDone = "BILL IS CANCEL SUCCESSFULY";
inline constexpr const char* kDeleteRefused = "You are not Autorised";
inline constexpr const char* kCancelRefused = "YOU ARE NOT AUTHORISED";
// After the vouchers that settle a bill: an own payment beyond what they left due.
inline constexpr const char* kSettledOverPaid = "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT";
// Followed by the number the bill took when its own was taken meanwhile.
inline constexpr const char* kSavedAsNumber = "THE BILL NO WAS TAKEN MEANWHILE, SAVED AS BILL NO ";

struct [[nodiscard]] SaveResult {
    bool saved = false;
    QString message;    // why it was not saved, or what to tell after the commit (kSavedAsNumber)
    Document document;  // as stored: its final number, totals worked out, state Loaded
};

struct [[nodiscard]] StoreResult {
    bool done = false;
    QString message;  // the success text, or why nothing changed
};

// What a load gives each line as its product type: what the line table stores, or, on a kind
// whose line table stores none, the product master's type (typesFromProducts), as its prints
// tell a service line from a stock item.
enum class LineTypes { AsStored, FromProducts };

// The stored documents of one kind in the working year. Every change is one transaction: a
// failure leaves the stored document as it was, and the result says why.
// What the orders a bill billed keep of it when it goes: everything, staying billed by it (a
// delete), or only its number and date, open again (a cancel).
enum class OrdersKeep { Billed, TheBill };

// What a cancel does to the bill's postings: keeps them with DEBIT and CREDIT 0 and the remark
// "CANCEL", so the books still show the bill, or removes them (the cancellation window's).
enum class CancelledPostings { Zeroed, Removed };

class DocumentStore {
public:
    // On the context's books as they stand now; a save reads its settings (the stock check)
    // and leaves its marks' print hand-shake.
    DocumentStore(const DocKind& kind, const Context& context);
    // On `books`, with the settings a new data file starts with and marks of its own: for the
    // loads, deletes and cancels, which read neither.
    DocumentStore(const DocKind& kind, const db::Books& books);
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // The highest stored number plus one (1 for the first); 0, no number, past the last one; the
    // failure when the stored numbers cannot be read. A table bill's number also passes the
    // numbers its tickets carry as their bill, so that no new bill takes a deleted one's tickets.
    db::Result<qint64> nextNumber();
    // Whether a document is stored under the number; a read that fails says no. The store's own
    // changes ask `stored`, which tells the failure.
    bool exists(qint64 number);

    // The stamp of the rows stored under the number (lines, header, sundries, postings, notes,
    // information), as a load reads it with the document; none when nothing is stored. What
    // vouchers settle on a bill later is no change of it: its save keeps that.
    db::Result<RecallStamp> stamp(qint64 number);

    // Replaces what is stored under the document's number: old rows deleted, lines inserted,
    // batch stock of the old and the new lines' items, sundries, information, notes, header,
    // postings, order mark, serials. A new document never replaces a stored one: when its
    // number was taken meanwhile it takes the next free number and says so. Refuses a
    // cancelled document, an invalid date or number, more lines than a document holds, what
    // refusedValue() and calculate() refuse, a payment to no account of the master, a line
    // beyond the stock (a kind whose grid checks it), a serial left out that a later document
    // moved, and a party taken from the accounts or a line's product that the data file does
    // not hold (after a restore, a rename or a delete), naming it. `time` is the time of the
    // save stored with the lines. Without `post` the document's earlier postings go and none
    // are written (a challan the user chose not to post). A line named by blanks alone ends
    // the lines, or stays and is described in words where a product gave it no code (the bill
    // edit windows', `blankNames`). A recalled
    // document is saved only over the rows it was recalled from (its stamp): changed, cancelled
    // or deleted since, nothing is stored and the message says so. What the save hands back is
    // the document as a recall then reads it, with the stamp of its rows.
    SaveResult save(const Document& doc, const QTime& time = QTime::currentTime(), bool post = true,
                    BlankNames blankNames = BlankNames::EndTheLines);

    // The stored document, totals worked out as calculate() does (state Loaded or Cancelled);
    // none when nothing is stored under the number. Read whole or not at all: when any of its
    // parts, or the product types asked for, cannot be read, the failure is the kind's unreadable
    // text over the part and why, so that no save writes the part away. `savedTime`: the TIME
    // its last save stored on its lines, as stored.
    db::Result<std::optional<Document>> load(qint64 number, LineTypes types = LineTypes::AsStored,
                                             QString* savedTime = nullptr);

    // Deletes the document or keeps it with zero quantities and amounts and the cancel remark
    // (the sale only; a cancelled bill may be cancelled again, to no further effect; its
    // postings as `postings` says). Either takes its serials back (a purchase's unmoved ones are
    // removed) and recounts the batch stock of its lines; a cancel opens its orders again (a
    // deleted bill's stay billed by it); a delete leaves the notes and bill information to the
    // next document of the number. Refused, naming them, while vouchers settle the bill or
    // later documents moved its serials on. Who may: the user type "ADM" deletes and "SUADM"
    // cancels, unless the window that offers it names its own right.
    using Right = bool (*)(const QString& userType);
    StoreResult remove(qint64 number, const QString& userType,
                       Right allowed = shell::mayDeleteDocuments);
    StoreResult cancel(qint64 number, const QString& userType, Right allowed = shell::isSuperAdmin,
                       CancelledPostings postings = CancelledPostings::Zeroed);
    // The same of the document as its window recalled it: refused, as the save refuses it, when
    // its rows changed since.
    StoreResult cancelRecalled(const Document& doc, const QString& userType, Right allowed,
                               CancelledPostings postings);

private:
    db::Result<bool> stored(qint64 number);
    // A number a new document may not take: stored, or carried by the tickets of a deleted
    // table bill.
    db::Result<bool> taken(qint64 number);
    // Every part of the stored document; none when nothing is stored under the number. Its
    // line rows go into `lineRows` as they are read.
    db::Result<std::optional<Document>> readDocument(qint64 number,
                                                     db::RowsDigest* lineRows = nullptr);
    // The statements of the stamp of the number's rows, its lines first.
    std::vector<StampedRows> stampedRows(qint64 number) const;
    // The same as a load gives it, with the stamp of its rows (read first, so that a change
    // between the two reads makes the save refuse rather than write over it); `savedTime` the
    // time its lines store where the kind's recall clears it.
    db::Result<std::optional<Document>> recalled(qint64 number, QString* savedTime = nullptr);
    // Why a document recalled with `stamp` is not to be written over: its rows changed,
    // cancelled or deleted since; none when they stand as recalled.
    db::Result<std::optional<QString>> changedSince(qint64 number, const RecallStamp& stamp);
    // What a delete or cancel does to the stored rows, with the document's postings owner.
    using ChangeWork = std::function<bool(const books::PostingOwner&, QString*)>;
    // One delete or cancel in its own transaction: `work`, then the batch stock of the stored
    // lines and the serials taken back, and the orders' billed mark as `orders` says.
    // A cancel, refused over rows changed since a `recalledStamp` when there is one.
    StoreResult cancelled(qint64 number, const QString& userType, Right allowed,
                          CancelledPostings postings, const RecallStamp* recalledStamp);
    // A `recalledStamp` refuses the change over rows changed since.
    StoreResult change(qint64 number, const ChangeWork& work, const char* doneMessage,
                       OrdersKeep orders = OrdersKeep::Billed,
                       const RecallStamp* recalledStamp = nullptr);

    // The save's steps. The document as it is to be stored, or why it is refused: every check
    // that reads no stored document, in the order the windows have always met them, the names
    // of masters the data file does not hold among them.
    db::Result<Document> prepared(const Document& input, bool post, BlankNames blankNames);
    // Inside the transaction: the number it takes, what stands stored under it, or why not.
    struct StoredBefore;
    db::Result<StoredBefore> readStored(Document& doc);
    // Old rows out, new rows in, one call each; false with `refusal` (a line or serial the
    // stock cannot take) or `error`.
    [[nodiscard]] bool writeRows(const Document& doc, const StoredBefore& before,
                                 const std::vector<books::Posting>& postings, const QTime& time,
                                 bool post, QString* refusal, QString* error);

    const DocKind& m_kind;
    db::Books m_books;
    shell::Marks m_ownMarks;
    const config::Settings& m_settings;
    shell::Marks& m_marks;
};

}  // namespace lekha::entry
