/*
 * Writes a sale document into three tables and reads it back: item lines in SALES, totals and
 * payment in DSALE, sundries in SUND. Party and order details are repeated on each SALES row, so
 * reading takes them from the first one. Read the lines before the header, because the header step
 * looks at whether any lines were found. The inserts neither remove earlier rows nor open a
 * transaction, so both are up to the caller. Most empty texts are stored as a single space and
 * turned back into empty ones on reading.
 */
#include "engine/entry/sale_rows.h"

#include "engine/db/database.h"
#include "engine/shell/money.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace lekha::entry {

namespace {

const QString kSpace = QStringLiteral(" ");

// Makes one placeholder per column, so two columns A and B give "(A, B) VALUES (?, ?)". The values
// bound later must match the column list in number and order.
QString insertSql(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Binds by position and leaves the query prepared, so a loop can run it again with the next row's
// values. `error` may be null; it is written only on failure.
bool execBound(QSqlQuery& q, const QVariantList& values, QString* error)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (q.exec())
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

bool prepare(QSqlQuery& q, const QString& sql, QString* error)
{
    if (q.prepare(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// insertSaleLines binds its values in exactly this order, so a column added here needs its value
// at the same place there. Reading goes by column name and does not depend on the order.
const QStringList kLineColumns = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "DAD2",        "DAD3",      "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
    "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",   "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "D_batch",     "D_exp_dt",  "D_MFG_DT",
    "D_MRP",         "D_SALE_PR",   "D_PACKING",    "D_mfg",       "D_QTY_SIN", "D_SCH_DEALS",
    "D_SCH_QTY",     "d_pd_ty",     "D_tooth_no",   "D_shade",     "D_OD_NO",   "D_OD_DT",
    "D_SL_NO"};

// The order insertSaleHeader binds in: nine opening values, three groups of three tax figures,
// three pairs, then six closing values, 30 in all.
const QStringList kHeaderColumns = {
    "BILL_NO",   "BILL_DT",   "WT_NAME",    "GROSS",     "NET_AMOUNT", "PAY_MODE",
    "PAYMENT",   "DUES",      "BREMARK",    "DTX1_ON",   "DTX1_PER",   "DTX1_AMT",
    "DTX2_ON",   "DTX2_PER",  "DTX2_AMT",   "DTX3_ON",   "DTX3_PER",   "DTX3_AMT",
    "DTX11_PER", "DTX11_AMT", "DTX22_PER",  "DTX22_AMT", "DTX33_PER",  "DTX33_AMT",
    "DCLASS",    "LST",       "D_SUND_TOT", "d_prv_bal", "D_DIS_TOT",  "TOT_TaX"};

// DES1 to DES6 hold the sundry's name, per cent, mark, amount, type and sun_ef, in that order,
// both when written and when read.
const QStringList kSundryColumns = {"BILL_NO", "SUN_DT", "SUN_PARTY", "SUN_SL", "DES1",
                                    "DES2",    "DES3",   "DES4",      "DES5",   "DES6"};

}  // namespace

QString storedText(const QString& text)
{
    return text.isEmpty() ? kSpace : text;
}

// Undoes storedText: exactly one space becomes empty, and a NULL comes out empty too. Longer runs
// of spaces are kept, while a text that really was one space does not survive the round trip.
QString shownText(const QVariant& stored)
{
    const QString s = stored.toString();
    return s == kSpace ? QString() : s;
}

// Prepares the INSERT once and runs it for each line. Serials are given afresh as 1, 2, 3 and so
// on, and readSaleLines sorts by them. When a row fails, the rows inserted before it are not
// undone here.
bool insertSaleLines(QSqlDatabase& db, const Document& doc, const QTime& time, QString* error)
{
    const Header& h = doc.header;
    const Party& p = doc.party;
    QSqlQuery q(db);
    if (!prepare(q, insertSql(db::yt(QStringLiteral("SALES")), kLineColumns), error))
        return false;
    const QString timeText = time.toString(QStringLiteral("hh:mm:ss"));
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        // Some columns hold other than their names suggest. RATE takes PR_A_F_S, while the price
        // BFD_RATE goes into both DBFD_RATE and D_SALE_PR, and reading uses the latter. DIT_SL
        // holds the free quantity. The third address line goes into DAD3, with DAD2 left blank.
        // BL_REM is written blank, which reads back as not cancelled. The QTY_SIN flag is stored
        // as "-" in D_QTY_SIN, apart from the quantity. A line without a product type is stored as
        // "Y".
        const QVariantList values{h.number,
                                  h.date,
                                  timeText,
                                  QStringLiteral("1"),
                                  storedText(p.name),
                                  i + 1,
                                  storedText(l.ICODE),
                                  l.ITEM,
                                  l.QTY,
                                  l.PR_A_F_S,
                                  l.AMOUNT,
                                  l.IGST_RATE,
                                  storedText(p.address[0]),
                                  storedText(p.address[1]),
                                  storedText(h.saleType),
                                  kSpace,
                                  storedText(p.address[2]),
                                  storedText(p.PARTY_TEL),
                                  storedText(p.PARTY_MOBILE),
                                  storedText(p.PARTY_FAX),
                                  storedText(p.PARTY_EMAIL),
                                  storedText(p.PARTY_GSTIN),
                                  storedText(p.PARTY_DL_NO),
                                  storedText(p.PARTY_TIN),
                                  kSpace,
                                  l.FREE_QTY,
                                  l.BFD_RATE,
                                  l.AFD_RATE,
                                  storedText(l.IST_UNIT),
                                  storedText(l.UNIT_2ND),
                                  l.SDISP,
                                  l.DIS_AMT,
                                  l.TAX_AMT,
                                  l.CNVF,
                                  storedText(l.CNVF_TY),
                                  l.PR_EX_TX,
                                  l.PR_EX_TX_AMT,
                                  l.QTY_2ND,
                                  l.RATE_2ND_UN,
                                  l.RAFD_2ND_UN,
                                  l.SGST_RATE,
                                  l.CGST_RATE,
                                  l.SGST_AMOUNT,
                                  l.CGST_AMOUNT,
                                  storedText(l.HSN_CODE),
                                  storedText(l.BATCH),
                                  storedText(l.EXP_DT),
                                  storedText(l.MFG_DT),
                                  l.MRP,
                                  l.BFD_RATE,
                                  storedText(l.PACKING),
                                  storedText(l.MFG),
                                  l.QTY_SIN ? QStringLiteral("-") : kSpace,
                                  l.DEALS,
                                  l.DQTY,
                                  l.d_pd_ty.trimmed().isEmpty() ? QStringLiteral("Y") : l.d_pd_ty,
                                  storedText(l.tooth_no),
                                  storedText(l.shade),
                                  storedText(h.orderNumber.trimmed()),
                                  storedText(h.orderDate),
                                  l.P_SL_NO ? 1 : 0};
        if (!execBound(q, values, error))
            return false;
    }
    return true;
}

bool insertSaleHeader(QSqlDatabase& db, const Document& doc, QString* error)
{
    const Totals& t = doc.totals;
    const PaymentTotals& pay = doc.payment;
    // Without a payment above 0, the payment narration is not stored even if the document holds
    // one: PAY_MODE gets a blank and PAYMENT 0. The dues are written either way.
    const bool paid = pay.PAY_TOT_VL > 0;
    QVariantList values{doc.header.number,
                        doc.header.date,
                        storedText(doc.party.name),
                        money::r2(t.TOT),
                        money::r2(t.NETTOT),
                        paid ? storedText(pay.PAY_NAR) : kSpace,
                        paid ? money::rupees(pay.PAY_TOT_VL) : 0.0,
                        money::rupees(pay.dues),
                        kSpace};
    // Two passes over the same slots, because the columns list the DTX1 to DTX3 triples first and
    // the DTX11 to DTX33 pairs after them. The column count works out only with three slots: 9 + 9
    // + 6 + 6 = 30.
    for (const TaxSlot& s : t.summary.rates)
        values << money::r2(s.DTX_ON) << money::r2(s.DTX_PER) << money::r2(s.DTX_AMT);
    for (const TaxSlot& s : t.summary.rates)
        values << money::r2(s.TXP_PER) << money::r2(s.TXP_AMT);
    // Only a previous balance above 0 is stored: 250 is kept as 250, while -40 becomes 0 and later
    // reads back without a side.
    values << storedText(doc.header.saleType) << storedText(doc.party.PARTY_GSTIN)
           << money::r2(t.SNDNETTOT)
           << (doc.party.previousBalance > 0 ? money::r2(doc.party.previousBalance) : 0.0)
           << money::r2(t.DIS_TOT) << money::r2(t.TOT_TX);
    QSqlQuery q(db);
    // If the statement cannot be prepared, nothing is bound or run, and `error` keeps the text of
    // that first failure.
    return prepare(q, insertSql(db::yt(QStringLiteral("DSALE")), kHeaderColumns), error) &&
           execBound(q, values, error);
}

bool insertSaleSundries(QSqlDatabase& db, const Document& doc, QString* error)
{
    QSqlQuery q(db);
    // A document without sundries succeeds without touching the SUND table.
    if (doc.sundryCount() == 0)
        return true;
    if (!prepare(q, insertSql(db::yt(QStringLiteral("SUND")), kSundryColumns), error))
        return false;
    for (int i = 0; i < doc.sundryCount(); ++i) {
        const SundryRow& s = doc.sundries[size_t(i)];
        // The per cent and the amount are stored as plain text; readSaleSundries turns them back
        // into numbers.
        const QVariantList values{doc.header.number,
                                  doc.header.date,
                                  storedText(doc.party.name),
                                  i + 1,
                                  s.sun_name,
                                  money::plainText(s.sun_per),
                                  storedText(s.mark),
                                  money::plainText(s.sun_amt),
                                  storedText(s.sun_type),
                                  storedText(s.sun_ef)};
        if (!execBound(q, values, error))
            return false;
    }
    return true;
}

// False means either that the query failed or that no row stands under the number. A failed query
// leaves the document's lines as they were, while an empty result clears them. `cancelled` may be
// null and is set only when a row is found, so the caller should give it a starting value.
bool readSaleLines(QSqlDatabase& db, qint64 number, Document& doc, bool* cancelled)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ? ORDER BY SL")
                     .arg(kLineColumns.join(QStringLiteral(", ")), db::yt(QStringLiteral("SALES"))),
                 {number}))
        return false;
    doc.lines.clear();
    bool first = true;
    // Rows past Document::kMaxLines are left unread, so the document never exceeds the grid's
    // limit.
    while (q.next() && int(doc.lines.size()) < Document::kMaxLines) {
        // Fetches by column name from the current row. The name must be one of kLineColumns, since
        // an unknown one yields an invalid value that would read as 0 or empty text.
        auto v = [&](const char* column) { return q.value(QLatin1String(column)); };
        // The document-wide values stand on each row, so they are taken once, from the lowest
        // serial. smsMobile is not among the stored columns and starts as the party's mobile
        // number.
        if (first) {
            first = false;
            if (cancelled)
                *cancelled = v("BL_REM").toString() == QLatin1String("CANCEL");
            Header& h = doc.header;
            h.number = number;
            h.date = v("BILL_DT").toDate();
            h.saleType = shownText(v("DCLASS"));
            h.orderNumber = shownText(v("D_OD_NO"));
            h.orderDate = shownText(v("D_OD_DT"));
            Party& p = doc.party;
            p.name = shownText(v("WT_NAME"));
            p.address = {shownText(v("DFNAME")), shownText(v("DAD1")), shownText(v("DAD3"))};
            p.PARTY_TEL = shownText(v("PH"));
            p.PARTY_MOBILE = shownText(v("MOB"));
            p.smsMobile = p.PARTY_MOBILE;
            p.PARTY_FAX = shownText(v("FAX"));
            p.PARTY_EMAIL = shownText(v("EMAIL"));
            p.PARTY_GSTIN = shownText(v("LST"));
            p.PARTY_DL_NO = shownText(v("CST"));
            p.PARTY_TIN = shownText(v("TIN"));
        }
        Line l;
        l.ICODE = shownText(v("ICODE"));
        l.ITEM = v("ITEM").toString();
        l.QTY = v("QTY").toDouble();
        l.QTY_SIN = v("D_QTY_SIN").toString() == QLatin1String("-");
        l.PR_A_F_S = v("RATE").toDouble();
        l.AMOUNT = v("AMOUNT").toDouble();
        // One stored column serves both rates. The insert wrote IGST_RATE into it, so a TAXP that
        // differed at the time of saving is not brought back.
        l.IGST_RATE = l.TAXP = v("TAX").toDouble();
        l.FREE_QTY = v("DIT_SL").toDouble();
        // The stored price sets all three fields, so a recalled line starts with BFD_SCHEME and
        // sale_price equal to BFD_RATE.
        l.BFD_RATE = l.BFD_SCHEME = l.sale_price = v("D_SALE_PR").toDouble();
        l.AFD_RATE = v("DAfd_rate").toDouble();
        l.IST_UNIT = shownText(v("DIST_unit"));
        l.UNIT_2ND = shownText(v("D2nd_unit"));
        l.SDISP = v("Dsdisp").toDouble();
        l.DIS_AMT = v("DDIS_AMT").toDouble();
        l.TAX_AMT = v("DTAX_AMT").toDouble();
        l.CNVF = v("dcnvf").toDouble();
        l.CNVF_TY = shownText(v("dcnv_ty"));
        l.PR_EX_TX = v("dpr_ex_tx").toDouble();
        l.PR_EX_TX_AMT = v("dpr_ex_tx_amt").toDouble();
        l.QTY_2ND = v("dQTY_2ND_UN").toDouble();
        l.RATE_2ND_UN = v("DRATE_2ND_UN").toDouble();
        l.RAFD_2ND_UN = v("RAFD_2ND_UN").toDouble();
        l.SGST_RATE = v("D_SGST_P").toDouble();
        l.CGST_RATE = v("D_CGST_P").toDouble();
        l.SGST_AMOUNT = v("D_SGST_AMT").toDouble();
        l.CGST_AMOUNT = v("D_CGST_AMT").toDouble();
        l.HSN_CODE = shownText(v("D_HSN_CODE"));
        l.BATCH = shownText(v("D_batch"));
        l.EXP_DT = shownText(v("D_exp_dt"));
        l.MFG_DT = shownText(v("D_MFG_DT"));
        l.MRP = v("D_MRP").toDouble();
        l.PACKING = shownText(v("D_PACKING"));
        l.MFG = shownText(v("D_mfg"));
        l.DEALS = v("D_SCH_DEALS").toDouble();
        l.DQTY = v("D_SCH_QTY").toDouble();
        l.d_pd_ty = shownText(v("d_pd_ty"));
        l.tooth_no = shownText(v("D_tooth_no"));
        l.shade = shownText(v("D_shade"));
        l.P_SL_NO = v("D_SL_NO").toInt() != 0;
        doc.lines.push_back(std::move(l));
    }
    // `first` is still true only if the loop met no row.
    return !first;
}

