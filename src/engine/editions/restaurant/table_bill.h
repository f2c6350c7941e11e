#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/ticket_merge.h"
#include "engine/entry/document.h"
#include "engine/entry/order.h"
#include "engine/entry/product_line.h"
#include "engine/masters/search_tags.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace lekha::restaurant {

// A product picked by its name into a ticket line: its code, name, price and tax per cent.
// The quantity and the amount stay as they were: the next committed cell works it out.
void takePickedItem(entry::OrderLine& line, const entry::ProductForLine& product);
// A product taken into a ticket line by its code: as takePickedItem, and the amount is worked
// out again (entry::wholeRupeeAmount) when the quantity is 0 or more and the price above 0.
void takeProduct(entry::OrderLine& line, const entry::ProductForLine& product);

// The kitchen ticket's checks before a save, in the window's order; the first failing one's
// text, none when the ticket may be saved. A box counts as empty only with no text at all.
inline constexpr const char* kNoKotNumber = "kot No is Empty";
inline constexpr const char* kNoTicketDate = "Date is Empty";
inline constexpr const char* kNoWaiter = "Waiter name is Empty";
struct TicketBoxes {
    QString number, date, table, waiter;
};
// What a ticket's check asks besides the number, date and table: the kitchen ticket wants a
// waiter and calls an amount below 0 "Total field is empty"; the sale window's older ticket
// save (KOT_VALIDATE) asks no waiter and says "TOTal field is empty".
struct TicketChecks {
    bool waiter = true;
    const char* negativeAmount = "Total field is empty";
    // A ticket without lines is refused, saying nothing; the KOT window passes it.
    bool noLinesRefused = true;
    // A line never given a value (empty, and not added at 0 by the grid) is refused for its
    // quantity, where the other checks pass it over as blank: the older sales-return design's
    // save (KOT_VALIDATE_WT2) would otherwise write a bill header without a line.
    bool untouchedLineRefused = false;
};
inline constexpr TicketChecks kOlderTicketChecks{.waiter = false,
                                                 .negativeAmount = "TOTal field is empty"};
inline constexpr TicketChecks kKotTicketChecks{.noLinesRefused = false};
inline constexpr TicketChecks kReturnTicketChecks{.untouchedLineRefused = true};
std::optional<QString> ticketRefusal(const TicketBoxes& boxes,
                                     std::vector<entry::OrderLine>& lines,
                                     TicketChecks checks = {});
// The older ticket save's lines as they start (LINE_RECORDSET_FIELDS): one line with nothing
// in it, which the checks pass over unless they refuse an untouched line.
std::vector<entry::OrderLine> LINE_RECORDSET_FIELDS();

// The table bill's figures: the lines up to the first without an amount above 0, their total,
// the discount per cent of the footer and its amount, the VAT per cent of the footer on the
// taxed lines (tax per cent above 0) before the discount, and the net in whole rupees.
entry::OrderTotals tableBillSums(const entry::Document& doc);
// The same into doc.totals (TOT, DIS_TOT the discount, TOT_TX the VAT, NETTOT): the kind's
// own totals.
void tableBillTotals(entry::Document& doc);

// What the totals panel shows after the discount and VAT boxes are read: the total, the
// discount and VAT amounts and the net in "##,###.00".
struct TableBillTexts {
    QString lbltot, LBLDISAMT, LBLSVAMT, LBLNETAMT;
};
TableBillTexts tableBillTexts(const entry::OrderTotals& sums);

// billcal of the table bill: the open ticket lines of the table (kot) as the bill's lines, one
// line per item and rate with the first line's code and tax, the quantities and the tickets'
// amounts added; the tickets and rows the lines came from, and the first line's waiter as the
// party. No line: the table has no open ticket.
// `bill` holds the merge's totals with the discount per cent typed (`discountText`) and what
// it writes into the total, VAT per cent and net boxes.
struct TableMerge {
    std::vector<entry::Line> lines;
    std::vector<qint64> tickets;
    std::vector<entry::TicketRow> rows;
    QString waiter;
    TicketBill bill;
};
// Tickets that cannot be read merge nothing: the failure.
db::Result<TableMerge> mergeTableTickets(const db::Books& books, qint64 table,
                                         const QString& discountText = QString());
inline constexpr const char* kNoOpenTicket = "THE TABLE HAS NO OPEN TICKET";
inline constexpr const char* kOpenTicketsUnreadable = "THE OPEN TICKETS COULD NOT BE READ";
// A new table bill from the merge: the table, its tickets and rows, the waiter and the lines.
void takeMerge(entry::Document& doc, qint64 table, const TableMerge& merge);

// A bill line filled from the product list (the item Enter): the product's name, quantity 1,
// its price, the amount and its tax per cent. Not found: "BARCODE NOT FOUND", the line as it
// was; the same with the failure when the products cannot be read.
inline constexpr const char* kBarcodeNotFound = "BARCODE NOT FOUND";
db::Result<std::optional<QString>> takeBillItem(const db::Books& books, const QString& name,
                                                entry::Line& line);
// A bill line's quantity or rate typed: the amount again (a quantity below 0 keeps it).
void billAmountAgain(entry::Line& line);

// A date box's text: a day, month and year joined by '-', '/' or '.' ("15-06-2024", "5/6/2024");
// none for anything else. Shown back as "DD-MM-YYYY".
std::optional<QDate> boxDate(const QString& text);
QString boxDateText(const QDate& date);

// The bill's lines from its grid's: from the first row to the first without an amount above 0
// (name, code, quantity, rate, amount, tax per cent); and the grid's lines from a bill's.
std::vector<entry::Line> billLines(const std::vector<entry::OrderLine>& grid);
std::vector<entry::OrderLine> gridLines(const std::vector<entry::Line>& lines);

// FILLFIELDS of the table-billing design: the code and name the search picked into the line's
// code and the name box; nothing else.
void FILLFIELDS(const masters::PickedRow& picked, entry::OrderLine& line, QString& nameBox);

// GRID_ADD_ROW on the bill's line set (each record's SL its position from 1): never on a
// printed bill nor past the last record; when the current record (`current`, from 0) is the
// newest, numbered and has an amount above 0, a record follows it with its position as SL and
// nothing else, and the grid goes to `column` 0. Otherwise a grid on column 6 goes to column 0.
// True when a record was added.
bool GRID_ADD_ROW(std::vector<MergedTicketRow>& records, int current, int& column, bool printed);

// The restaurant tables with open tickets (BNR 1), in number order; the failure (heading
// kTablesUnreadable) when TBL cannot be read, as for the list below.
db::Result<std::vector<qint64>> tablesWithTickets(const db::Books& books);
// Every table of the code master TBL by number, in number order, with open tickets or not: the
// kitchen ticket's table list.
db::Result<std::vector<qint64>> allTableNumbers(const db::Books& books);
inline constexpr char kTablesUnreadable[] = "THE TABLES COULD NOT BE READ";

}  // namespace lekha::restaurant
