/*
 * Lays contribution cards out as print records, one wide row per card with the months side by side
 * from March to February. The column list is built first and each row is filled in the same
 * sequence; only position ties a value to its column, so both halves have to change together.
 */
#include "engine/editions/payroll/returns/contribution_card.h"

#include "engine/base/money.h"

namespace lekha::payroll {

namespace {

constexpr const char* kMonthNames[12] = {"March",     "April",   "May",      "June",
                                         "July",      "August",  "September", "October",
                                         "November",  "December", "January", "February"};
// The card's own stems; February's shares are written in capitals.
constexpr const char* kStems[12] = {"mar", "ap", "my", "jun", "jul", "aug",
                                    "sep", "oct", "nov", "dec", "jan", "feb"};
// Spelled out because they do not follow from kStems: March is MRABS here but mar there.
constexpr const char* kDaysOut[12] = {"MRABS",  "APABS",  "MYABS",  "JUNABS", "JULABS", "AUGABS",
                                      "SEPABS", "OCTABS", "NOVABS", "DECABS", "JANABS", "FEBABS"};

// month counts from 0 for March, so 11 is February. The _penf column does not go through here,
// which gives feb_penf beside FEB_employee.
QString shareStem(int month)
{
    return month == 11 ? QStringLiteral("FEB") : QString::fromLatin1(kStems[month]);
}

}  // namespace

PayRecords contributionCardRows(const std::vector<ContributionCard>& cards,
                                const QString& establishment, const QString& statutoryRate)
{
    PayRecords out;
    out.columns = {"emp_code", "account_number", "emp_name", "father_hus", "CNAME", "CPFPR", "CVLM"};
    for (int m = 0; m < 12; ++m)
        out.columns << QStringLiteral("M%1").arg(m + 1);
    // Taken before the figures are added: 7 leading columns and 12 month names make 19. Columns 1
    // to 18 become text, and emp_code at 0 stays a number.
    const int texts = int(out.columns.size());
    for (int m = 0; m < 12; ++m)
        out.columns << QString::fromLatin1(kStems[m]) + QStringLiteral("_penf")
                    << shareStem(m) + QStringLiteral("_employee") << shareStem(m) + QStringLiteral("_epf")
                    << shareStem(m) + QStringLiteral("_fpf") << QString::fromLatin1(kDaysOut[m]);
    out.columns << "penf_total" << "employee_total" << "epf_total" << "fpf_total" << "ABSTOT"
                << "BSARE" << "PENSION";
    out.isText = std::vector<bool>(out.columns.size(), false);
    for (int c = 1; c < texts; ++c)
        out.isText[c] = true;

    for (const ContributionCard& card : cards) {
        QVariantList row = {card.code, card.account, card.name, card.fatherOrHusband,
                            establishment, statutoryRate, card.voluntaryRate};
        for (const char* month : kMonthNames)
            row << QString::fromLatin1(month);
        double wages = 0, employee = 0, epf = 0, pension = 0;
        int daysOut = 0;
        // Five values per month match the five columns above, so card.months has to hold twelve
        // entries, March first, or the totals slip under wrong headings.
        for (const ContributionMonth& m : card.months) {
            row << m.wages << m.employee << m.epf << m.pension << m.daysOut;
            wages = money::r2(wages + m.wages);
            employee = money::r2(employee + m.employee);
            epf = money::r2(epf + m.epf);
            pension = money::r2(pension + m.pension);
            daysOut += m.daysOut;
        }
        // With employee 1200, epf 367 and pension 833, BSARE is 1567 and PENSION repeats the 833
        // already under fpf_total.
        row << wages << employee << epf << pension << daysOut << money::r2(employee + epf)
            << pension;
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace lekha::payroll
