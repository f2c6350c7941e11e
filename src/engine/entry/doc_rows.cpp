/*
 * Writes a document to its line, header and sundry tables and reads it back, with the kind
 * deciding which tables, columns and blank texts are used. Each column name is paired with a
 * function that makes its stored value from a Source; line columns can also have one that puts a
 * read value back. An insert matches the kind's columns to these rules through fieldsOf, then
 * sends its rows through RowInsert. On loading, readLines has to come before readHeader, which
 * fills the party and date itself only when no line was read and works on the lines' amounts. Rows
 * written or read before a failure are not undone here.
 */
#include "engine/entry/doc_rows.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/number_text.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lekha::entry {

namespace {

// What an empty text is stored as: storedText writes it, and shownOf turns it back into nothing.
// The two have to agree, or a cell left empty would come back holding a blank.
const QString kSpace = QStringLiteral(" ");
// The empty text, never Null: QtSql binds a null QString as Null.
const QString kEmpty = QStringLiteral("");

// For the kinds that store an empty text as empty instead of as a blank. An ordinary empty text
// passes through as it is; only the null one, which Qt also counts as empty, is replaced.
QString nonNull(const QString& text)
{
    return text.isNull() ? kEmpty : text;
}

// What a stored value is made from: the document, and the line or sundry of the row.
struct Source {
    // Both references are kept, not copied, so the kind and the document must outlive the Source.
    // One Source serves a whole insert; the row's own members are changed between rows.
    Source(const DocKind& k, const Document& d) : kind(k), doc(d) {}
    const DocKind& kind;
    const Document& doc;
    // Set by insertLines only. The line columns' functions read it without a check, so a header or
    // sundry column must not use them.
    const Line* line = nullptr;
    // Set by insertSundries only, and read unchecked by the DES columns.
    const SundryRow* sundry = nullptr;
    int sl = 0;  // the row's number, counted from 1
    QString time;
    // Stays 0 except in insertHeader, where it goes into both PAYMENT and DUES.
    double settled = 0;  // what voucher lines settled on the bill
};

using Get = QVariant (*)(const Source&);

// A blank stored for an empty text shows as empty.
QString shownOf(QString stored)
{
    // Only a text of exactly one blank counts as empty: " " becomes "", while two blanks or " x"
    // come back unchanged.
    return stored == kSpace ? QString() : stored;
}

// One value of the row being read, converted as the QVariant that QtSql gives for it converts.
class Read {
public:
    // Holds no value of its own: it looks at the row the query stands on when one of its methods
    // is called, so it has to be used before the next call of next().
    Read(db::Rows& rows, int column) : m_rows(rows), m_column(column) {}
    double number() const { return m_rows.valueReal(m_column); }
    QString text() const { return m_rows.valueText(m_column); }
    QString shown() const { return shownOf(text()); }
    // The grid's M R P and SERIAL NO texts as stored, the blank a save stores for an empty cell
    // included; a Null comes back as that blank, so a second save stores what the first did.
    QString blankWhenNull() const { return m_rows.isNull(m_column) ? kSpace : text(); }
    // For the columns that need a QVariant conversion, the date and the whole-number flag D_SL_NO.
    QVariant value() const { return m_rows.value(m_column); }

private:
    db::Rows& m_rows;
    int m_column;
};

// Puts a read value back: into the line, or, for a value of the whole bill, into the document
// (taken from the first line row).
using Put = void (*)(Document&, Line&, const Read&);

// One column's rule. Without a put the column is written but not read back, as with BILL_NO, SL
// and the spare blanks; the header and sundry tables have none, because readHeader and
// readSundries take their values by themselves. With ofBill set, the put runs for the first line
// row only. Names are compared without regard to case.
struct Field {
    const char* name;
    Get get;
    Put put = nullptr;
    bool ofBill = false;
};

// Values not above 0 are stored as 0: the line's rates and amounts are never negative (a minus
// line says so in D_QTY_SIN), and a negative discount prices as none.
double positive(double v)
{
    // -2.5 is stored as 0 and 2.5 as 2.5. A NaN fails the comparison, so it becomes 0 too.
    return v > 0 ? v : 0;
}

// A table number that was not set differs from one set to an empty text: the first is stored as
// "1", the second as an empty text or a blank, whichever the kind keeps.
QVariant tableText(const DocKind& kind, const Document& d)
{
    if (!d.header.tableNo)
        return QStringLiteral("1");
    // The dereference relies on the return above for a number that was not set.
    return kind.stored.noTable == NoText::Empty ? nonNull(*d.header.tableNo)
                                                : storedText(*d.header.tableNo);
}

// Which address line DFNAME holds: 0 for the first, 1 for the second.
int firstLine(const DocKind& kind)
{
    // With the lines swapped, DFNAME gets address[1] and DAD1 gets address[1 - 1], the first line.
    // The swap at the end of readLines is the other half of this, so the two must change together.
    return kind.stored.addressLinesSwapped ? 1 : 0;
}

// Needs the line of the Source to be set, so it can be called for line rows only.
const Line& L(const Source& s)
{
    return *s.line;
}
const Party& P(const Source& s)
{
    return s.doc.party;
}

// What ICODE holds depends on the kind: the product's code (a blank when it has none), the number
// 0, or an empty text. In the last two cases the line's own code does not reach the table.
QVariant codeValue(const Source& s)
{
    // Each case is listed and there is no default, so a compiler that warns about unhandled enum
    // values can point here when a new one is added.
    switch (s.kind.stored.code) {
        case StoredCode::ProductCode:
            return storedText(L(s).ICODE);
        case StoredCode::Zero:
            return 0;
        case StoredCode::Empty:
            break;
    }
    return kEmpty;
}

// Reads only the header, so it can serve DCLASS in the line rows as well as DCLASS and D_SALES_TY
// in the header row, and they hold the same text.
QVariant typeValue(const Source& s)
{
    const QString& type = s.doc.header.saleType;
    return s.kind.stored.noType == NoText::Empty ? nonNull(type) : storedText(type);
}

// Follows the kind's own choice for a missing order number, which is separate from its choices for
// the table number and the sale type.
QVariant orderValue(const Source& s)
{
    // Trimmed before the test for empty, so an order number of spaces only is stored as a missing
    // one, and " 45 " as "45".
    const QString order = s.doc.header.orderNumber.trimmed();
    return s.kind.stored.noOrder == NoText::Empty ? nonNull(order) : storedText(order);
}

// The sundry's mark ("%"), or whether it adds where the kind stores that instead.
QVariant markValue(const Source& s)
{
    // Here the sign comes from adds() and the typed mark is not stored. For the other kinds the
    // mark itself is stored, with a blank for an empty one.
    if (s.kind.sundries.mark == SundryMark::AddsSign)
        return s.sundry->adds() ? QStringLiteral("+") : QStringLiteral("-");
    return storedText(s.sundry->mark);
}

// clang-format off
const Field kLineFields[] = {
    {"BILL_NO", [](const Source& s) -> QVariant { return s.doc.header.number; }},
    {"BILL_DT", [](const Source& s) -> QVariant { return s.doc.header.date; },
     [](Document& d, Line&, const Read& v) { d.header.date = v.value().toDate(); }, true},
    {"TIME", [](const Source& s) -> QVariant { return s.time; },
     [](Document& d, Line&, const Read& v) { d.header.time = v.shown(); }, true},
    {"TBL_NO", [](const Source& s) -> QVariant { return tableText(s.kind, s.doc); },
     [](Document& d, Line&, const Read& v) { d.header.tableNo = v.shown(); }, true},
    {"WT_NAME", [](const Source& s) -> QVariant { return storedText(P(s).name); },
     [](Document& d, Line&, const Read& v) { d.party.name = v.shown(); }, true},
    {"SL", [](const Source& s) -> QVariant { return s.sl; }},
    {"ICODE", [](const Source& s) -> QVariant { return codeValue(s); },
     [](Document&, Line& l, const Read& v) { l.ICODE = v.shown(); }},
    {"ITEM", [](const Source& s) -> QVariant { return L(s).ITEM; },
     [](Document&, Line& l, const Read& v) { l.ITEM = v.text(); }},
    {"QTY", [](const Source& s) -> QVariant { return L(s).QTY; },
     [](Document&, Line& l, const Read& v) { l.QTY = v.number(); }},
    {"RATE", [](const Source& s) -> QVariant { return L(s).PR_A_F_S; },
     [](Document&, Line& l, const Read& v) { l.PR_A_F_S = v.number(); }},
    {"AMOUNT", [](const Source& s) -> QVariant { return L(s).AMOUNT; },
     [](Document&, Line& l, const Read& v) { l.AMOUNT = v.number(); }},
    {"TAX", [](const Source& s) -> QVariant { return L(s).IGST_RATE; },
     [](Document&, Line& l, const Read& v) { l.IGST_RATE = l.TAXP = v.number(); }},
    // Read into the first and second line as they stand; readLines swaps them back for a kind
    // that keeps them the other way round.
    {"DFNAME", [](const Source& s) -> QVariant { return storedText(P(s).address[firstLine(s.kind)]); },
     [](Document& d, Line&, const Read& v) { d.party.address[0] = v.shown(); }, true},
    {"DAD1", [](const Source& s) -> QVariant { return storedText(P(s).address[1 - firstLine(s.kind)]); },
     [](Document& d, Line&, const Read& v) { d.party.address[1] = v.shown(); }, true},
    {"DCLASS", typeValue,
     [](Document& d, Line&, const Read& v) { d.header.saleType = v.shown(); }, true},
    {"DAD2", [](const Source&) -> QVariant { return kSpace; }},
    {"D_SPARE1", [](const Source&) -> QVariant { return kSpace; }},
    {"D_SPARE2", [](const Source&) -> QVariant { return kSpace; }},
    {"SPARE1", [](const Source&) -> QVariant { return kSpace; }},
    {"D_PTY_SPARE", [](const Source&) -> QVariant { return kSpace; }},
    {"DAD3", [](const Source& s) -> QVariant { return storedText(P(s).address[2]); },
     [](Document& d, Line&, const Read& v) { d.party.address[2] = v.shown(); }, true},
    {"PH", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_TEL); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_TEL = v.shown(); }, true},
    {"MOB", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_MOBILE); },
     [](Document& d, Line&, const Read& v) {
         // One column fills both numbers, so after a load the SMS number is the party's stored
         // mobile number, whatever it was before the save.
         d.party.PARTY_MOBILE = d.party.smsMobile = v.shown();
     }, true},
    {"FAX", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_FAX); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_FAX = v.shown(); }, true},
    {"EMAIL", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_EMAIL); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_EMAIL = v.shown(); }, true},
    {"LST", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_GSTIN); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_GSTIN = v.shown(); }, true},
    {"CST", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_DL_NO); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_DL_NO = v.shown(); }, true},
    {"TIN", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_TIN); },
     [](Document& d, Line&, const Read& v) { d.party.PARTY_TIN = v.shown(); }, true},
    {"BL_REM", [](const Source& s) -> QVariant { return s.kind.stored.remark == LineRemark::EntryRemark ? storedText(s.doc.header.partyBill) : kSpace; }},
    {"DIT_SL", [](const Source& s) -> QVariant { return L(s).FREE_QTY; },
     [](Document&, Line& l, const Read& v) { l.FREE_QTY = v.number(); }},
    {"DBFD_RATE", [](const Source& s) -> QVariant { return L(s).BFD_RATE; },
     [](Document&, Line& l, const Read& v) { l.BFD_RATE = l.BFD_SCHEME = v.number(); }},
    {"DAfd_rate", [](const Source& s) -> QVariant { return L(s).AFD_RATE; },
     [](Document&, Line& l, const Read& v) { l.AFD_RATE = v.number(); }},
    {"DIST_unit", [](const Source& s) -> QVariant { return storedText(L(s).IST_UNIT); },
     [](Document&, Line& l, const Read& v) { l.IST_UNIT = v.shown(); }},
    {"D2nd_unit", [](const Source& s) -> QVariant { return storedText(L(s).UNIT_2ND); },
     [](Document&, Line& l, const Read& v) { l.UNIT_2ND = v.shown(); }},
    {"Dsdisp", [](const Source& s) -> QVariant { return positive(L(s).SDISP); },
     [](Document&, Line& l, const Read& v) { l.SDISP = v.number(); }},
    {"DDIS_AMT", [](const Source& s) -> QVariant { return positive(L(s).DIS_AMT); },
     [](Document&, Line& l, const Read& v) { l.DIS_AMT = v.number(); }},
    {"DTAX_AMT", [](const Source& s) -> QVariant { return positive(L(s).TAX_AMT); },
     [](Document&, Line& l, const Read& v) { l.TAX_AMT = v.number(); }},
    {"dcnvf", [](const Source& s) -> QVariant { return positive(L(s).CNVF); },
     [](Document&, Line& l, const Read& v) { l.CNVF = v.number(); }},
    {"dcnv_ty", [](const Source& s) -> QVariant { return storedText(L(s).CNVF_TY); },
     [](Document&, Line& l, const Read& v) { l.CNVF_TY = v.shown(); }},
    {"dpr_ex_tx", [](const Source& s) -> QVariant { return positive(L(s).PR_EX_TX); },
     [](Document&, Line& l, const Read& v) { l.PR_EX_TX = v.number(); }},
    {"dpr_ex_tx_amt", [](const Source& s) -> QVariant { return positive(L(s).PR_EX_TX_AMT); },
     [](Document&, Line& l, const Read& v) { l.PR_EX_TX_AMT = v.number(); }},
    {"dQTY_2ND_UN", [](const Source& s) -> QVariant { return positive(L(s).QTY_2ND); },
     [](Document&, Line& l, const Read& v) { l.QTY_2ND = v.number(); }},
    {"DRATE_2ND_UN", [](const Source& s) -> QVariant { return positive(L(s).RATE_2ND_UN); },
     [](Document&, Line& l, const Read& v) { l.RATE_2ND_UN = v.number(); }},
    {"RAFD_2ND_UN", [](const Source& s) -> QVariant { return positive(L(s).RAFD_2ND_UN); },
     [](Document&, Line& l, const Read& v) { l.RAFD_2ND_UN = v.number(); }},
    {"D_SGST_P", [](const Source& s) -> QVariant { return positive(L(s).SGST_RATE); },
     [](Document&, Line& l, const Read& v) { l.SGST_RATE = v.number(); }},
    {"D_CGST_P", [](const Source& s) -> QVariant { return positive(L(s).CGST_RATE); },
     [](Document&, Line& l, const Read& v) { l.CGST_RATE = v.number(); }},
    {"D_SGST_AMT", [](const Source& s) -> QVariant { return positive(L(s).SGST_AMOUNT); },
     [](Document&, Line& l, const Read& v) { l.SGST_AMOUNT = v.number(); }},
    {"D_CGST_AMT", [](const Source& s) -> QVariant { return positive(L(s).CGST_AMOUNT); },
     [](Document&, Line& l, const Read& v) { l.CGST_AMOUNT = v.number(); }},
    {"D_HSN_CODE", [](const Source& s) -> QVariant { return storedText(L(s).HSN_CODE); },
     [](Document&, Line& l, const Read& v) { l.HSN_CODE = v.shown(); }},
    {"d_pty_bill", [](const Source& s) -> QVariant { return storedText(s.doc.header.partyBill); },
     [](Document& d, Line&, const Read& v) { d.header.partyBill = v.shown(); }, true},
    {"D_batch", [](const Source& s) -> QVariant { return storedText(L(s).BATCH); },
     [](Document&, Line& l, const Read& v) { l.BATCH = v.shown(); }},
    {"D_exp_dt", [](const Source& s) -> QVariant { return storedText(L(s).EXP_DT); },
     [](Document&, Line& l, const Read& v) { l.EXP_DT = v.shown(); }},
    {"D_MFG_DT", [](const Source& s) -> QVariant { return storedText(L(s).MFG_DT); },
     [](Document&, Line& l, const Read& v) { l.MFG_DT = v.shown(); }},
    {"D_MRP", [](const Source& s) -> QVariant { return L(s).MRP; },
     [](Document&, Line& l, const Read& v) { l.MRP = v.number(); }},
    {"D_SALE_PR",
     [](const Source& s) -> QVariant {
         // Which price is stored depends on the kind, but a load puts it into sale_price either
         // way. For a kind that does not store the batch's price, sale_price therefore holds the
         // saved BFD_RATE afterwards.
         return s.kind.stored.salePrice == StoredSalePrice::Batch ? L(s).sale_price : L(s).BFD_RATE;
     },
     [](Document&, Line& l, const Read& v) { l.sale_price = v.number(); }},
    {"D_PACKING", [](const Source& s) -> QVariant { return storedText(L(s).PACKING); },
     [](Document&, Line& l, const Read& v) { l.PACKING = v.shown(); }},
    {"D_mfg", [](const Source& s) -> QVariant { return storedText(L(s).MFG); },
     [](Document&, Line& l, const Read& v) { l.MFG = v.shown(); }},
    {"D_QTY_SIN", [](const Source& s) -> QVariant { return L(s).QTY_SIN ? QStringLiteral("-") : QString::fromLatin1(s.kind.stored.unsignedMark); },
     [](Document&, Line& l, const Read& v) { l.QTY_SIN = v.text() == QLatin1String("-"); }},
    {"D_SCH_DEALS", [](const Source& s) -> QVariant { return L(s).DEALS; },
     [](Document&, Line& l, const Read& v) { l.DEALS = v.number(); }},
    {"D_SCH_QTY", [](const Source& s) -> QVariant { return L(s).DQTY; },
     [](Document&, Line& l, const Read& v) { l.DQTY = v.number(); }},
    {"d_pd_ty",
     [](const Source& s) -> QVariant {
         // A text of spaces only counts as empty here and becomes "Y"; any other text is stored
         // untrimmed.
         return L(s).d_pd_ty.trimmed().isEmpty() ? QStringLiteral("Y") : L(s).d_pd_ty;
     },
     [](Document&, Line& l, const Read& v) { l.d_pd_ty = v.shown(); }},
    {"D_GRID_MRP", [](const Source& s) -> QVariant { return storedText(L(s).tooth_no); },
     [](Document&, Line& l, const Read& v) { l.tooth_no = v.blankWhenNull(); }},
    {"D_GRID_SLNO", [](const Source& s) -> QVariant { return storedText(L(s).shade); },
     [](Document&, Line& l, const Read& v) { l.shade = v.blankWhenNull(); }},
    {"D_tooth_no", [](const Source& s) -> QVariant { return storedText(L(s).tooth_no); },
     [](Document&, Line& l, const Read& v) { l.tooth_no = v.blankWhenNull(); }},
    {"D_shade", [](const Source& s) -> QVariant { return storedText(L(s).shade); },
     [](Document&, Line& l, const Read& v) { l.shade = v.blankWhenNull(); }},
    {"D_OD_NO", [](const Source& s) -> QVariant { return orderValue(s); },
     [](Document& d, Line&, const Read& v) { d.header.orderNumber = v.shown(); }, true},
    {"D_OD_DT", [](const Source& s) -> QVariant { return storedText(s.doc.header.orderDate); },
     [](Document& d, Line&, const Read& v) { d.header.orderDate = v.shown(); }, true},
    {"D_SL_NO", [](const Source& s) -> QVariant { return L(s).P_SL_NO ? 1 : 0; },
     [](Document&, Line& l, const Read& v) { l.P_SL_NO = v.value().toInt() != 0; }},
};

