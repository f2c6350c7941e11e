#include "engine/books/ledger.h"

#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace lekha::books {

namespace {

constexpr const char* kKeyColumns[] = {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",
                                       "RV_NO",   "JV_NO",    "CRV_NO",    "DRv_no",    "FEE_BILL"};
// The document-number columns that lead a row; FEE_BILL stands apart, near the end.
constexpr int kKeyCount = 9;

QString spaceIfEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString ownerWhere(const PostingOwner& owner)
{
    return QStringLiteral("%1 = ? AND ETYPE = ?").arg(QString::fromLatin1(keyColumn(owner.key)));
}

}  // namespace

const char* keyColumn(LedgerKey key)
{
    return kKeyColumns[int(key)];
}

bool balanced(const std::vector<Posting>& rows)
{
    double debit = 0;
    double credit = 0;
    for (const Posting& p : rows) {
        debit += p.debit;
        credit += p.credit;
    }
    return money::r2(debit) == money::r2(credit);
}

db::Result<void> writePostings(const db::Books& books, const PostingOwner& owner,
                               const std::vector<Posting>& rows, const ReadGroups* read)
{
    // All 27 columns in their stored order; AC_GROUP from the account master when it has the
    // account, so every posting carries the group the books total it under: read with the
    // row, or the group the caller read already in this transaction.
    static const QString kColumns = QStringLiteral(
        "BILL_NO, PBILL_NO, PRBILL_NO, SRBILL_NO, pv_no, RV_NO, JV_NO, CRV_NO, DRv_no, LRDATE, "
        "NAME, DESCRIPTION, DEBIT, CREDIT, LED_NO, REF_NO, AC_GROUP, M_GROUP, UN_GROUP, "
        "LED_TXT1, ETYPE, VOUCHER, ac_name1, VCH_REM, FEE_BILL, REF_BILL, LED_TXT2");
    // The owner's number under its key column and 0 under the other eight, written into the
    // statement rather than bound again on every row.
    QStringList keys;
    for (int k = 0; k < kKeyCount; ++k)
        keys << (k == int(owner.key) ? QStringLiteral("?") : QStringLiteral("0"));
    const auto insertSql = [&books, &keys](const QString& group) {
        return QStringLiteral(
                   "INSERT INTO %1 (%2) VALUES (%3, ?, ?, ?, ?, ?, ?, ?, "
                   "COALESCE(%4, ?), ' ', ' ', ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(books.table(QStringLiteral("LEDGER")), kColumns, keys.join(QStringLiteral(", ")),
                 group);
    };
    db::Repeated insert(books.db(),
                        insertSql(QStringLiteral("(SELECT AC_GROUP FROM %1 WHERE NAME = ? LIMIT 1)")
                                      .arg(books.table(QStringLiteral("ACCOUNT")))));
    db::Repeated insertRead(books.db(), insertSql(QStringLiteral("?")));
    QVariantList values;
    for (const Posting& p : rows) {
        const auto known = read ? read->constFind(p.account) : ReadGroups::const_iterator();
        const bool wasRead = read && known != read->cend();
        values.clear();
        if (int(owner.key) < kKeyCount)
            values << owner.number;
        values << p.date << p.account << spaceIfEmpty(p.description) << money::r2(p.debit)
               << money::r2(p.credit) << p.ledNo << spaceIfEmpty(p.refNo)
               << (wasRead ? *known : QVariant(p.account)) << spaceIfEmpty(p.group)
               << spaceIfEmpty(p.ledTxt1) << owner.etype << owner.number << spaceIfEmpty(p.against)
               << spaceIfEmpty(p.remark)
               << (owner.key == LedgerKey::FeeBill ? owner.number : p.feeBill) << p.refBill
               << spaceIfEmpty(p.ledTxt2);
        db::Rows& written = (wasRead ? insertRead : insert).with(values);
        if (!written.run())
            return db::Failure{written.qtError()};
    }
    return {};
}

db::Result<void> deletePostings(const db::Books& books, const PostingOwner& owner)
{
    QString error;
    if (!db::write(books.db(),
                   QStringLiteral("DELETE FROM %1 WHERE %2")
                       .arg(books.table(QStringLiteral("LEDGER")), ownerWhere(owner)),
                   {owner.number, owner.etype}, &error))
        return db::Failure{error};
    return {};
}

db::Result<void> cancelPostings(const db::Books& books, const PostingOwner& owner)
{
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q,
                 QStringLiteral("UPDATE %1 SET DEBIT = 0, CREDIT = 0, VCH_REM = 'CANCEL' "
                                "WHERE %2")
                     .arg(books.table(QStringLiteral("LEDGER")), ownerWhere(owner)),
                 {owner.number, owner.etype}, &error))
        return db::Failure{error};
    return {};
}

db::Result<std::vector<Posting>> readPostings(const db::Books& books, const PostingOwner& owner)
{
    // Rows of one key come back in the order they were inserted (the key's index keeps it).
    const QString sql =
        QStringLiteral(
            "SELECT LRDATE, NAME, DEBIT, CREDIT, ac_name1, VCH_REM, DESCRIPTION, AC_GROUP, "
            "LED_NO, REF_NO, LED_TXT1, REF_BILL, LED_TXT2, FEE_BILL FROM %1 WHERE %2")
            .arg(books.table(QStringLiteral("LEDGER")), ownerWhere(owner));
    db::Rows q(books.db(), sql, {owner.number, owner.etype});
    std::vector<Posting> rows;
    while (q.next()) {
        Posting p;
        p.date = q.value(0).toDate();
        p.account = q.queryText(1);
        p.debit = q.valueReal(2);
        p.credit = q.valueReal(3);
        p.against = q.queryText(4);
        p.remark = q.queryText(5);
        p.description = q.queryText(6);
        p.group = q.queryText(7);
        p.ledNo = q.valueReal(8);
        p.refNo = q.queryText(9);
        p.ledTxt1 = q.queryText(10);
        p.refBill = q.value(11);
        p.ledTxt2 = q.queryText(12);
        p.feeBill = q.valueInteger(13);
        rows.push_back(std::move(p));
    }
    // A step that fails after some rows fails the read too: part of a document's postings
    // is no reading of them.
    if (!q.ok())
        return q.failure();
    return rows;
}

}  // namespace lekha::books
