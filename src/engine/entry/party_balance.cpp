/*
 * Finds a party's balance before a document by passing the document's posting owner and date to
 * the books' account totals.
 */
#include "engine/entry/party_balance.h"

#include "engine/entry/doc_postings.h"

namespace lekha::entry {

db::Result<std::optional<books::AccountTotals>> partyTotalsBefore(const db::Books& books,
                                                                  const DocKind& kind,
                                                                  const Document& doc)
{
    const auto owner = postingOwner(kind, doc.header.number);
    // This empty value is a success, so a caller can tell a party without a previous balance from
    // a failed read.
    if (!doc.party.hasAccount() || !owner)
        return std::optional<books::AccountTotals>();
    const QDate date = doc.header.date.isValid() ? doc.header.date : QDate::currentDate();
    const auto totals = books::accountTotalsBefore(books, doc.party.name, *owner, date);
    if (!totals)
        return totals.failure();
    return std::optional(*totals);
}

}  // namespace lekha::entry
