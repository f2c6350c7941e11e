/*
 * Carries a stored bill through an editing window: it is recalled, its boxes are turned into
 * lines, footer and payment, and the result is settled and saved. Recalling gives a document, a
 * message or a failure, and a header without lines can come with the not-found message. The line
 * helpers keep amount and tax rates in step, and settling drops rows that are no line before the
 * store sees them. A footer marks a bill whose figures are worked out from its lines, so a
 * recalled bill without one gets it just when a footer box is given a value.
 */
#include "engine/entry/bill_edit.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/kinds.h"
#include "engine/entry/totals.h"

#include <QSqlQuery>

namespace lekha::entry {

// Gives null both for a kind without rows and for one that has no edit mode, so the caller must
// test the result.
const EditMode* editMode(DocKindId id)
{
    const KindRows* rows = kindRows(id);
    return rows ? rows->edit : nullptr;
}

namespace {

// How many line rows the bill has: a bill longer than the grid is refused, never shown cut.
db::Result<qint64> storedLineCount(const db::Books& books, const DocKind& kind, qint64 number)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ?")
                   .arg(books.table(QString::fromLatin1(kind.lineTable))),
               {number});
    // A count gives one row even for an unknown bill, so having no row points to a failed read.
    // The 0 set here is not returned then, because the test below comes first.
    const qint64 count = q.next() ? q.integer(0) : 0;
    if (!q.ok())
        return q.failure();
    return count;
}

// A header row whose line rows are gone: the bill is told as not found, yet its header shows,
// its discount, VAT per cent, cheque, payment and bank, worked out again over no lines; the
// party stays empty, as the lines carried it.
db::Result<std::optional<Document>> headerWithoutItsLines(const db::Books& books,
                                                          const DocKind& kind, qint64 number)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ?")
                   .arg(books.table(QString::fromLatin1(kind.headerTable))),
               {number});
    const bool stands = q.next() && q.integer(0) > 0;
    if (!q.ok())
        return q.failure();
    if (!stands)
        return std::optional<Document>();
    Document doc;
    doc.header.number = number;
    if (const db::Result<void> header = readHeader(books, kind, number, doc); !header)
        return header.failure();
    // readHeader works on the whole document, so the party is emptied after it and before the
    // figures are worked out.
    doc.party = Party{};
    doc.state = DocState::Loaded;
    // Worked out afresh, as a bill whose figures are the ones of its lines.
    if (!doc.footer)
        doc.footer = BillFooter{};
    calculate(doc, kind);
    return std::optional<Document>(std::move(doc));
}

}  // namespace

// A failure means that something could not be read; other outcomes come back as a Recall with a
// message, which is empty for a normal bill. The lines are counted before the load, so a bill too
// long for the grid is turned away without being loaded.
db::Result<Recall<Document>> recallForEdit(const db::Books& books, const EditMode& mode,
                                           qint64 number)
{
    const QString notFound = QString::fromLatin1(mode.notFoundMessage);
    if (!validNumber(number))
        return Recall<Document>{.document = std::nullopt, .message = notFound};
    const auto unreadable = [&](const char* part, const db::Failure& why) {
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(mode.kind.texts.unreadableMessage),
                                  db::failureOf(QString::fromLatin1(part), why))};
    };
    const db::Result<qint64> count = storedLineCount(books, mode.kind, number);
    if (!count)
        return unreadable("The item lines", count.failure());
    if (*count > Document::kMaxLines)
        return Recall<Document>{.document = std::nullopt,
                                .message = QString::fromLatin1(kTooManyLinesToOpen)};
    DocumentStore store(mode.kind, books);
    db::Result<std::optional<Document>> stored = store.load(number);
    if (!stored)
        return stored.failure();
    // A bill an entry window saved keeps the figures it was stored with: it gets no footer
    // until a footer box is given one (takeEditFooter).
    if (*stored) {
        // Noted before the document is moved into the result. The initialisers run in order, so
        // the message is chosen after the move, when the stored document must no longer be asked.
        const bool cancelled = (*stored)->state == DocState::Cancelled;
        return Recall<Document>{
            .document = std::move(*stored),
            .message = cancelled ? QString::fromLatin1(kBillCancelled) : QString()};
    }
    // Stamped before it is read, as a load stamps it: its save writes over nothing unseen.
    const db::Result<RecallStamp> stamp = store.stamp(number);
    // When the stamp cannot be read, its failure takes the place of the header and the header is
    // not read at all.
    db::Result<std::optional<Document>> header =
        stamp ? headerWithoutItsLines(books, mode.kind, number) : stamp.failure();
    if (!header)
        return unreadable("The header", header.failure());
    if (*header)
        (*header)->recalledStamp = *stamp;
    // A header shows after the not-found text, which stays the message.
    return Recall<Document>{.document = std::move(*header), .message = notFound};
}

