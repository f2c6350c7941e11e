#include "engine/entry/document_store.h"
#include "engine/entry/document_store_parts.h"

#include "engine/base/format.h"
#include "engine/books/bills.h"
#include "engine/books/ledger.h"
#include "engine/books/stock_formula.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_batches.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_postings.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/doc_values.h"
#include "engine/shell/rights.h"

#include <QSqlQuery>

// A stored document's delete and cancel: one transaction each, refused while vouchers settle the
// bill or later documents moved its serials on.

namespace lekha::entry {

using namespace store_parts;

namespace {

// The batch columns a kind's save recounts: its own lines' and the return its minus lines
// count as; the other kinds' columns are kept by their own saves.
std::vector<years::StockLines> fedKinds(const DocKind& kind)
{
    const auto lines = stockLines(kind);
    return lines ? years::kindsFedBy(*lines) : std::vector(years::kAllStockLines);
}

// The orders the document's lines name. KOT_NO alone tells them: a sale bill and a breakage
// entry can carry the same number, and each takes back only the orders it billed.
db::Result<std::vector<qint64>> storedOrders(const db::Books& books, const DocKind& kind,
                                             qint64 number)
{
    std::vector<qint64> orders;
    if (!kind.orders.table)
        return orders;
    // A table bill's tickets keep its mark and number when it goes: they give nothing back.
    if (kind.orders.tableTickets)
        return orders;
    db::Rows q(books.db(),
               QStringLiteral("SELECT DISTINCT D_OD_NO FROM %1 WHERE BILL_NO = ?")
                   .arg(kindTable(books, kind, kind.lineTable)),
               {number});
    while (q.next())
        if (const qint64 order = parseNumber(q.valueText(0)); validNumber(order))
            orders.push_back(order);
    if (!q.ok())
        return q.failure();
    return orders;
}

// The billed mark of the orders a cancelled bill took goes back to open; they keep its number
// and date, as a record of what billed them. A deleted bill's orders stay billed by it.
bool releaseOrders(const db::Books& books, const DocKind& kind, qint64 number,
                   const std::vector<qint64>& orders, OrdersKeep keep, QString* error)
{
    if (keep == OrdersKeep::Billed)
        return true;
    QSqlQuery q(books.db());
    for (const qint64 order : orders) {
        if (!db::run(q,
                     QStringLiteral("UPDATE %1 SET BLR = 0 WHERE KOT_NO = ? AND BILL_NO = ? AND "
                                    "BLR = 1")
                         .arg(kindTable(books, kind, kind.orders.table)),
                     {order, number}, error))
            return false;
    }
    return true;
}

}  // namespace

StoreResult DocumentStore::change(qint64 number, const ChangeWork& work, const char* doneMessage,
                                  OrdersKeep orders, const RecallStamp* recalledStamp)
{
    StoreResult result;
    result.message = QString::fromLatin1(m_kind.texts.notFoundMessage);
    if (!validNumber(number))
        return result;
    db::Transaction t(m_books.db());
    if (!t.ok()) {
        result.message = failed(t.error());
        return result;
    }
    const db::Result<bool> isStored = stored(number);
    if (!isStored) {
        result.message = saveFailure("The stored document", isStored.failure()).error;
        return result;
    }
    if (!*isStored)
        return result;
    if (recalledStamp) {
        const db::Result<std::optional<QString>> changed = changedSince(number, *recalledStamp);
        if (!changed || *changed) {
            result.message = changed ? **changed : changed.error();
            return result;
        }
    }
    QString error;
    // The vouchers that settle the bill go first: they paid this bill and no other.
    const auto settlements = settlementsOf(m_books, m_kind, number);
    if (!settlements) {
        result.message =
            saveFailure("What vouchers settled on the bill", settlements.failure()).error;
        return result;
    }
    if (!settlements->empty()) {
        result.message = books::settledBy(*settlements);
        return result;
    }
    // So do the documents that moved its serials on: they took them from this one.
    const auto moved = m_kind.serials.column ? serialsMovedLater(m_books, m_kind, number)
                                             : db::Result<QString>(QString());
    if (!moved || !moved->isEmpty()) {
        result.message = moved ? *moved : saveFailure("The serial numbers", moved.failure()).error;
        return result;
    }
    const auto owner = postingOwner(m_kind, number);
    const auto batches = movesStock(m_kind) ? storedBatches(m_books, m_kind, number)
                                            : db::Result<Batches>(Batches());
    const auto billed = storedOrders(m_books, m_kind, number);
    const books::PostingOwner none{};
    const bool ok =
        (owner || !m_kind.postings.ledgerKeyColumn) && batches.ok(&error) && billed.ok(&error) &&
        work(owner ? *owner : none, &error) &&
        (!movesStock(m_kind) ||
         years::updateBatchStocks(m_books, *batches, fedKinds(m_kind)).ok(&error)) &&
        (!m_kind.serials.column || takeSerialsBack(m_books, m_kind, number).ok(&error)) &&
        releaseOrders(m_books, m_kind, number, *billed, orders, &error);
    if (!ok || !t.commit()) {
        result.message = failed(ok ? t.error() : error);
        return result;
    }
    result.done = true;
    result.message = QString::fromLatin1(doneMessage);
    return result;
}

StoreResult DocumentStore::remove(qint64 number, const QString& userType, Right allowed)
{
    if (!allowed(userType))
        return {false, QString::fromLatin1(kDeleteRefused)};
    if (m_kind.lineColumns.empty())
        return {false, QString::fromLatin1(m_kind.texts.notFoundMessage)};
    return change(
        number,
        [&](const books::PostingOwner& owner, QString* error) {
            return deleteRows(m_books, m_kind, m_kind.lineTable, number, error) &&
                   deleteRows(m_books, m_kind, m_kind.headerTable, number, error) &&
                   (!m_kind.postings.ledgerKeyColumn ||
                    deleteOwnPostings(m_books, m_kind, owner, error)) &&
                   deleteRows(m_books, m_kind, m_kind.sundryTable, number, error);
        },
        m_kind.texts.deletedMessage);
}

StoreResult DocumentStore::cancel(qint64 number, const QString& userType, Right allowed,
                                  CancelledPostings postings)
{
    return cancelled(number, userType, allowed, postings, nullptr);
}

StoreResult DocumentStore::cancelRecalled(const Document& doc, const QString& userType,
                                          Right allowed, CancelledPostings postings)
{
    return cancelled(doc.header.number, userType, allowed, postings, &doc.recalledStamp);
}

StoreResult DocumentStore::cancelled(qint64 number, const QString& userType, Right allowed,
                                     CancelledPostings postings, const RecallStamp* recalledStamp)
{
    if (!allowed(userType))
        return {false, QString::fromLatin1(kCancelRefused)};
    if (!m_kind.cancellable)
        return {false, QString::fromLatin1(m_kind.texts.notFoundMessage)};
    // A cancelled bill cancelled again runs the same steps, which change nothing more.
    return change(
        number,
        [&](const books::PostingOwner& owner, QString* error) {
            // The lines and the header stay with nothing sold and nothing owed, and the
            // postings with nothing on either side (or they go); the rest is kept as it was
            // (the payment, the discounts, the split taxes, the sundries), and every reader
            // leaves a cancelled bill out. The free quantity goes to 0 with the quantity: the
            // stock counts both from the lines.
            QSqlQuery q(m_books.db());
            return db::run(q,
                           QStringLiteral(
                               "UPDATE %1 SET QTY = 0, RATE = 0, AMOUNT = 0, TAX = 0, DIT_SL = 0, "
                               "DTAX_AMT = 0, dpr_ex_tx = 0, dpr_ex_tx_amt = 0, DBFD_RATE = 0, "
                               "BL_REM = 'CANCEL' WHERE BILL_NO = ?")
                               .arg(kindTable(m_books, m_kind, m_kind.lineTable)),
                           {number}, error) &&
                   db::run(q,
                           QStringLiteral(
                               "UPDATE %1 SET GROSS = 0, NET_AMOUNT = 0, DUES = 0, TOT_TaX = 0, "
                               "DTX1_ON = 0, DTX1_AMT = 0, DTX2_ON = 0, DTX2_AMT = 0, DTX3_ON = 0, "
                               "DTX3_AMT = 0, DTX11_AMT = 0, DTX22_AMT = 0, DTX33_AMT = 0, "
                               "BREMARK = 'CANCEL' WHERE BILL_NO = ?")
                               .arg(kindTable(m_books, m_kind, m_kind.headerTable)),
                           {number}, error) &&
                   changeOwnPostings(m_books, m_kind, owner,
                                     postings == CancelledPostings::Zeroed
                                         ? PostingsChange(books::cancelPostings)
                                         : PostingsChange(books::deletePostings),
                                     error);
        },
        kBillCancelDone, OrdersKeep::TheBill, recalledStamp);
}

}  // namespace lekha::entry
