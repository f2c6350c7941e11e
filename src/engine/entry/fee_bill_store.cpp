/*
 * Stores, recalls and deletes fee bills, each spread over fee lines in NFEE, a header row in
 * FEESALE and ledger postings under two owners. A save checks the input and the account names
 * first, then settles the number, compares the stamp of a recalled bill, builds and balances the
 * postings, opens missing accounts and replaces the stored rows, all in one transaction. A load
 * takes the stamp before it reads the rows and hands it over inside the bill, which is how a later
 * save notices a change made in between. Failures travel up as text or as a db::Failure, and the
 * transaction is committed only when each step before it succeeded.
 */
#include "engine/entry/fee_bill_store.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/ledger.h"
#include "engine/db/rows.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/masters/account.h"
#include "engine/masters/account_lookups.h"
#include "engine/shell/rights.h"

#include <QSqlQuery>

#include <cmath>

namespace lekha::entry {

namespace {

QString table(const db::Books& books, const char* base)
{
    return books.table(QString::fromLatin1(base));
}

// Empty text goes into the tables as this one blank. load() trims it away again for the name,
// cheque number and payment mode, but keeps it for the bank and its date.
const QString kBlank = QStringLiteral(" ");

// Income rows and the rest are told apart by their entry type, as the fee registers read them.
books::PostingOwner incomeOwner(qint64 number)
{
    return {books::LedgerKey::FeeBill, number, QStringLiteral("FEES")};
}

// Key and number are those of incomeOwner and only the entry type differs, so whatever deletes,
// writes or stamps the postings of a whole bill has to go over both owners.
books::PostingOwner settlementOwner(qint64 number)
{
    return {books::LedgerKey::FeeBill, number, QStringLiteral("FEE")};
}

// Keeps the order and drops lines whose total is zero or less: totals 500, 0 and 200 leave two
// lines. Only the lines kept here are stored, posted and given accounts.
std::vector<FeeLine> chargingLines(const std::vector<FeeLine>& lines)
{
    std::vector<FeeLine> charging;
    for (const FeeLine& line : lines)
        if (line.total > 0)
            charging.push_back(line);
    return charging;
}

// Tests for empty text only: a text made of blanks is not replaced but passed on as it stands,
// unlike in the two helpers below, which trim before they test.
QString spaceIfEmpty(const QString& text)
{
    return text.isEmpty() ? kBlank : text;
}

// A bank or its date stored blank, or by an older build not at all, reads back as one blank.
QString blankIfNone(const QString& stored)
{
    return format::trimBlanks(stored).isEmpty() ? kBlank : stored;
}

// A course may keep a head without a name: its line is charged all the same, under one blank.
QString feeNameOf(const FeeLine& line)
{
    return format::trimBlanks(line.feeName).isEmpty() ? kBlank : line.feeName;
}

// One credit row for each line, never merged: two lines under the same head give two rows.
// Together they are the credit side that settlementPostings has to meet.
std::vector<books::Posting> incomePostings(const FeeBill& bill, const std::vector<FeeLine>& lines)
{
    std::vector<books::Posting> rows;
    for (const FeeLine& line : lines) {
        books::Posting p;
        p.date = bill.date;
        p.account = feeNameOf(line);
        p.credit = line.total;
        p.against = bill.name;
        p.group = QStringLiteral("Income(Revenue)");
        p.feeBill = bill.number;
        rows.push_back(p);
    }
    return rows;
}

// Payment and dues as the bill states them, then what makes the two sides meet: the
// discount given, the fine charged and the rupee rounding of the net.
std::vector<books::Posting> settlementPostings(const FeeBill& bill, const FeeFigures& f)
{
    std::vector<books::Posting> rows;
    // `debit` names the side of a positive amount; a negative one goes to the other side as its
    // absolute value, so no posting carries a minus sign. Dues of -50 with debit true become a
    // credit of 50, and a rounding of -0.40 with debit false becomes a debit of 0.40.
    auto add = [&](const QString& account, double amount, bool debit, const QString& group) {
        books::Posting p;
        p.date = bill.date;
        p.account = spaceIfEmpty(account);
        p.description = bill.chequeNo;
        (debit == (amount >= 0) ? p.debit : p.credit) = std::abs(amount);
        p.against = bill.name;
        p.group = group;
        p.feeBill = bill.number;
        rows.push_back(p);
    };
    // Nothing paid and no payment mode: no account to carry a row of nothing.
    if (f.payment != 0 || !format::trimBlanks(bill.payMode).isEmpty())
        add(bill.payMode, f.payment, true, QString());
    // Written even when the dues are zero, unlike the rows around it, so the party's account
    // carries a settlement row for each bill.
    add(bill.name, f.dues, true, QStringLiteral("Sundry Debtors"));
    if (f.discount != 0)
        add(QString::fromLatin1(kFeeDiscountAccount), f.discount, true, QString());
    if (f.fine != 0)
        add(QString::fromLatin1(kFeeFineAccount), f.fine, false, QString());
    // What the net differs by from the exact sum. Total 1000.60 less discount 100.10 is 900.50: a
    // net of 901 leaves 0.50 to credit, a net of 900 leaves -0.50, which add() turns into a debit.
    // Rounding the difference before the test against zero keeps floating-point residue from
    // becoming a row.
    const double roundOff = money::r2(f.net - (f.total - f.discount + f.fine));
    if (roundOff != 0)
        add(QString::fromLatin1(books::kRoundOffAccount), roundOff, false, QString());
    return rows;
}

// Matching no row is not an error for the DELETE, which lets save() run the same deletes for a new
// bill as for a recalled one. The table name is put into the text because SQL binds values, not
// names.
bool deleteRows(const db::Books& books, const char* base, qint64 number, QString* error)
{
    QSqlQuery q(books.db());
    return db::run(q, QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?").arg(table(books, base)),
                   {number}, error);
}

// Writes the bill's date, admission number, course and name again on each line. load() depends on
// this for the admission number and the course, which the header row does not hold.
bool insertLines(const db::Books& books, const FeeBill& bill, const std::vector<FeeLine>& lines,
                 QString* error)
{
    QSqlQuery q(books.db());
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (BILL_NO, BlDATE, ADNO, D_COURSE, D_CLASS, D_DIV, NAME, "
            "D_FNAME, D_PAN, D_GSTIN, FEENAME, FROM_DT, TO_DT, FM, FEE, MONTHS, AMOUNT, "
            "D_REM, D_X1, D_X2, D_X3, D_TYPE) VALUES "
            "(?, ?, ?, ?, ' ', ' ', ?, ' ', ' ', ' ', ?, ?, ?, ?, ?, ?, ?, "
            "' ', ' ', ' ', ' ', 'C')")
            .arg(table(books, "NFEE"));
    // The rows go in one after another in the order of the bill; load() reads them back by rowid
    // to get the same order.
    for (const FeeLine& line : lines) {
        // A fee or a number of months below zero is stored as 0, while AMOUNT comes from the
        // line's own total and is not worked out again: fee 500 for 3 months with a total of 1400
        // stores 1400.
        if (!db::run(q, sql,
                     {bill.number, bill.date, spaceIfEmpty(bill.adno), spaceIfEmpty(bill.course),
                      spaceIfEmpty(bill.name), feeNameOf(line), line.from, line.to, line.fm,
                      line.fee > 0 ? line.fee : 0.0, line.months > 0 ? line.months : 0.0,
                      money::r2(line.total)},
                     error))
            return false;
    }
    return true;
}

// The amounts come from the figures worked out by the caller, not from the bill's fields, so the
// header agrees with the postings made from the same figures. The time is that of the save, so
// saving a recalled bill again replaces it.
bool insertHeader(const db::Books& books, const FeeBill& bill, const FeeFigures& f,
                  const QTime& time, QString* error)
{
    QSqlQuery q(books.db());
    return db::run(
        q,
        QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TBL_NO, TIME, WT_NAME, gross, discp, "
                       "discount, FINE, net_amount, noteS, PAY_MODE, payment, dues, DBANK, DBKDT) "
                       "VALUES (?, ?, '1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table(books, "FEESALE")),
        {bill.number, bill.date, time.toString(QStringLiteral("hh:mm:ss")), spaceIfEmpty(bill.name),
         f.total, f.discountPercent, f.discount, f.fine, f.net, spaceIfEmpty(bill.chequeNo),
         spaceIfEmpty(bill.payMode), money::rupees(f.payment), money::rupees(f.dues),
         spaceIfEmpty(bill.bank), spaceIfEmpty(bill.bankDate)},
        error);
}

// Marks a failed read, write or internal check. Refusals the user can act on, such as a wrong
// payment mode, go out without this prefix.
QString failed(const QString& error)
{
    return QStringLiteral("ERROR ") + error;
}

// The accounts the bill posts to by name, checked before anything is written: the payment goes
// to a cash or bank account and the dues to the student's (or party's) account. The fee heads,
// discount, fine and round-off accounts are the store's own.
QString checkNames(const db::Books& books, const FeeBill& bill, const FeeFigures& f)
{
    // Trimmed once for both tests below, so a mode of blanks counts as none. A mode that is given
    // is checked even when nothing was paid, because settlementPostings writes a row for it then
    // too.
    const QString payMode = format::trimBlanks(bill.payMode);
    if (f.payment > 0 && payMode.isEmpty())
        return QString::fromLatin1(kPaymentNeedsAccount);
    // The parameter is the failure of a read and hides the figures of the same name within this
    // lambda.
    const auto failedRead = [](const db::Failure& f) {
        return failed(db::failureOf(QStringLiteral("The accounts"), f).error);
    };
    if (!payMode.isEmpty()) {
        // Two separate questions: whether the accounts could be read at all, and only then whether
        // this one is cash or bank. A failed read must not be told as a wrong payment mode.
        const db::Result<bool> cashOrBank = masters::isCashOrBankAccount(books, payMode);
        if (!cashOrBank)
            return failedRead(cashOrBank.failure());
        if (!*cashOrBank)
            return QString::fromLatin1(kFeePayModeNotCashOrBank);
    }
    // Only the existence of the account matters here; its group is not looked at. The outer result
    // tells a failed read, the inner optional an account that is not there.
    const db::Result<std::optional<QString>> group = masters::accountGroup(books, bill.name);
    if (!group)
        return failedRead(group.failure());
    if (!*group)
        return QString::fromLatin1(kFeeNameNotAccount) + format::trimBlanks(bill.name);
    return {};
}

// An account the year has not got yet, opened in `group` on the `side` of its balance.
QString openAccount(const db::Books& books, const QString& name, const QString& group,
                    const char* side)
{
    // An account that is already there is left as it is, even if its group is not the one passed
    // in. An empty return means the account is there or was opened; otherwise the text starts with
    // the account's name.
    const db::Result<std::optional<QString>> held = masters::accountGroup(books, name);
    if (!held)
        return name + QStringLiteral(": ") + held.error();
    if (*held)
        return {};
    masters::Account a;
    a.NAME = name;
    a.CODE = kBlank;
    a.AC_GROUP = group;
    a.ADC = QString::fromLatin1(side);
    // The text fields the bill knows nothing about are filled with one blank each, like empty text
    // elsewhere in this store.
    for (QString* blank : {&a.add1, &a.add2, &a.add3, &a.add4, &a.tel, &a.fax, &a.mobile, &a.email,
                           &a.cp, &a.it_PAN, &a.lst, &a.cst, &a.TIN, &a.D_EN_TYPE, &a.d_prd_group})
        *blank = kBlank;
    a.ENTRY_TY = QStringLiteral("ACCOUNT");
    // Only a failed read stops the opening. When the group itself is not found, UN_GROUP keeps its
    // initial value and the account is still written.
    const auto found = masters::findAccountGroup(books, a.AC_GROUP);
    if (!found)
        return name + QStringLiteral(": ") + found.error();
    if (*found)
        a.UN_GROUP = (*found)->O_GROUP;
    if (const db::Result<void> written = masters::writeAccount(books, a, QString()); !written)
        return name + QStringLiteral(": ") + written.error();
    return {};
}

// Inside the save's transaction: every fee head, and the discount and fine accounts the bill
// posts to, that the year has no account of yet gets one.
QString openFeeAccounts(const db::Books& books, const std::vector<FeeLine>& lines,
                        const FeeFigures& f)
{
    // save() passes the charging lines only, so a head with a zero total opens no account.
    for (const FeeLine& line : lines) {
        // A nameless head has no account to open; its row carries the income group itself.
        const QString name = format::trimBlanks(line.feeName);
        if (name.isEmpty())
            continue;
        if (QString problem = openAccount(books, name, QString::fromLatin1(kFeeIncomeGroup), "C");
            !problem.isEmpty())
            return problem;
    }
    // This condition and the one for the fine are the same as in settlementPostings, so an account
    // is opened exactly when a row is going to be posted to it. Change them together.
    if (f.discount != 0)
        if (QString problem = openAccount(books, QString::fromLatin1(kFeeDiscountAccount),
                                          QString::fromLatin1(kFeeDiscountGroup), "D");
            !problem.isEmpty())
            return problem;
    if (f.fine != 0)
        return openAccount(books, QString::fromLatin1(kFeeFineAccount),
                           QString::fromLatin1(kFeeFineGroup), "C");
    return {};
}

}  // namespace

FeeFigures FeeBill::figures() const
{
    // Worked out afresh at each call from the lines and the three inputs; nothing is cached, so an
    // edited line or payment shows at once.
    return feeFigures(feeBillTotal(lines), discountPercent, fine, payment);
}

bool FeeBill::sameEntries(const FeeBill& other) const
{
    // The number, the stored mark and the stamp are left out on purpose of the comparison's
    // meaning. Lines are compared in order, so the same lines in another order count as a
    // difference, and amounts must be exactly equal.
    return date == other.date && name == other.name && adno == other.adno &&
           course == other.course && lines == other.lines &&
           discountPercent == other.discountPercent && fine == other.fine &&
           chequeNo == other.chequeNo && payMode == other.payMode && payment == other.payment &&
           bank == other.bank && bankDate == other.bankDate;
}

FeeBillStore::FeeBillStore(const db::Books& books) : m_books(books)
{
}

db::Result<qint64> FeeBillStore::nextNumber()
{
    QSqlQuery q(m_books.db());
    q.setForwardOnly(true);
    // The highest number over both tables, so a number held in just one of them is not given out
    // again: 41 in NFEE and 42 in FEESALE give 43. MAX over an empty table yields a row holding
    // NULL, which the outer MAX skips.
    const db::Result<bool> read =
        db::firstRow(q, QStringLiteral("SELECT MAX(n) FROM (SELECT MAX(BILL_NO) AS n FROM %1 "
                                       "UNION ALL SELECT MAX(BILL_NO) FROM %2) AS m")
                            .arg(table(m_books, "NFEE"), table(m_books, "FEESALE")));
    if (!read)
        return db::failureOf(QStringLiteral("The stored numbers"), read.failure());
    // With both tables empty the value is NULL, which toLongLong() turns into 0, so the first bill
    // gets 1.
    return (*read ? q.value(0).toLongLong() : 0) + 1;
}

db::Result<bool> FeeBillStore::stored(qint64 number)
{
    // A row in either table makes the number taken, so leftover lines without a header, or a
    // header without lines, still block it for a new bill.
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE BILL_NO = ? UNION ALL "
                              "SELECT 1 FROM %2 WHERE BILL_NO = ?")
                   .arg(table(m_books, "NFEE"), table(m_books, "FEESALE")),
               {number, number});
    // No row can mean nothing stored or a failed read, so ok() is asked before the number is
    // reported free.
    const bool found = q.next();
    if (!q.ok())
        return q.failure();
    return found;
}

