#pragma once

#include "engine/editions/payroll/pay_prints.h"

#include <QString>

#include <array>

namespace lekha::payroll {

// One month of a PF member's year: the wages the pension is paid on, the member's EPF share,
// the employer's EPF share, the pension fund and the days of non-contributing service.
struct ContributionMonth {
    double wages = 0, employee = 0, epf = 0, pension = 0;
    int daysOut = 0;
};

// A PF member's contributions over a currency period, March first and February last.
struct ContributionCard {
    qint64 code = 0;
    QString account, name, fatherOrHusband, voluntaryRate;
    std::array<ContributionMonth, 12> months;
};

// The cards as the contribution card and the annual statement print them, one row a member:
// the month names, the twelve months' figures, their totals (paise), the days out, and the two
// remitted amounts (both EPF shares; the pension fund).
PayRecords contributionCardRows(const std::vector<ContributionCard>& cards,
                                const QString& establishment, const QString& statutoryRate);

}  // namespace lekha::payroll
