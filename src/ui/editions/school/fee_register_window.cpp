/*
 * Opens the school fee register as a report window that asks for a period, fills its grid from the
 * current books and can print the result as text. Each fill leaves its grid and period texts in
 * one shared record, and the PRINT button works from that record without reading the books again,
 * so the paper matches the last fill.
 */
#include "ui/editions/school/fee_register_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/editions/school/fee_register.h"
#include "exchange/textprint/fee_register_text.h"
#include "exchange/textprint/text_file.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/text_viewer.h"

#include <memory>

namespace lekha::ui {

namespace {

// Shared by the fill and the print button, which both outlive openFeeRegister. Row 0 of the grid
// holds the headings; an empty grid means that the last read failed.
struct Filled {
    std::vector<QStringList> grid;
    QString fromText;
    QString toText;
};

void printRegister(const Filled& filled)
{
    if (filled.grid.empty())
        return;  // the register could not be read, and the window said so
    exchange::FeeRegisterText text{session().COMP_N, filled.fromText, filled.toText, filled.grid};
    const QString path = exchange::feeRegisterPath();
    QString error = exchange::writeTextLines(exchange::feeRegisterLines(text), path);
    // The viewer is tried only if the file was written. Either step leaves its reason in the same
    // error text, so one message below serves both.
    if (error.isEmpty() && TextViewer::open(path, &error))
        return;
    tell(QStringLiteral("ERROR ") + error);
}

}  // namespace

ReportWindow* openFeeRegister()
{
    ReportSpec s;
    s.name = QStringLiteral("RMSLR4");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("SALE REGISTER");
    s.place = screenPlace();
    s.gridPlace = {120, 1560, 18735, 5295};
    s.gridRows = 5000;  // 4999 numbered rows
    s.labels = {{"LBLHD1", {0, 0, 15135, 375}},
                {"LBLHD2", {0, 480, 15135, 375}},
                {"LBLHD3", {0, 960, 15135, 375}},
                {"LBLDBTOT", {9400, 7300, 1500, 375}},
                {"LBLCBTOT", {10700, 7300, 1500, 375}}};
    // A column per fee head between BILL NO and TOTAL; the widths go by column number.
    s.columns = {{"SL", 500}, {"DATE", 1500}, {"NAME", 4000}, {"BILL NO", 1000}, {"", 1500},
                 {"", 1000},  {"", 1000},     {"", 1000},     {"", 1500}};
    s.columnsFromHeadings = true;
    s.gridRows = 5000;  // 4999 numbered rows
    s.enterColour = QColor(125, 125, 255);
    s.leaveColour = Qt::white;
    s.fillOnActivation = true;
    auto filled = std::make_shared<Filled>();
    // Runs on activation, not when the window is made. A period end that is not set is passed on
    // as a null date.
    s.fill = [filled] {
        const dialogs::ReportPeriod period = openReportPeriod();
        const QDate from = period.start().value_or(QDate());
        const QDate to = period.end().value_or(QDate());
        db::Result<std::vector<QStringList>> grid =
            school::feeRegisterGrid(currentBooks(), from, to);
        // A failed read empties the record, so PRINT cannot bring out an earlier period. Only the
        // rows are moved out of the result; whether it succeeded can still be tested below.
        filled->grid = grid ? std::move(*grid) : std::vector<QStringList>();
        filled->fromText = school::feeRegisterDateText(from);
        filled->toText = school::feeRegisterDateText(to);
        ReportContent c;
        if (!grid) {
            c.error = db::unreadableMessage(QString::fromLatin1(school::kFeeRegisterUnreadable),
                                            grid.failure());
            return c;
        }
        // Relies on a successful read giving at least the heading row, even for a period without
        // bills.
        c.headings = filled->grid.front();
        // Starts after the headings. Each row drops its first cell, so one of 9 cells is passed on
        // as 8, while the headings keep theirs.
        for (size_t r = 1; r < filled->grid.size(); ++r)
            c.rows.push_back({filled->grid[r].mid(1), std::nullopt});  // the grid numbers rows
        return c;
    };
    s.buttons = {{QStringLiteral("Command1"),
                  QStringLiteral("PRINT"),
                  {120, 7300, 1455, 375},
                  [filled](ReportWindow&) { printRegister(*filled); }}};
    s.enter = [](ReportWindow&) {};  // a bill's row opens nothing
    return ReportWindow::open(std::move(s));
}

}  // namespace lekha::ui
