#include "engine/entry/doc_postings.h"

#include "engine/entry/sale_type.h"
#include "engine/shell/money.h"

namespace lekha::entry {

namespace {

constexpr books::LedgerKey kKeys[] = {
    books::LedgerKey::Sale,       books::LedgerKey::Purchase, books::LedgerKey::PurchaseReturn,
    books::LedgerKey::SaleReturn, books::LedgerKey::Payment,  books::LedgerKey::Receipt,
    books::LedgerKey::Journal,    books::LedgerKey::Contra,   books::LedgerKey::DebitNote};

struct Rows {
    const Document& doc;
    std::vector<books::Posting> rows;

    // An amount below 0 goes to the other side.
    books::Posting& add(const QString& account, double amount, bool debitSide,
                        const QString& against)
    {
        books::Posting p;
        p.date = doc.header.date;
        p.account = account;
        p.against = against;
        amount = money::r2(amount);
        if (amount < 0) {
            amount = -amount;
            debitSide = !debitSide;
        }
        (debitSide ? p.debit : p.credit) = amount;
        rows.push_back(std::move(p));
        return rows.back();
    }
    books::Posting& debit(const QString& account, double amount, const QString& against)
    {
        return add(account, amount, true, against);
    }
    books::Posting& credit(const QString& account, double amount, const QString& against)
    {
        return add(account, amount, false, against);
    }
};

}  // namespace

std::optional<books::PostingOwner> postingOwner(const DocKind& kind, qint64 number)
{
    for (books::LedgerKey key : kKeys)
        if (QLatin1String(books::keyColumn(key)) == QLatin1String(kind.ledgerKeyColumn))
            return books::PostingOwner{key, number, QString::fromLatin1(kind.ETYPE)};
    return std::nullopt;
}

std::vector<books::Posting> documentPostings(const DocKind& kind, const Document& doc)
{
    Rows r{doc, {}};
    const Totals& t = doc.totals;
    const QString party = doc.party.name;
    const QString trade = QString::fromLatin1(kind.tradeAccount);

    r.credit(trade, t.NETTOT - t.TOT1_TX - t.TOT2_TX, party);
    if (taxPath(doc.header.saleType) == TaxPath::Igst) {
        r.credit(QStringLiteral("IGST"), t.TOT1_TX, party);
    } else {
        r.credit(QStringLiteral("CGST"), t.TOT1_TX, party);
        r.credit(QStringLiteral("SGST"), t.TOT2_TX, party);
    }
    if (doc.payment.PAY_TOT_VL > 0) {
        for (int i = 0; i < doc.paymentCount(); ++i) {
            const PaymentRow& pay = doc.payments[size_t(i)];
            books::Posting& p = r.debit(pay.NAME, pay.amount, party);
            p.remark = QStringLiteral("PAY BILL");
            p.group = pay.AC_GROUP;
        }
    }
    if (doc.payment.dues > 0) {
        books::Posting& p = r.debit(party, doc.payment.dues, trade);
        p.group = QString::fromLatin1(kind.partyGroup);
    }

    double debit = 0;
    double credit = 0;
    for (const books::Posting& p : r.rows) {
        debit += p.debit;
        credit += p.credit;
    }
    const double roundOff = money::r2(credit - debit);
    if (roundOff != 0)
        r.debit(QString::fromLatin1(books::kRoundOffAccount), roundOff, party);
    return r.rows;
}

}  // namespace lekha::entry
