#pragma once

#include <QDate>
#include <QString>

namespace lekha::books {

// The period of a statement, both days included.
struct Period {
    QDate from;
    QDate to;
};

// The period two date boxes (dd/mm/yyyy) spell, checked before any statement runs: `error`
// is "DATE IS NOT VALIED" when either box holds no date and "END DATE MUST BE >= STARTING
// DATE" when the end lies before the start; empty when the period can be read. A report whose
// figures only the end date bounds (the trial balances) takes a reversed period as any other.
struct PeriodCheck {
    Period period;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
enum class PeriodUse { BothEnds, EndOnly };
PeriodCheck checkPeriod(const QString& fromText, const QString& toText,
                        PeriodUse use = PeriodUse::BothEnds);

}  // namespace lekha::books
