#include "print/fills/stored_bill_input.h"

#include "engine/entry/document_store.h"
#include "engine/entry/party_balance.h"
#include "print/fills/invoice_style.h"

#include <QSqlQuery>

namespace lekha::print {

namespace {

// The time of day the save stored on the document's lines.
QString storedTime(QSqlDatabase& db, const entry::DocKind& kind, qint64 number)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT TIME FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(db::yt(QString::fromLatin1(kind.lineTable)),
                                 QString::fromLatin1(kind.numberColumn));
    if (!db::run(q, sql, {number}) || !q.next())
        return {};
    return q.value(0).toString();
}

double balanceBefore(QSqlDatabase& db, const entry::DocKind& kind, const entry::Document& doc)
{
    const std::optional<books::AccountTotals> totals = entry::partyTotalsBefore(db, kind, doc);
    if (!totals)
        return 0;
    return invoiceStyle(kind).duesOwedToParty ? -totals->balance() : totals->balance();
}

}  // namespace

StoredBillInput storedBillInput(const entry::DocKind& kind, qint64 number, QSqlDatabase db)
{
    entry::LoadResult loaded = entry::DocumentStore(kind, db).load(number);
    if (!loaded.found)
        return {std::nullopt, notStoredMessage(kind)};
    PrintInput in;
    in.kind = &kind;
    in.doc = std::move(loaded.document);
    in.time = storedTime(db, kind, number);
    in.company = CompanyLines::fromGlobals();
    in.settings = BillPrintSettings::fromGlobals();
    in.previousDues = balanceBefore(db, kind, in.doc);
    return {std::move(in), {}};
}

}  // namespace lekha::print
