// The flow over the entry documents: the trading documents, the orders and claims, the fee
// bills.
#include "engine/entry/entry_flow_impl.h"
#include "engine/entry/entry_flow_keys_impl.h"

namespace lekha::entry {

template <class Doc>
OrderTaken EntryFlowOf<Doc>::takeOrder(const QString& typed) requires std::same_as<Doc, Document>
{
    // Only a trading kind's own window has an order box.
    if (!m_ownKind)
        return {};
    const OrderLoad order = loadOrder(m_store.books(), typed, *m_ownKind, m_doc.header.saleType,
                                      m_context.settings().D_TAX_AFD);
    // A bill is linked to an order only while the order box names one it took.
    m_doc.header.fromOrder = false;
    switch (order.status) {
        case OrderLoad::NoNumber:
            return {OrderTaken::ToParty};
        case OrderLoad::Billed:
        case OrderLoad::Unreadable:
            m_questions.tell(order.message);
            return {};
        case OrderLoad::NotFound:
            m_questions.tell(order.message);
            break;
        case OrderLoad::Loaded:
            entry::takeOrder(m_doc, order);
            break;
    }
    m_host.showDocument(false);
    return {OrderTaken::ToItems, order.status == OrderLoad::Loaded ? int(order.lines.size()) : 0};
}

template class EntryFlowOf<Document>;
template class EntryFlowOf<Order>;
template class EntryFlowOf<FeeBill>;

}  // namespace lekha::entry
