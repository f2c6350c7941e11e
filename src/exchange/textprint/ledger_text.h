#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::exchange {

// What the text printout of a ledger or of the bank book shows: the statement's own rows and
// period, never a window's boxes.
struct LedgerText {
    QString company;
    QString title;  // "ACCONT LEDGER", "BANK RECONCILLATION"
    QString account;
    QString fromText;  // dd/mm/yyyy
    QString toText;
    QString openingText;  // amount and side
    QString closingText;
    QString debitTotalText;  // the period's sums as the labels show them
    QString creditTotalText;
    std::vector<QStringList> rows;  // columns 1 to 8 of each posting row
    // The TYPE and VCH/BILL fields of a row line; the bank book's are 8 wide.
    int typeWidth = 15;
};

// The file's lines, without line ends: framed columns, 25 rows a page, a page line and the
// heading again at every break. A text longer than its field widens the line rather than being
// cut; only a long account name and a long narration go on in a continuation line.
QStringList ledgerTextLines(const LedgerText& text);

// Writes the lines with CR LF after each into `path`, replacing the file; the error to tell,
// empty on success.
QString writeLedgerText(const LedgerText& text, const QString& path);

// LEDGER.txt in the data folder.
QString ledgerTextPath();

}  // namespace lekha::exchange