// clang-format on

const Totals& T(const Source& s)
{
    return s.doc.totals;
}

// The three-rate tax summary, slot n (0-based) and its value.
template <int n, double TaxSlot::*value>
QVariant taxValue(const Source& s)
{
    // The slot and the member are template arguments, so each pair becomes a plain function that
    // fits Get without a lambda. taxValue<1, &TaxSlot::TXP_AMT>, for instance, reads rates[1] and
    // serves both DTX22_AMT and TXP2_AMT.
    return money::r2(s.doc.totals.summary.rates[size_t(n)].*value);
}

// A document without a footer gives an invalid QVariant, which is stored as Null. readHeader
// depends on that: a Null FRPM tells it that no footer was saved. The function passed in is called
// only when there is a footer.
QVariant footerValue(const Source& s, QVariant (*value)(const BillFooter&))
{
    return s.doc.footer ? value(*s.doc.footer) : QVariant();
}

// A payment total of 0 or below counts as nothing paid, so PAY_MODE is then a blank and the total
// adds nothing to PAYMENT.
bool paid(const Source& s)
{
    return s.doc.payment.PAY_TOT_VL > 0;
}

// The bill's own payment as its save posts it, as its dues count it, and what vouchers settled
// on it.
double billPaid(const Source& s)
{
    // With 500 paid on the bill and 200 settled by vouchers this gives 700; with a payment total
    // of -50 it gives 200. readHeader takes the settled part off again to find the bill's own
    // payment.
    return money::r2((paid(s) ? s.doc.payment.PAY_TOT_VL : 0.0) + s.settled);
}

