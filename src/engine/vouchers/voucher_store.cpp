/*
 * Loads, numbers, saves, cancels and deletes the vouchers of one kind, keeping their rows, their
 * postings and the bills their lines pay in step. A save checks a trimmed copy first, then opens
 * one transaction in which it compares the recall stamp, settles the number, gives back the old
 * bill payments and replaces rows and postings. Cancel and delete share one path that differs only
 * in the step applied to the rows and postings. Refusals and failures return before the commit,
 * and the caller's voucher is updated only after it.
 */
#include "engine/vouchers/voucher_store.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/books/document_kind.h"
#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/shell/rights.h"
#include "engine/vouchers/bill_lines.h"
#include "engine/vouchers/voucher_postings.h"
#include "engine/vouchers/voucher_rows.h"
#include "engine/vouchers/voucher_totals.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <map>

namespace lekha::vouchers {

namespace {

// Kinds other than SaleBillsOfParty get the purchase book, even one that settles no bills, so the
// answer means something only for a line that paid a bill.
books::BillBook billBook(const VoucherKind& kind)
{
    return kind.settles == Settles::SaleBillsOfParty ? books::BillBook::Sale
                                                     : books::BillBook::Purchase;
}

QString failed(const char* what, const QString& error)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + error;
}

using masters::accountGroup;

// The payment-mode box names an account of the year that the kind may post to: never the
// box's placeholder, never nothing.
db::Result<bool> isPayMode(const db::Books& books, const VoucherKind& kind, const QString& payMode)
{
    const QString name = format::trimBlanks(payMode);
    // An empty box or the kind's opening text is turned down before the account master is asked,
    // so an account bearing that same text could not be picked either.
    if (name.isEmpty() || name.compare(kind.payModeOpening, Qt::CaseInsensitive) == 0)
        return false;
    const db::Result<std::optional<QString>> group = accountGroup(books, name);
    if (!group)
        return group.failure();
    // An account the master does not hold gives false, not a failure. An empty payModeGroups list
    // puts no limit on the group.
    return *group && (kind.payModeGroups.isEmpty() || kind.payModeGroups.contains(**group));
}

// Every account name as the master holds it, without the blanks around it: the check, the
// rows, the bills paid and the postings all read the one name.
Voucher withNamesTrimmed(Voucher voucher)
{
    for (VoucherLine& line : voucher.lines)
        line.account = format::trimBlanks(line.account);
    voucher.receipt.party = format::trimBlanks(voucher.receipt.party);
    voucher.receipt.payMode = format::trimBlanks(voucher.receipt.payMode);
    return voucher;
}

}  // namespace

// m_kind is a reference to what voucherKind returns, which has to outlive the store; the books are
// held as the store's own member.
VoucherStore::VoucherStore(VoucherKindId kind, const db::Books& books)
    : m_kind(voucherKind(kind)), m_books(books)
{
}

// A refusal carries number 0, so callers must not read a voucher number from a result that is not
// ok.
StoreResult VoucherStore::refuse(const QString& message) const
{
    return {false, message, 0};
}

db::Result<qint64> VoucherStore::nextNumber()
{
    const db::Result<qint64> highest = rows::highestNumber(m_books, m_kind);
    if (!highest)
        return db::failureOf(QStringLiteral("The stored numbers"), highest.failure());
    // Adding one to the largest qint64 would overflow, which is undefined for a signed number.
    if (*highest == std::numeric_limits<qint64>::max())
        return db::Failure{QStringLiteral("No voucher number is left.")};
    // Gaps are not filled: with 1, 2 and 5 stored the next number is 6, and with nothing stored 0
    // + 1 gives 1.
    return *highest + 1;
}