db::Result<RecallStamp> FeeBillStore::stamp(qint64 number)
{
    // The stamps of load(), of the check in save() and of the saved rows all come from here, so
    // they cover the same four parts and can be compared. Storage added to a bill has to be added
    // here as well, or changes to it go unnoticed.
    return stampOf(m_books.db(),
                   {stampedNumberRows(table(m_books, "NFEE"), number, "The fee lines"),
                    stampedNumberRows(table(m_books, "FEESALE"), number, "The header"),
                    stampedPostings(m_books, incomeOwner(number)),
                    stampedPostings(m_books, settlementOwner(number))},
                   2);
}

FeeSaveResult FeeBillStore::save(const FeeBill& input, const QTime& time)
{
    FeeSaveResult result;
    if (!validNumber(input.number)) {
        result.message = QString::fromLatin1(kNumberNotValid);
        return result;
    }
    if (!input.date.isValid()) {
        result.message = QString::fromLatin1(kDateNotCorrect);
        return result;
    }
    const std::vector<FeeLine> lines = chargingLines(input.lines);
    if (lines.empty()) {
        result.message = QString::fromLatin1(kNoFeeLine);
        return result;
    }
    // Taken from the input before its number can change, which is harmless because the figures do
    // not depend on the number.
    const FeeFigures f = input.figures();
    if (QString refusal = checkNames(m_books, input, f); !refusal.isEmpty()) {
        result.message = refusal;
        return result;
    }
    db::Transaction t(m_books.db());
    if (!t.ok()) {
        result.message = failed(t.error());
        return result;
    }
    // A copy to work on, since the number may still be replaced; the caller learns the final one
    // from the result.
    FeeBill bill = input;
    QString notice;
    // Inside the transaction: no other counter can take the number between check and write.
    const db::Result<bool> taken = bill.stored ? db::Result<bool>(false) : stored(bill.number);
    // A recalled bill skips the lookup and counts as not taken: its own rows hold the number and
    // are about to be replaced.
    if (!taken) {
        result.message =
            failed(db::failureOf(QStringLiteral("The stored numbers"), taken.failure()).error);
        return result;
    }
    if (*taken) {
        // Example: bill 42 was stored by another counter and the highest number is now 45, so this
        // bill becomes 46 and the notice says so.
        const db::Result<qint64> next = nextNumber();
        if (!next.ok(&result.message)) {
            result.message = failed(result.message);
            return result;
        }
        bill.number = *next;
        // The new number has to pass the same test as a typed one, as adding one to the highest
        // can leave the valid range.
        if (!validNumber(bill.number)) {
            result.message = failed(QStringLiteral("The next free number cannot be read."));
            return result;
        }
        notice = QString::fromLatin1(kFeeSavedAsNumber) + QString::number(bill.number);
    }
    // A recalled bill is written only over the rows it was recalled from.
    if (bill.stored) {
        // Read within the transaction that does the replacing, so the comparison and the writes
        // belong together.
        const db::Result<RecallStamp> now = stamp(bill.number);
        if (!now) {
            result.message = failed(now.error());
            return result;
        }
        if (const SinceRecall since = sinceRecall(bill.recalledStamp, *now, false);
            since != SinceRecall::Unchanged) {
            result.message = changedSinceRecall(QStringLiteral("FEE BILL NO"), bill.number, since);
            return result;
        }
    }
    // Built only after the number is final, because each posting carries it.
    std::vector<books::Posting> income = incomePostings(bill, lines);
    std::vector<books::Posting> settlement = settlementPostings(bill, f);
    // Joined just for the balance check; the two sets are written separately under their own
    // owners.
    std::vector<books::Posting> all = income;
    all.insert(all.end(), settlement.begin(), settlement.end());
    // Comes before the first write. The settlement side nets to the total of the figures when
    // payment and dues make up the net, and this has to equal the sum of the income rows.
    if (!books::balanced(all)) {
        result.message = failed(QStringLiteral("The postings of the fee bill do not balance."));
        return result;
    }
    QString error = openFeeAccounts(m_books, lines, f);
    // The chain stops at the first failure and `error` keeps its reason. The old rows must go
    // before the new ones are inserted, or the deletes would take the new ones along.
    const bool ok =
        error.isEmpty() && deleteRows(m_books, "NFEE", bill.number, &error) &&
        deleteRows(m_books, "FEESALE", bill.number, &error) &&
        books::deletePostings(m_books, incomeOwner(bill.number)).ok(&error) &&
        books::deletePostings(m_books, settlementOwner(bill.number)).ok(&error) &&
        insertLines(m_books, bill, lines, &error) &&
        books::writePostings(m_books, incomeOwner(bill.number), income).ok(&error) &&
        books::writePostings(m_books, settlementOwner(bill.number), settlement).ok(&error) &&
        insertHeader(m_books, bill, f, time, &error);
    // Stamped after the last write but before the commit, so it describes exactly the rows of this
    // save. The window can put it in its bill and save again without a recall.
    const db::Result<RecallStamp> saved =
        ok ? stamp(bill.number) : db::Result<RecallStamp>(RecallStamp());
    // The commit is tried only when the writes and the stamp succeeded, and the message is picked
    // in that same order.
    if (!ok || !saved || !t.commit()) {
        result.message = failed(!ok ? error : !saved ? saved.error() : t.error());
        return result;
    }
    result.saved = true;
    result.message = notice;
    result.number = bill.number;
    result.stamp = *saved;
    return result;
}

