#include "engine/entry/document_store.h"
#include "engine/entry/document_store_parts.h"

#include "engine/base/format.h"
#include "engine/books/bills.h"
#include "engine/books/ledger.h"
#include "engine/books/stock_formula.h"
#include "engine/db/rows.h"
#include "engine/entry/bill_notes.h"
#include "engine/entry/doc_batches.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_postings.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/doc_values.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/product_line.h"
#include "engine/entry/totals.h"
#include "engine/shell/rights.h"

// A stored document read whole, or nothing of it.

namespace lekha::entry {

using namespace store_parts;

namespace {

// The payments of a loaded document: a payment grid's are its payment postings; the account
// of a paid-amount box stands in the header (readHeader) and its group in its posting.
void readPayments(const DocKind& kind, const std::vector<books::Posting>& rows, Document& doc)
{
    auto paid = [&](const books::Posting& p) {
        return kind.postings.tradeDebited ? p.credit : p.debit;
    };
    if (kind.payment.grid) {
        for (const books::Posting& p : rows)
            if (kind.postings.paymentRemark &&
                p.remark == QLatin1String(kind.postings.paymentRemark) &&
                int(doc.payments.size()) < Document::kMaxPayments)
                doc.payments.push_back({p.account, paid(p), p.group});
        return;
    }
    for (PaymentRow& pay : doc.payments)
        for (const books::Posting& p : rows)
            if (p.account == pay.NAME && paid(p) > 0) {
                pay.AC_GROUP = p.group;
                break;
            }
}

// The columns a stamp reads of a table: the kind's, but those a voucher's settlement of the bill
// moves afterwards (the bill's save keeps what vouchers settled).
QStringList stampedColumns(std::span<const char* const> columns, bool settled)
{
    QStringList names;
    for (const char* c : columns)
        if (!settled || (qstricmp(c, "PAYMENT") != 0 && qstricmp(c, "DUES") != 0))
            names << QString::fromLatin1(c);
    return names;
}

// What a recalled document's number is called in the refusal of its save: "SALE NO".
QString numberName(const DocKind& kind)
{
    return (kind.document ? books::kindName(*kind.document) : QStringLiteral("BILL")) +
           QStringLiteral(" NO");
}

}  // namespace

std::vector<StampedRows> DocumentStore::stampedRows(qint64 number) const
{
    const QString where = QStringLiteral("BILL_NO = ?");
    auto table = [&](const char* base) { return kindTable(m_books, m_kind, base); };
    // The lines and the header first: a document is stored while either has a row. The lines
    // as its read reads them, which stamps them as it goes (recalled).
    std::vector<StampedRows> rows{
        {linesSelect(m_books, m_kind), {number}, "The stored lines"},
        {stampedSelect(stampedColumns(m_kind.headerColumns, m_kind.postings.settledBy.has_value()),
                       table(m_kind.headerTable), where),
         {number},
         "The header"}};
    if (m_kind.sundryTable)
        rows.push_back({stampedSelect(stampedColumns(m_kind.sundryColumns, false),
                                      table(m_kind.sundryTable), where),
                        {number},
                        "The bill sundries"});
    if (m_kind.infoTable)
        rows.push_back(stampedNumberRows(table(m_kind.infoTable), number, "The bill information"));
    if (m_kind.notes.base)
        rows.push_back(stampedNumberRows(table(m_kind.notes.base), number, "The notes"));
    if (const auto owner = postingOwner(m_kind, number)) {
        rows.push_back(stampedPostings(m_books, *owner));
        for (const char* etype : m_kind.postings.alsoPostedAs)
            rows.push_back(
                stampedPostings(m_books, {owner->key, owner->number, QString::fromLatin1(etype)}));
    }
    return rows;
}

db::Result<RecallStamp> DocumentStore::stamp(qint64 number)
{
    return stampOf(m_books.db(), stampedRows(number), 2);
}

db::Result<std::optional<Document>> DocumentStore::recalled(qint64 number, QString* savedTime)
{
    // The lines are stamped as they are read, in the same rows. The other parts are stamped
    // before they are read, so that a change between the two reads makes its save refuse
    // rather than write over it. A part that cannot be read is named by the document's read.
    std::vector<StampedRows> parts = stampedRows(number);
    parts.erase(parts.begin());
    db::RowsDigest others;
    const db::Result<qint64> header = addStamped(m_books.db(), parts, 1, others);
    db::RowsDigest lines;
    db::Result<std::optional<Document>> stored = readDocument(number, &lines);
    if (!stored)
        return stored;
    if (!header)
        return header.failure();
    if (!*stored)
        return stored;
    Document& doc = **stored;
    lines.append(others);
    doc.recalledStamp = stampOf(lines, lines.rows() > 0 || *header > 0);
    if (savedTime)
        *savedTime = doc.header.time;
    if (m_kind.recalledTimeAndTable == RecalledTimeAndTable::Cleared)
        doc.header.time.clear();
    return stored;
}

db::Result<std::optional<QString>> DocumentStore::changedSince(qint64 number,
                                                               const RecallStamp& recalledStamp)
{
    // The stored rows are held against the stamp as they are read, with no stamp of their own.
    db::RowsDigest now(recalledStamp.value_or(QByteArray()));
    const db::Result<qint64> found = addStamped(m_books.db(), stampedRows(number), 2, now);
    if (!found)
        return db::Failure{failed(found.error())};
    const bool stored = *found > 0;
    const bool asRecalled = recalledStamp && now.matches();
    if (sinceRecall(stored, asRecalled, false) == SinceRecall::Unchanged)
        return std::optional<QString>();
    // Only a document found changed is read whole, to tell a cancel from another change.
    bool cancelled = false;
    if (stored) {
        const db::Result<std::optional<Document>> read = readDocument(number);
        if (!read)
            return saveFailure("The stored document", read.failure());
        cancelled = *read && (*read)->state == DocState::Cancelled;
    }
    return std::optional(
        changedSinceRecall(numberName(m_kind), number, sinceRecall(stored, asRecalled, cancelled)));
}

db::Result<std::optional<Document>> DocumentStore::load(qint64 number, LineTypes types,
                                                        QString* savedTime)
{
    if (m_kind.lineColumns.empty() || !validNumber(number))
        return std::optional<Document>();
    const auto unreadable = [&](const db::Failure& why) {
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(m_kind.texts.unreadableMessage), why)};
    };
    db::Result<std::optional<Document>> stored = recalled(number, savedTime);
    if (!stored)
        return unreadable(stored.failure());
    if (*stored && types == LineTypes::FromProducts && !storesProductType(m_kind))
        if (const db::Result<void> typed = typesFromProducts(m_books, **stored); !typed)
            return unreadable(db::failureOf(QStringLiteral("The product master"), typed.failure()));
    return stored;
}