// clang-format off
const Field kHeaderFields[] = {
    {"BILL_NO", [](const Source& s) -> QVariant { return s.doc.header.number; }},
    {"BILL_DT", [](const Source& s) -> QVariant { return s.doc.header.date; }},
    {"WT_NAME", [](const Source& s) -> QVariant { return storedText(P(s).name); }},
    {"TBL_NO", [](const Source& s) -> QVariant { return tableText(s.kind, s.doc); }},
    {"TIME", [](const Source& s) -> QVariant { return s.time; }},
    {"GROSS", [](const Source& s) -> QVariant { return money::r2(T(s).TOT); }},
    {"NET_AMOUNT", [](const Source& s) -> QVariant { return money::r2(T(s).NETTOT); }},
    {"PAY_MODE", [](const Source& s) -> QVariant { return paid(s) ? storedText(s.doc.payment.PAY_NAR) : kSpace; }},
    {"PAYMENT", [](const Source& s) -> QVariant { return billPaid(s); }},
    {"DUES", [](const Source& s) -> QVariant { return books::billOwing(T(s).NETTOT, billPaid(s), s.settled); }},
    {"BREMARK", [](const Source&) -> QVariant { return kSpace; }},
    {"DTX1_ON", taxValue<0, &TaxSlot::DTX_ON>}, {"DTX1_PER", taxValue<0, &TaxSlot::DTX_PER>},
    {"DTX1_AMT", taxValue<0, &TaxSlot::DTX_AMT>},
    {"DTX2_ON", taxValue<1, &TaxSlot::DTX_ON>}, {"DTX2_PER", taxValue<1, &TaxSlot::DTX_PER>},
    {"DTX2_AMT", taxValue<1, &TaxSlot::DTX_AMT>},
    {"DTX3_ON", taxValue<2, &TaxSlot::DTX_ON>}, {"DTX3_PER", taxValue<2, &TaxSlot::DTX_PER>},
    {"DTX3_AMT", taxValue<2, &TaxSlot::DTX_AMT>},
    {"DTX11_PER", taxValue<0, &TaxSlot::TXP_PER>}, {"DTX11_AMT", taxValue<0, &TaxSlot::TXP_AMT>},
    {"DTX22_PER", taxValue<1, &TaxSlot::TXP_PER>}, {"DTX22_AMT", taxValue<1, &TaxSlot::TXP_AMT>},
    {"DTX33_PER", taxValue<2, &TaxSlot::TXP_PER>}, {"DTX33_AMT", taxValue<2, &TaxSlot::TXP_AMT>},
    {"TXP1_PER", taxValue<0, &TaxSlot::TXP_PER>}, {"TXP1_AMT", taxValue<0, &TaxSlot::TXP_AMT>},
    {"TXP2_PER", taxValue<1, &TaxSlot::TXP_PER>}, {"TXP2_AMT", taxValue<1, &TaxSlot::TXP_AMT>},
    {"TXP3_PER", taxValue<2, &TaxSlot::TXP_PER>}, {"TXP3_AMT", taxValue<2, &TaxSlot::TXP_AMT>},
    {"DCLASS", typeValue},
    {"D_SALES_TY", typeValue},
    {"LST", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_GSTIN); }},
    {"D_GSTIN", [](const Source& s) -> QVariant { return storedText(P(s).PARTY_GSTIN); }},
    {"D_SUND_TOT", [](const Source& s) -> QVariant { return money::r2(T(s).SNDNETTOT); }},
    {"D_OTHER_AMT", [](const Source& s) -> QVariant { return money::r2(T(s).SNDNETTOT); }},
    {"d_prv_bal", [](const Source& s) -> QVariant { return P(s).previousBalance > 0 ? money::r2(P(s).previousBalance) : 0.0; }},
    {"D_DIS_TOT", [](const Source& s) -> QVariant { return money::r2(T(s).DIS_TOT); }},
    {"D_DISC_TOT", [](const Source& s) -> QVariant { return money::r2(T(s).DIS_TOT); }},
    {"TOT_DIS", [](const Source& s) -> QVariant { return money::r2(T(s).DIS_TOT); }},
    {"TOT_TaX", [](const Source& s) -> QVariant { return money::r2(T(s).TOT_TX); }},
    {"D_TOT_TX", [](const Source& s) -> QVariant { return money::r2(T(s).TOT_TX); }},
    {"d_pty_bill", [](const Source& s) -> QVariant { return storedText(s.doc.header.partyBill); }},
    // The bill edit windows' footer; Null on a bill the entry windows saved.
    {"DISCP", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return f.DISP; }); }},
    {"DISCOUNT", [](const Source& s) -> QVariant { return s.kind.ownTotals ? QVariant(T(s).DIS_TOT) : s.doc.footer ? QVariant(editFooter(s.doc).DISPAM) : QVariant(); }},
    {"TX_PER", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return f.TX_PER; }); }},
    {"SV_AMT", [](const Source& s) -> QVariant { return s.kind.ownTotals ? QVariant(T(s).TOT_TX) : s.doc.footer ? QVariant(editFooter(s.doc).CST_AMOUNT) : QVariant(); }},
    {"FRPM", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return storedText(f.frpm); }); }},
    {"FREIGHT", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return f.framt; }); }},
    {"NOTES", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return storedText(f.noteS); }); }},
    {"DBANK", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return storedText(f.DBANK); }); }},
    {"DBKDT", [](const Source& s) -> QVariant { return footerValue(s, [](const BillFooter& f) -> QVariant { return storedText(f.DBKDT); }); }},
};

