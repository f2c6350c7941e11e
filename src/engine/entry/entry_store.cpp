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

NextNumber KindEntryStore::nextNumber()
{
    return nextNumberOf(DocumentStore(m_kind, m_context).nextNumber());
}

bool KindEntryStore::exists(qint64 number)
{
    return DocumentStore(m_kind, m_context).exists(number);
}

LoadResult KindEntryStore::load(qint64 number)
{
    return DocumentStore(m_kind, m_context).load(number);
}

SaveResult KindEntryStore::save(const Document& doc, bool post)
{
    // A serial taken off a line's list leaves its quantity shown until the next serial recounts
    // it: what is stored is the count.
    Document counted = doc;
    countSerialLines(counted, m_kind, m_context.settings().D_TAX_AFD);
    return DocumentStore(m_kind, m_context).save(counted, QTime::currentTime(), post);
}

StoreResult KindEntryStore::remove(qint64 number, const QString& userType)
{
    return DocumentStore(m_kind, m_context).remove(number, userType);
}

NextNumber EditEntryStore::nextNumber()
{
    const EditNumber next = nextEditNumber(m_context.books(), m_mode);
    return {.number = next.number, .message = next.message, .failure = false};
}

bool EditEntryStore::exists(qint64 number)
{
    return DocumentStore(m_mode.kind, m_context).exists(number);
}

LoadResult EditEntryStore::load(qint64 number)
{
    return recallForEdit(m_context.books(), m_mode, number);
}

SaveResult EditEntryStore::save(const Document& doc, bool)
{
    Document counted = doc;
    countSerialLines(counted, m_mode.kind, m_context.settings().D_TAX_AFD);
    return saveEditedBill(m_context, m_mode, counted);
}

StoreResult EditEntryStore::remove(qint64, const QString&)
{
    return {};
}

NextNumber OrderEntryStore::nextNumber()
{
    return nextNumberFromOne(OrderStore(m_kind, m_context.books()).nextNumber());
}

bool OrderEntryStore::exists(qint64 number)
{
    return OrderStore(m_kind, m_context.books()).exists(number);
}

OrderLoadResult OrderEntryStore::load(qint64 number)
{
    const StoredOrder stored = OrderStore(m_kind, m_context.books()).load(number);
    OrderLoadResult r{.found = stored.found,
                      .message = stored.unreadable ? stored.message : QString(),
                      .document = stored.order,
                      .unreadable = stored.unreadable,
                      .asksOnRecall = false};
    if (!stored.found)
        return r;
    // The first line's mark says where the order stands; none asks nothing.
    if (!stored.firstMark || *stored.firstMark < 0)
        return r;
    if (m_cancels) {
        if (const std::optional<QString> refused = stored.refusal(m_kind.cancelsBilled)) {
            r.message = *refused;
            return r;
        }
    }
    r.asksOnRecall = true;
    return r;
}

OrderSaveResult OrderEntryStore::save(const Order& order, bool)
{
    return OrderStore(m_kind, m_context.books()).save(order, m_context.user().USER_NAME);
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
