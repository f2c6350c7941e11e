#include "engine/entry/party_balance.h"

#include "engine/entry/doc_postings.h"

namespace lekha::entry {

std::optional<books::AccountTotals> partyTotalsBefore(QSqlDatabase& db, const DocKind& kind,
                                                      const Document& doc)
{
    const auto owner = postingOwner(kind, doc.header.number);
    if (!doc.party.hasAccount() || !owner)
        return std::nullopt;
    const QDate date = doc.header.date.isValid() ? doc.header.date : QDate::currentDate();
    return books::accountTotalsBefore(db, doc.party.name, *owner, date);
}

}  // namespace lekha::entry