// Several names stand for one value because the kinds name their columns differently: the row
// number can be SUN_SL, SUND_SL or SL. A kind's own column list picks the ones its table has.
const Field kSundryFields[] = {
    {"BILL_NO", [](const Source& s) -> QVariant { return s.doc.header.number; }},
    {"SUN_DT", [](const Source& s) -> QVariant { return s.doc.header.date; }},
    {"SUND_DT", [](const Source& s) -> QVariant { return s.doc.header.date; }},
    {"BILL_DT", [](const Source& s) -> QVariant { return s.doc.header.date; }},
    {"SUN_PARTY", [](const Source& s) -> QVariant { return storedText(P(s).name); }},
    {"SUND_PARTY", [](const Source& s) -> QVariant { return storedText(P(s).name); }},
    {"WT_NAME", [](const Source& s) -> QVariant { return storedText(P(s).name); }},
    {"SUN_SL", [](const Source& s) -> QVariant { return s.sl; }},
    {"SUND_SL", [](const Source& s) -> QVariant { return s.sl; }},
    {"SL", [](const Source& s) -> QVariant { return s.sl; }},
    {"DES1", [](const Source& s) -> QVariant { return s.sundry->sun_name; }},
    // The cells as the sundry grid shows them ("5", "1,250.00", "150"), which the readers
    // take whole.
    {"DES2", [](const Source& s) -> QVariant { return storedText(sundryCells(*s.sundry).rate); }},
    {"DES3", [](const Source& s) -> QVariant { return markValue(s); }},
    {"DES4", [](const Source& s) -> QVariant { return storedText(sundryCells(*s.sundry).amount); }},
    {"DES5", [](const Source& s) -> QVariant { return storedText(s.sundry->sun_type); }},
    {"DES6", [](const Source& s) -> QVariant { return storedText(s.sundry->sun_ef); }},
};

