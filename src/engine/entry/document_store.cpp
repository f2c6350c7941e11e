#include "engine/entry/document_store.h"
#include "engine/entry/document_store_parts.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/books/ledger.h"
#include "engine/books/stock_formula.h"
#include "engine/db/rows.h"
#include "engine/entry/bill_notes.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/doc_batches.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_postings.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/doc_values.h"
#include "engine/entry/held_products.h"
#include "engine/entry/product_line.h"
#include "engine/entry/row_refusals.h"
#include "engine/entry/totals.h"
#include "engine/shell/rights.h"

#include <QSqlQuery>

#include <limits>
#include <utility>

namespace lekha::entry {

namespace store_parts {

bool deleteRows(const db::Books& books, const DocKind& kind, const char* base, qint64 number,
                QString* error)
{
    if (!base)
        return true;
    return db::write(
        books.db(),
        QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?").arg(kindTable(books, kind, base)),
        {number}, error);
}

bool changeOwnPostings(const db::Books& books, const DocKind& kind,
                       const books::PostingOwner& owner, PostingsChange change, QString* error)
{
    if (!change(books, owner).ok(error))
        return false;
    for (const char* etype : kind.postings.alsoPostedAs)
        if (!change(books, {owner.key, owner.number, QString::fromLatin1(etype)}).ok(error))
            return false;
    return true;
}

bool deleteOwnPostings(const db::Books& books, const DocKind& kind,
                       const books::PostingOwner& owner, QString* error)
{
    return changeOwnPostings(books, kind, owner, books::deletePostings, error);
}

std::optional<years::StockLines> stockLines(const DocKind& kind)
{
    for (years::StockLines lines : years::kAllStockLines)
        if (QLatin1String(years::lineTable(lines)) == QLatin1String(kind.lineTable))
            return lines;
    return std::nullopt;
}

bool movesStock(const DocKind& kind)
{
    return kind.stock.batch.quantity != nullptr;
}

db::Result<bool> isAccount(const db::Books& books, const QString& name)
{
    if (format::trimBlanks(name).isEmpty())
        return false;
    db::Rows r(books.db(),
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?")
                   .arg(books.table(QStringLiteral("ACCOUNT"))),
               {name});
    const bool found = r.next() && r.integer(0) > 0;
    if (!r.ok())
        return r.failure();
    return found;
}

QString failed(const QString& error)
{
    return QStringLiteral("ERROR ") + error;
}

db::Failure saveFailure(const char* what, const db::Failure& reason)
{
    return {failed(db::failureOf(QString::fromLatin1(what), reason).error)};
}

db::Result<std::vector<books::Settlement>> settlementsOf(const db::Books& books,
                                                         const DocKind& kind, qint64 number)
{
    const auto book = kind.postings.settledBy;
    if (!book)
        return std::vector<books::Settlement>();
    return books::settlementsOf(books, *book, number);
}

}  // namespace store_parts

using namespace store_parts;

namespace {

// The batch stock of the batches whose lines the save changed, moved by what its stored
// version and its new lines move; `counted` are the rows the save made, counted already.
bool moveSavedBatches(const db::Books& books, const DocKind& kind, qint64 number,
                      const Movements& before, const Batches& counted, QString* error)
{
    const auto lines = stockLines(kind);
    if (!lines)
        return false;
    const db::Result<Movements> after = storedMovements(books, kind, number);
    return after.ok(error) && moveBatches(books, *lines, before, *after, counted).ok(error);
}

bool hasMinusLine(const Document& doc)
{
    for (int i = 0; i < doc.lineCount(); ++i)
        if (doc.lines[size_t(i)].QTY_SIN)
            return true;
    return false;
}

bool markOrder(const db::Books& books, const DocKind& kind, const Document& doc, QString* refusal,
               QString* error)
{
    if (kind.orders.takeTickets)
        return kind.orders.takeTickets(books, doc, refusal, error);
    const qint64 order = parseNumber(doc.header.orderNumber);
    if (!kind.orders.table || !doc.header.fromOrder || !validNumber(order))
        return true;
    // Only the open lines: a line billed or cancelled before keeps its own mark.
    QSqlQuery q(books.db());
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET BLR = 1, BILL_NO = ?, D_BILL_DT = ? "
                                  "WHERE KOT_NO = ? AND COALESCE(BLR, 0) < 1")
                       .arg(kindTable(books, kind, kind.orders.table)),
                   {doc.header.number, doc.header.date, order}, error);
}

