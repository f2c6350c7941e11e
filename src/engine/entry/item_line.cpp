#include "engine/entry/item_line.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/document_store.h"
#include "engine/entry/number_text.h"

#include <QSqlQuery>

#include <cmath>

namespace lekha::entry {

LineFillRules lineFillRules(const DocKind& kind, ProductFill from, qint16 D_Sale_un)
{
    const KindFill& fill = kind.fill;
    const bool editor = from == ProductFill::Editor;
    LineFillRules rules;
    rules.rate = from == ProductFill::HandBack ? fill.handBackRate
                 : editor                      ? fill.editorRate
                                               : fill.pickedRate;
    const bool alternateFill = fill.alternateUnit == AlternateUnitFills::Every ||
                               from == ProductFill::Box ||
                               (fill.alternateUnit == AlternateUnitFills::BoxAndEditor && editor);
    rules.sellsInAlternate = D_Sale_un == 2 && alternateFill;
    rules.mrpCell = !editor || fill.editorFillsMrpCell;
    rules.showsHistory = !editor || fill.editorShowsHistory;
    rules.taxAlwaysShown = fill.taxCells == FilledTaxCells::Always;
    rules.ratesByEntryType = fill.rates != RatesByType::Every;
    rules.packingNamesUnit = fill.packingNamesUnit;
    rules.rateShown = from == ProductFill::HandBack ? fill.handBackRateShown
                      : editor                      ? fill.editorRateShown.value_or(fill.rateShown)
                                                    : fill.rateShown;
    rules.mrpIntoLine = fill.mrpIntoLine;
    // The master's hand-back is one routine in every window: it leaves the M R P cell as it
    // was, lists no earlier lines and shows the tax rates whatever the setting.
    if (from == ProductFill::HandBack) {
        rules.mrpCell = false;
        rules.showsHistory = false;
    }
    // The cell editor and the hand-back write the product's rates into the tax cells in every
    // window, whatever the setting and the entry type; the line takes its own rates by the entry
    // type all the same.
    if (from == ProductFill::HandBack || editor) {
        rules.taxAlwaysShown = true;
        rules.masterRatesShown = true;
    }
    return rules;
}

bool entryTypeCarriesRates(const QString& entryType)
{
    return entryType.startsWith(QLatin1String("IGST")) ||
           entryType.startsWith(QLatin1String("SGST"));
}

int fillLine(Document& doc, int gridRow, const ProductForLine& product, const LineFillRules& rules)
{
    const int index = datasv(doc, gridRow, product);
    if (index < 0)
        return index;
    Line& l = doc.lines[size_t(index)];
    if (rules.rate != FillRate::None)
        l.BFD_RATE = product.PRICE;
    if (rules.rate == FillRate::PriceLessDiscount)
        l.SDISP = product.SDISP;
    l.d_pd_ty = product.D_PD_TY;
    l.taxAlwaysShown = rules.taxAlwaysShown;
    const QString& type = doc.header.saleType;
    if (rules.ratesByEntryType && !entryTypeCarriesRates(type)) {
        if (rules.masterRatesShown) {
            l.shownIgst = {0, money::plainText(l.IGST_RATE)};
            l.shownCgst = {0, money::plainText(l.CGST_RATE)};
            l.shownSgst = {0, money::plainText(l.SGST_RATE)};
        }
        l.TAXP = l.CGST_RATE = l.SGST_RATE = l.IGST_RATE = 0;
        l.HSN_CODE = QStringLiteral(" ");
    }
    if (rules.packingNamesUnit)
        l.PACKING += u' ' + format::trimTrailingBlanks(product.DUN);
    if (rules.mrpCell && product.D_MRP)
        l.tooth_no = money::plainText(*product.D_MRP);
    if (rules.mrpIntoLine && product.D_MRP)
        l.MRP = *product.D_MRP;
    const bool twoUnits =
        !format::trimBlanks(product.DAUN).isEmpty() && product.DAUN != product.DUN;
    l.SALE_2ND = rules.sellsInAlternate && twoUnits;
    l.shownUnit = {};
    l.typedAmount.reset();
    l.typedRate.reset();
    if (l.SALE_2ND)
        l.QTY_2ND = lineUnitQuantity(l, l.QTY);
    return index;
}

bool factorCountsAlternates(const Line& line)
{
    return line.CNVF_TY ==
           format::trimBlanks(line.UNIT_2ND) + u'/' + format::trimBlanks(line.IST_UNIT);
}

double mainUnitQuantity(const Line& line, double typed)
{
    if (!line.SALE_2ND || !(line.CNVF > 0))
        return typed;
    return factorCountsAlternates(line) ? typed / line.CNVF : typed * line.CNVF;
}

double lineUnitQuantity(const Line& line, double main)
{
    if (!line.SALE_2ND || !(line.CNVF > 0))
        return main;
    return factorCountsAlternates(line) ? main * line.CNVF : main / line.CNVF;
}

namespace {

db::Result<double> storedOnDocument(const db::Books& books, const Document& doc,
                                    const DocKind& kind, const Line& line)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // Only some line tables keep a sign mark; naming it on one that has none fails the whole
    // statement, and the document's own quantity would never come back to it. A line without
    // a batch binds no text at all, which must still match the stored blank.
    const QString sign = storesSign(kind)
                             ? QStringLiteral("CASE WHEN D_QTY_SIN = '-' THEN -1 ELSE 1 END * ")
                             : QString();
    const QString sql = QStringLiteral(
                            "SELECT COALESCE(SUM(%3(COALESCE(QTY, 0) + COALESCE(DIT_SL, 0))), 0) "
                            "FROM %1 WHERE %2 = ? AND ITEM = ? AND TRIM(COALESCE(D_batch, '')) = "
                            "COALESCE(?, '')")
                            .arg(books.table(QString::fromLatin1(kind.lineTable)),
                                 QString::fromLatin1(kind.numberColumn), sign);
    const db::Result<bool> read = db::firstRow(
        q, sql, {doc.header.number, format::trimBlanks(line.ITEM), format::trimBlanks(line.BATCH)});
    if (!read)
        return read.failure();
    return *read ? q.value(0).toDouble() : 0;
}

}  // namespace

