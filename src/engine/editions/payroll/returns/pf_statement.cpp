#include "engine/editions/payroll/returns/pf_statement.h"

#include "engine/base/money.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace lekha::payroll {

namespace {

std::optional<double> number(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<double>(d);
}

QVariant value(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// A sum of figures that is blank when one of them is, as the statement's columns add up.
std::optional<double> sum(std::initializer_list<std::optional<double>> parts)
{
    double total = 0;
    for (const auto& p : parts) {
        if (!p)
            return std::nullopt;
        total += *p;
    }
    return total;
}

std::optional<double> percentOf(const std::optional<double>& base, const std::optional<double>& rate)
{
    if (!base || !rate)
        return std::nullopt;
    return *base * *rate / 100;
}

}  // namespace

namespace {

// The statement's rows of the month from `table`, in code order. The saved month's own
// statement (fromPay) takes the administrative charges of each row in whole rupees and carries
// the rows' rates instead of the ESI columns; both name their figures as the summary adds them.
PayRecords statementRows(const db::Books& books, const QString& table, const QString& yearText,
                         const QString& month, bool fromPay)
{
    PayRecords out;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT emp_type, emp_code, emp_name, design, account_number, total, "
                                   "penf, epf_employe, epf_amt, fpf_amt, epf_employer, ins_amt, adm, ir, "
                                   "esi_employer_share, esi_employee_share, esi_contri FROM %1 "
                                   "WHERE SYEAR = ? AND SMONTH = ? ORDER BY emp_code")
                        .arg(table),
                 {yearText, month}, &out.error))
        return out;
    out.columns = {"emp_type", "emp_code", "emp_name", "design", "account_number", "total", "penf",
                   "epf_employe", "epf_amt", "fpf_amt", "epf_employer", "ins_amt"};
    if (fromPay)
        out.columns << "adm" << "ir";
    out.columns << "ADMV1" << "ADMV2" << "ac1" << "gdtotv";
    if (!fromPay)
        out.columns << "esi_employer_share" << "esi_employee_share" << "esi_contri" << "tgdt";
    out.isText = std::vector<bool>(out.columns.size(), false);
    for (int text : {0, 2, 3, 4})
        out.isText[text] = true;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < (fromPay ? 14 : 12); ++i)
            row << q.value(i);
        const auto total = number(q.value(5)), ins = number(q.value(11)), epfAmt = number(q.value(8)),
                   employe = number(q.value(7)), fpf = number(q.value(9)), esi = number(q.value(16));
        auto admv1 = percentOf(total, number(q.value(12)));
        if (fromPay && admv1)
            admv1 = money::rupees(*admv1);
        const auto admv2 = percentOf(total, number(q.value(13)));
        const auto ac1 = sum({epfAmt, employe});
        const auto gdtotv = sum({admv1, admv2, ins, ac1, fpf});
        row << value(admv1) << value(admv2) << value(ac1) << value(gdtotv);
        if (!fromPay)
            row << q.value(14) << q.value(15) << q.value(16) << value(sum({gdtotv, esi}));
        out.rows.push_back(std::move(row));
    }
    if (!db::allRead(q, &out.error))
        out.rows.clear();
    return out;
}

}  // namespace

PayRecords pfStatementRows(const db::Books& books, const QString& yearText, const QString& month)
{
    {
        PayRecords failed;
        db::Transaction tx(books.db());
        if (!tx.ok()) {
            failed.error = tx.error();
            return failed;
        }
        if (!db::exec(QStringLiteral("DELETE FROM TEMP_PAY"), {}, &failed.error, books.db()) ||
            !db::exec(QStringLiteral(
                          "INSERT INTO TEMP_PAY SELECT * FROM PAY WHERE SYEAR = ? AND SMONTH = ?"),
                      {yearText, month}, &failed.error, books.db()))
            return failed;
        if (!tx.commit()) {
            failed.error = tx.error();
            return failed;
        }
    }
    PayRecords out = statementRows(books, QStringLiteral("TEMP_PAY"), yearText, month, false);
    if (out.rows.empty() && out.error.isEmpty())
        out.error = QString::fromLatin1(kNoStatement);
    return out;
}

PayRecords pfStatementFromPay(const db::Books& books, const QString& yearText, const QString& month)
{
    return statementRows(books, QStringLiteral("PAY"), yearText, month, true);
}

}  // namespace lekha::payroll
