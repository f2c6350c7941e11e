/*
 * Joins the two rates in COMPANY to the details of the payroll company file, for loading and
 * saving. A rate is optional throughout: NULL in the table, empty in memory, blank in the box.
 * Loading asks for the company file first and the rates second, and gives both or nothing. Saving
 * checks the typed texts before it opens the transaction, replaces the COMPANY row, and writes the
 * company file between that and the commit.
 */
#include "engine/editions/payroll/establishment.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QVariant>

namespace lekha::payroll {

namespace {

// NULL and a value that does not convert to a number both come back as no rate, so a stray text in
// the column reads as blank and not as 0.
std::optional<double> rateOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double rate = v.toDouble(&ok);
    return ok ? std::optional<double>(rate) : std::nullopt;
}

// The rate a box holds, nothing for a blank box; `problem` says why a text is no rate.
std::optional<double> typedRate(const QString& box, const QString& text, QString& problem)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto rate = shell::groupedNumber(text);
    // A number out of range is still returned, so the caller must go by `problem`: 100 passes,
    // 100.5 sets it. Nothing clears it here, so one check after both boxes is enough; when both
    // are wrong, the second message replaces the first.
    if (!rate || *rate < 0 || *rate > 100)
        problem = QStringLiteral("The %1 box holds \"%2\": a rate is a number from 0 to 100 per cent.")
                      .arg(box, text);
    return rate;
}

QVariant stored(const std::optional<double>& rate)
{
    // An invalid QVariant binds as NULL, which rateOf reads back as no rate.
    return rate ? QVariant(*rate) : QVariant();
}

}  // namespace

db::Result<CompanyRates> companyRates(const db::Books& books)
{
    CompanyRates rates;
    QSqlQuery q(books.db());
    const db::Result<bool> read = db::firstRow(q, QStringLiteral("SELECT epf, ins FROM COMPANY LIMIT 1"));
    if (!read)
        return db::failureOf(QStringLiteral("The provident fund rates"), read.failure());
    if (*read) {
        rates.epf = rateOf(q.value(0));
        rates.ins = rateOf(q.value(1));
    }
    return rates;
}

std::optional<Establishment> loadEstablishment(const db::Books& books, QString* error)
{
    const auto company = db::payrollCompany(error);
    if (!company)
        return std::nullopt;
    const db::Result<CompanyRates> rates = companyRates(books);
    if (!rates.ok(error))
        return std::nullopt;
    return Establishment{*company, rates->epf, rates->ins};
}

db::Result<QString> saveEstablishment(const db::Books& books, const TypedEstablishment& typed)
{
    QString problem;
    const auto epf = typedRate(QStringLiteral("EPF RATE"), typed.epf, problem);
    const auto ins = typedRate(QStringLiteral("INSURANCE RATE"), typed.ins, problem);
    if (!problem.isEmpty())
        return db::Failure{problem};

    const QString failed = QStringLiteral("ERROR :");
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    QString error;
    // The returns read the first row; one row is kept.
    if (!db::exec(QStringLiteral("DELETE FROM COMPANY"), {}, &error, books.db()) ||
        !db::exec(QStringLiteral("INSERT INTO COMPANY (epf, ins) VALUES (?, ?)"),
                  {stored(epf), stored(ins)}, &error, books.db()))
        return db::Failure{failed + error};
    // The company file is written last, so a failure there leaves the rates as they were.
    if (const db::Result<void> company = db::savePayrollCompany(typed.company); !company)
        return db::Failure{failed + company.error()};
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return QString::fromLatin1(kEstablishmentSaved);
}

}  // namespace lekha::payroll