bool takeQuantity(Line& line, const QString& typed, bool minusMarks)
{
    const std::optional<TypedQuantity> q = typedQuantity(typed);
    if (!q)
        return false;
    line.QTY_SIN = minusMarks && format::trimLeadingBlanks(typed).startsWith(u'-');
    line.typedAmount.reset();
    if (line.SALE_2ND)
        line.QTY_2ND = q->QTY;
    line.QTY = mainUnitQuantity(line, q->QTY);
    return true;
}

void takeTypedAmount(Line& line, const QString& typed)
{
    const std::optional<TypedQuantity> number = typedQuantity(typed);
    line.typedAmount = number ? money::r2(number->QTY) : 0.0;
    line.shownAmount = {*line.typedAmount, typed};
    // An emptied editor empties the cell; the amount counts 0.
    line.shownAmount.unwritten = typed.isEmpty();
}

std::optional<QString> typedCellRefusal(const QString& caption, const QString& typed,
                                        bool minusAllowed, bool quantity)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    // The digits alone would be taken: "-5" as 5, "abc" as nothing.
    if (!minusAllowed && format::trimLeadingBlanks(typed).startsWith(u'-'))
        return quantity ? QString::fromLatin1(kMinusLineRefused)
                        : QStringLiteral("The %1 box holds \"%2\": it cannot be below 0.")
                              .arg(caption, typed);
    if (!typedQuantity(typed))
        return QStringLiteral("The %1 box holds \"%2\", which is not a number.")
            .arg(caption, typed);
    return std::nullopt;
}

std::optional<QString> stockRefusal(const Line& line, std::optional<double> available,
                                    qint16 d_n_stock_bill)
{
    // Goods taken back add to the stock: a customer may return what the shop has sold out.
    if (d_n_stock_bill >= 1 || !available || line.QTY_SIN)
        return std::nullopt;
    if (beyondStock(line.QTY + line.FREE_QTY, *available))
        return QString::fromLatin1(kQtyOverStock);
    return std::nullopt;
}

std::optional<QString> shownStockRefusal(const Line& line, std::optional<double> shown,
                                         qint16 d_n_stock_bill)
{
    if (d_n_stock_bill >= 1 || !shown || !beyondStock(line.QTY, *shown))
        return std::nullopt;
    return QString::fromLatin1(kQtyOverStock);
}

bool takesWholeStock(const Line& line, std::optional<double> available, qint16 d_n_stock_bill)
{
    if (d_n_stock_bill >= 1 || !available || line.QTY_SIN)
        return false;
    return line.QTY + line.FREE_QTY >= *available - kStockAllowance;
}

