/*
 * Carries an entry window's reads and changes to the stores: bills by kind, bills under edit, and
 * orders. The store object is built anew from the context inside each call, so a call leaves
 * nothing behind for the next one and works on the books current then. A load keeps a failed read
 * apart from a number with nothing under it, and a save turns the store's result into the stored
 * document or a refusal. Both document saves recount the serial lines on a copy before they write.
 */
#include "engine/entry/entry_store.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"

#include <QTime>

namespace lekha::entry {

db::Result<qint64> KindEntryStore::nextNumber()
{
    return nextNumberOf(DocumentStore(m_kind, m_context).nextNumber());
}

bool KindEntryStore::exists(qint64 number)
{
    return DocumentStore(m_kind, m_context).exists(number);
}

db::Result<Recall<Document>> KindEntryStore::load(qint64 number)
{
    db::Result<std::optional<Document>> stored = DocumentStore(m_kind, m_context).load(number);
    // The outer result tells whether the read worked, the optional inside it whether the number
    // holds a document; tested in this order, a failed read never passes for an unused number.
    if (!stored)
        return stored.failure();
    if (!*stored)
        return Recall<Document>{.document = std::nullopt,
                                .message = QString::fromLatin1(m_kind.texts.notFoundMessage)};
    // Cancelled: shown, and its save refuses it.
    const bool cancelled = (*stored)->state == DocState::Cancelled;
    // The state is read before this move, because the document must not be asked for it once it is
    // moved from.
    return Recall<Document>{.document = std::move(*stored),
                            .message = cancelled ? QString::fromLatin1(kBillCancelled) : QString()};
}

db::Result<Stored<Document>> KindEntryStore::save(const Document& doc, bool post)
{
    // A serial taken off a line's list leaves its quantity shown until the next serial recounts
    // it: what is stored is the count.
    Document counted = doc;
    countSerialLines(counted, m_kind, m_context.settings().D_TAX_AFD);
    return storedOf(DocumentStore(m_kind, m_context).save(counted, QTime::currentTime(), post));
}

StoreResult KindEntryStore::remove(qint64 number, const QString& userType)
{
    return DocumentStore(m_kind, m_context).remove(number, userType);
}

db::Result<qint64> EditEntryStore::nextNumber()
{
    return nextEditNumber(m_context.books(), m_mode);
}

bool EditEntryStore::exists(qint64 number)
{
    return DocumentStore(m_mode.kind, m_context).exists(number);
}

db::Result<Recall<Document>> EditEntryStore::load(qint64 number)
{
    return recallForEdit(m_context.books(), m_mode, number);
}

// The post flag is ignored: an edited bill is rewritten the same way whatever the caller passes.
db::Result<Stored<Document>> EditEntryStore::save(const Document& doc, bool)
{
    Document counted = doc;
    countSerialLines(counted, m_mode.kind, m_context.settings().D_TAX_AFD);
    return storedOf(saveEditedBill(m_context, m_mode, counted));
}

// Touches no bill and hands back a default StoreResult, whatever the number.
StoreResult EditEntryStore::remove(qint64, const QString&)
{
    return {};
}

db::Result<qint64> OrderEntryStore::nextNumber()
{
    return nextNumberFromOne(OrderStore(m_kind, m_context.books()).nextNumber());
}

bool OrderEntryStore::exists(qint64 number)
{
    return OrderStore(m_kind, m_context.books()).exists(number);
}

db::Result<Recall<Order>> OrderEntryStore::load(qint64 number)
{
    const db::Result<std::optional<StoredOrder>> read = OrderStore(m_kind, m_context.books()).load(number);
    if (!read)
        return read.failure();
    // The empty message keeps the recall silent; notStored holds the text for a delete or change
    // of such a number.
    if (!*read)
        return Recall<Order>{.document = std::nullopt, .message = {}, .asksOnRecall = false};
    const StoredOrder& stored = **read;
    Recall<Order> r{.document = stored.order, .message = {}, .asksOnRecall = false};
    // The first line's mark says where the order stands; none asks nothing.
    if (!stored.firstMark || *stored.firstMark < 0)
        return r;
    // A refused order still goes to the screen with its reason, but asksOnRecall stays false, so
    // no cancel is offered.
    if (m_cancels) {
        if (const std::optional<QString> refused = stored.refusal(m_kind.cancelsBilled)) {
            r.message = *refused;
            return r;
        }
    }
    // Reached only with a first mark of 0 or more and, in a cancelling store, no refusal. Recall
    // defaults this flag to true, so the returns above depend on it being set false.
    r.asksOnRecall = true;
    return r;
}

db::Result<Stored<Order>> OrderEntryStore::save(const Order& order, bool)
{
    return storedOf(OrderStore(m_kind, m_context.books()).save(order, m_context.user().USER_NAME));
}

StoreResult OrderEntryStore::remove(qint64 number, const QString&)
{
    return OrderStore(m_kind, m_context.books()).remove(number);
}

StoreResult OrderEntryStore::cancel(qint64 number)
{
    return OrderStore(m_kind, m_context.books()).cancel(number);
}

QString OrderEntryStore::notStored(qint64)
{
    return QString::fromLatin1(kOrderNotFound);
}

}  // namespace lekha::entry
