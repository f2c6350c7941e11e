#include "engine/entry/doc_postings.h"

#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/doc_kind.h"

#include <algorithm>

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
};

}  // namespace

std::optional<books::PostingOwner> postingOwner(const DocKind& kind, qint64 number)
{
    for (books::LedgerKey key : kKeys)
        if (QLatin1String(books::keyColumn(key)) == QLatin1String(kind.postings.ledgerKeyColumn))
            return books::PostingOwner{key, number, QString::fromLatin1(kind.postings.ETYPE)};
    return std::nullopt;
}

std::vector<books::Posting> documentPostings(const DocKind& kind, const Document& doc)
{
    Rows r{doc, {}};
    const Totals& t = doc.totals;
    const QString party = doc.party.name;
    const QString trade = QString::fromLatin1(kind.postings.tradeAccount);
    // The goods and their tax on one side; what was paid and what is owed on the other.
    const bool goods = kind.postings.tradeDebited;

    double goodsAmount =
        kind.postings.tax == TaxPostings::InTrade ? t.NETTOT : t.NETTOT - t.TOT1_TX - t.TOT2_TX;
    // The edit windows' footer nets in whole rupees: the goods keep their own amount and the
    // rounding goes to Round Off, as on the bills of the entry windows.
    if (doc.footer && !kind.ownTotals && kind.postings.tax != TaxPostings::InTrade)
        goodsAmount = editFooter(doc).GOODS;
    r.add(trade, goodsAmount, goods, party);
    if (kind.postings.tax == TaxPostings::InTrade) {
        // A challan posts no tax rows.
    } else if (taxPath(doc.header.saleType) == TaxPath::Igst) {
        r.add(QStringLiteral("IGST"), t.TOT1_TX, goods, party);
    } else {
        if (kind.postings.tax == TaxPostings::StateFirst)
            r.add(QStringLiteral("SGST"), t.TOT2_TX, goods, party);
        r.add(QStringLiteral("CGST"), t.TOT1_TX, goods, party);
        if (kind.postings.tax != TaxPostings::StateFirst)
            r.add(QStringLiteral("SGST"), t.TOT2_TX, goods, party);
    }
    if (doc.payment.PAY_TOT_VL > 0) {
        for (int i = 0; i < doc.paymentCount(); ++i) {
            const PaymentRow& pay = doc.payments[size_t(i)];
            books::Posting& p = r.add(pay.NAME, pay.amount, !goods, party);
            if (kind.postings.paymentRemark)
                p.remark = QString::fromLatin1(kind.postings.paymentRemark);
            p.group = pay.AC_GROUP;
        }
    }
    // Dues below 0 (an accepted over-payment, or returns that take a sale below 0) are owed
    // to the party: it takes them on the goods' side.
    const double dues = doc.payment.dues;
    if (dues != 0) {
        books::Posting& p = r.add(party, dues, !goods, trade);
        p.group = QString::fromLatin1(kind.postings.partyGroup);
    }

    double debit = 0;
    double credit = 0;
    for (const books::Posting& p : r.rows) {
        debit += p.debit;
        credit += p.credit;
    }
    const double roundOff = money::r2(credit - debit);
    if (roundOff != 0)
        r.add(QString::fromLatin1(books::kRoundOffAccount), roundOff, true, party);
    return r.rows;
}

bool roundOffBelowRupee(const std::vector<books::Posting>& rows)
{
    for (const books::Posting& p : rows)
        if (p.account == QLatin1String(books::kRoundOffAccount) &&
            std::max(money::paise(p.debit), money::paise(p.credit)) >= 100)
            return false;
    return true;
}

}  // namespace lekha::entry