// clang-format on

bool fail(QString* error, const QString& text)
{
    // The caller may pass no place for the text. The result is false in either case, so a failing
    // step can report and return in one statement.
    if (error)
        *error = text;
    return false;
}

// The fields of `columns` in their order; false when a column has no value rule. A column
// list is matched against the table once: every load and save reads it again.
template <size_t N>
bool fieldsOf(std::span<const char* const> columns, const Field (&table)[N],
              std::vector<const Field*>& fields, QString* error)
{
    // One column list already matched. The names are copied, so the entry does not depend on how
    // long the caller's strings live. The table's address belongs to the key because the statics
    // exist once per table size: two tables of equal length would share them.
    struct Matched {
        const Field* table;
        std::vector<std::string> columns;
        std::vector<const Field*> fields;
    };
    // The list below is shared by all callers in the process, so each use of it needs this lock.
    static std::mutex guard;
    static std::vector<Matched> matched;
    // Held from the search to the end, since a push_back from another thread could move the
    // entries while they are being compared.
    const std::lock_guard lock(guard);
    // Names have to agree in order, number and letter case here. A list that differs in case only
    // is matched once more and gets an entry of its own.
    for (const Matched& m : matched)
        if (m.table == table &&
            std::equal(m.columns.begin(), m.columns.end(), columns.begin(), columns.end(),
                       [](const std::string& a, const char* b) { return a == b; })) {
            // Only pointers are copied; they stay valid because the field tables live as long as
            // the program.
            fields = m.fields;
            return true;
        }
    fields.clear();
    for (const char* column : columns) {
        // Compared without regard to case, so a kind may list "discp" or "DISCP" and get the same
        // rule.
        const Field* found = nullptr;
        for (const Field& f : table)
            if (qstricmp(f.name, column) == 0)
                found = &f;
        // One unknown name fails the whole list, so a column cannot be left out or stored as Null
        // unnoticed. Nothing is remembered for such a list, and the next call fails in the same
        // way.
        if (!found)
            return fail(error, QStringLiteral("no value for the column %1").arg(column));
        fields.push_back(found);
    }
    // An empty list would otherwise pass the loop and lead to SQL without any columns.
    if (fields.empty())
        return fail(error, QStringLiteral("no columns"));
    // Reached only by a list whose columns all have a rule, so an entry found later needs no
    // check.
    matched.push_back({table, {columns.begin(), columns.end()}, fields});
    return true;
}