// A payment needs the account it was paid from.
bool paymentWithoutAccount(const Document& doc)
{
    for (const PaymentRow& p : doc.payments)
        if (p.isEmpty() && p.amount > 0)
            return true;
    return false;
}

// The payment posted to a name that is no account of the master would leave the books out by
// its amount.
db::Result<void> paymentsToAccounts(const db::Books& books, const Document& doc)
{
    for (int i = 0; i < doc.paymentCount(); ++i) {
        const db::Result<bool> account = isAccount(books, doc.payments[size_t(i)].NAME);
        if (!account)
            return saveFailure("The payment accounts", account.failure());
        if (!*account)
            return db::Failure{QStringLiteral("PAYMENT ") + vouchers::accountNotFound(i + 1)};
    }
    return {};
}

// The first named line of a product the data file does not hold. Every named line of an entry
// window is a product; a bill edit window's row is one when it was taken from a product (its
// code), else a charge described in words.
db::Result<std::optional<QString>> linesNotHeld(const db::Books& books, const Document& doc,
                                                BlankNames blankNames)
{
    std::vector<NamedRow> rows;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        const bool described = blankNames == BlankNames::OneBlank && l.ICODE.trimmed().isEmpty();
        if (!described)
            rows.push_back({i + 1, format::trimBlanks(l.ITEM)});
    }
    const db::Result<std::optional<QString>> refused = productNotHeld(books, rows);
    if (!refused)
        return saveFailure("The product master", refused.failure());
    return refused;
}

// A bill dated outside the books' year would post into a year its books do not hold.
bool inYearOf(const db::Books& books, const QDate& date)
{
    const QDate from = books.from(), to = books.to();
    return !from.isValid() || !to.isValid() || (date >= from && date <= to);
}

// Why a re-save of a settled bill would leave its vouchers wrong: they paid this party's bill,
// and no more than it comes to.
std::optional<QString> settledRefusal(const DocKind& kind, const Document& doc,
                                      const std::vector<books::Settlement>& settlements)
{
    if (settlements.empty())
        return std::nullopt;
    const QString by = books::settledBy(settlements) + QStringLiteral(": ");
    for (const books::Settlement& s : settlements)
        if (format::trimBlanks(s.party).compare(format::trimBlanks(doc.party.name),
                                                Qt::CaseInsensitive) != 0)
            return by + QStringLiteral("THE PARTY CANNOT BE CHANGED");
    // Paid beyond the net by the bill's own rule of dues: what the vouchers paid, or that and
    // the own payment (which would leave them paying more than was due). The vouchers paid to
    // the paisa.
    const double settled = books::settledTotal(settlements);
    const double net = doc.totals.NETTOT;
    if (books::billOwing(net, settled, settled) < 0)
        return by + QStringLiteral("NET AMOUNT LESS THAN WHAT IS SETTLED");
    if (books::billOwing(net, doc.payment.PAY_TOT_VL + settled, settled) < 0)
        return by + QString::fromLatin1(kind.payment.overPaymentMessage
                                            ? kind.payment.overPaymentMessage
                                            : kSettledOverPaid);
    return std::nullopt;
}

// The postings balance, and a posted bill rounds off less than a rupee. A kind with no ledger
// column posts nothing and has nothing posted to remove.
std::optional<QString> checkedPostings(const DocKind& kind,
                                       const std::optional<books::PostingOwner>& owner, bool post,
                                       const std::vector<books::Posting>& postings)
{
    if ((!owner && kind.postings.ledgerKeyColumn) || (post && !owner) ||
        !books::balanced(postings) || (post && !roundOffBelowRupee(postings)))
        return QStringLiteral("ERROR The postings of the bill do not balance.");
    return std::nullopt;
}

// What a store on bare books saves by: the settings a new data file starts with.
const config::Settings startSettings;

}  // namespace

