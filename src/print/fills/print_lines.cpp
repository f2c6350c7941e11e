/*
 * Turns the lines of a stored document into the rows a bill layout prints. PRINTDATA walks the
 * lines in order and adds, as the document kind's style asks, the return heading, page breaks,
 * name pieces, scheme and serial rows, and at the end the notes. Two counts steer it: KP, for the
 * breaks at fixed steps and for fillUpTo, and the rows on the page, for the kinds whose long bills
 * carry a total over. Not every added row moves them, so a new sort of row must decide which it
 * counts in. The small text functions hold the wording of the cells.
 */
#include "print/fills/print_lines.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/totals.h"
#include "print/fills/invoice_style.h"

#include <algorithm>
#include <cmath>

namespace lekha::print {

namespace {

using entry::Line;

QString plain(double value)
{
    return money::plainText(value);
}

QString amount(double value)
{
    return format::amountText(value);
}

const QStringList& valueFields()
{
    static const QStringList fields = {
        QStringLiteral("SL"),           QStringLiteral("ICODE"),
        QStringLiteral("ITEM"),         QStringLiteral("QTY"),
        QStringLiteral("BFD_RATE"),     QStringLiteral("AFD_RATE"),
        QStringLiteral("AMOUNT"),       QStringLiteral("IST_UNIT"),
        QStringLiteral("2ND_UNIT"),     QStringLiteral("SDISP"),
        QStringLiteral("DIS_AMT"),      QStringLiteral("TAXP"),
        QStringLiteral("TAX_AMT"),      QStringLiteral("STOCK_IST"),
        QStringLiteral("STOCK_2ND"),    QStringLiteral("CNVF"),
        QStringLiteral("CNVF_TY"),      QStringLiteral("PR_EX_TX"),
        QStringLiteral("PR_EX_TX_AMT"), QStringLiteral("QTY_DETAILS"),
        QStringLiteral("CGST_RATE"),    QStringLiteral("CGST_AMOUNT"),
        QStringLiteral("SGST_RATE"),    QStringLiteral("SGST_AMOUNT"),
        QStringLiteral("IGST_RATE"),    QStringLiteral("IGST_AMOUNT"),
        QStringLiteral("HSN_CODE"),     QStringLiteral("P_SL_NO"),
        QStringLiteral("BATCH"),        QStringLiteral("EXP_DT"),
        QStringLiteral("MRP"),          QStringLiteral("DISC"),
        QStringLiteral("MFG_DT"),       QStringLiteral("PACKING"),
        QStringLiteral("MFG"),          QStringLiteral("QTY_SIN"),
        QStringLiteral("PR_A_F_S"),     QStringLiteral("AMT_A_F_S"),
        QStringLiteral("BFD_SCHEME"),   QStringLiteral("d_pd_ty"),
        QStringLiteral("TOOTH_NO"),     QStringLiteral("SHADE_NO"),
        QStringLiteral("RATE"),
    };
    return fields;
}

bool isCode(const QString& field)
{
    static const QStringList codes = {QStringLiteral("ICODE"), QStringLiteral("HSN_CODE"),
                                      QStringLiteral("BATCH"), QStringLiteral("EXP_DT"),
                                      QStringLiteral("MFG_DT")};
    return codes.contains(field);
}

bool isStockItem(const Line& line)
{
    return line.d_pd_ty == u"Y" || line.d_pd_ty == u"y";
}

int addTextRow(RecordSet& rows, const QString& item)
{
    const int r = rows.addRow();
    rows.set(r, QStringLiteral("ITEM"), item);
    return r;
}

// The break of a kind that carries its totals over (see PRINTDATA); `pageRows` counts on. The
// layouts print the stored rate and amount (PR_A_F_S, AMT_A_F_S) in the columns of PR_EX_TX and
// PR_EX_TX_AMT, so the break's rows carry what those cells hold in them as well.
int addCarriedBreak(RecordSet& rows, double carried, const BillPrintSettings& s, int& pageRows)
{
    const QString dashes(15, u'-');
    const auto dashRow = [&] {
        const int r = addTextRow(rows, QString(33, u'-'));
        for (const char* field :
             {"QTY", "IST_UNIT", "PR_EX_TX", "PR_EX_TX_AMT", "SGST_RATE", "SGST_AMOUNT",
              "CGST_RATE", "CGST_AMOUNT", "PR_A_F_S", "RATE", "AMT_A_F_S"})
            rows.set(r, QString::fromLatin1(field), dashes);
        ++pageRows;
    };
    const auto totalRow = [&](const char* caption, const QString& value) {
        const int r = rows.addRow();
        if (caption)
            rows.set(r, QStringLiteral("SGST_AMOUNT"), QString::fromLatin1(caption));
        for (const char* field : {"PR_EX_TX_AMT", "AMT_A_F_S"})
            rows.set(r, QString::fromLatin1(field), value);
        ++pageRows;
        return r;
    };
    dashRow();
    totalRow(kCarriedForward, plain(carried));
    dashRow();
    totalRow(nullptr, QStringLiteral("Continued"));
    // With DTCU 40 and 31 rows counted, the four rows above bring the count to 35 and six fillers
    // bring it to 41. With DTCU 0 no filler is added.
    while (pageRows <= s.DTCU) {
        rows.addRow();
        ++pageRows;
    }
    const int first = totalRow(kBroughtForward, plain(carried));
    // A page length set: the page ends after its filler rows, wherever the paper would end it.
    if (s.DTCU > 0)
        rows.breakPageBefore(first);
    // The brought-forward row is the first on the new page, so the count restarts at 1, not 0.
    pageRows = 1;
    return first;
}

}  // namespace

RecordSet printLineSet()
{
    RecordSet rows;
    for (const QString& field : valueFields()) {
        rows.addField(field,
                      isCode(field) ? RecordSet::FieldKind::Code : RecordSet::FieldKind::Value);
    }
    return rows;
}

void PrintLines::addBlankRow()
{
    rows.addRow();
    ++KP;
    ++pageRows;
}

void PrintLines::fillUpTo(double dbDl)
{
    // A KP already at dbDl adds nothing, but from below the filling runs until KP has passed it:
    // KP 5 and dbDl 10 add six rows and leave KP at 11.
    if (!(KP < dbDl))
        return;
    // The cap bounds the loop when the setting holds a huge number.
    dbDl = std::min(dbDl, kMostFilledRows);
    while (KP <= dbDl)
        addBlankRow();
}

QString quantityText(const Line& line, bool withFree)
{
    // A returned quantity gets its minus sign here and leaves out the free goods even when
    // withFree is set: 5 gives "-5", while a sold 10 with 2 free gives "10 + 2".
    if (line.QTY_SIN)
        return u'-' + plain(line.QTY);
    if (withFree && line.FREE_QTY > 0)
        return plain(line.QTY) + QStringLiteral(" + ") + plain(line.FREE_QTY);
    return plain(line.QTY);
}

QString secondUnitText(const Line& line)
{
    // The null text means there is nothing to show, and fillItemRow tests for exactly that.
    // Otherwise 5 of unit BOX at 20 reads "5 BOX @  Rs.20/=".
    if (line.IST_UNIT == line.UNIT_2ND)
        return {};
    QString text = plain(line.QTY_2ND) + u' ' + line.UNIT_2ND;
    if (line.RAFD_2ND_UN > 0)
        text += QStringLiteral(" @  Rs.") + plain(line.RAFD_2ND_UN) + QStringLiteral("/=");
    return text;
}

bool hasSchemeRow(const Line& line)
{
    // nearbyint rounds a half to the even neighbour: 0.5 makes no scheme, 1.5 does.
    return line.DEALS > 0 && std::nearbyint(line.DQTY) != 0;
}

// A BFD_SCHEME of 100 with DEALS 10 and DQTY 1 gives "PRICE = Rs.100 BONUS 10+1".
QString schemeText(const Line& line)
{
    // The price as the price box took it, typed: 100, not 100.00.
    return QStringLiteral("PRICE = Rs.") + plain(line.BFD_SCHEME) + QStringLiteral(" BONUS ") +
           plain(line.DEALS) + u'+' + plain(line.DQTY);
}

QStringList namePieces(const QString& name, int width)
{
    // The cut goes by character count, not at word ends: 45 characters at width 20 give pieces of
    // 20, 20 and 5. An empty name still gives one piece, so the list is never empty.
    if (width <= 0 || name.size() <= width)
        return {name};
    QStringList pieces;
    for (qsizetype from = 0; from < name.size(); from += width)
        pieces << name.mid(from, width);
    return pieces;
}

QStringList serialTexts(const QString& heading, const QStringList& serials)
{
    QStringList rows;
    QString text = heading + u' ';
    // Four serials fill a row and only the first row has the heading, so five serials give two
    // rows. With no serials the loop does not run and not even the heading is printed.
    for (qsizetype i = 0; i < serials.size(); ++i) {
        text += (i % 4 == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + serials.at(i);
        if (i % 4 == 3 || i + 1 == serials.size()) {
            rows << text;
            text.clear();
        }
    }
    return rows;
}

void fillItemRow(RecordSet& rows, int r, const Line& line, int sl, const QString& item,
                 const ItemRowRules& rules)
{
    const entry::LineTaxTexts tax = entry::lineTaxTexts(line);
    const auto set = [&](const char* field, const QVariant& value) {
        rows.set(r, QString::fromLatin1(field), value);
    };
    set("SL", sl);
    set("ICODE", line.ICODE);
    set("ITEM", item);
    set("QTY", quantityText(line, rules.freeInQuantity));
    set("BFD_RATE", amount(line.BFD_RATE));
    set("AFD_RATE", amount(line.AFD_RATE));
    set("AMOUNT", amount(line.AMOUNT));
    set("IST_UNIT", line.IST_UNIT);
    set("2ND_UNIT", line.UNIT_2ND);
    set("SDISP", line.SDISP > 0 ? plain(line.SDISP) : QStringLiteral(""));
    set("DIS_AMT", plain(line.DIS_AMT));
    // A rate of zero or below counts as untaxed here; kinds with another rule print it as a
    // number.
    const bool rateEmpty =
        rules.taxRate == InvoiceStyle::TaxRateCell::EmptyWhenUntaxed && !(line.TAXP > 0);
    set("TAXP", rateEmpty ? QStringLiteral("") : plain(line.TAXP));
    set("TAX_AMT", tax.TAX_AMT);
    set("PR_EX_TX", amount(line.PR_EX_TX));
    set("PR_EX_TX_AMT", amount(line.PR_EX_TX_AMT));
    const QString units = secondUnitText(line);
    // A text over 20 characters is left out whole rather than cut, and the cell then stays unset.
    const bool unitsTooLong =
        rules.unitDetails == InvoiceStyle::UnitDetailsCell::EmptyWhenLong && units.size() > 20;
    if (!units.isNull() && !unitsTooLong)
        set("QTY_DETAILS", units);
    set("CGST_RATE", plain(line.CGST_RATE));
    set("CGST_AMOUNT", tax.CGST_AMOUNT);
    set("SGST_RATE", plain(line.SGST_RATE));
    set("SGST_AMOUNT", tax.SGST_AMOUNT);
    set("IGST_RATE", plain(line.IGST_RATE));
    set("IGST_AMOUNT", tax.IGST_AMOUNT);
    set("HSN_CODE", rules.hsnCode ? line.HSN_CODE : QString());
    set("BATCH", line.BATCH);
    set("EXP_DT", line.EXP_DT);
    // A product without an MRP shows none rather than a price of nothing.
    set("MRP", line.MRP != 0 ? amount(line.MRP) : QStringLiteral(""));
    set("DISC", line.DISC);
    set("MFG_DT", line.MFG_DT);
    set("PACKING", line.PACKING);
    set("MFG", line.MFG);
    set("PR_A_F_S", amount(line.PR_A_F_S));
    set("RATE", amount(line.PR_A_F_S));
    set("AMT_A_F_S", amount(line.AMOUNT));
    set("BFD_SCHEME", amount(line.BFD_SCHEME));
    set("TOOTH_NO", line.tooth_no);
    set("SHADE_NO", line.shade);
    // This has to come last because it overwrites cells filled above; the amounts and taxes of
    // such a line stay.
    if (rules.productTypes && !isStockItem(line)) {
        for (const char* field : {"QTY", "IST_UNIT", "PR_A_F_S", "RATE", "SDISP"})
            set(field, QStringLiteral(""));
    }
}

void addNoteRows(RecordSet& rows, const entry::BillNotes& notes)
{
    // Only an empty note is skipped, so one of blanks still makes a row. Notes raise neither KP
    // nor the page count.
    for (const QString& note : notes.lines) {
        if (!note.isEmpty())
            addTextRow(rows, note);
    }
}

PrintLines PRINTDATA(const PrintInput& input)
{
    const BillPrintSettings& s = input.settings;
    const InvoiceStyle& style = invoiceStyle(*input.kind);
    PrintLines out{printLineSet(), 0};
    RecordSet& rows = out.rows;
    bool returnHeading = false;  // gr_flag, decided afresh for each print
    int pageLine = s.D_PG_CH;
    int pageRows = 0;    // PRINT_LINE_NO: the rows counted on the page
    double carried = 0;  // the lines' PR_EX_TX_AMT so far
    const entry::Document& doc = input.doc;
    // Such a kind prints no notes for a document without lines; the other kinds go on and add them
    // after a loop that does nothing.
    if (doc.lines.empty() && style.notes == InvoiceStyle::Notes::AfterShortLineSet)
        return out;
    const QString& saleType = doc.header.saleType;
    const bool gst = saleType.startsWith(u"IGST") || saleType.startsWith(u"SGST");
    const ItemRowRules rules{style.freeInQuantity,
                             storesProductType(*input.kind) || style.productTypeFromProduct,
                             style.hsnCell == InvoiceStyle::HsnCell::Always || gst,
                             style.taxRateCell, style.unitDetailsCell};
    const bool runOn = style.longBill == InvoiceStyle::LongBill::RunOn;
    const QString serialHeading =
        style.serialHeading ? QString::fromLatin1(style.serialHeading) : s.D_SL_HD;
    const int lines = doc.lineCount();
    for (int i = 0; i < lines; ++i) {
        const Line& line = doc.lines[i];
        // The first line with a blank item name ends the bill: later lines are not printed, even
        // if they hold an item.
        if (format::trimBlanks(line.ITEM).isEmpty())
            break;
        if (line.QTY_SIN && !returnHeading) {
            addTextRow(rows, QString::fromLatin1(kReturnHeading));
            returnHeading = true;
        }
        // With D_PG_CH 20 and D_PG_BT_AD 5, the first line met at KP 20 or more gets a continued
        // row and four empty ones before it, and the next break is due at 25. These five rows do
        // not raise KP, and a line gets at most one such break.
        if (!runOn && s.D_PG_BT_AD > 0 && out.KP >= pageLine) {
            addTextRow(rows, QString::fromLatin1(kContinued));
            for (int b = 1; b < s.D_PG_BT_AD; ++b)
                rows.addRow();
            pageLine += s.D_PG_BT_AD;
        }
        // No lines per page (0, as a new file stores): the page holds what its paper holds, and
        // the layout breaks it where the paper ends.
        if (runOn && s.dbDl > 0 && pageRows > s.dbDl)
            out.pageStart = addCarriedBreak(rows, carried, s, pageRows);
        const bool byCode = style.itemCodeRows && s.D_ITEM_CODE_PRINT > 0;
        const QStringList pieces = namePieces(line.ITEM, s.DLIPID);
        // addBlankRow raises the counts in out, but the carried breaks go by the local pageRows,
        // so that is raised here as well; out.pageRows is set anew at the end.
        if (pieces.size() > 1) {
            out.addBlankRow();
            ++pageRows;
        }
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            const QString item = byCode ? line.ICODE : pieces.at(p);
            ++out.KP;
            ++pageRows;
            // Only the first piece carries the line's values; on the further rows they would show
            // the same sale again.
            if (p == 0)
                fillItemRow(rows, rows.addRow(), line, i + 1, item, rules);
            else
                addTextRow(rows, item);
        }
        // Added after the break test above, so a carried total covers just the lines printed
        // before the break, and ahead of the continue below, so that kinds printing items alone
        // are summed too.
        carried += line.PR_EX_TX_AMT;
        if (style.lineRows == InvoiceStyle::LineRows::ItemsAlone)
            continue;
        // Scheme and serial rows raise KP but not pageRows, so they do not bring a carried break
        // nearer.
        if (hasSchemeRow(line)) {
            addTextRow(rows, schemeText(line));
            ++out.KP;
        }
        if (line.P_SL_NO) {
            for (const QString& text : serialTexts(serialHeading, line.serials)) {
                addTextRow(rows, text);
                ++out.KP;
            }
        }
    }
    // A line set filled to its last row has no empty line after which the notes follow.
    if (style.notes == InvoiceStyle::Notes::AfterEveryLineSet || lines < entry::Document::kMaxLines)
        addNoteRows(rows, doc.notes);
    // Kinds that run on report the rows counted since their last carried break, or for the whole
    // bill when there was none; the others report KP.
    out.pageRows = runOn ? pageRows : out.KP;
    return out;
}

}  // namespace lekha::print
