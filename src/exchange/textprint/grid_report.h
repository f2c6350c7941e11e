#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::exchange {

// The framed grid report of the trial balances, the day book, the group lists and the final
// accounts, written as TRAIL.txt. A caller gives what its list showed: the title, the scope
// line, the column headings, the rows and the total labels' texts; the layout is the same
// for all.
//
// Layout: a 10-blank margin; a heading block of 10 lines on every page (company, title and
// period "From <from> to <to>" centred in the rule width, empty lines between, the scope line,
// a double rule, the heading line, a double rule); then each row as a row line, a blank framed
// line and a single rule; a page breaks before a row once 83 lines are used (a double rule,
// "Cont...on Page N", an empty line, the heading block again), 25 rows a page; the rows end at
// the first whose first cell is blank; then the totals line ("TOTAL" and the totals) and a
// double rule. A row whose first cell is "TOTAL" stands once between two double rules.
//
// Widths: the first column is as wide as the longest first cell of the rows (down to the first
// empty one), every further column 15; a text longer than its column (a heading, "TOTAL", an
// amount) widens that column for the whole print instead of being cut. Cells are left-aligned,
// separated by " | ", opened by "|  " and closed by "  |". Centring pads are half of what the
// text leaves of the rule width, a half going to the even number.
struct GridReport {
    QString company;
    QString title;     // "TRAIL BALANCE", "DAY BOOK"
    QString fromText;  // the period of the figures, as the list's heading showed it
    QString toText;
    QString scope;                  // "ALL GROUP" or the listed group's name, not centred
    QStringList headings;           // the printed columns' headings, left to right
    std::vector<QStringList> rows;  // the list's rows, one cell per printed column
    // The total labels' texts after "TOTAL", each in its column; all of them print, past the
    // printed columns too.
    QStringList totals;
    // Every row given is printed, blank first cells too (a two-sided statement down to its
    // "END"), instead of the rows before the first blank first cell.
    bool everyRow = false;
};

// The file's lines, without line ends; empty lines hold no blanks.
QStringList gridReportLines(const GridReport& report);

// Writes the lines with CR LF after each, UTF-8, into `path`, replacing the file whole; the
// error to tell, empty on success.
QString writeGridReport(const GridReport& report, const QString& path);

// TRAIL.txt in the data folder.
QString gridReportPath();

}  // namespace lekha::exchange
