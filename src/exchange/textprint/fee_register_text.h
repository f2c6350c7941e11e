#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// BILL.txt, the fee collection register as a text printout "DCR (FEES)": 160 columns, a
// heading block of company, title, period and column headings, then each grid row as a line
// followed by an empty line and a rule; the TOTAL row between double rules; the rows end at
// "END". A page takes 21 bill lines on the first page and 20 on each later one, closed by
// "Cont...on Page N" and followed by the heading block again.
namespace lekha::exchange {

struct FeeRegisterText {
    QString company;
    QString fromText;  // the period, MM/DD/YYYY
    QString toText;
    std::vector<QStringList> grid;  // row 0 the headings, as the register shows them
};

QStringList feeRegisterLines(const FeeRegisterText& text);

// BILL.txt in the data folder.
QString feeRegisterPath();

}  // namespace lekha::exchange
