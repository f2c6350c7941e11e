/*
 * Serves the cancellation window from the sale kind's DocumentStore, built afresh for each call on
 * the one context held here. Saving and removing pass the store's own message on when they fail,
 * and put this window's wording on a success.
 */
#include "engine/entry/cancellation_store.h"

#include "engine/base/session.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

db::Result<qint64> CancellationStore::nextNumber()
{
    return qint64(0);
}

bool CancellationStore::exists(qint64 number)
{
    return DocumentStore(kSaleKind, m_context).exists(number);
}

db::Result<Recall<Document>> CancellationStore::load(qint64 number)
{
    db::Result<std::optional<Document>> stored = DocumentStore(kSaleKind, m_context).load(number);
    if (!stored)
        return stored.failure();
    // A bill that is not stored is still a successful load, with an empty document and this
    // message; only a failed read comes back as a failure.
    const QString notFound = *stored ? QString() : QString::fromLatin1(kCancellationNotFound);
    return Recall<Document>{.document = std::move(*stored), .message = notFound};
}

// The second argument goes unused: the postings are asked to be removed whichever way it is set.
db::Result<Stored<Document>> CancellationStore::save(const Document& doc, bool)
{
    // The bill as the window recalled it: one changed since is not cancelled unseen.
    const StoreResult cancelled =
        DocumentStore(kSaleKind, m_context)
            .cancelRecalled(doc, m_context.user().USER_TYPE, shell::mayCancelSaleBills,
                            CancelledPostings::Removed);
    if (!cancelled.done)
        return db::Failure{cancelled.message};
    // The document goes back as it was passed in, not read again after the cancelling.
    return Stored<Document>{.document = doc,
                            .message = QString::fromLatin1(kCancellationCancelled)};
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