// Works on a copy of the shown document and takes over the sale's date, sale type, party, lines
// and payment. The number and the footer boxes stay those of the bill being edited, and the shown
// document is unchanged on each path.
db::Result<Recall<Document>> reloadSaleBill(const db::Books& books, const EditMode& mode,
                                            const Document& shown, const BoxNumber& box)
{
    Recall<Document> none{.document = std::nullopt,
                          .message = QString::fromLatin1(mode.saleReloadNotFound)};
    if (box.ask != BoxNumber::Document)
        return none;
    // The number is looked up among the sales, whatever kind of bill the mode edits.
    const db::Result<std::optional<Document>> sale =
        DocumentStore(kSaleKind, books).load(box.number);
    if (!sale)
        return sale.failure();
    if (!*sale)
        return none;
    const Document& bill = **sale;
    // A cancelled sale took nothing from the stock: there is nothing of it to take back.
    if (bill.state == DocState::Cancelled) {
        none.message = QString::fromLatin1(kBillCancelled);
        return none;
    }
    Document doc = shown;
    doc.header.date = bill.header.date;
    doc.header.saleType = bill.header.saleType;
    doc.party = bill.party;
    doc.lines = bill.lines;
    double paid = 0;
    // The window holds one payment, so several are added up: 100 and 250 become 350 under the
    // account and group of the first.
    for (int i = 0; i < bill.paymentCount(); ++i)
        paid += bill.payments[size_t(i)].amount;
    // Emptied first because takeEditPayment keeps a single payment of the same account and amount
    // as it stands. Without this the row of the shown bill could stay in place of the sale's, with
    // its own group.
    doc.payments.clear();
    if (bill.paymentCount() > 0)
        takeEditPayment(doc, bill.payments.front().NAME, bill.payments.front().AC_GROUP,
                        money::rupees(paid));
    // Comes last, since the totals depend on the lines and sale type just replaced, and uses the
    // edited bill's kind, not the sale's.
    calculate(doc, mode.kind);
    return Recall<Document>{.document = std::move(doc), .message = {}};
}

db::Result<qint64> nextEditNumber(const db::Books& books, const EditMode& mode)
{
    const db::Result<qint64> next = DocumentStore(mode.kind, books).nextNumber();
    if (!next)
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(kNumberUnreadable), next.failure())};
    // A number read without trouble may still lie outside the range a bill can have; it is
    // reported under the same heading as a failed read.
    if (!validNumber(*next))
        return db::Failure{QString::fromLatin1(kNumberUnreadable)};
    return next;
}

// Takes the document by value, so the rows dropped by settling stay in the caller's grid. A
// refusal by settling returns before the store is touched.
SaveResult saveEditedBill(const Context& context, const EditMode& mode, Document doc,
                          const QTime& time)
{
    if (std::optional<QString> refused = settleEditLines(doc, mode)) {
        SaveResult result;
        result.message = *refused;
        return result;
    }
    const qint64 number = doc.header.number;
    // A row of an amount or a tax without a description stays a line (describeEditLine).
    SaveResult result =
        DocumentStore(mode.kind, context).save(doc, time, true, BlankNames::OneBlank);
    // The prefix is cut off and put back in front of the bill's name: "ERROR disk full" for bill
    // 12 becomes "ERROR", the caption, then "BILL NO 12 IS NOT SAVED: disk full". A message
    // without the prefix passes unchanged.
    const QString error = QStringLiteral("ERROR ");
    if (!result.saved && result.message.startsWith(error))
        result.message = error + QStringLiteral("%1 BILL NO %2 IS NOT SAVED: %3")
                                     .arg(QString::fromLatin1(mode.caption))
                                     .arg(number)
                                     .arg(result.message.mid(error.size()));
    return result;
}