db::Result<LoadResult> VoucherStore::load(qint64 number)
{
    LoadResult result;
    // A number of 0 or below is answered as not found, without a query and without a failure.
    if (number <= 0)
        return result;
    // Stamped before it is read: a change between the two reads refuses its save. What cannot
    // be read is told by the voucher's own read first.
    const db::Result<entry::RecallStamp> stamp = this->stamp(number);
    db::Result<Voucher> v = rows::read(m_books, m_kind, number);
    if (!v)
        return db::Failure{db::unreadableMessage(m_kind.unreadable, v.failure())};
    if (!stamp)
        return db::Failure{db::unreadableMessage(m_kind.unreadable, stamp.failure())};
    v->recalledStamp = *stamp;
    // Found means at least one line was read. A cancelled voucher is therefore found too, and
    // comes back with its notice.
    result.found = !v->lines.empty();
    if (v->state == VoucherState::Cancelled)
        result.notice = cancelledNotice(m_kind, number);
    result.voucher = std::move(*v);
    return result;
}

// What the stored version's lines paid on bills goes back to the bills.
db::Result<void> VoucherStore::takeBack(qint64 number)
{
    // The loop stops at the first bill that fails, with earlier bills already given back, so this
    // must run inside the caller's transaction.
    const db::Result<std::vector<LinePaid>> paid = storedPaid(m_books, m_kind, number);
    if (!paid)
        return paid.failure();
    for (const LinePaid& p : *paid) {
        if (db::Result<void> back =
                books::unsettleBill(m_books, billBook(m_kind), p.bill, p.amount);
            !back)
            return back;
    }
    return {};
}

// Gives an empty text when the accounts are good, else the message to show. A kind against a
// payment mode is checked by its party and payment mode alone; the others by the account of each
// line.
QString VoucherStore::checkAccounts(const Voucher& voucher, masters::AccountGroups& groups)
{
    // An account that cannot be read is no account checked.
    const auto failed = [&](const db::Failure& f) {
        return m_kind.saveFailed + db::failureOf(QStringLiteral("The accounts"), f).error;
    };
    if (m_kind.againstPayMode) {
        const db::Result<std::optional<QString>> party =
            accountGroup(m_books, voucher.receipt.party);
        if (!party)
            return failed(party.failure());
        if (!*party)
            return QString::fromLatin1(kPartyNotFound);
        const db::Result<bool> payMode = isPayMode(m_books, m_kind, voucher.receipt.payMode);
        if (!payMode)
            return failed(payMode.failure());
        if (!*payMode)
            return QString::fromLatin1(kPayModeNotFound);
    } else {
        // A posting under a name the master does not hold belongs to no account's balance.
        for (int i = 0; i < int(voucher.lines.size()); ++i) {
            const VoucherLine& line = voucher.lines[i];
            // Blank rows have no account to look up, and the save drops them after this check.
            if (m_kind.linesNeedBill && line.isBlank())
                continue;
            const db::Result<std::optional<QString>> group = groups.of(line.account);
            if (!group)
                return failed(group.failure());
            if (!*group)
                return accountNotFound(i + 1);
        }
    }
    return {};
}

