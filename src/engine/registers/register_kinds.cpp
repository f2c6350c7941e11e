/*
 * Ties the hub's report types to the entry kinds and answers the questions that follow from the
 * tie: which bill kind, which header column, which document window. docKindOf is the one mapping;
 * reportTypeOf, billKindOf and paymentDetailsOpenAs all go through it, so a new type is added
 * there first. hubParties stands apart and reads the account table.
 */
#include "engine/registers/register_kinds.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"

#include <QByteArray>
#include <QSqlQuery>

namespace lekha::registers {

// Returns the address of the shared kind itself, not of a copy, which lets reportTypeOf compare by
// address.
const entry::DocKind* docKindOf(ReportType type)
{
    switch (type) {
        case ReportType::Sale:
            return &entry::kSaleKind;
        case ReportType::Purchase:
            return &entry::kPurchaseKind;
        case ReportType::SaleReturn:
            return &entry::kSalesReturnKind;
        case ReportType::PurchaseReturn:
            return &entry::kPurchaseReturnKind;
        case ReportType::StockIn:
            return &entry::kStockInKind;
        case ReportType::StockOut:
            return &entry::kStockOutKind;
        case ReportType::PartyWiseSale:
            return nullptr;
    }
    return nullptr;
}

std::optional<ReportType> reportTypeOf(const entry::DocKind& kind)
{
    // Searches docKindOf backwards, so the types listed here must include each one that has a
    // kind. A copy of a DocKind has another address and matches nothing.
    for (ReportType type : {ReportType::Sale, ReportType::Purchase, ReportType::SaleReturn,
                            ReportType::PurchaseReturn, ReportType::StockIn, ReportType::StockOut})
        if (docKindOf(type) == &kind)
            return type;
    return std::nullopt;
}

std::optional<books::DocumentKind> billKindOf(ReportType type)
{
    const entry::DocKind* kind = docKindOf(type);
    // A kind may have a document and still no bill tables; it gives nothing here, though
    // paymentDetailsOpenAs would return its document.
    if (kind && kind->document && books::billTablesOf(*kind->document))
        return kind->document;
    return std::nullopt;
}

const char* headerColumn(const entry::DocKind& kind, std::initializer_list<const char*> columns)
{
    // The wanted names are the outer loop, so the caller's order decides which is preferred, not
    // the table's. Letter case is ignored, and the stored spelling is returned.
    for (const char* wanted : columns)
        for (const char* stored : kind.headerColumns)
            if (qstricmp(stored, wanted) == 0)
                return stored;
    return nullptr;
}

QString headerColumnOrNull(const entry::DocKind& kind, std::initializer_list<const char*> columns)
{
    const char* column = headerColumn(kind, columns);
    return column ? QString::fromLatin1(column) : QStringLiteral("NULL");
}

QStringList hubParties(const db::Books& books, QString* error)
{
    // The blank entry goes in before the read, so the list is never empty, even when the statement
    // fails.
    QStringList names{QStringLiteral("  ")};
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP IN (?, ?) ORDER BY rowid")
                     .arg(books.table(QStringLiteral("ACCOUNT"))),
                 {QStringLiteral("Sundry Debtors"), QStringLiteral("Sundry Creditors")}, error))
        return names;
    while (q.next())
        names << q.value(0).toString();
    // Part of the parties is no list of them: the blank entry alone.
    if (!db::allRead(q, error))
        return names.mid(0, 1);
    return names;
}

std::optional<books::DocumentKind> paymentDetailsOpenAs(ReportType hubKind)
{
    const entry::DocKind* kind = docKindOf(hubKind);
    return kind ? kind->document : std::nullopt;
}

}  // namespace lekha::registers
