#pragma once

#include "engine/vouchers/voucher.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::exchange {

// The framed text printout of a payment, journal or contra voucher; the kinds differ in their
// title, their number label, their grid's column headings and the measures of the frame.
//
// Layout: a 10-blank margin; a heading block of 10 lines on every page (company, title and an
// empty centred text centred over the heading width 63 + A + N, empty lines between, the number
// label with number and date, a rule, the heading line, a rule); each line as a row line, a
// blank framed line and a dashed line; a page breaks before a line once 83 lines are used (a
// rule, 60 blanks and "Cont...on Page N", an empty line, the heading block again), 25 lines a
// page; then the totals line and a rule. A is the longest account, N the longest narration
// (headings included, trailing blanks not counted, down to the first line without an account).
// The NARRATION column is W wide and the rule 94 + W, W being N or (the payment's and the
// journal's frame) A.
//
// Columns: D/C, ACCOUNT cut to 28, DEBIT, CREDIT and the reference 15 each, NARRATION W; each
// cell is followed by " | ". The account is cut to its column, and where the kind says so the
// reference's and the narration's headings and cells too; elsewhere a longer text widens its
// line. A figure (an amount, a total) is never cut, since a cut figure is a wrong one: a longer
// one widens its line. Centring pads are half of what the text leaves, a half going to the
// even number.
struct VoucherText {
    QString company;
    QString title;  // "PAYMENT VOUCHER"
    QString label;  // "COMPUTTER PAYMENT VOUCHER NO "
    QString number;
    QString date;                   // as the date box shows it
    QStringList headings;           // the grid's columns 1 to 6
    std::vector<QStringList> rows;  // columns 1 to 6 of each line, as the grid shows them
    QString debitTotal;
    QString creditTotal;
    // The NARRATION column and the rules follow the longest narration (else the longest
    // account); the NARRATION heading is cut to a narrower column (else written whole); the
    // reference's heading is cut to its column (else written whole).
    bool sizedByNarration = true;
    bool narrationHeadingCut = false;
    bool referenceHeadingCut = true;
    bool textCellsCut = false;  // a line's reference and narration cut to their columns
};

// The file's lines, without line ends; empty lines hold no blanks.
QStringList voucherTextLines(const VoucherText& text);

// The date forms of a voucher window's date box: as its opening or a recall writes the date,
// and as the year check rewrites a date it passes.
inline constexpr char kDateAsWritten[] = "dd/MM/yyyy";
inline constexpr char kDateAsChecked[] = "dd-MM-yyyy";

// What the printout of a stored voucher shows: its kind's title, label and headings, its lines
// and totals as the window shows them, the date in the box's form `dateForm`. None for a kind
// without a text printout (the receipt).
std::optional<VoucherText> voucherText(const vouchers::Voucher& voucher, const QString& company,
                                       const char* dateForm = kDateAsWritten);

// Writes the printout into `path` (TRAIL.txt: trailPath()); the error to tell, empty on success.
QString writeVoucherText(const VoucherText& text, const QString& path);

}  // namespace lekha::exchange
