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
#include "engine/entry/product_line.h"
#include "engine/entry/totals.h"
#include "engine/shell/rights.h"

// A stored document read whole, or nothing of it.

namespace lekha::entry {

using namespace store_parts;

namespace {

db::Result<PartyKind> partyKindOf(const db::Books& books, const QString& name)
{
    // No party named: as a fresh document leaves it, so what saved once saves again.
    if (format::trimBlanks(name).isEmpty())
        return Party{}.kind;
    if (name == QLatin1String(kWalkInName))
        return PartyKind::WalkIn;
    const db::Result<bool> account = isAccount(books, name);
    if (!account)
        return account.failure();
    return *account ? PartyKind::Account : PartyKind::Others;
}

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

}  // namespace

LoadResult DocumentStore::load(qint64 number, LineTypes types)
{
    LoadResult result;
    result.message = QString::fromLatin1(m_kind.texts.notFoundMessage);
    if (m_kind.lineColumns.empty() || !validNumber(number))
        return result;
    db::Result<std::optional<Document>> stored = readDocument(number);
    if (!stored) {
        result.unreadable = true;
        result.message = db::unreadableMessage(QString::fromLatin1(m_kind.texts.unreadableMessage),
                                               stored.failure());
        return result;
    }
    if (!*stored)
        return result;
    Document& doc = **stored;
    if (types == LineTypes::FromProducts && !storesProductType(m_kind))
        if (const db::Result<void> typed = typesFromProducts(m_books, doc); !typed) {
            result.unreadable = true;
            result.message = db::unreadableMessage(
                QString::fromLatin1(m_kind.texts.unreadableMessage),
                db::failureOf(QStringLiteral("The product master"), typed.failure()));
            return result;
        }
    result.found = true;
    result.savedTime = doc.header.time;
    if (m_kind.recalledTimeAndTable == RecalledTimeAndTable::Cleared)
        doc.header.time.clear();
    result.document = std::move(doc);
    const bool cancelled = result.document.state == DocState::Cancelled;
    result.message = cancelled ? QString::fromLatin1(kBillCancelled) : QString();
    return result;
}

db::Result<std::optional<Document>> DocumentStore::readDocument(qint64 number)
{
    const auto failure = [](const char* part, const db::Failure& reason) {
        return db::failureOf(QString::fromLatin1(part), reason);
    };
    Document doc;
    doc.linesEnd = m_kind.linesEnd;
    bool cancelled = false;
    const db::Result<bool> lines = readLines(m_books, m_kind, number, doc, &cancelled);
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
