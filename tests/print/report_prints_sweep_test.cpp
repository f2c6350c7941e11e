// The report prints, label by label and cell by cell: each caption's and figure's font size and
// weight as its layout gives it, and each figure's text form under its column's mask ("#,##0.00"
// groups in threes with two decimals, "#,##0" without; a text that is not a number, such as a
// balance with its side, prints unchanged). Each print is filled and laid out as its window's
// PRINT fills it for the preview.
#include "engine/dialogs/expiry_report.h"
#include "print/engine/fonts.h"
#include "print/engine/paginator.h"
#include "print/fills/expiry_report_print.h"
#include "print/fills/item_report_print.h"
#include "print/fills/ledger_items_print.h"
#include "print/fills/stock_statement_print.h"

#include "engine/registers/register_routines.h"
#include "engine/registers/register_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

using namespace lekha;
using namespace lekha::print;

namespace {

// A label (row -1) or a detail cell of the record `row`: its text as printed (blanks run
// together), its size in points and its weight.
struct Cell {
    const char* control;
    int row;
    const char* text;
    double size;  // 0 where the layout's fonts are its own
    bool bold = false;
};

void check(const PageDocument& doc, std::span<const Cell> cells)
{
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::string(c.control) + " row " + std::to_string(c.row));
        QString text;
        const TextOp* first = nullptr;
        for (const DrawOp& op : doc.pages.front().ops)
            if (const auto* t = std::get_if<TextOp>(&op);
                t && t->origin.control == QLatin1String(c.control) && t->origin.row == c.row) {
                if (!first)
                    first = t;
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + t->text;
            }
        EXPECT_EQ(text.simplified(), QString::fromLatin1(c.text));
        if (!first || !*c.text || c.size <= 0)
            continue;
        EXPECT_EQ(first->font.family(), printFamily(QStringLiteral("Arial")));
        EXPECT_DOUBLE_EQ(first->font.pixelSize() / 20.0, std::round(c.size * 20) / 20);
        EXPECT_EQ(first->font.bold(), c.bold);
    }
}

books::StatementRow ledgerRow(QStringList cells)
{
    while (cells.size() < 12)
        cells << QString();
    return books::StatementRow{cells, std::nullopt};
}

}  // namespace

// A ledger of an opening 100.00 Dr., a sale of twelve and a half lakh and a receipt of 30, as
// the ledger window's grid writes them in its printout mask.
TEST(ReportPrintsSweep, TheLedgerWithItemsPrintsEachLabelAndFigureInItsLayoutsFontAndForm)
{
    books::StatementView v;
    v.rows = std::vector<books::StatementRow>{
        ledgerRow({"02-04-2024", "SALES", "21", "CASH", "", "", "", "", "1,250,000.00", "0.00",
                   "1,250,100.00 Dr.", "counter sale"}),
        ledgerRow({"03-04-2024", "RECEIPT", "5", "CASH", "", "", "", "", "0.00", "30.00",
                   "1,250,070.00 Dr.", ""}),
        ledgerRow({"END"})};
    v.openingText = "100.00 Dr.";
    v.closingText = "1,250,070.00 Dr.";
    v.debitTotalText = "1,250,000.00";
    v.creditTotalText = "30.00";
    const LedgerItemsPrint p =
        fillLedgerWithItems(v, "Ganesh Stores", "Ravi Traders", "01/04/2024", "30/04/2024");
    const Cell cells[] = {
        {"LBLHD1", -1, "Ganesh Stores", 12, true},
        {"LBLHD2", -1, "ACCOUNT LEDGER", 12, true},
        {"LBLHD3", -1, "ACCOUNT : Ravi Traders FROM 01/04/2024 TO 30/04/2024", 9.75},
        {"LBLHD4", -1, "OPENING BALANCE 100.00 Dr.", 9.75},
        {"Label1", -1, "Date", 9.75},
        // The caption's box is one line high and too narrow for both words: a label that does
        // not grow wraps at its edge and shows its first line only.
        {"Label5", -1, "Entry", 9.75},
        {"Label6", -1, "Vouch", 9.75},
        {"Label7", -1, "Description", 9.75},
        {"Label2", -1, "Debit", 9.75},
        {"Label3", -1, "Credit", 9.75},
        {"Label8", -1, "Balance", 9.75},
        {"Label9", -1, "Narration", 9.75},
        {"Text1", 0, "02.4.2024", 9.75},
        {"Text4", 0, "SALES", 9.75},
        {"Text5", 0, "21", 9.75},
        {"Text6", 0, "CASH", 9.75},
        {"Text2", 0, "1,250,000.00", 9.75},
        {"Text3", 0, "0.00", 9.75},
        {"Text11", 0, "1,250,100.00 Dr.", 9.75},
        {"Text7", 0, "counter sale", 9.75},
        {"Text1", 1, "03.4.2024", 9.75},
        {"Text2", 1, "0.00", 9.75},
        {"Text3", 1, "30.00", 9.75},
        {"Text7", 1, "", 9.75},
        {"Label4", -1, "TOTAL", 9.75},
        {"LBLDBTOT", -1, "1,250,000.00", 9.75},
        {"LBLCBTOT", -1, "30.00", 9.75},
        {"LBLHD5", -1, "CLOSING BALANCE 1,250,070.00 Dr.", 9.75},
    };
    check(paginate(p.layout, p.records), cells);
}

