/*
 * Checks a typed year code against the existing years and empties chosen groups of one year's
 * tables. The two functions do not call each other: clearYearCode only reads and hands back a
 * code, while clearYear takes the year from the books it is given. Within clearYear every
 * statement goes through one connection and one transaction, and each failure returns before the
 * commit.
 */
#include "engine/shell/clear_data.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/year_tables.h"

namespace lekha::shell {

namespace {

// In the order they are emptied; base names of the year's tables.
const char* const kProductTables[] = {"SCHEEM", "SCHEEM_SL", "SL_MOVE", "FCAT", "FEEN", "SUBM"};
const char* const kTransactionTables[] = {
    "KOT",    "SALES",   "DSALE",    "SUND",    "BILL_INFO", "PUR",        "DPUR", "PSUND",
    "ST_PUR", "ST_DPUR", "ST_PSUND", "ST_RET",  "ST_DRET",   "ST_RETsund", "PRR",  "DPRR",
    "PRSUND", "SRR",     "DSRR",     "SRSUND",  "PAYMENT",   "RECEIVE",    "DREC", "DR_NOTE",
    "DR_NT",  "CR_NOTE", "CR_NT",    "JOURNAL", "CONTRA",    "LEDGER",
};

}  // namespace

std::optional<int> clearYearCode(const db::Books& books, const QString& typed, QString* error)
{
    // Read as a 16-bit code: "12abc" is 12, 4.5 is 4 and 5.5 is 6 (a half to the even one).
    const std::optional<double> number = trustedLeadingNumber(typed);
    // A number that toInt16 gives no code for ends in the same message as text without a number,
    // and so do zero and negative codes.
    const std::optional<qint16> code = number ? toInt16(*number) : std::nullopt;
    if (!code || *code <= 0) {
        *error = QStringLiteral("Type the year code as a number.");
        return std::nullopt;
    }
    // A query that fails and a year that is not there are told apart, so a database error is not
    // reported as a wrong code.
    const db::Result<bool> exists = db::yearExists(books.db(), *code);
    if (!exists) {
        *error = exists.error();
        return std::nullopt;
    }
    if (!*exists) {
        *error = QStringLiteral("There is no financial year with the code %1.").arg(*code);
        return std::nullopt;
    }
    return int(*code);
}

db::Result<void> clearYear(const db::Books& year, const ClearChoice& choice)
{
    db::Transaction t(year.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QString error;
    // A table name cannot be a bound parameter, so it is put into the SQL text; only the fixed
    // names of this file come through here.
    auto emptyTable = [&](const char* base) {
        return db::exec(QStringLiteral("DELETE FROM %1").arg(year.table(QString::fromLatin1(base))),
                        {}, &error, year.db());
    };
    if (choice.accounts) {
        // Emptied first, so the starting rows replace the old ones instead of joining them. SELECT
        // * pairs columns by position, so both tables need the same columns in the same order.
        if (!emptyTable("ACCOUNT") ||
            !db::exec(QStringLiteral("INSERT INTO %1 SELECT * FROM ACCOUNT")
                          .arg(year.table(QStringLiteral("ACCOUNT"))),
                      {}, &error, year.db()))
            return db::Failure{error};
    }
    if (choice.products) {
        for (const char* base : kProductTables)
            if (!emptyTable(base))
                return db::Failure{error};
    }
    if (choice.transactions) {
        for (const char* base : kTransactionTables)
            if (!emptyTable(base))
                return db::Failure{error};
        // Set back in the same transaction as the documents, so a failure here leaves the
        // documents uncleared too.
        if (!db::exec(QStringLiteral("UPDATE BILLG SET BILL_NO = ?"), {0}, &error, year.db()))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

}  // namespace lekha::shell