DocumentStore::DocumentStore(const DocKind& kind, const Context& context)
    : m_kind(kind),
      m_books(context.books()),
      m_settings(context.settings()),
      m_marks(context.marks())
{
}

DocumentStore::DocumentStore(const DocKind& kind, const db::Books& books)
    : m_kind(kind), m_books(books), m_settings(startSettings), m_marks(m_ownMarks)
{
}

db::Result<qint64> DocumentStore::nextNumber()
{
    QSqlQuery q(m_books.db());
    q.setForwardOnly(true);
    // A deleted table bill's tickets keep its number: the next bill draws past it.
    const QString tickets =
        m_kind.orders.tableTickets
            ? QStringLiteral(" UNION ALL SELECT MAX(BILL_NO) FROM %1 WHERE BLR = 1")
                  .arg(kindTable(m_books, m_kind, m_kind.orders.table))
            : QString();
    const db::Result<bool> read = db::firstRow(
        q, QStringLiteral("SELECT MAX(n) FROM (SELECT MAX(BILL_NO) AS n FROM %1 UNION ALL "
                          "SELECT MAX(BILL_NO) FROM %2%3) AS m")
               .arg(kindTable(m_books, m_kind, m_kind.lineTable),
                    kindTable(m_books, m_kind, m_kind.headerTable), tickets));
    if (!read)
        return db::failureOf(QStringLiteral("The stored numbers"), read.failure());
    if (!*read)
        return 1;
    // A number stored at the top of the range leaves no next one.
    const qint64 highest = q.value(0).toLongLong();
    return highest < std::numeric_limits<qint64>::max() ? highest + 1 : 0;
}

bool DocumentStore::exists(qint64 number)
{
    return stored(number).value_or(false);
}

db::Result<bool> DocumentStore::stored(qint64 number)
{
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE BILL_NO = ? UNION ALL "
                              "SELECT 1 FROM %2 WHERE BILL_NO = ?")
                   .arg(kindTable(m_books, m_kind, m_kind.lineTable),
                        kindTable(m_books, m_kind, m_kind.headerTable)),
               {number, number});
    const bool found = q.next();
    if (!q.ok())
        return q.failure();
    return found;
}

db::Result<bool> DocumentStore::taken(qint64 number)
{
    const db::Result<bool> isStored = stored(number);
    if (!isStored || *isStored || !m_kind.orders.tableTickets)
        return isStored;
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE BILL_NO = ? AND BLR = 1")
                   .arg(kindTable(m_books, m_kind, m_kind.orders.table)),
               {number});
    const bool billed = q.next();
    if (!q.ok())
        return q.failure();
    return billed;
}

// What the save found stored under the document's number, read inside its transaction.
struct DocumentStore::StoredBefore {
    std::optional<books::PostingOwner> owner;
    std::vector<books::Settlement> settlements;  // the vouchers' settlements a re-save keeps
    BatchStocks stock;                           // the batches as they stand
    // The movements of the stored version. A failure to read them the writing reports, as it
    // comes after the postings' check.
    db::Result<Movements> movements = Movements();
    QString notice;  // the number was taken meanwhile: the one the document takes instead
};