std::optional<double> availableStock(const db::Books& books, const Document& doc,
                                     const DocKind& kind, const Line& line, int index)
{
    // The figure the save checks: the batch row's stock. A failed read checks nothing here:
    // the save reads it again and refuses.
    std::optional<double> stock = batchStockOf(books, line.ITEM, line.BATCH).value_or(std::nullopt);
    if (stock && doc.state != DocState::New) {
        const db::Result<double> own = storedOnDocument(books, doc, kind, line);
        if (!own)
            return std::nullopt;
        *stock += *own;
    }
    if (!stock)
        return stock;
    // The other lines of the item and batch on this document take from the same stock.
    const QString batch = format::trimBlanks(line.BATCH);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& other = doc.lines[size_t(i)];
        if (i == index ||
            format::trimBlanks(other.ITEM)
                    .compare(format::trimBlanks(line.ITEM), Qt::CaseInsensitive) != 0 ||
            format::trimBlanks(other.BATCH).compare(batch, Qt::CaseInsensitive) != 0)
            continue;
        const double taken = other.QTY + other.FREE_QTY;
        *stock += other.QTY_SIN ? taken : -taken;
    }
    return stock;
}

namespace {

double shownQuantity(const Line& line)
{
    return line.SALE_2ND ? line.QTY_2ND : line.QTY;
}

}  // namespace

void showFilledFigures(Line& line, const ProductForLine& product, FilledRateShown shown)
{
    const bool price =
        shown == FilledRateShown::Price || shown == FilledRateShown::PriceUntilAmount;
    const double rate = shown == FilledRateShown::LineRate ? line.PR_A_F_S
                        : price                            ? product.PRICE
                                : product.PRICE - product.PRICE * product.SDISP / 100;
    line.shownRate = {line.PR_A_F_S, editorFigure(rate)};
    line.shownRate.onlyWithoutAmount = (shown == FilledRateShown::LessDiscountUntilAmount ||
                                        shown == FilledRateShown::PriceUntilAmount) &&
                                       money::r2(rate) != line.PR_A_F_S;
    // The fill works its amount from a quantity of 0: a line that held a quantity keeps it,
    // its amount cell showing 0 until a figure of the line is typed again.
    line.shownAmount = {line.AMOUNT, editorFigure(0.0)};
    line.shownAmount.filled = true;
}

void showDialogFigures(Line& line)
{
    line.shownRate = {};
    line.shownUnit = {};
    line.shownAmount = line.AMOUNT > 0 ? ShownFigure{} : ShownFigure{0, QStringLiteral("0")};
}

void showAsStored(Document& doc, const ItemGridLayout& grid)
{
    const bool minusAmountBefore = grid.recalledMinusAmount == MinusMark::Before;
    for (Line& l : doc.lines) {
        if (l.isEmpty())
            break;
        l.taxAlwaysShown = true;
        if (grid.recalledZeroQuantity == RecalledZeroQuantity::Shown && l.QTY == 0)
            l.shownQty = {0, cellAmountText(0.0).value_or(QString())};
        l.shownFree = {l.FREE_QTY, money::plainText(lineUnitQuantity(l, l.FREE_QTY))};
        if (const auto amount = cellAmountText(l.AMOUNT);
            minusAmountBefore && l.QTY_SIN && l.AMOUNT > 0 && amount)
            l.shownAmount = {l.AMOUNT, QStringLiteral("-") + *amount};
    }
}

namespace {

ShownFigure reloadedFigure(double value, bool quantity)
{
    const std::optional<QString> cell = value < 0 ? std::nullopt : cellAmountText(value);
    if (!cell)
        return {value, QString(), false, true};
    // A whole quantity from one lakh up drops its decimals; a fraction is never hidden.
    if (quantity && value >= 100000 && value == std::floor(value))
        return {value,
                format::groupedAmountText(value, format::GroupedForm::Payment).value_or(*cell)};
    return {value, *cell};
}

}  // namespace

