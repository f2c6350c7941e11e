#include "engine/entry/cancellation_store.h"

#include "engine/base/session.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

NextNumber CancellationStore::nextNumber()
{
    return {.number = 0, .message = {}, .failure = false};
}

bool CancellationStore::exists(qint64 number)
{
    return DocumentStore(kSaleKind, m_context).exists(number);
}

LoadResult CancellationStore::load(qint64 number)
{
    LoadResult loaded = DocumentStore(kSaleKind, m_context).load(number);
    if (loaded.found)
        loaded.message.clear();
    else if (!loaded.unreadable)
        loaded.message = QString::fromLatin1(kCancellationNotFound);
    return loaded;
}

SaveResult CancellationStore::save(const Document& doc, bool)
{
    // The bill as the window recalled it: one changed since is not cancelled unseen.
    const StoreResult cancelled =
        DocumentStore(kSaleKind, m_context)
            .cancelRecalled(doc, m_context.user().USER_TYPE, shell::mayCancelSaleBills,
                            CancelledPostings::Removed);
    SaveResult result;
    result.saved = cancelled.done;
    result.message =
        cancelled.done ? QString::fromLatin1(kCancellationCancelled) : cancelled.message;
    result.document = doc;
    return result;
}

StoreResult CancellationStore::remove(qint64 number, const QString& userType)
{
    StoreResult removed =
        DocumentStore(kSaleKind, m_context).remove(number, userType, shell::mayCancelSaleBills);
    if (removed.done)
        removed.message = QString::fromLatin1(kCancellationDeleted);
    return removed;
}

}  // namespace lekha::entry