db::Result<Document> DocumentStore::prepared(const Document& input, bool post,
                                             BlankNames blankNames)
{
    const auto refuse = [](const QString& text) { return db::Failure{text}; };
    if (m_kind.lineColumns.empty())
        return refuse(QStringLiteral("This kind of document cannot be saved yet."));
    // A cancelled bill recalled is never written again; the save refuses it in the words the
    // shop's windows have always used for it.
    if (input.state == DocState::Cancelled)
        return refuse(QString::fromLatin1(kDateNotCorrect));
    if (!input.header.date.isValid() || !inYearOf(m_books, input.header.date))
        return refuse(QString::fromLatin1(kDateNotCorrect));
    if (!validNumber(input.header.number))
        return refuse(QString::fromLatin1(kNumberNotValid));
    Document doc = input;
    doc.linesEnd = m_kind.linesEnd;
    if (auto refused = refusedLineCount(doc))
        return refuse(*refused);
    if (doc.lines.size() > size_t(doc.lineCount()))
        doc.lines.resize(size_t(doc.lineCount()));
    trimLineNames(doc, blankNames);
    // A document is its item lines or its bill sundries (a supplier's freight bill, say): one
    // of neither would store notes and postings under no header.
    if (m_kind.texts.noLinesMessage && doc.lineCount() == 0 &&
        (doc.sundryRows() == 0 || !m_kind.sundryTable))
        return refuse(QString::fromLatin1(m_kind.texts.noLinesMessage));
    if (auto refused = refusedValue(doc))
        return refuse(*refused);
    // The header keeps a paid-amount box in whole rupees: the postings take the same amount.
    if (!m_kind.payment.grid)
        for (PaymentRow& p : doc.payments)
            p.amount = money::rupees(p.amount);
    if (auto refused = calculate(doc, m_kind))
        return refuse(*refused);
    // Dues are posted to the party's account: a blank or unknown name has none, whatever the
    // window took it for. Nothing posted carries nothing.
    const db::Result<bool> partyIsAccount =
        doc.party.hasAccount() ? isAccount(m_books, doc.party.name) : db::Result<bool>(false);
    if (!partyIsAccount)
        return saveFailure("The party's account", partyIsAccount.failure());
    // A party taken from the accounts, on a kind that posts, is one of this file's.
    if (doc.party.hasAccount() && m_kind.postings.ledgerKeyColumn && !*partyIsAccount &&
        !format::trimBlanks(doc.party.name).isEmpty())
        return refuse(notInFile(QStringLiteral("THE ACCOUNT ") + doc.party.name));
    if (auto refused = post ? checkDues(doc, m_kind, *partyIsAccount) : std::nullopt)
        return refuse(*refused);
    if (hasMinusLine(doc) && !storesSign(m_kind))
        return refuse(QString::fromLatin1(kMinusLineRefused));
    if (paymentWithoutAccount(doc))
        return refuse(QString::fromLatin1(kPaymentNeedsAccount));
    if (const db::Result<void> paid = paymentsToAccounts(m_books, doc); !paid)
        return paid.failure();
    const db::Result<std::optional<QString>> product = linesNotHeld(m_books, doc, blankNames);
    if (!product)
        return product.failure();
    if (*product)
        return refuse(**product);
    return doc;
}

db::Result<DocumentStore::StoredBefore> DocumentStore::readStored(Document& doc)
{
    StoredBefore before;
    // Inside the transaction: no other counter can take the number between check and write,
    // nor change what a recalled document is written over.
    if (doc.state != DocState::New) {
        const db::Result<std::optional<QString>> changed =
            changedSince(doc.header.number, doc.recalledStamp);
        if (!changed)
            return changed.failure();
        if (*changed)
            return db::Failure{**changed};
    }
    if (doc.state == DocState::New) {
        const db::Result<bool> isTaken = taken(doc.header.number);
        if (!isTaken)
            return saveFailure("The stored numbers", isTaken.failure());
        if (*isTaken) {
            const db::Result<qint64> next = nextNumber();
            if (!next)
                return db::Failure{failed(next.error())};
            doc.header.number = *next;
            if (!validNumber(doc.header.number))
                return db::Failure{failed(QStringLiteral("The next free number cannot be read."))};
            before.notice =
                QString::fromLatin1(kSavedAsNumber) + QString::number(doc.header.number);
        }
    }
    const qint64 number = doc.header.number;
    before.owner = postingOwner(m_kind, number);
    // A re-save rewrites the bill's own payment and keeps what vouchers settled on it.
    auto settlements =
        doc.state == DocState::New
            ? db::Result<std::vector<books::Settlement>>(std::vector<books::Settlement>())
            : settlementsOf(m_books, m_kind, number);
    if (!settlements)
        return saveFailure("What vouchers settled on the bill", settlements.failure());
    if (auto refused = settledRefusal(m_kind, doc, *settlements))
        return db::Failure{*refused};
    before.settlements = std::move(*settlements);
    // The batches as they stand inside the transaction: no other window sells from them now.
    auto stock =
        movesStock(m_kind) ? batchStocks(m_books, doc) : db::Result<BatchStocks>(BatchStocks());
    if (!stock)
        return saveFailure("The batch stock", stock.failure());
    if (auto refused = lineWithoutBatch(m_kind, doc, *stock))
        return db::Failure{*refused};
    before.stock = std::move(*stock);
    if (movesStock(m_kind))
        before.movements = storedMovements(m_books, m_kind, number);
    return before;
}

