#include "engine/editions/restaurant/table_bill_entry_store.h"

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"
#include "engine/shell/rights.h"

#include <QTime>

namespace lekha::restaurant {

entry::NextNumber TableBillEntryStore::nextNumber()
{
    return entry::nextNumberFromOne(entry::DocumentStore(kTableBillKind, m_context).nextNumber());
}

bool TableBillEntryStore::exists(qint64 number)
{
    return entry::DocumentStore(kTableBillKind, m_context).exists(number);
}

entry::LoadResult TableBillEntryStore::load(qint64 number)
{
    entry::LoadResult r = entry::DocumentStore(kTableBillKind, m_context).load(number);
    // A number without a bill says nothing; one that cannot be read says why.
    if (!r.found && !r.unreadable)
        r.message.clear();
    return r;
}

entry::SaveResult TableBillEntryStore::save(const entry::Document& bill, bool)
{
    entry::Document typed = bill;
    typed.linesEnd = kTableBillKind.linesEnd;
    // A recalled bill saved again keeps the time it was billed at.
    const QTime stored = typed.state == entry::DocState::New
                             ? QTime()
                             : QTime::fromString(typed.header.time, QStringLiteral("hh:mm:ss"));
    return entry::DocumentStore(kTableBillKind, m_context)
        .save(typed, stored.isValid() ? stored : QTime::currentTime(), /*post=*/false);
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