db::Result<std::optional<Document>> DocumentStore::readDocument(qint64 number,
                                                                db::RowsDigest* lineRows)
{
    const auto failure = [](const char* part, const db::Failure& reason) {
        return db::failureOf(QString::fromLatin1(part), reason);
    };
    Document doc;
    doc.linesEnd = m_kind.linesEnd;
    bool cancelled = false;
    const db::Result<bool> lines = readLines(m_books, m_kind, number, doc, &cancelled, lineRows);
    if (!lines)
        return failure("The item lines", lines.failure());
    if (!*lines) {
        const db::Result<bool> header = headerWithoutLines(m_books, m_kind, number, &cancelled);
        if (!header)
            return failure("The header", header.failure());
        if (!*header)
            return std::optional<Document>();
    }
    keepTypedAmounts(doc, m_kind);
    doc.state = cancelled ? DocState::Cancelled : DocState::Loaded;
    const db::Result<PartyKind> party = partyKindOf(m_books, doc.party.name);
    if (!party)
        return failure("The party's account", party.failure());
    doc.party.kind = *party;
    if (m_kind.infoTable) {
        db::Result<BillInformation> information = loadBillInformation(m_books, number);
        if (!information)
            return failure("The bill information", information.failure());
        doc.information = std::move(*information);
    }
    if (m_kind.notes.base) {
        db::Result<BillNotes> notes = loadNotes(m_books, m_kind.notes, number);
        if (!notes)
            return failure("The notes", notes.failure());
        doc.notes = std::move(*notes);
    }
    const auto settlements = settlementsOf(m_books, m_kind, number);
    if (!settlements)
        return failure("What vouchers settled on the bill", settlements.failure());
    doc.settled = books::settledTotal(*settlements);
    if (const db::Result<void> header = readHeader(m_books, m_kind, number, doc, doc.settled);
        !header)
        return failure("The header", header.failure());
    if (m_kind.sundryTable)
        if (const db::Result<void> sundries = readSundries(m_books, m_kind, number, doc); !sundries)
            return failure("The bill sundries", sundries.failure());
    if (m_kind.serials.column)
        if (const db::Result<void> serials = readSerials(m_books, m_kind, number, doc); !serials)
            return failure("The serial numbers", serials.failure());
    if (m_kind.orders.readTickets)
        if (const db::Result<void> tickets = m_kind.orders.readTickets(m_books, doc); !tickets)
            return failure("The tickets", tickets.failure());
    if (const auto owner = postingOwner(m_kind, number)) {
        const auto postings = books::readPostings(m_books, *owner);
        if (!postings)
            return failure("The postings", postings.failure());
        readPayments(m_kind, *postings, doc);
    }
    calculate(doc, m_kind);
    return std::optional(std::move(doc));
}

}  // namespace lekha::entry