// Keeps the order of the list, the same order fieldsOf gives its fields. The inserts and readLines
// pair columns with fields by position alone, so neither may sort or drop a name. The names go
// into the SQL as they stand, unquoted.
QString columnList(std::span<const char* const> columns)
{
    QStringList names;
    for (const char* c : columns)
        names << QString::fromLatin1(c);
    return names.join(QStringLiteral(", "));
}

// The position of a column in the kind's list, which is also its position in a SELECT built by
// columnList; -1 when the kind does not have it.
int indexOf(std::span<const char* const> columns, const char* name)
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (qstricmp(columns[i], name) == 0)
            return int(i);
    return -1;
}

// One table's rows written through one prepared statement, a row at a time.
class RowInsert {
public:
    // The fields must come from the same column list, as the values are bound by position. They
    // are kept by reference, so the caller's vector has to outlive this object and must not change
    // while rows are written.
    RowInsert(const db::Books& books, const DocKind& kind, const char* base,
              std::span<const char* const> columns, const std::vector<const Field*>& fields)
        : m_db(books.db()),
          m_sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(kindTable(books, kind, base), columnList(columns),
                         db::placeholders(qsizetype(columns.size())))),
          m_fields(fields),
          m_values(qsizetype(fields.size()))
    {
    }

    // The Source must already have the line or sundry that the table's columns read. The return
    // value is false when the database refuses the row, with its message in error.
    bool insert(const Source& source, QString* error)
    {
        // Every value is made anew for each row, so nothing of the row before can remain in the
        // list.
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_values[qsizetype(i)] = m_fields[i]->get(source);
        // The query is made with the first row's values, so it cannot be set up in the
        // constructor; later rows only bind new values to it.
        if (!m_rows)
            m_rows.emplace(m_db, m_sql, m_values);
        else
            m_rows->rebind(m_values);
        return m_rows->run() || fail(error, m_rows->qtError());
    }

private:
    QSqlDatabase& m_db;
    QString m_sql;
    const std::vector<const Field*>& m_fields;
    QVariantList m_values;
    // Empty until the first insert.
    std::optional<db::Rows> m_rows;
};

}  // namespace

// Null and empty texts both become one blank; a text that already consists of spaces is left as it
// is.
QString storedText(const QString& text)
{
    return text.isEmpty() ? kSpace : text;
}

// A Null, or the invalid value readHeader gets for a column the table lacks, converts to an empty
// string and so shows as empty.
QString shownText(const QVariant& stored)
{
    return shownOf(stored.toString());
}

// Writes one row per line, each repeating the bill's party, date and other common values, which
// readLines takes from the first row only. A document without lines writes nothing and succeeds.
db::Result<void> insertLines(const db::Books& books, const DocKind& kind, const Document& doc,
                             const QTime& time)
{
    std::vector<const Field*> fields;
    QString error;
    // Checked before the first row, so a wrong column list fails with nothing written.
    if (!fieldsOf(kind.lineColumns, kLineFields, fields, &error))
        return db::Failure{error};
    RowInsert rows(books, kind, kind.lineTable, kind.lineColumns, fields);
    Source source{kind, doc};
    // Made once, so all rows of the bill carry the same text, such as "09:05:07".
    source.time = time.toString(QStringLiteral("hh:mm:ss"));
    for (int i = 0; i < doc.lineCount(); ++i) {
        source.line = &doc.lines[size_t(i)];
        // A line that knows its grid row keeps it, so lines from rows 1 and 3 are stored as 1 and
        // 3. One without a grid row gets its position, 2 for the second line.
        source.sl = source.line->gridRow > 0 ? source.line->gridRow : i + 1;
        if (!rows.insert(source, &error))
            return db::Failure{error};
    }
    return {};
}

// Writes the single header row. Its totals are taken as they stand in the document, so they must
// have been calculated before the call.
db::Result<void> insertHeader(const db::Books& books, const DocKind& kind, const Document& doc,
                              double settled, const QTime& time)
{
    std::vector<const Field*> fields;
    Source source{kind, doc};
    // readHeader has to be given the settled amount that this row includes, or the payment it
    // works out for the bill itself will be off by the difference.
    source.settled = settled;
    source.time = time.toString(QStringLiteral("hh:mm:ss"));
    QString error;
    // The && keeps the insert from running when a column has no rule, and error then holds the
    // reason from whichever step failed.
    return db::outcome(fieldsOf(kind.headerColumns, kHeaderFields, fields, &error) &&
                           RowInsert(books, kind, kind.headerTable, kind.headerColumns, fields)
                               .insert(source, &error),
                       error);
}

db::Result<void> insertSundries(const db::Books& books, const DocKind& kind, const Document& doc)
{
    // Leaves before the columns are matched, so a kind with no sundry table or columns can still
    // save a document that has no sundries; fieldsOf would refuse the empty list.
    if (doc.sundryRows() == 0)
        return {};
    std::vector<const Field*> fields;
    QString error;
    if (!fieldsOf(kind.sundryColumns, kSundryFields, fields, &error))
        return db::Failure{error};
    RowInsert rows(books, kind, kind.sundryTable, kind.sundryColumns, fields);
    Source source{kind, doc};
    // Each named row under its own grid row, an empty row between two sundries left out.
    for (int i = 0; i < doc.sundryRows(); ++i) {
        if (doc.sundries[size_t(i)].isEmpty())
            continue;
        source.sundry = &doc.sundries[size_t(i)];
        // The number counts the skipped rows too: sundries in grid rows 1 and 3 are stored as 1
        // and 3, which lets readSundries open the gap again.
        source.sl = i + 1;
        if (!rows.insert(source, &error))
            return db::Failure{error};
    }
    return {};
}

