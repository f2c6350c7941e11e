/*
 * Looks up one product row in the SCHEEM table and copies its values into a document line. Both
 * public lookups share one query and differ only in the key column, and each tells three outcomes
 * apart: a failed read, no such product, and the product found. Filling a line reads nothing: the
 * caller fetches the product first and hands it to datasv. The pass over a whole document uses the
 * name lookup once per named line.
 */
#include "engine/entry/product_line.h"

#include "engine/base/money.h"
#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::entry {

namespace {

// `column` becomes part of the SQL text, so it must be a fixed column name from the code; `key` is
// bound as a value.
db::Result<std::optional<ProductForLine>> productWhere(const db::Books& books, const char* column,
                                                       const QString& key)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The reads below go by position, 0 to 17, in the order of this SELECT, so a column put in the
    // middle shifts each one after it. D_MRP is selected without COALESCE so that a missing figure
    // can be told from 0.
    const db::Result<bool> found =
        db::firstRow(q,
                     QStringLiteral("SELECT SG_CODE, SG_NAME, DUN, DAUN, COALESCE(OP_BAL, 0), "
                                    "COALESCE(DALT_OP_BAL, 0), COALESCE(DCNVF, 0), DCNV_TY, "
                                    "COALESCE(TAX, 0), COALESCE(DCGSTP, 0), COALESCE(DSGSTP, 0), "
                                    "DHSN, DBRAND, COALESCE(PRICE, 0), COALESCE(SDISP, 0), "
                                    "D_MRP, COALESCE(DRDL, 0), D_PD_TY "
                                    "FROM %1 WHERE %2 = ? LIMIT 1")
                         .arg(books.table(QStringLiteral("SCHEEM")), QString::fromLatin1(column)),
                     {key});
    if (!found)
        return found.failure();
    if (!*found)
        return std::optional<ProductForLine>();
    ProductForLine p;
    p.SG_CODE = q.value(0).toString();
    p.SG_NAME = q.value(1).toString();
    p.DUN = q.value(2).toString();
    p.DAUN = q.value(3).toString();
    p.OP_BAL = q.value(4).toDouble();
    p.DALT_OP_BAL = q.value(5).toDouble();
    p.DCNVF = q.value(6).toDouble();
    p.DCNV_TY = q.value(7).toString();
    p.TAX = q.value(8).toDouble();
    p.DCGSTP = q.value(9).toDouble();
    p.DSGSTP = q.value(10).toDouble();
    p.DHSN = q.value(11).toString();
    p.DBRAND = q.value(12).toString();
    p.PRICE = q.value(13).toDouble();
    p.SDISP = q.value(14).toDouble();
    // NULL and blank text both leave D_MRP empty, while a stored 0 is kept as the figure 0.
    if (const QVariant mrp = q.value(15); !mrp.isNull() && !mrp.toString().trimmed().isEmpty())
        p.D_MRP = mrp.toDouble();
    p.DRDL = q.value(16).toDouble();
    p.D_PD_TY = q.value(17).toString();
    return std::optional(std::move(p));
}

}  // namespace

db::Result<std::optional<ProductForLine>> productForLine(const db::Books& books,
                                                         const QString& name)
{
    return productWhere(books, "SG_NAME", name);
}

db::Result<std::optional<ProductForLine>> productForCode(const db::Books& books,
                                                         const QString& code)
{
    return productWhere(books, "SG_CODE", code);
}

db::Result<void> typesFromProducts(const db::Books& books, Document& doc)
{
    for (Line& line : doc.lines) {
        if (line.ITEM.isEmpty())
            continue;
        const db::Result<std::optional<ProductForLine>> product = productForLine(books, line.ITEM);
        // A failed read stops the pass at once; the lines before this one already carry their new
        // type.
        if (!product)
            return product.failure();
        line.d_pd_ty = *product ? (*product)->D_PD_TY : QStringLiteral("Y");
    }
    return {};
}

QString packingOf(double DCNVF)
{
    return QStringLiteral("1X") + money::plainText(DCNVF);
}

int datasv(Document& doc, int gridRow, const ProductForLine& product)
{
    if (gridRow < 1 || gridRow > Document::kMaxLines)
        return -1;
    const int index = gridRow - 1;
    // Row 5 of a document with two lines has index 4, so the document grows to five lines, with
    // default ones between. The reference to the line is taken only after this, since growing can
    // move the lines.
    if (static_cast<int>(doc.lines.size()) <= index)
        doc.lines.resize(index + 1);
    Line& l = doc.lines[index];
    l.ICODE = product.SG_CODE;
    l.ITEM = product.SG_NAME;
    l.BFD_RATE = 0;
    l.IST_UNIT = product.DUN;
    l.UNIT_2ND = product.DAUN;
    l.STOCK_IST = product.OP_BAL;
    l.STOCK_2ND = product.DALT_OP_BAL;
    l.CNVF = product.DCNVF;
    l.CNVF_TY = product.DCNV_TY;
    // The product's one TAX figure goes into both TAXP and IGST_RATE, so the two start out equal.
    l.TAXP = product.TAX;
    l.CGST_RATE = product.DCGSTP;
    l.SGST_RATE = product.DSGSTP;
    l.IGST_RATE = product.TAX;
    l.HSN_CODE = product.DHSN;
    l.MFG = product.DBRAND;
    l.PACKING = packingOf(product.DCNVF);
    return index;
}

}  // namespace lekha::entry
