/*
 * Gathers what a stored document's print reads: the document comes first, since its party and
 * place in the books decide the balance, then the company lines, the settings and the earlier
 * dues. A read that fails at either step ends the work with a message and no input, so a caller
 * never holds a half-filled snapshot.
 */
#include "print/fills/stored_bill_input.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/party_balance.h"
#include "print/fills/invoice_style.h"

namespace lekha::print {

namespace {

db::Result<double> balanceBefore(const db::Books& books, const entry::DocKind& kind,
                                 const entry::Document& doc)
{
    const auto totals = entry::partyTotalsBefore(books, kind, doc);
    if (!totals)
        return totals.failure();
    // Success without totals is not a failure: the party simply has no dues.
    if (!*totals)
        return 0.0;
    const double balance = (*totals)->balance();
    const bool owedToParty =
        invoiceStyle(kind).previousDues == InvoiceStyle::PreviousDues::OwedToParty;
    // A kind that prints what is owed to the party turns the sign, so a balance of -500 goes out
    // as 500.
    return owedToParty ? -balance : balance;
}

}  // namespace

StoredBillInput storedBillInput(const StoredSource& source, const entry::DocKind& kind,
                                qint64 number)
{
    const db::Books& books = source.books;
    const entry::LineTypes types = invoiceStyle(kind).productTypeFromProduct
                                       ? entry::LineTypes::FromProducts
                                       : entry::LineTypes::AsStored;
    QString savedTime;
    db::Result<std::optional<entry::Document>> loaded =
        entry::DocumentStore(kind, books).load(number, types, &savedTime);
    if (!loaded)
        return {std::nullopt, loaded.error(), true};
    if (!*loaded)
        return {std::nullopt, notStoredMessage(kind), false};
    PrintInput in;
    in.kind = &kind;
    // Moves the document out of loaded, which both tests above have shown to hold one; from here
    // on only in.doc may be read.
    in.doc = std::move(**loaded);
    in.time = savedTime;
    in.company = CompanyLines::fromSession(source.session, source.settings);
    in.settings = BillPrintSettings::fromSettings(source.settings);
    const db::Result<double> dues = balanceBefore(books, kind, in.doc);
    if (!dues)
        return {std::nullopt,
                db::unreadableMessage(
                    QString::fromLatin1(kind.texts.unreadableMessage),
                    db::failureOf(QStringLiteral("The party's previous dues"), dues.failure())),
                true};
    in.previousDues = *dues;
    in.books = books;
    return {std::move(in), {}};
}

}  // namespace lekha::print