// A statement of three products as the stock window's grid shows them, the first above ten
// lakh, one negative, and a thousandth row.
TEST(ReportPrintsSweep, TheStockStatementPrintsEachLabelAndFigureInItsLayoutsFontAndForm)
{
    std::vector<StockPrintRow> rows = {
        {"Basmati Rice", "KG", "12,34,567.00", "10.00", "5.00", "12,34,572.00"},
        {"Green Tea", "BOX", "-3.00", "0.00", "0.00", "-3.00"},
        {"Sugar", "KG", "1,250.00", "0.00", "0.50", "1,249.50"}};
    rows.resize(1000);
    rows.back() = {"Salt", "PKT", "30", "0", "0", "30"};
    const StockStatementPrint p = fillStockStatement(rows, "Ganesh Stores", "STOCK STATUS",
                                                     StockPrintPeriod{"01/04/2024", "30/04/2024"});
    const Cell cells[] = {
        {"LBLHD1", -1, "Ganesh Stores", 10.5, true},
        {"LBLHD2", -1, "STOCK STATUS", 10.5, true},
        {"LBLHD3", -1, "From 01/04/2024 To 30/04/2024", 10.5, true},
        {"Label8", -1, "SL", 8.25},
        {"Label2", -1, "ITEM", 8.25},
        {"Label6", -1, "UNIT", 8.25},
        {"Label1", -1, "OP_BAL", 8.25},
        {"Label3", -1, "PUR", 8.25},
        {"Label4", -1, "SALE", 8.25},
        {"Label5", -1, "STOCK", 8.25},
        {"Text8", 0, "1", 8.25},
        {"Text2", 0, "Basmati Rice", 8.25},
        {"Text6", 0, "KG", 8.25},
        {"Text1", 0, "1,234,567.00", 8.25},
        {"Text3", 0, "10.00", 8.25},
        {"Text4", 0, "5.00", 8.25},
        {"Text5", 0, "1,234,572.00", 8.25},
        {"Text1", 1, "-3.00", 8.25},
        {"Text5", 1, "-3.00", 8.25},
        {"Text4", 2, "0.50", 8.25},
        {"Text5", 2, "1,249.50", 8.25},
        {"Text8", 3, "4", 8.25},
        {"Text1", 3, "", 8.25},
    };
    const PageDocument doc = paginate(p.layout, p.records);
    check(doc, cells);
    // The thousandth row, on a later page: its number grouped, its whole figures with decimals.
    QString number, opening;
    for (const Page& page : doc.pages)
        for (const DrawOp& op : page.ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && t->origin.row == 999) {
                if (t->origin.control == QLatin1String("Text8"))
                    number += t->text;
                if (t->origin.control == QLatin1String("Text1"))
                    opening += t->text;
            }
    EXPECT_EQ(number, "1,000");
    EXPECT_EQ(opening, "30.00");
}

// The register's item stock of the period on the same layout: purchased, sold and their
// difference as numbers, under the program's own firm name and the period in the title alone.
TEST(ReportPrintsSweep, TheItemStockPrintsItsQuantitiesWithTwoDecimalsUnderItsTwoHeadings)
{
    struct Quantities {
        double in, out;
    };
    const Quantities products[] = {{14, 7}, {0, 3.5}, {0, 0}, {1234.5, 0}};
    std::vector<StockPrintRow> rows;
    for (const Quantities& q : products)
        rows.push_back({"Soap",
                        {},
                        {},
                        registers::plainAmount(q.in),
                        registers::plainAmount(q.out),
                        registers::plainAmount(q.in - q.out)});
    const StockStatementPrint p =
        fillStockStatement(rows, QString::fromLatin1(registers::kItemStockFirm),
                           registers::itemStockTitle("01/04/2024", "30/04/2024"), std::nullopt);
    const Cell cells[] = {
        {"LBLHD1", -1, registers::kItemStockFirm, 10.5, true},
        {"LBLHD2", -1, "STOCK DETAILS FROM 01/04/2024 TO 30/04/2024", 10.5, true},
        {"LBLHD3", -1, "", 10.5, true},
        {"Text3", 0, "14.00", 8.25},
        {"Text4", 0, "7.00", 8.25},
        {"Text5", 0, "7.00", 8.25},
        {"Text3", 1, "0.00", 8.25},
        {"Text4", 1, "3.50", 8.25},
        {"Text5", 1, "-3.50", 8.25},
        {"Text5", 2, "0.00", 8.25},
        {"Text3", 3, "1,234.50", 8.25},
        {"Text5", 3, "1,234.50", 8.25},
        {"Text6", 0, "", 8.25},
        {"Text1", 0, "", 8.25},
    };
    check(paginate(p.layout, p.records), cells);
}

