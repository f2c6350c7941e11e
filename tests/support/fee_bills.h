#pragma once

#include "engine/entry/fee_bill_store.h"
#include "support/working_books.h"

#include <QDate>
#include <QString>

namespace lekha::test {

// A fee bill of June's tuition, 1000, with 400 paid in cash, for the student.
inline entry::FeeBill tuitionFeeBill(const QString& name, const QString& adno)
{
    entry::FeeBill bill;
    bill.number = 1;
    bill.date = QDate(2024, 6, 15);
    bill.name = name;
    bill.adno = adno;
    bill.lines = {{"TUITION FEE", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000}};
    bill.payMode = QStringLiteral("CASH");
    bill.payment = 400;
    return bill;
}

// The same saved for the student through the fee bill store: the fees and the payment posted
// to the student's name.
inline entry::FeeSaveResult saveTuitionFeeBill(const QString& name, const QString& adno)
{
    return entry::FeeBillStore(test::workingBooks()).save(tuitionFeeBill(name, adno));
}

}  // namespace lekha::test