// The footer is there from the start, so the figures of a new bill follow its lines. A negative
// VAT per cent is taken as 0.
Document newEditDocument(qint64 number, const QDate& date, double vatPercent)
{
    Document doc;
    doc.header.number = number;
    doc.header.date = date;
    doc.footer = BillFooter{};
    doc.footer->TX_PER = vatPercent > 0 ? vatPercent : 0;
    return doc;
}

// A line may hold the whole rate as IGST or just the two halves. An IGST rate of 18 is returned as
// it is; without one, 9 and 9 give 18.
double wholeTaxRate(const Line& line)
{
    return line.IGST_RATE > 0 ? line.IGST_RATE : money::r2(line.CGST_RATE + line.SGST_RATE);
}

// Negative figures become 0. The amount is taken as given and not worked out from quantity and
// rate, so a caller that changes either must pass the new amount too.
void setEditLine(Line& line, double QTY, double RATE, double AMOUNT, double taxRate,
                 const QString& saleType)
{
    line.QTY = QTY > 0 ? QTY : 0;
    line.typedAmount.reset();  // the edit grid's figures are the line's own
    line.PR_A_F_S = line.AFD_RATE = line.PR_EX_TX = RATE > 0 ? RATE : 0;
    line.AMOUNT = line.PR_EX_TX_AMT = AMOUNT > 0 ? money::r2(AMOUNT) : 0;
    splitEditTax(line, taxRate, saleType);
}

// A rate of 18 sets TAXP and IGST_RATE to 18 on both paths. The halves are 0 on the IGST path and
// 9 each otherwise, so an IGST_RATE above zero does not tell which path the bill takes.
void splitEditTax(Line& line, double taxRate, const QString& saleType)
{
    const double rate = taxRate > 0 ? taxRate : 0;
    line.TAXP = line.IGST_RATE = rate;
    if (taxPath(saleType) == TaxPath::Igst) {
        line.CGST_RATE = line.SGST_RATE = 0;
    } else {
        line.CGST_RATE = line.SGST_RATE = rate / 2;
    }
}

double editLineAmount(double QTY, double RATE)
{
    return money::rupees(QTY * RATE);
}

// Either figure is enough. A description or a quantity alone does not count here; settleEditLines
// decides about those rows.
bool isEditLine(const Line& line)
{
    return line.AMOUNT > 0 || wholeTaxRate(line) > 0;
}

// One space makes the description no longer empty, while editRowTexts still shows the box as
// empty.
void describeEditLine(Line& line)
{
    if (line.ITEM.isEmpty() && isEditLine(line))
        line.ITEM = QStringLiteral(" ");
}

// Returns the text of a refusal, or none when the lines are ready to save. On a refusal the
// document may already be changed in part, so it should be a copy, as in saveEditedBill.
std::optional<QString> settleEditLines(Document& doc, const EditMode& mode)
{
    auto blank = [](const Line& l) { return l.ITEM.isEmpty() && !isEditLine(l); };
    // A description alone is no line of the bill; a quantity stays, for its units move the stock.
    auto bare = [](const Line& l) { return !l.ITEM.isEmpty() && !isEditLine(l) && !(l.QTY > 0); };
    // Rows at the end go first, so an unused last row does not refuse the bill. With an empty row
    // 2 between two lines and an empty row 4, row 4 is dropped, and row 2 is refused unless the
    // mode skips empty rows.
    while (!doc.lines.empty() && (blank(doc.lines.back()) || bare(doc.lines.back())))
        doc.lines.pop_back();
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        Line& l = doc.lines[i];
        // Numbered before the erase below, so a line keeps its place in the grid: when row 2 is
        // dropped, the lines of rows 1 and 3 still carry 1 and 3.
        l.gridRow = int(i) + 1;
        describeEditLine(l);
        if (blank(l) && !mode.skipsEmptyRows)
            return QString::fromLatin1(kEditRowEmpty).arg(i + 1);
    }
    std::erase_if(doc.lines, [&](const Line& l) { return bare(l) || blank(l); });
    return std::nullopt;
}

// The footer's text wins over the header's. takeEditFooter compares the typed text with this
// result to see whether the box was changed.
QString editPartyBill(const Document& doc)
{
    if (doc.footer && !doc.footer->noteS.isEmpty())
        return doc.footer->noteS;
    return doc.header.partyBill;
}