FeeSaveResult FeeBillStore::remove(qint64 number, const QString& userType)
{
    FeeSaveResult result;
    // The right is tested before the number, so a user without it learns nothing about which
    // numbers are stored.
    if (!shell::mayDeleteDocuments(userType)) {
        result.message = QString::fromLatin1(kDeleteRefused);
        return result;
    }
    if (!validNumber(number)) {
        result.message = QString::fromLatin1(kFeeBillNotFound);
        return result;
    }
    db::Transaction t(m_books.db());
    if (!t.ok()) {
        result.message = failed(t.error());
        return result;
    }
    const db::Result<bool> isStored = stored(number);
    if (!isStored || !*isStored) {
        // A read that succeeded without a row says not found; a failed read says why instead.
        result.message =
            isStored
                ? QString::fromLatin1(kFeeBillNotFound)
                : failed(db::failureOf(QStringLiteral("The fee bill"), isStored.failure()).error);
        return result;
    }
    QString error;
    // Accounts opened by an earlier save of the bill stay in the year; only its lines, header and
    // postings go.
    const bool ok = deleteRows(m_books, "NFEE", number, &error) &&
                    deleteRows(m_books, "FEESALE", number, &error) &&
                    books::deletePostings(m_books, incomeOwner(number)).ok(&error) &&
                    books::deletePostings(m_books, settlementOwner(number)).ok(&error);
    if (!ok || !t.commit()) {
        result.message = failed(ok ? t.error() : error);
        return result;
    }
    result.saved = true;
    result.number = number;
    result.message = QString::fromLatin1(kFeeBillDeleted);
    return result;
}

