#include "engine/vouchers/voucher_postings.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/vouchers/voucher_totals.h"

namespace lekha::vouchers {

namespace {

using books::Posting;

Posting linePosting(const Voucher& v, const VoucherLine& line)
{
    Posting p;
    p.date = v.date;
    p.account = line.account;
    if (line.postsDebit())
        p.debit = money::r2(line.debit);
    else
        p.credit = money::r2(line.credit);
    return p;
}

// A D/C line without an amount is stored and posts nothing.
bool posts(const VoucherLine& line)
{
    return money::paise(line.debit) != 0 || money::paise(line.credit) != 0;
}

// The payment writes the bills and narrations met so far on its credit rows, and the accounts
// met so far (the first 50 characters) as their counter account.
void paymentPostings(const Voucher& v, const VoucherTotals& t, std::vector<Posting>& rows)
{
    QString accounts;
    QString narrations;
    for (const VoucherLine& line : linesAsSaved(v)) {
        accounts += u' ' + line.account;
        if (!line.reference.isEmpty())
            narrations += QStringLiteral(" V. NO ") + QString::number(line.billNumber());
        if (!line.narration.isEmpty())
            narrations += u' ' + line.narration;
        if (!posts(line))
            continue;
        Posting p = linePosting(v, line);
        if (line.postsDebit()) {
            p.description = u' ' + line.narration;
            p.against = t.firstCreditAccount;
        } else {
            p.description = narrations;
            p.against = accounts.left(50);
        }
        rows.push_back(std::move(p));
    }
}

// Journal and contra: the reference, one blank and the narration as its line stores it (one
// blank for none), against the first account of the other side; the contra's clearing date
// beside them as its line stores it.
void referencedPostings(const Voucher& v, const VoucherTotals& t, std::vector<Posting>& rows)
{
    const bool clearingStored = voucherKind(v.kind).seventhColumn != nullptr;
    for (const VoucherLine& line : linesAsSaved(v)) {
        if (!posts(line))
            continue;
        Posting p = linePosting(v, line);
        const QString narration = line.narration.isEmpty() ? QStringLiteral(" ") : line.narration;
        p.description = format::trimBlanks(line.reference) + u' ' + narration;
        p.refNo = line.reference;
        if (clearingStored)
            p.refBill = line.clearing.isEmpty() ? QStringLiteral(" ") : line.clearing;
        p.against = line.postsDebit() ? t.firstCreditAccount : t.firstDebitAccount;
        rows.push_back(std::move(p));
    }
}

// The three note lines without their blanks, joined by single blanks.
QString noteNarration(const ReceiptHeader& h)
{
    return format::trimBlanks(h.bank) + u' ' + format::trimBlanks(h.chequeNo) + u' ' +
           format::trimBlanks(h.bankDate);
}

// Two rows a line: the payment-mode account and the party, the debit first.
void partyPostings(const Voucher& v, std::vector<Posting>& rows)
{
    const VoucherKind& kind = voucherKind(v.kind);
    const ReceiptHeader& h = v.receipt;
    const QString description = kind.narration == PartyNarration::NoteLines
                                    ? noteNarration(h)
                                    : format::trimBlanks(h.bank) + QStringLiteral("  CHQ. ") +
                                          format::trimBlanks(h.chequeNo) + u' ' +
                                          format::trimBlanks(h.bankDate);
    const bool partyDebited = kind.partySide == PartySide::Debited;
    const QString& debited = partyDebited ? h.party : h.payMode;
    const QString& credited = partyDebited ? h.payMode : h.party;
    for (const VoucherLine& line : v.lines) {
        const double amount = money::r2(line.credit);
        Posting debit;
        debit.date = v.date;
        debit.account = debited;
        debit.debit = amount;
        debit.against = credited;
        debit.description = description;
        Posting credit = debit;
        credit.account = credited;
        credit.debit = 0;
        credit.credit = amount;
        credit.against = debited;
        rows.push_back(std::move(debit));
        rows.push_back(std::move(credit));
    }
}

}  // namespace

std::vector<books::Posting> voucherPostings(const Voucher& voucher)
{
    std::vector<Posting> rows;
    const VoucherTotals totals = voucherTotals(voucher);
    switch (voucherKind(voucher.kind).postings) {
        case LinePostings::BillsSoFar:
            paymentPostings(voucher, totals, rows);
            break;
        case LinePostings::AgainstPayMode:
            partyPostings(voucher, rows);
            break;
        case LinePostings::Referenced:
            referencedPostings(voucher, totals, rows);
            break;
    }
    return rows;
}

}  // namespace lekha::vouchers
