#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/db/database.h"
#include "engine/entry/box_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/edit_mode.h"
#include "engine/entry/entry_store_results.h"
#include "engine/entry/number_text.h"

#include <QString>

#include <optional>
#include <span>

namespace lekha::entry {

// The edit mode of a kind; nullptr for a kind that has none.
const EditMode* editMode(DocKindId id);

// A bill of more lines than the grid has rows is not shown cut.
inline constexpr const char* kTooManyLinesToOpen =
    "THIS BILL HAS MORE THAN 104 LINES, IT CANNOT BE OPENED HERE";
// The highest stored number could not be read: no number is drawn.
inline constexpr const char* kNumberUnreadable =
    "THE NEXT BILL NO CANNOT BE READ, THE BILL CANNOT BE SAVED NOW";

// The stored bill into a fresh document, every stored column with it, totals worked out: a
// bill saved by an entry window has no footer and shows the figures it was stored with. Not found:
// nothing loaded, the mode's text; a header row without its lines: found, with the mode's text,
// the header's boxes over no lines and no party; a cancelled bill: kBillCancelled; more than
// Document::kMaxLines lines: kTooManyLinesToOpen, nothing loaded. A part that cannot be read
// fails the whole recall, the kind's unreadable text over why.
db::Result<Recall<Document>> recallForEdit(const db::Books& books, const EditMode& mode,
                                           qint64 number);

// The sale bill of the number box read whole through the sale's store, into the bill an edit
// window shows: `shown` with the sale's date, class, party and lines, and its payment as one
// payment of the whole paid from its first account. The rest stays `shown`'s: its number and
// state, what vouchers settled on it, and the footer's boxes, which a sale bill has no columns
// for. No sale of that number (a box number no bill can carry among them), or a cancelled one:
// nothing read, the mode's saleReloadNotFound or kBillCancelled; unreadable: the store's message.
db::Result<Recall<Document>> reloadSaleBill(const db::Books& books, const EditMode& mode,
                                            const Document& shown, const BoxNumber& box);

// The number of a new bill: the kind's next free number; the failure kNumberUnreadable (over why)
// when the numbers cannot be read or none is left.
db::Result<qint64> nextEditNumber(const db::Books& books, const EditMode& mode);

// The edited bill saved through its kind's store on the context (DocumentStore::save, one
// transaction): the lines settled first (settleEditLines), then everything the kind's save
// writes. A failure of the data file names the bill; the kind's refusals keep their own texts.
SaveResult saveEditedBill(const Context& context, const EditMode& mode, Document doc,
                          const QTime& time = QTime::currentTime());

// A new document of the mode: no lines, an empty footer whose "VAT %" is `vatPercent`.
Document newEditDocument(qint64 number, const QDate& date, double vatPercent);

// The line's whole tax per cent as the TAX cell shows it: IGST, or CGST and SGST together.
double wholeTaxRate(const Line& line);

// What the grid's editor writes into a line: the quantity, the rate after discount, the
// amount and the whole tax per cent, split by the bill's tax path (IGST whole, or CGST and
// SGST half each). The taxable value is the amount (the tax is charged on top of it); every
// other value of the line keeps what it had.
void setEditLine(Line& line, double QTY, double RATE, double AMOUNT, double taxRate,
                 const QString& saleType);

// The whole tax per cent into the line's rates by the bill's tax path, as setEditLine splits it.
void splitEditTax(Line& line, double taxRate, const QString& saleType);

// The amount a quantity and a rate make: QTY x RATE in whole rupees (5 x 125.5 is 628).
double editLineAmount(double QTY, double RATE);

// A grid row with an amount or a tax above 0 is a line of the bill even without a description:
// describeEditLine gives it a single space, so that the totals, the save and the print take
// the same lines. settleEditLines gives each line its grid row (Line::gridRow), drops the empty
// rows below the last line, leaves out a row that has only a description: no amount, no tax
// and no quantity (a quantity stays, as its units move the stock), and a row between lines
// that has neither a description nor an amount nor a tax on a mode that skips such rows; on
// the others that row is refused (kEditRowEmpty with its row number: no line below it is ever
// dropped).
inline constexpr const char* kEditRowEmpty =
    "ROW %1 HAS NO DESCRIPTION, AMOUNT OR TAX: FILL IT OR DELETE IT";
bool isEditLine(const Line& line);
void describeEditLine(Line& line);
std::optional<QString> settleEditLines(Document& doc, const EditMode& mode);

// What the PARTY BILL NO box shows: the footer's note, else the party bill the header stores.
QString editPartyBill(const Document& doc);
// What the BANK and DATE boxes show: the bill's bank and cheque date; a stored bill without one
// gives a single space.
QString editBankText(const Document& doc);
QString editBankDateText(const Document& doc);
// The footer boxes as typed, the bank only on a mode with its bank box. The party bill box goes
// to the header's party bill on a kind that stores one. A bill without a footer (an entry window's)
// gets one only when a box holds a figure of the footer's own; till then it keeps its stored
// figures.
void takeEditFooter(Document& doc, const EditMode& mode, const BillFooter& typed);
// The payment box: `amount` whole rupees from `account`. The recalled payment row, unchanged,
// stays as it was stored; nothing paid, or no account, leaves no payment row.
void takeEditPayment(Document& doc, const QString& account, const QString& group, double amount);

// The texts of the grid's six columns for a line: DESCRIPTION, QTY., RATE, AMOUNT, TAX,
// SERIAL (the line's serial-number text); nothing for a row with nothing in it. A quantity,
// rate or amount last written in a form of its own (ShownFigure) keeps that form.
struct EditRowTexts {
    QString DESCRIPTION, QTY, RATE, AMOUNT, TAX, SERIAL;
};
EditRowTexts editRowTexts(const Line& line);

// A number grouped the Indian way with two decimals, the ".00" of a whole number dropped from
// one lakh up: the quantity cells, the payment box and the total (123456 "1,23,456", 1500
// "1,500.00", 2.5 "2.50"). Rates and amounts keep ".00" in every band (format::amountText).
QString groupedText(double value);
// The quantity cell after Enter in QTY.: grouped, a whole quantity without decimals (5,
// 1,250, 1,00,000); a fraction keeps its two decimals (2.50).
QString wholeQuantityText(double value);

// The bill date as the date box shows it: dd/mm/yyyy.
QString editDateText(const QDate& date);

}  // namespace lekha::entry