// The order by SL restores the grid's order and also decides which row comes first, the one the
// whole bill's values are read from. The bill number is left as a parameter to bind.
QString linesSelect(const db::Books& books, const DocKind& kind)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ? ORDER BY SL")
        .arg(columnList(kind.lineColumns), kindTable(books, kind, kind.lineTable));
}

// Returns true when at least one row was found; a bill without rows gives false, not a failure,
// and leaves cancelled as the caller set it. Both cancelled and digest may be null. Only the lines
// are emptied beforehand; the sundries, payments and footer in doc are not touched.
db::Result<bool> readLines(const db::Books& books, const DocKind& kind, qint64 number,
                           Document& doc, bool* cancelled, db::RowsDigest* digest)
{
    std::vector<const Field*> fields;
    QString error;
    if (!fieldsOf(kind.lineColumns, kLineFields, fields, &error))
        return db::Failure{error};
    db::Rows q(books.db(), linesSelect(books, kind), {number});
    // Is -1 for a kind without this column, and its bills are then reported as not cancelled.
    const int remark = indexOf(kind.lineColumns, "BL_REM");
    doc.lines.clear();
    bool first = true;
    while (q.next()) {
        // Added before the limit is tested, so the digest covers all rows of the bill, including
        // those past kMaxLines that doc does not keep.
        if (digest)
            digest->addRow(q);
        if (int(doc.lines.size()) == Document::kMaxLines) {
            // With no digest to complete, the rest of the rows need not be read. With one, the
            // loop goes on to the end without storing them.
            if (!digest)
                break;
            continue;
        }
        // The first row alone decides whether the bill is cancelled; the remarks of later rows are
        // not looked at.
        if (first && cancelled)
            *cancelled = remark >= 0 && Read(q, remark).text() == QLatin1String("CANCEL");
        // The reference is good for this turn only, since the next emplace_back may move the
        // lines.
        Line& l = doc.lines.emplace_back();
        // The index i serves for the field and for the selected column, as both follow
        // kind.lineColumns. From the second row on, the fields of the whole bill are skipped, so a
        // differing later row cannot overwrite the party or the date.
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->put && (first || !fields[i]->ofBill))
                fields[i]->put(doc, l, Read(q, int(i)));
        first = false;
    }
    // next() also ends the loop when the query fails, so this test tells an error from the last
    // row. The lines read until then are still in doc.
    if (!q.ok())
        return q.failure();
    // For such a kind DFNAME held the second address line and was read into address[0]; this puts
    // both back in their places.
    if (kind.stored.addressLinesSwapped)
        std::swap(doc.party.address[0], doc.party.address[1]);
    // Taken from the argument because BILL_NO has no put.
    doc.header.number = number;
    // Without a table number the document counts as never having had one, so saving it again
    // stores "1" unless a new one is entered.
    if (kind.recalledTimeAndTable == RecalledTimeAndTable::Cleared)
        doc.header.tableNo.reset();
    return !first;
}

// Finds a bill that has a header and at least one sundry. The line table is not asked, so the
// answer means "without lines" only after readLines has found none for the same number.
db::Result<bool> headerWithoutLines(const db::Books& books, const DocKind& kind, qint64 number,
                                    bool* cancelled)
{
    // Such a kind cannot have a bill of sundries alone, and there would be no table name to put
    // into the query. The cancelled flag is left as it was.
    if (!kind.sundryTable)
        return false;
    // A kind without BREMARK selects the constant 1, since only the presence of a row matters
    // then, and its bill is reported as not cancelled.
    const bool remark = indexOf(kind.headerColumns, "BREMARK") >= 0;
    db::Rows q(books.db(),
               QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ? AND EXISTS "
                              "(SELECT 1 FROM %3 WHERE BILL_NO = ?)")
                   .arg(remark ? QStringLiteral("BREMARK") : QStringLiteral("1"),
                        kindTable(books, kind, kind.headerTable),
                        kindTable(books, kind, kind.sundryTable)),
               {number, number});
    // No row can mean no such bill or a failed query, and only the second is an error. Past this
    // point cancelled is written without a check, so here it must not be null.
    if (!q.next())
        return q.ok() ? db::Result<bool>(false) : q.failure();
    *cancelled = remark && Read(q, 0).text() == QLatin1String("CANCEL");
    return true;
}