StoreResult VoucherStore::save(Voucher& voucher)
{
    if (voucher.kind != m_kind.id)
        return refuse(m_kind.saveFailed + QStringLiteral("another kind of voucher"));
    // The work is done on a copy, so a refused save leaves the caller's number, state and typed
    // names as they were.
    Voucher toSave = withNamesTrimmed(voucher);
    if (const QString refusal = checkVoucher(toSave, m_books.from(), m_books.to());
        !refusal.isEmpty())
        return refuse(refusal);

    db::Transaction t(m_books.db());
    if (!t.ok())
        return refuse(m_kind.saveFailed + t.error());
    // The groups the check reads go into the postings as they are: read once a save.
    masters::AccountGroups groups(m_books);
    if (const QString refusal = checkAccounts(toSave, groups); !refusal.isEmpty())
        return refuse(refusal);

    QString error;
    // Dropped before billLines runs, because its paid amounts are later matched to the lines by
    // index.
    if (m_kind.linesNeedBill)
        std::erase_if(toSave.lines, [](const VoucherLine& l) { return l.isBlank(); });
    // A recalled voucher is written only over the rows it was recalled from: a number whose
    // voucher was changed, cancelled or deleted since is no free one.
    if (toSave.state != VoucherState::New) {
        const db::Result<std::optional<QString>> changed =
            changedSince(toSave.number, toSave.recalledStamp);
        if (!changed)
            return refuse(m_kind.saveFailed + changed.error());
        if (*changed)
            return refuse(**changed);
    }
    QString notice;
    // Asked inside the transaction that also writes the rows, and after the stamp check, so a
    // recalled voucher that gets here still has its rows as recalled.
    const db::Result<bool> taken = rows::stored(m_books, m_kind, toSave.number);
    if (!taken)
        return refuse(m_kind.saveFailed + taken.error());
    // a loaded voucher replaces its stored version; a new one never replaces anything
    const bool replacing = *taken && toSave.state != VoucherState::New;
    // A new voucher typed as 12 when 12 is taken and 15 is the highest is saved as 16, and the
    // notice tells the user so.
    if (*taken && !replacing) {
        // another window or counter saved this number meanwhile: never overwrite it
        const db::Result<qint64> next = nextNumber();
        if (!next)
            return refuse(m_kind.saveFailed + next.error());
        toSave.number = *next;
        notice = savedAs(*next);
    } else if (replacing && m_kind.cancelledSave == CancelledSave::Refused) {
        // checkVoucher looked at the state the caller passed in; this looks at the mark in the
        // stored rows.
        const db::Result<bool> cancelled = rows::cancelled(m_books, m_kind, toSave.number);
        if (!cancelled)
            return refuse(m_kind.saveFailed + cancelled.error());
        if (*cancelled)
            return refuse(cancelledNotice(m_kind, toSave.number));
    }

    // What the lines pay on their bills, the stored version's payments given back first.
    const db::Result<BillLines> bills = billLines(m_books, toSave);
    if (!bills)
        return refuse(m_kind.saveFailed + bills.error());
    if (!bills->refusal.isEmpty())
        return refuse(bills->refusal);
    // Must come before rows::remove, which deletes the paid amounts that are given back here.
    if (replacing && !takeBack(toSave.number).ok(&error))
        return refuse(m_kind.saveFailed + error);
    const std::vector<books::Posting> postings = voucherPostings(toSave);
    if (!books::balanced(postings))
        return refuse(QString::fromLatin1(kTotalsDiffer));

    // Built only now that the number is final, so a renumbered voucher owns its postings under the
    // new number.
    const books::PostingOwner owner = m_kind.owner(toSave.number);
    // The old rows go before the new are inserted: five stored lines saved again as three leave
    // three. The first step that fails stops the rest and leaves its text in `error`.
    if (!rows::remove(m_books, m_kind, toSave.number).ok(&error) ||
        !books::deletePostings(m_books, owner).ok(&error) ||
        !rows::insert(m_books, toSave, bills->paid).ok(&error))
        return refuse(m_kind.saveFailed + error);
    for (size_t i = 0; i < toSave.lines.size(); ++i) {
        const VoucherLine& line = toSave.lines[i];
        // The party whose bill is paid is the line's own account for PurchaseBillsOfDebitAccount,
        // and the voucher's one party otherwise.
        const QString& party = m_kind.settles == Settles::PurchaseBillsOfDebitAccount
                                   ? line.account
                                   : toSave.receipt.party;
        if (bills->paid[i] > 0 &&
            !books::settleBill(m_books, billBook(m_kind), line.billNumber(), party, bills->paid[i])
                 .ok(&error))
            return refuse(error);
    }
    if (!books::writePostings(m_books, owner, postings, &groups.found()).ok(&error))
        return refuse(m_kind.saveFailed + error);
    // Taken after the last write and before the commit, so it covers just the rows this save wrote
    // and no later change.
    const db::Result<entry::RecallStamp> saved = stamp(toSave.number);
    if (!saved)
        return refuse(m_kind.saveFailed + saved.error());
    if (!t.commit())
        return refuse(m_kind.saveFailed + t.error());

    // Only number, state and stamp go back to the caller. With the new stamp the same voucher can
    // be changed and saved again without being loaded anew.
    voucher.number = toSave.number;
    voucher.state = VoucherState::Loaded;
    voucher.recalledStamp = *saved;
    return {true, notice, toSave.number};
}