// Run it after readSaleLines. A failed query or a missing DSALE row leaves the document as it was
// and is not reported.
void readSaleHeader(QSqlDatabase& db, qint64 number, Document& doc)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT WT_NAME, d_prv_bal FROM %1 WHERE BILL_NO = ?")
                     .arg(db::yt(QStringLiteral("DSALE"))),
                 {number}) ||
        !q.next())
        return;
    // The name on the lines takes precedence; the header's copy serves only a bill that has no
    // lines.
    if (doc.lines.empty())
        doc.party.name = shownText(q.value(0));
    doc.party.previousBalance = q.value(1).toDouble();
    // The side is not stored but worked out from the figure: above 0 gives "Dr.", and 0 gives an
    // empty text.
    doc.party.previousBalanceSide =
        doc.party.previousBalance > 0 ? QStringLiteral("Dr.") : QString();
}

// The old sundries are cleared before the query runs, so a failed read leaves the document with
// none, and the caller is not told.
void readSaleSundries(QSqlDatabase& db, qint64 number, Document& doc)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    doc.sundries.clear();
    if (!db::run(q,
                 QStringLiteral("SELECT DES1, DES2, DES3, DES4, DES5, DES6 FROM %1 "
                                "WHERE BILL_NO = ? ORDER BY SUN_SL")
                     .arg(db::yt(QStringLiteral("SUND"))),
                 {number}))
        return;
    // Reading stops at Document::kMaxSundries. The stored serial only sorts the rows; a sundry's
    // place in the list becomes its new number when it is saved again.
    while (q.next() && int(doc.sundries.size()) < Document::kMaxSundries) {
        SundryRow s;
        s.sun_name = shownText(q.value(0));
        s.sun_per = q.value(1).toDouble();
        s.mark = shownText(q.value(2));
        s.sun_amt = q.value(3).toDouble();
        s.sun_type = shownText(q.value(4));
        s.sun_ef = shownText(q.value(5));
        doc.sundries.push_back(std::move(s));
    }
}

}  // namespace lekha::entry
