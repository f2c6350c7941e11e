#include "print/fills/stored_bill_input.h"

#include "engine/config/settings.h"
#include "engine/entry/document_store.h"
#include "engine/entry/party_balance.h"
#include "engine/shell/session.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_lines.h"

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

db::Result<double> balanceBefore(QSqlDatabase& db, const entry::DocKind& kind,
                                 const entry::Document& doc)
{
    const auto totals = entry::partyTotalsBefore(db, kind, doc);
    if (!totals)
        return totals.failure();
    if (!*totals)
        return 0.0;
    const double balance = (*totals)->balance();
    return invoiceStyle(kind).duesOwedToParty ? -balance : balance;
}

// The product master's type on each line of a kind whose line table stores none. A product no
// longer in the master counts as a stock item, as a line saved without a type does.
void typesFromProducts(QSqlDatabase& db, const entry::DocKind& kind, entry::Document& doc)
{
    if (!invoiceStyle(kind).productTypeFromProduct || storesProductType(kind))
        return;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT D_PD_TY FROM %1 WHERE SG_NAME = ?")
                       .arg(db::yt(QStringLiteral("SCHEEM")))))
        return;
    for (entry::Line& line : doc.lines) {
        if (line.ITEM.isEmpty())
            continue;
        q.bindValue(0, line.ITEM);
        line.d_pd_ty = q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("Y");
        q.finish();
    }
}

}  // namespace

StoredBillInput storedBillInput(const entry::DocKind& kind, qint64 number, QSqlDatabase db)
{
    entry::LoadResult loaded = entry::DocumentStore(kind, db).load(number);
    if (!loaded.found)
        return {std::nullopt, loaded.unreadable ? loaded.message : notStoredMessage(kind)};
    PrintInput in;
    in.kind = &kind;
    in.doc = std::move(loaded.document);
    typesFromProducts(db, kind, in.doc);
    in.time = storedTime(db, kind, number);
    in.company = CompanyLines::fromSession(session(), settings());
    in.settings = BillPrintSettings::fromSettings(settings());
    const db::Result<double> dues = balanceBefore(db, kind, in.doc);
    if (!dues)
        return {std::nullopt,
                db::unreadableMessage(QString::fromLatin1(kind.texts.unreadableMessage),
                                      db::failureOf(QStringLiteral("The party's previous dues"),
                                                    dues.failure()))};
    in.previousDues = *dues;
    return {std::move(in), {}};
}

}  // namespace lekha::print