void showAsReloaded(Document& doc)
{
    for (Line& l : doc.lines) {
        if (l.isEmpty())
            break;
        l.shownQty = reloadedFigure(shownQuantity(l), true);
        l.shownRate = reloadedFigure(l.PR_A_F_S, false);
        l.shownAmount = reloadedFigure(l.AMOUNT, false);
        // Neither the M R P and SERIAL NO cells nor the CGST and SGST ones are written: they
        // stay as the clearing left them, the line keeping what it holds.
        l.shownToothNo = {QString(), l.tooth_no};
        l.shownShade = {QString(), l.shade};
        l.shownCgst = {l.CGST_RATE, QString(), false, true};
        l.shownSgst = {l.SGST_RATE, QString(), false, true};
    }
}

int totalsStopRow(const Document& doc, int lastRow)
{
    int stop = 1;
    while (stop < lastRow && size_t(stop) <= doc.lines.size() &&
           doc.lines[size_t(stop - 1)].AMOUNT > 0)
        ++stop;
    return stop;
}

namespace {

QString amountCellText(double v)
{
    return cellAmountText(v).value_or(money::plainText(v));
}

// What the RATE cell shows: a figure a path wrote in its own form while it stands (a fill's
// rate less the discount), else the line's rate.
QString rateCellText(const Line& line)
{
    const bool filledAmountShown = line.shownAmount.filled && line.shownAmount.value == line.AMOUNT;
    return line.shownRate.onlyWithoutAmount && line.AMOUNT != 0 && !filledAmountShown
               ? amountCellText(line.PR_A_F_S)
               : line.shownRate.textFor(line.PR_A_F_S, amountCellText(line.PR_A_F_S));
}

}  // namespace

void deleteGridLine(Document& doc, int index, MovedCells moved)
{
    deleteLine(doc, index);
    if (moved == MovedCells::AsTheyStood)
        return;
    for (size_t i = size_t(std::max(index, 0)); i < doc.lines.size() && !doc.lines[i].isEmpty();
         ++i) {
        Line& l = doc.lines[i];
        const double sign = l.QTY_SIN ? -1 : 1;
        // The rate moves as the number its cell showed, which need not be the line's own (a
        // fill's rate less the discount); that one still gives way once the line shows an amount.
        const double rate = filteredNumber(rateCellText(l));
        const bool untilAmount = l.shownRate.onlyWithoutAmount && rate != l.PR_A_F_S;
        l.shownRate = {l.PR_A_F_S, money::plainText(rate)};
        l.shownRate.onlyWithoutAmount = untilAmount;
        l.shownQty = {shownQuantity(l), money::plainText(sign * shownQuantity(l))};
        l.shownAmount = {l.AMOUNT, money::plainText(l.AMOUNT > 0 ? sign * l.AMOUNT : l.AMOUNT)};
        l.shownIgst = l.shownCgst = l.shownSgst = {};
    }
}

ItemRowTexts itemRowTexts(const Line& line, bool showTax, bool quantityMinusAfter)
{
    ItemRowTexts t;
    if (line.isEmpty())
        return t;
    const QString sign = line.QTY_SIN ? QStringLiteral("-") : QString();
    auto marked = [&](const QString& figure) {
        return quantityMinusAfter ? figure + sign : sign + figure;
    };
    const auto amount = amountCellText;
    auto rate = [shown = showTax || line.taxAlwaysShown](double v, const ShownFigure& typed) {
        const QString own = shown ? money::plainText(v) : QStringLiteral("0");
        return shown || typed.unwritten ? typed.textFor(v, own) : own;
    };
    t[1] = line.ITEM;
    t[2] = line.shownToothNo.textOr(line.tooth_no);
    t[3] = line.shownShade.textOr(line.shade);
    const double qty = shownQuantity(line);
    t[4] = line.shownQty.textFor(qty, line.QTY > 0 ? marked(amount(qty)) : QString());
    t[5] = line.shownUnit.textOr(line.SALE_2ND ? line.UNIT_2ND : line.IST_UNIT);
    t[6] = rateCellText(line);
    t[7] = line.shownAmount.textFor(
        line.AMOUNT, line.AMOUNT > 0 ? amount(line.AMOUNT) + sign : amount(line.AMOUNT));
    t[8] = rate(line.IGST_RATE, line.shownIgst);
    t[9] = line.shownFree.textFor(
        line.FREE_QTY, line.FREE_QTY > 0
                           ? money::plainText(money::r2(lineUnitQuantity(line, line.FREE_QTY)))
                           : QString());
    t[10] = rate(line.CGST_RATE, line.shownCgst);
    t[11] = rate(line.SGST_RATE, line.shownSgst);
    return t;
}

}  // namespace lekha::entry
