#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::books {

// The bill headers a voucher settles: purchase bills in `DPUR`, sale bills in `DSALE`. Each
// holds the bill's total (`NET_AMOUNT`), what was paid on it so far (`PAYMENT`, empty read as
// 0) and what is still owed (`DUES`).
//
// One rule for what is paid on a bill, whoever writes the header: `PAYMENT` is the bill's own
// payment as its own save posted it (to the paisa) plus what voucher lines settled against
// it, and `DUES` is billOwing: the dues its own save posted less what was settled, to the
// paisa, which is what the party's account holds for the bill. A re-save of the bill rewrites
// its own part and keeps the settled part; a bill that voucher lines settle is neither
// cancelled nor deleted.
enum class BillBook { Purchase, Sale };

// What a bill leaves owing of its net: whole rupees paid come off the net in whole rupees
// (money::rupees, as the bill prints it); a payment with paise comes off the net itself and the
// rest is taken once to whole rupees (5,000 paid 1,250.50 owes 3,750; 1,000.50 paid 1,000.50
// owes nothing). A half rupee left goes up, below 0 too (-0.50 is 0), so that paying the shown
// dues leaves none.
double billDues(double net, double paid);
// A bill's amount as it was issued: its net in whole rupees, the figure its print shows, its
// words name and its dues start from (a net of 2,277.12 is a bill of 2,277.00). The header keeps
// the net to the paisa as the save writes it; every list, register, ledger and message that shows
// a bill's amount shows this one, so that it never stands beside its dues in another figure.
double issuedAmount(double net);
// What a bill still owes as its party's account holds it: the dues its own save posted
// (billDues of the net and its own payment, the part of `paid` beyond `settled`) less what
// voucher lines settled on it, to the paisa.
double billOwing(double net, double paid, double settled);

// What one voucher's lines settle on a bill: the voucher in the user's words ("RECEIPT NO 3",
// "PAYMENT VOUCHER NO 2"), its party and the amount.
struct Settlement {
    QString voucher;
    qint64 number = 0;
    QString party;
    double amount = 0;
};

// The vouchers whose stored lines settle bill `number` of `book`, by voucher number (a
// cancelled voucher settles nothing).
db::Result<std::vector<Settlement>> settlementsOf(const db::Books& books, BillBook book,
                                                  qint64 number);
double settledTotal(const std::vector<Settlement>& settlements);
// "BILL IS SETTLED BY RECEIPT NO 3", further vouchers after a comma.
QString settledBy(const std::vector<Settlement>& settlements);

struct DueBill {
    qint64 number = 0;
    QDate date;         // invalid when the stored date cannot be read
    double amount = 0;  // issuedAmount of its stored net
    double dues = 0;
};

// The party's bills whose dues are above 0, by bill number (names compare without regard to
// case).
db::Result<std::vector<DueBill>> billsWithDues(const db::Books& books, BillBook book,
                                               const QString& party);

// One line of the dues list beside a voucher: "SL", "DATE", "BILL NO", "BILL AMOUNT", "DUES".
struct DuesRow {
    QString sl;
    QString date;
    QString bill;
    QString amount;
    QString dues;
};

// The list's rows 1, 2, ...: one per bill, an empty row, then the TOTAL row; the rows 1 to 15
// carry their numbers whatever they hold, and the list grows beyond 15 rows rather than lose
// a bill. Amounts as AMOUNT_TEXT writes them, dates as dd-mm-yyyy.
std::vector<DuesRow> duesRows(const std::vector<DueBill>& bills);

// The bill that carries `number`, as its header stands; `found` false when none does.
struct NamedBill {
    bool found = false;
    QString party;
    double dues = 0;
    bool cancelled = false;
};
db::Result<NamedBill> namedBill(const db::Books& books, BillBook book, qint64 number);

// Where the voucher lines that pay a book's bills are kept: the payment's lines pay purchase
// bills, the receipt's sale bills. `paidColumn` holds what a line paid on its bill at its save,
// which is what the books count: a line's number alone pays nothing.
struct SettlingLines {
    const char* table;
    const char* billColumn;
    const char* paidColumn;
    const char* partyColumn;
    const char* words;  // how the user calls one: "RECEIPT NO "
};
SettlingLines settlingLines(BillBook book);
// "SELECT bill, settled": what the stored lines paid on each bill, for a join.
QString settledByBillSql(const db::Books& books, BillBook book);

// What bill `number` of `party` still owes, to the paisa: 0 when no bill carries the number,
// it is another party's or owes nothing.
db::Result<double> partysDues(const db::Books& books, BillBook book, qint64 number,
                              const QString& party);

// Settling runs inside the caller's transaction; on a failure the caller rolls back and shows
// its text (the refusal, or the driver's text).
//
// Pays `amount` on bill `number` of `party`: the bill must be the party's, owe more than 0.00,
// and the amount may not exceed its dues to the paisa.
db::Result<void> settleBill(const db::Books& books, BillBook book, qint64 number,
                            const QString& party, double amount);
// Takes back `amount` that a stored voucher had paid on bill `number`. A cancelled bill keeps
// nothing paid and nothing owed.
db::Result<void> unsettleBill(const db::Books& books, BillBook book, qint64 number, double amount);
// Whether any bill of `book` carries `number`, cancelled ones too.
db::Result<bool> billExists(const db::Books& books, BillBook book, qint64 number);

// "BILL NO n IS NOT A DUE BILL OF THIS PARTY", "AMOUNT MORE THAN DUES OF BILL NO n".
QString notADueBill(qint64 number);
QString moreThanDues(qint64 number);

}  // namespace lekha::books