db::Result<std::optional<FeeBill>> FeeBillStore::load(qint64 number)
{
    // A number out of range is answered as nothing stored, not as a failure.
    if (!validNumber(number))
        return std::optional<FeeBill>();
    // Stamped before it is read: a change between the two reads refuses its save. What cannot
    // be read is told by the bill's own read first.
    const db::Result<RecallStamp> stamped = stamp(number);
    const auto unreadable = [](const char* part, const db::Rows& r) {
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(kFeeBillUnreadable),
                                  db::failureOf(QString::fromLatin1(part), r.failure()))};
    };
    db::Rows header(
        m_books.db(),
        QStringLiteral("SELECT BILL_DT, WT_NAME, discp, FINE, noteS, PAY_MODE, payment, "
                       "DBANK, DBKDT FROM %1 WHERE BILL_NO = ?")
            .arg(table(m_books, "FEESALE")),
        {number});
    // The header decides: without a FEESALE row the answer is none, whatever NFEE holds under the
    // number.
    if (!header.next())
        return header.ok() ? db::Result<std::optional<FeeBill>>(std::nullopt)
                           : unreadable("The header", header);
    FeeBill bill;
    bill.number = number;
    bill.stored = true;
    bill.date = header.value(0).toDate();
    bill.name = header.valueText(1).trimmed();
    bill.discountPercent = header.valueReal(2);
    bill.fine = header.valueReal(3);
    bill.chequeNo = header.valueText(4).trimmed();
    bill.payMode = header.valueText(5).trimmed();
    bill.payment = header.valueReal(6);
    bill.bank = blankIfNone(header.valueText(7));
    bill.bankDate = blankIfNone(header.valueText(8));
    if (!header.ok())
        return unreadable("The header", header);
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT FEENAME, FROM_DT, TO_DT, FM, MONTHS, FEE, AMOUNT, ADNO, "
                              "D_COURSE FROM %1 "
                              "WHERE BILL_NO = ? ORDER BY rowid")
                   .arg(table(m_books, "NFEE")),
               {number});
    while (q.next()) {
        // Overwritten by each row, so the last line's values stand. save() writes the same ones on
        // all lines of a bill.
        bill.adno = q.valueText(7).trimmed();
        bill.course = q.valueText(8).trimmed();
        // Filled by position, so the order must follow the fields of FeeLine. Months come before
        // the fee here, the reverse of the INSERT in insertLines.
        bill.lines.push_back({q.valueText(0).trimmed(), q.value(1).toDate(), q.value(2).toDate(),
                              q.valueText(3), q.valueReal(4), q.valueReal(5), q.valueReal(6)});
    }
    if (!q.ok())
        return unreadable("The fee lines", q);
    if (!stamped)
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(kFeeBillUnreadable), stamped.failure())};
    bill.recalledStamp = *stamped;
    return std::optional(std::move(bill));
}

}  // namespace lekha::entry