// A sale register's item lines of bill 4 and bill 1234, a thousand of rice among them.
TEST(ReportPrintsSweep, TheItemWiseDetailsPrintEachLabelAndFigureInItsLayoutsFontAndForm)
{
    const std::vector<registers::ItemLine> lines = {
        {4, QDate(2024, 6, 15), "Gupta Traders", "SOAP", 2, 625.25, 1250.5},
        {1234, QDate(2025, 3, 31), "Ravi Stores", "RICE", 1000, 10, 10000},
    };
    const ItemReportPrint p =
        fillItemReport(lines, "Ganesh Stores", "ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025");
    const Cell cells[] = {
        {"LBLHD1", -1, "Ganesh Stores", 10.5, true},
        {"LBLHD2", -1, "ITEM WISE SALE FROM 01/04/2024 TO 31/03/2025", 10.5, true},
        {"Label2", -1, "ITEM", 9},
        {"Label1", -1, "PARTY NAME", 9},
        {"Label7", -1, "BILL NO", 9},
        {"Label8", -1, "DATE", 9},
        {"Label3", -1, "QTY", 9},
        {"Label4", -1, "RATE", 9},
        {"Label5", -1, "AMOUNT", 9},
        {"Text2", 0, "SOAP", 11.25},
        {"Text1", 0, "Gupta Traders", 11.25},
        {"Text6", 0, "4.00", 11.25},
        {"Text7", 0, "15/06/2024", 11.25},
        {"Text3", 0, "2.00", 11.25},
        {"Text4", 0, "625.25", 11.25},
        {"Text5", 0, "1,250.50", 11.25},
        {"Text6", 1, "1,234.00", 11.25},
        {"Text7", 1, "31/03/2025", 11.25},
        {"Text3", 1, "1,000.00", 11.25},
        {"Text4", 1, "10.00", 11.25},
        {"Text5", 1, "10,000.00", 11.25},
        {"Label6", -1, "TOTAL", 11.25},
        {"Function1", -1, "11,250.50", 12},
    };
    check(paginate(p.layout, p.records), cells);
}

// The expiry report's batches as its grid shows them: the stock is printed as a whole number,
// a half going to the even one, and a stock below nothing as 0; the other texts as they stand.
TEST(ReportPrintsSweep, TheExpiryReportPrintsEachBatchsStockAsAWholeNumber)
{
    const std::vector<QStringList> grid = {
        {"Cough Syrup", "0042", "03/27", "Acme", "01/24", "12.5"},
        {"Cough Syrup", "B7", "04/27", "", "02/24", "13.5"},
        {"Eye Drops", "X1", "05/27", "Acme", "", "-4"},
        {"Tonic", "T9", "06/27", "Acme", "03/24", "1234"},
    };
    const ExpiryPrint p = fillExpiryReport(dialogs::expiryPrintRows(grid), "Ganesh Medicals",
                                           QDate(2026, 12, 10), "Rs. 1,246.00");
    const Cell cells[] = {
        {"LBLHD1", -1, "Ganesh Medicals", 0},
        {"LBLHD2", -1, "EXPIRY REPORT AS ON 10/12/2026", 0},
        {"LBLTOT", -1, "Rs. 1,246.00", 0},
        {"Text1", 0, "Cough Syrup", 0},
        {"Text2", 0, "0042", 0},
        {"Text3", 0, "03/27", 0},
        {"Text4", 0, "Acme", 0},
        {"Text5", 0, "01/24", 0},
        {"Text6", 0, "12", 0},
        {"Text6", 1, "14", 0},
        {"Text4", 1, "", 0},
        {"Text6", 2, "0", 0},
        {"Text6", 3, "1234", 0},
    };
    check(paginate(p.layout, p.records), cells);
}