bool DocumentStore::writeRows(const Document& doc, const StoredBefore& before,
                              const std::vector<books::Posting>& postings, const QTime& time,
                              bool post, QString* refusal, QString* error)
{
    if (!before.movements) {
        *error =
            db::failureOf(QStringLiteral("The stored lines"), before.movements.failure()).error;
        return false;
    }
    const qint64 number = doc.header.number;
    const auto& owner = before.owner;
    Batches created;
    return deleteRows(m_books, m_kind, m_kind.lineTable, number, error) &&
           deleteRows(m_books, m_kind, m_kind.headerTable, number, error) &&
           (!owner || deleteOwnPostings(m_books, m_kind, *owner, error)) &&
           deleteRows(m_books, m_kind, m_kind.sundryTable, number, error) &&
           insertLines(m_books, m_kind, doc, time).ok(error) &&
           (!movesStock(m_kind) || prepareBatchRows(m_books, m_kind, doc, &created).ok(error)) &&
           (!movesStock(m_kind) ||
            moveSavedBatches(m_books, m_kind, number, *before.movements, created, error)) &&
           insertSundries(m_books, m_kind, doc).ok(error) &&
           // The batches as the save counted them: none it took from below 0.
           (!savesCheckStock(m_kind, m_settings) ||
            batchesInStock(m_books, m_kind, doc, before.stock, refusal, error)) &&
           (!m_kind.infoTable || saveBillInformation(m_books, number, doc.information).ok(error)) &&
           (!m_kind.notes.base ||
            saveNotes(m_books, m_kind.notes, number, doc.header.date, doc.notes).ok(error)) &&
           insertHeader(m_books, m_kind, doc, books::settledTotal(before.settlements), time)
               .ok(error) &&
           (!post || books::writePostings(m_books, *owner, postings).ok(error)) &&
           markOrder(m_books, m_kind, doc, refusal, error) &&
           (!m_kind.serials.column || saveSerials(m_books, m_kind, doc, refusal, error));
}

SaveResult DocumentStore::save(const Document& input, const QTime& time, bool post,
                               BlankNames blankNames)
{
    SaveResult result;
    // Every check and look-up inside the transaction: the masters it finds stay as they are
    // until the document is written under them.
    db::Transaction t(m_books.db());
    if (!t.ok()) {
        result.message = failed(t.error());
        return result;
    }
    db::Result<Document> ready = prepared(input, post, blankNames);
    if (!ready) {
        result.message = ready.error();
        return result;
    }
    Document& doc = *ready;
    const db::Result<StoredBefore> stored = readStored(doc);
    if (!stored) {
        result.message = stored.error();
        return result;
    }
    const StoredBefore& before = *stored;
    const std::vector<books::Posting> postings = m_kind.postings.ledgerKeyColumn
                                                     ? documentPostings(m_kind, doc)
                                                     : std::vector<books::Posting>();
    if (auto refused = checkedPostings(m_kind, before.owner, post, postings)) {
        result.message = *refused;
        return result;
    }
    QString refusal, error;
    if (!writeRows(doc, before, postings, time, post, &refusal, &error)) {
        result.message = refusal.isEmpty() ? failed(error) : refusal;
        return result;
    }
    // Handed back as a recall reads it, so that a window showing it and saving it again
    // stores what it stored now.
    db::Result<std::optional<Document>> saved = recalled(doc.header.number);
    if (!saved || !*saved) {
        result.message = saved ? failed(QStringLiteral("The saved document cannot be read back."))
                               : saveFailure("The saved document", saved.failure()).error;
        return result;
    }
    if (!t.commit()) {
        result.message = failed(t.error());
        return result;
    }
    leaveBillPrintState(m_marks, m_kind, input);  // by the grid as the window gave it
    result.saved = true;
    result.message = before.notice;
    result.document = std::move(**saved);
    // Where its message goes is the window's, as typed: no column keeps it beside the mobile.
    result.document.party.smsMobile = doc.party.smsMobile;
    return result;
}

}  // namespace lekha::entry
