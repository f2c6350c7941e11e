#include "engine/entry/edit_grid.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/books/item_stock.h"
#include "engine/db/database.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/number_text.h"
#include "engine/masters/product.h"

#include <cmath>

namespace lekha::entry {

namespace {

Line& lineOf(Document& doc, int row)
{
    const size_t index = size_t(std::max(row, 1) - 1);
    if (doc.lines.size() <= index)
        doc.lines.resize(index + 1);
    return doc.lines[index];
}

// A rate as the RATE cell writes it: two decimals, any further ones cut ("10.125" is 10.12).
double cellRate(double rate)
{
    return filteredNumber(format::amountText(rate));
}

// A quantity or rate above this keeps its cell's text: as typed, or as it was.
constexpr double kCellMost = 99999999.99;

// The rate a line is priced at is the rate its cell shows, so that the line's figures agree on
// the screen: a picked price the cell editor wrote in a form of its own ("1,235" for 1234.5)
// counts by that form.
double pricingRate(const Line& l)
{
    const bool ownForm = !l.shownRate.text.isEmpty() && l.shownRate.value == l.PR_A_F_S;
    return ownForm ? filteredNumber(l.shownRate.text) : cellRate(l.PR_A_F_S);
}

}  // namespace

QString takeEditCell(Document& doc, int row, EditColumn col, const QString& text,
                     const EditMode& mode)
{
    Line& l = lineOf(doc, row);
    const QString& type = doc.header.saleType;
    const double value = filteredNumber(text);
    QString shown = text;
    switch (col) {
        case EditColumn::Description:
            l.ITEM = text;
            break;
        case EditColumn::Quantity: {
            // Enter in QTY. or RATE writes the line's three figures again in the grid's form.
            const double rate = pricingRate(l);
            const QString rateWas = editRowTexts(l).RATE;
            l.shownQty = l.shownRate = l.shownAmount = {};
            setEditLine(l, value, rate, editLineAmount(value, rate), wholeTaxRate(l), type);
            l.shownQty = {l.QTY, l.QTY > kCellMost ? text : wholeQuantityText(l.QTY)};
            if (l.PR_A_F_S > kCellMost)
                l.shownRate = {l.PR_A_F_S, rateWas};
            shown = editRowTexts(l).QTY;
            break;
        }
        case EditColumn::Rate: {
            const QString quantityWas = editRowTexts(l).QTY;
            l.shownQty = l.shownRate = l.shownAmount = {};
            const double rate = cellRate(value);
            setEditLine(l, l.QTY, rate, editLineAmount(l.QTY, rate), wholeTaxRate(l), type);
            if (!mode.quantityDecimalsAfterRate)
                l.shownQty = {l.QTY, wholeQuantityText(l.QTY)};
            if (l.QTY > kCellMost)
                l.shownQty = {l.QTY, quantityWas};
            if (l.PR_A_F_S > kCellMost)
                l.shownRate = {l.PR_A_F_S, text};
            shown = editRowTexts(l).RATE;
            break;
        }
        case EditColumn::Amount:
            // A typed amount is whole rupees as its cell shows them: the paise are cut.
            l.shownAmount = {};
            setEditLine(l, l.QTY, l.PR_A_F_S, std::floor(value), wholeTaxRate(l), type);
            if (l.AMOUNT > kCellMost)
                l.shownAmount = {l.AMOUNT, text};
            shown = editRowTexts(l).AMOUNT;
            break;
        case EditColumn::Tax:
            // The cell keeps the per cent as typed ("7.5x"); the line takes its number.
            setEditLine(l, l.QTY, l.PR_A_F_S, l.AMOUNT, value, type);
            l.shownTax = {wholeTaxRate(l), text};
            shown = editRowTexts(l).TAX;
            break;
        case EditColumn::Serial:
            l.shade = text;
            break;
    }
    // A row with an amount is counted from the moment it has one, as the save stores it.
    describeEditLine(l);
    return shown;
}

db::Result<bool> takeEditProduct(const db::Books& books, Document& doc, int row,
                                 const QString& entry, bool* byName, const DocKind* kind)
{
    db::Result<std::optional<masters::ProductEntry>> found = masters::productByCode(books, entry);
    const bool named = found && !*found;
    if (named)
        found = masters::productByName(books, entry);
    if (!found)
        return db::Failure{db::unreadableMessage(QString::fromLatin1(masters::kProductUnreadable),
                                                 found.failure())};
    const std::optional<masters::ProductEntry>& product = *found;
    if (!product)
        return false;
    if (byName)
        *byName = named;
    Line& l = lineOf(doc, row);
    // A fresh line of the product, of no quantity and so of no amount: nothing of what the row
    // held stays but the rate typed when the product has no price. The serial is the row's,
    // whichever product it holds.
    Line fresh;
    fresh.shade = l.shade;
    fresh.ICODE = product->code;
    fresh.ITEM = product->name;
    fresh.HSN_CODE = product->hsn;
    fresh.IST_UNIT = product->unit;
    // The price with its sign: one below 0 gives the line no rate, its cell the price as it stands.
    const double price = shell::leadingNumber(product->price);
    const double rate = price > 0 ? price : price < 0 ? 0 : l.PR_A_F_S;
    // A kind that takes stock out takes it from the product's only batch in stock; the rate
    // stays the line's.
    if (kind && !kind->stock.createsBatchRows && kind->stock.batch.quantity) {
        if (const db::Result<bool> taken = dialogs::takeOnlyBatch(books, fresh); !taken)
            return db::Failure{db::unreadableMessage(QString::fromLatin1(books::kStockUnreadable),
                                                     taken.failure())};
    }
    setEditLine(fresh, 0, rate, 0, filteredNumber(product->tax), doc.header.saleType);
    // Written through the cell editor, as a product's fill writes them.
    const EditMode* mode = kind ? editMode(kind->id) : nullptr;
    const EditorForm form = mode ? mode->editorForm : EditorForm::Rounded;
    fresh.shownQty = {fresh.QTY, editorFigure(fresh.QTY, form)};
    fresh.shownRate = {fresh.PR_A_F_S, editorFigure(price < 0 ? price : fresh.PR_A_F_S, form)};
    fresh.shownAmount = {fresh.AMOUNT, editorFigure(fresh.AMOUNT, form)};
    l = fresh;
    return true;
}

void takeOneOfPickedCode(Document& doc, int row, const EditMode& mode)
{
    Line& l = lineOf(doc, row);
    // One at the rate the line is priced at, which is what the amount's cell then shows.
    setEditLine(l, 1, l.PR_A_F_S, pricingRate(l), wholeTaxRate(l), doc.header.saleType);
    l.shownQty = {l.QTY, editorFigure(l.QTY, mode.editorForm)};
    l.shownAmount = {l.AMOUNT, editorFigure(l.AMOUNT, mode.editorForm)};
}

db::Result<bool> takeEditProductBack(const db::Books& books, Document& doc, int row,
                                     const QString& name, const DocKind* kind)
{
    const db::Result<bool> taken = takeEditProduct(books, doc, row, name, nullptr, kind);
    if (!taken || !*taken)
        return taken;
    takeEditCell(doc, row, EditColumn::Quantity, QStringLiteral("1"));
    Line& l = lineOf(doc, row);
    l.shownQty = {l.QTY, money::plainText(l.QTY)};
    l.shownRate = {l.PR_A_F_S, money::plainText(l.PR_A_F_S)};
    l.shownAmount = {l.AMOUNT, money::plainText(l.AMOUNT)};
    return true;
}

LineGridProfile editGridProfile(const EditMode& mode)
{
    static constexpr OrderColumn kColumns[] = {OrderColumn::Item, OrderColumn::Quantity,
                                               OrderColumn::Rate, OrderColumn::Amount,
                                               OrderColumn::Tax,  OrderColumn::Serial};
    return {.columns = kColumns,
            .finishColumn = OrderColumn::Serial,
            .productNotFound = mode.productNotFound,
            .typedNotFound = mode.typedNotFound,
            .firstEntryNotFound = mode.firstEntryNotFound,
            .nameStaysOnItem = true,
            .saveKey = false,
            .f2Leaves = true,
            .listEscCloses = false,
            .backspaceLightsFirst = true};
}

std::optional<QString> editCellRefusal(EditColumn col, const QString& text)
{
    if (col == EditColumn::Description || col == EditColumn::Serial)
        return std::nullopt;
    const char* caption = kEditGridHeadings[size_t(col) - 1];
    return typedCellRefusal(QString::fromLatin1(caption), text, false, col == EditColumn::Quantity);
}

}  // namespace lekha::entry