namespace {

// An empty text of a bill that is not new shows as one space. takeEditFooter trims such a space
// back to nothing, so showing it does not by itself give the bill a footer.
QString recalledOrSpace(const Document& doc, const QString& stored)
{
    if (stored.isEmpty() && doc.state != DocState::New)
        return QStringLiteral(" ");
    return stored;
}

}  // namespace

QString editBankText(const Document& doc)
{
    return recalledOrSpace(doc, doc.footer ? doc.footer->DBANK : QString());
}

QString editBankDateText(const Document& doc)
{
    return recalledOrSpace(doc, doc.footer ? doc.footer->DBKDT : QString());
}

namespace {

// Tells whether the kind has a header column for the party's bill number. Without one, a typed
// number can be held in the footer's note alone.
bool storesPartyBill(const DocKind& kind)
{
    for (const char* column : kind.headerColumns)
        if (QLatin1String(column) == QLatin1String("d_pty_bill"))
            return true;
    return false;
}

}  // namespace

void takeEditFooter(Document& doc, const EditMode& mode, const BillFooter& typed)
{
    // Must be worked out before the header takes the typed text, as editPartyBill may read that
    // same header field.
    const bool billTyped = typed.noteS != editPartyBill(doc);
    const bool ownColumn = storesPartyBill(mode.kind);
    if (billTyped && ownColumn)
        doc.header.partyBill = typed.noteS;
    if (!doc.footer) {
        // A typed bill number counts here just when the header has no column for it, since
        // otherwise the header has already taken it. The text in frpm does not count by itself; an
        // amount in framt does.
        const bool figures = typed.DISP > 0 || typed.TX_PER > 0 || typed.framt > 0 ||
                             !typed.DBKDT.trimmed().isEmpty() ||
                             (mode.bankBox && !typed.DBANK.trimmed().isEmpty()) ||
                             (billTyped && !ownColumn);
        if (!figures)
            return;
        doc.footer.emplace();
    }
    BillFooter& f = *doc.footer;
    // Once there is a footer, the typed values replace the old ones even when they are zero or
    // empty, so clearing a box clears the figure. The bank alone is left untouched when the mode
    // has no box for it.
    f.DISP = typed.DISP;
    f.TX_PER = typed.TX_PER;
    f.frpm = typed.frpm;
    f.framt = typed.framt;
    f.noteS = typed.noteS;
    // The single space a recalled bill without a bank shows is no bank.
    if (mode.bankBox)
        f.DBANK = typed.DBANK.trimmed().isEmpty() ? QString() : typed.DBANK;
    f.DBKDT = typed.DBKDT.trimmed().isEmpty() ? QString() : typed.DBKDT;
}

// Keeps at most one payment. The amounts are compared after rounding, so a stored payment shown
// rounded and left alone keeps its exact figure and its group.
void takeEditPayment(Document& doc, const QString& account, const QString& group, double amount)
{
    // The recalled payment, unchanged, keeps its row as stored.
    if (doc.payments.size() == 1 && doc.payments[0].NAME == account &&
        money::rupees(doc.payments[0].amount) == amount)
        return;
    // An amount of zero or an empty account leaves the bill without a payment.
    doc.payments.clear();
    if (amount > 0 && !account.isEmpty())
        doc.payments.push_back({account, amount, group});
}

EditRowTexts editRowTexts(const Line& line)
{
    // An untouched line gives empty boxes; the texts below would fill it with zeros.
    if (line == Line{})
        return {};
    return {line.ITEM.trimmed().isEmpty() ? QString() : line.ITEM,
            line.shownQty.textFor(line.QTY, groupedText(line.QTY)),
            line.shownRate.textFor(line.PR_A_F_S, format::amountText(line.PR_A_F_S)),
            line.shownAmount.textFor(line.AMOUNT, format::amountText(line.AMOUNT)),
            line.shownTax.textFor(wholeTaxRate(line), money::plainText(wholeTaxRate(line))),
            line.shade};
}

// From 100000 upwards, in either direction, a whole value drops its decimals: 150000 loses the
// .00, while 150000.50 and 99999 keep theirs.
QString groupedText(double value)
{
    QString text = format::amountText(value);
    if (std::abs(value) >= 100000 && text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

// Drops the .00 at any size, unlike groupedText: 12 shows as 12, and 12.5 keeps its two decimals.
QString wholeQuantityText(double value)
{
    QString text = format::amountText(value);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

// An invalid date gives an empty text.
QString editDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace lekha::entry
