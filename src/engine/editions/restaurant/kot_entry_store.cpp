#include "engine/editions/restaurant/kot_entry_store.h"

#include "engine/base/session.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"
#include "engine/entry/order_store.h"

namespace lekha::restaurant {

db::Result<qint64> KotEntryStore::nextNumber()
{
    return entry::nextNumberFromOne(entry::OrderStore(kKotKind, m_context.books()).nextNumber());
}

bool KotEntryStore::exists(qint64 number)
{
    return entry::OrderStore(kKotKind, m_context.books()).exists(number);
}

db::Result<entry::Recall<entry::Order>> KotEntryStore::load(qint64 number)
{
    const db::Result<std::optional<entry::StoredOrder>> stored =
        entry::OrderStore(kKotKind, m_context.books()).load(number);
    m_loadedClosed = stored && *stored && (*stored)->state != entry::OrderState::Open;
    if (!stored)
        return stored.failure();
    if (!*stored)
        return entry::Recall<entry::Order>{
            .document = std::nullopt, .message = {}, .asksOnRecall = false};
    return entry::Recall<entry::Order>{
        .document = (*stored)->order,
        .message = m_loadedClosed ? (*stored)->closedMessage() : QString(),
        .asksOnRecall = false};
}

db::Result<entry::Stored<entry::Order>> KotEntryStore::save(const entry::Order& ticket, bool)
{
    return entry::storedOf(
        entry::OrderStore(kKotKind, m_context.books()).save(ticket, m_context.user().USER_NAME));
}

entry::StoreResult KotEntryStore::cancel(qint64 number)
{
    return entry::OrderStore(kKotKind, m_context.books()).cancel(number);
}

}  // namespace lekha::restaurant
