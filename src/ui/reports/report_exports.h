#pragma once

#include "engine/registers/register_params.h"
#include "exchange/xlsx/grid_export.h"
#include "ui/kit/report_window.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace lekha::ui {

// A report's spreadsheet button: its grid as it shows it, under the heading `layout` makes at
// the click.
ReportSpec::Button exportButton(const char* name, const char* caption, const QRect& place,
                                std::function<exchange::ExportSpec()> layout);

// The titles of the hub's four titled report types, each ending where the period follows.
struct KindTitles {
    const char* sale;
    const char* purchase;
    const char* saleReturn;
    const char* purchaseReturn;
};
extern const KindTitles kItemListTitles;  // the voucher, receipt and note lists
extern const KindTitles kPaymentTitles;   // the bill-wise payment details
extern const KindTitles kBillWiseTitles;  // the GST register and the outstanding bills
extern const KindTitles kHsnTitles;       // the HSN-wise register

// C2 the company, C3 `prefix`, a blank and the period; the grid from workbook row 6.
exchange::ExportSpec titledExport(const QString& stem, const QString& prefix,
                                  const dialogs::ReportPeriod& period, bool totalFonts = false);
// The same titled by the hub's report type; the types without a title get no heading.
exchange::ExportSpec kindExport(const QString& stem, const KindTitles& titles,
                                registers::ReportType kind, const dialogs::ReportPeriod& period,
                                bool totalFonts = false);

// The trial balances: by group (all groups), of one group, by account.
enum class TrialExport { Groups, Group, Accounts };
exchange::ExportSpec trialExport(TrialExport which, const dialogs::ReportPeriod& period,
                                 const QString& group = {});
// The two-sided statements, named by the last day of their period.
exchange::ExportSpec profitAndLossExport(const QString& toText);
exchange::ExportSpec balanceSheetExport(const QString& toText);

// An account's statement: the company and the account placed by blanks in a width of 48.
exchange::ExportSpec accountStatementExport(const QString& account,
                                            const dialogs::ReportPeriod& period);

// The stock statements: A3 the title and period behind 50 blanks; A4 "CLIENT : " and the party
// where `client` holds more than blanks.
exchange::ExportSpec stockStatementExport(const QString& stem, const QString& title,
                                          const dialogs::ReportPeriod& period,
                                          const std::optional<QString>& client = std::nullopt);
// The stock status under the kerosene return letter, the grid from row 12.
exchange::ExportSpec keroseneReturnExport(const dialogs::ReportPeriod& period);
// The party-wise product-wise sales under the kerosene sale letter, the grid from row 12.
exchange::ExportSpec keroseneSaleExport(const dialogs::ReportPeriod& period);
// The party-wise product-wise list by the hub's report type: the kerosene sale letter for SALE,
// the item lists' titles for the other three, no heading for the rest; the grid from row 12.
exchange::ExportSpec partyItemExport(registers::ReportType kind,
                                     const dialogs::ReportPeriod& period);
// Stock with price and the item profits: F2 the company, C3 the stock statement's title.
exchange::ExportSpec stockValueExport(const dialogs::ReportPeriod& period);

// The town that ends each addressee line of the kerosene letters: "exports/addresseeTown" in
// lekha.ini, empty until set.
QString addresseeTown();

}  // namespace lekha::ui
