#include "engine/editions/restaurant/kot_entry_store.h"

#include "engine/base/session.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"
#include "engine/entry/order_store.h"

namespace lekha::restaurant {

entry::NextNumber KotEntryStore::nextNumber()
{
    return entry::nextNumberFromOne(entry::OrderStore(kKotKind, m_context.books()).nextNumber());
}

bool KotEntryStore::exists(qint64 number)
{
    return entry::OrderStore(kKotKind, m_context.books()).exists(number);
}

entry::OrderLoadResult KotEntryStore::load(qint64 number)
{
    const entry::StoredOrder stored = entry::OrderStore(kKotKind, m_context.books()).load(number);
    m_loadedClosed = stored.found && stored.state != entry::OrderState::Open;
    return {.found = stored.found,
            .message = stored.unreadable ? stored.message
                       : m_loadedClosed  ? stored.closedMessage()
                                         : QString(),
            .document = stored.order,
            .unreadable = stored.unreadable,
            .asksOnRecall = false};
}

entry::OrderSaveResult KotEntryStore::save(const entry::Order& ticket, bool)
{
    return entry::OrderStore(kKotKind, m_context.books()).save(ticket, m_context.user().USER_NAME);
}

entry::StoreResult KotEntryStore::cancel(qint64 number)
{
    return entry::OrderStore(kKotKind, m_context.books()).cancel(number);
}

}  // namespace lekha::restaurant