db::Result<entry::RecallStamp> VoucherStore::stamp(qint64 number)
{
    return entry::stampOf(m_books.db(), rows::stampedRows(m_books, m_kind, number), 1);
}

db::Result<std::optional<QString>> VoucherStore::changedSince(qint64 number,
                                                              const entry::RecallStamp& recalled)
{
    const db::Result<entry::RecallStamp> now = stamp(number);
    if (!now)
        return now.failure();
    // With nothing stored there is no match, even if the recalled stamp is empty too, so a deleted
    // voucher is never written back under its number.
    if (*now && recalled == *now)
        return std::optional<QString>();
    const db::Result<bool> cancelled =
        *now ? rows::cancelled(m_books, m_kind, number) : db::Result<bool>(false);
    if (!cancelled)
        return cancelled.failure();
    return std::optional(
        entry::changedSinceRecall(books::kindName(m_kind.document) + QStringLiteral(" NO"), number,
                                  entry::sinceRecall(recalled, *now, *cancelled)));
}

StoreResult VoucherStore::cancel(qint64 number, const QString& userType)
{
    return change(
        number, userType, m_kind.cancelType, "VOUCHER NOT CANCELLED",
        [&](QString* error) {
            // The rows and postings stay in place as cancelled, so the number remains taken and
            // nextNumber still counts it.
            return rows::cancel(m_books, m_kind, number).ok(error) &&
                   books::cancelPostings(m_books, m_kind.owner(number)).ok(error);
        },
        m_kind.cancelledText);
}

StoreResult VoucherStore::remove(qint64 number, const QString& userType)
{
    return change(
        number, userType, m_kind.deleteType, "VOUCHER NOT DELETED",
        [&](QString* error) {
            // Nothing is kept here: deleting the highest number makes it available to nextNumber
            // again.
            return rows::remove(m_books, m_kind, number).ok(error) &&
                   books::deletePostings(m_books, m_kind.owner(number)).ok(error);
        },
        m_kind.deletedText);
}

// A cancel or a delete: the right, a stored voucher, its bills given back and `apply`, in one
// transaction.
StoreResult VoucherStore::change(qint64 number, const QString& userType, const char* requiredType,
                                 const char* failure, const std::function<bool(QString*)>& apply,
                                 const QString& done)
{
    // An empty requiredType means the kind asks no special right for this action.
    if (*requiredType != '\0' && !shell::isType(userType, requiredType))
        return refuse(QString::fromLatin1(shell::kNotAuthorisedCaps));
    if (number <= 0)
        return refuse(QString::fromLatin1(kNumberNotCorrect));
    db::Transaction t(m_books.db());
    if (!t.ok())
        return refuse(failed(failure, t.error()));
    QString error;
    // Checked before any write, so a number without rows is answered as not found and not as done.
    const db::Result<bool> stored = rows::stored(m_books, m_kind, number);
    if (!stored)
        return refuse(failed(failure, stored.error()));
    if (!*stored)
        return refuse(QString::fromLatin1(kVoucherNotFound));
    // The order matters: `apply` zeroes or deletes the paid amounts that takeBack reads, and after
    // it the bills could no longer be given back.
    if (!takeBack(number).ok(&error) || !apply(&error))
        return refuse(failed(failure, error));
    if (!t.commit())
        return refuse(failed(failure, t.error()));
    return {true, done, number};
}

// " 12 " gives 12. Empty text, "0", "-3", "12.5" and a number too large for qint64 all give none,
// the last because toLongLong reports failure.
std::optional<qint64> voucherNumber(const QString& text)
{
    const QString t = format::trimBlanks(text);
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

QString savedAs(qint64 number)
{
    return QStringLiteral("SAVED AS VOUCHER NO %1").arg(number);
}

}  // namespace lekha::vouchers