// Adds to doc what the line rows do not carry. It expects doc.lines as readLines left them, and
// settled as the amount vouchers have put into the stored PAYMENT.
db::Result<void> readHeader(const db::Books& books, const DocKind& kind, qint64 number,
                            Document& doc, double settled)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ?")
                   .arg(kindTable(books, kind, kind.headerTable)),
               {number});
    // A bill without a header row is no error: doc stays as it was.
    if (!q.next())
        return q.ok() ? db::Result<void>() : q.failure();
    // This asks the kind's column list, while the function below asks the row itself. They can
    // differ, because the query selects all columns the table has.
    auto has = [&](const char* column) { return indexOf(kind.headerColumns, column) >= 0; };
    // QtSql gives an invalid value for a column the table lacks.
    auto v = [&](const char* column) {
        // A missing column then reads as 0, an empty text or an invalid date, depending on the
        // conversion, and isNull() is true for it.
        const int i = q.columnIndex(QLatin1String(column));
        return i < 0 ? QVariant() : q.value(i);
    };
    // What the line rows carry of the whole bill, a document without them has in its header.
    auto first = [&](const char* a, const char* b) { return v(has(a) ? a : b); };
    // With lines present their values stand, and the header's copies of these four are not read.
    if (doc.lines.empty()) {
        doc.party.name = shownText(v("WT_NAME"));
        doc.party.PARTY_GSTIN = shownText(first("LST", "D_GSTIN"));
        doc.header.date = v("BILL_DT").toDate();
        doc.header.saleType = shownText(first("DCLASS", "D_SALES_TY"));
    }
    // The two amounts as the save wrote them, not worked out again; PAYMENT still includes what
    // vouchers settled.
    doc.stored = Document::StoredPayment{v("PAYMENT").toDouble(), v("DUES").toDouble()};
    // The save stores a balance only when it is above 0, so a balance on the other side comes back
    // as 0 with an empty side.
    if (has("d_prv_bal")) {
        doc.party.previousBalance = v("d_prv_bal").toDouble();
        doc.party.previousBalanceSide =
            doc.party.previousBalance > 0 ? QStringLiteral("Dr.") : QString();
    }
    // Read whether or not there are lines, so where both carry the number the header's replaces
    // the one from the first line.
    if (has("d_pty_bill"))
        doc.header.partyBill = shownText(v("d_pty_bill"));
    // A table bill keeps its discount and VAT per cents. One saved before it kept the VAT per
    // cent has its VAT amount stand for the per cent that gives it on the taxed lines. One saved
    // without them has none, so that saving it again writes them empty again.
    if (kind.ownTotals && !(v("discp").isNull() && v("TX_PER").isNull())) {
        BillFooter f;
        f.DISP = v("discp").toDouble();
        // Adds up the amounts of the lines that have a tax rate; untaxed lines must stay out, or
        // the per cent worked out below would be too low.
        double taxed = 0;
        for (const Line& l : doc.lines)
            if (l.IGST_RATE > 0)
                taxed += l.AMOUNT;
        taxed = money::rupees(taxed);
        const QVariant vat = v("TX_PER");
        // A stored per cent is used even when it is 0; only a Null is worked out. Taxed lines of
        // 600 and 400 with an SV_AMT of 50 give 50 * 100 / 1000 = 5. With nothing taxed the result
        // is 0, which also avoids dividing by 0.
        f.TX_PER = !vat.isNull() ? vat.toDouble()
                   : taxed > 0   ? v("SV_AMT").toDouble() * 100 / taxed
                                 : 0;
        doc.footer = f;
    }
    // The edit windows' footer, when they saved the bill.
    if (has("FRPM") && !v("FRPM").isNull()) {
        // The save writes at least a blank to FRPM when there is a footer, so a value that is not
        // Null proves one was saved. This footer replaces one set by the block above.
        BillFooter f;
        f.DISP = v("DISCP").toDouble();
        f.TX_PER = v("TX_PER").toDouble();
        f.frpm = shownText(v("FRPM"));
        f.framt = v("FREIGHT").toDouble();
        f.noteS = shownText(v("NOTES"));
        f.DBANK = shownText(v("DBANK"));
        f.DBKDT = shownText(v("DBKDT"));
        doc.footer = f;
    }
    // The one paid-amount box: its account and its whole rupees stand in the header, beside
    // what vouchers settled on the bill.
    const double own = money::r2(v("PAYMENT").toDouble() - settled);
    // A PAYMENT of 700 with 200 settled leaves 500 as the bill's own. Rounding to two places first
    // keeps a tiny floating-point remainder from passing as a payment. For a kind with a payment
    // grid, or with nothing of its own paid, doc.payments is left as it was.
    if (!kind.payment.grid && own > 0)
        doc.payments = {{shownText(v("PAY_MODE")), own, QString()}};
    return {};
}

// Needs a kind with a sundry table whose fourth sundry column is the row number; its name differs
// by kind, so it is taken from the list for both reading and sorting.
db::Result<void> readSundries(const db::Books& books, const DocKind& kind, qint64 number,
                              Document& doc)
{
    doc.sundries.clear();
    // The row number is selected last and so is column 6 below; DES1 to DES6 are columns 0 to 5.
    db::Rows q(books.db(),
               QStringLiteral("SELECT DES1, DES2, DES3, DES4, DES5, DES6, %2 FROM %1 "
                              "WHERE BILL_NO = ? ORDER BY %2")
                   .arg(kindTable(books, kind, kind.sundryTable),
                        QString::fromLatin1(kind.sundryColumns[3])),
               {number});
    // Gap rows count toward the limit as well. Rows beyond it are not read, and that is no error.
    while (q.next() && int(doc.sundries.size()) < Document::kMaxSundries) {
        // Back into the grid row it was saved from, an empty row above it kept empty; a row
        // number out of order or past the grid follows the row before it.
        const double row = Read(q, 6).number();
        // With rows 1 and 4 stored, the list has one entry when 4 is read; 4 > 2, so it grows to
        // three and the sundry lands in the fourth row. A row 2 would need no gap. The number is
        // compared as a double, so it is known to be in range before the cast.
        if (row > double(doc.sundries.size() + 1) && row <= Document::kMaxSundries)
            doc.sundries.resize(size_t(row) - 1);
        SundryRow s;
        s.sun_name = Read(q, 0).shown();
        // A rate kept as typed ("5abc") counts by the number it begins with, as when typed.
        const QString rate = Read(q, 1).text();
        // A rate below 0 counts as 0, though its text is kept and shown as it was stored.
        s.sun_per = std::max(shell::leadingNumber(rate), 0.0);
        // The third cell as stored, the blank of an empty one included. The purchase's is
        // only stored: its sign follows the sundry's type.
        if (kind.sundries.mark == SundryMark::AsItStands)
            s.mark = Read(q, 2).text();
        // The amount cell read as it was read when typed, so the net and the postings worked
        // out again are the saved ones.
        const QString amount = Read(q, 3).shown();
        s.sun_amt = sundryAmount(amount);
        // The grid shows the cells again as they were stored, and a save stores them so.
        s.shownPer = {s.sun_per, shownOf(rate)};
        // The text stands beside the number it gave, as for the rate, so the cell can be shown in
        // its stored form and not as a newly formatted number.
        s.shownAmt = {s.sun_amt, amount};
        s.sun_type = Read(q, 4).shown();
        s.sun_ef = Read(q, 5).shown();
        doc.sundries.push_back(std::move(s));
    }
    // Tells a failed query from the end of the rows; the sundries read before the failure remain
    // in doc.
    if (!q.ok())
        return q.failure();
    return {};
}

}  // namespace lekha::entry
