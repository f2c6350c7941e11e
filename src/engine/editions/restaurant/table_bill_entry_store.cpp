#include "engine/editions/restaurant/table_bill_entry_store.h"

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"
#include "engine/shell/rights.h"

#include <QTime>

namespace lekha::restaurant {

db::Result<qint64> TableBillEntryStore::nextNumber()
{
    return entry::nextNumberFromOne(entry::DocumentStore(kTableBillKind, m_context).nextNumber());
}

bool TableBillEntryStore::exists(qint64 number)
{
    return entry::DocumentStore(kTableBillKind, m_context).exists(number);
}

db::Result<entry::Recall<entry::Document>> TableBillEntryStore::load(qint64 number)
{
    db::Result<std::optional<entry::Document>> stored =
        entry::DocumentStore(kTableBillKind, m_context).load(number);
    // A number without a bill says nothing; one that cannot be read says why.
    if (!stored)
        return stored.failure();
    const bool cancelled = *stored && (*stored)->state == entry::DocState::Cancelled;
    return entry::Recall<entry::Document>{
        .document = std::move(*stored),
        .message = cancelled ? QString::fromLatin1(entry::kBillCancelled) : QString()};
}

db::Result<entry::Stored<entry::Document>> TableBillEntryStore::save(const entry::Document& bill,
                                                                     bool)
{
    entry::Document typed = bill;
    typed.linesEnd = kTableBillKind.linesEnd;
    // A recalled bill saved again keeps the time it was billed at.
    const QTime stored = typed.state == entry::DocState::New
                             ? QTime()
                             : QTime::fromString(typed.header.time, QStringLiteral("hh:mm:ss"));
    return entry::storedOf(entry::DocumentStore(kTableBillKind, m_context)
                               .save(typed, stored.isValid() ? stored : QTime::currentTime(),
                                     /*post=*/false));
}

entry::StoreResult TableBillEntryStore::remove(qint64 number, const QString& userType)
{
    // Any user deletes a table bill: it posts nothing and its window asks nobody's type.
    return entry::DocumentStore(kTableBillKind, m_context).remove(number, userType, shell::anyUser);
}

QString TableBillEntryStore::notStored(qint64)
{
    return QString::fromLatin1(entry::kBillNotFound);
}

}  // namespace lekha::restaurant
