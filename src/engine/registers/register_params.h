#pragma once

#include "engine/dialogs/report_period.h"

#include <QString>

namespace lekha::db {
class Books;
}

namespace lekha::registers {

// The report types of the sale register hub, one per option; "PARTY WISE SALE" is never offered.
enum class ReportType {
    Sale,
    Purchase,
    SaleReturn,
    PurchaseReturn,
    StockIn,
    StockOut,
    PartyWiseSale
};

// What the sale register hub holds for the registers, summaries and lists it offers: the period
// as its two date boxes spell it, the report type, a party, an item and a number of days, each
// as typed. A reader asks the open hub at each fill (ui::openRegisterParams); a closed hub gives
// the defaults.
struct RegisterParams {
    dialogs::ReportPeriod period;
    ReportType kind = ReportType::Sale;
    QString party;
    QString item;
    QString days;

    // Party and item without the blanks around them; empty means every one.
    QString partyName() const;
    QString itemName() const;

    bool operator==(const RegisterParams&) const = default;
};

// A fresh hub's values: the working year's first and last day, "SALE", nothing else.
RegisterParams defaultRegisterParams(const db::Books& books);

}  // namespace lekha::registers
