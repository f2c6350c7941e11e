#include "engine/entry/order_to_bill.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/books/item_stock.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/pricing.h"

namespace lekha::entry {

QString orderBilledMessage(const QString& billNo, const char* words)
{
    return QString::fromLatin1(words) + QStringLiteral(" BILL NO IS ") + billNo;
}

OrderLoad loadOrder(const db::Books& books, const QString& typed, const DocKind& kind,
                    const QString& saleType, qint16 D_TAX_AFD)
{
    OrderLoad load;
    if (!(shell::leadingNumber(typed) > 0))
        return load;
    load.status = OrderLoad::NotFound;
    load.message = QString::fromLatin1(kOrderNotFound);
    // "12abc" is no order's number, but where the kind's number box reads the number its
    // text begins with, so does its order box.
    const qint64 number =
        kind.numberBox == NumberBoxReading::Leading ? leadingNumber(typed) : parseNumber(typed);
    if (!validNumber(number))
        return load;

    const QString kot = books.table(QStringLiteral("KOT"));
    const auto unreadable = [&](const db::Rows& r) {
        load.status = OrderLoad::Unreadable;
        load.message =
            db::unreadableMessage(QString::fromLatin1(kOrderKind.unreadableMessage),
                                  db::failureOf(QStringLiteral("The order's lines"), r.failure()));
        load.lines.clear();
        return load;
    };
    db::Rows q(books.db(),
               // An order keeps no product code: the bill's line takes the product's.
               QStringLiteral("SELECT BILL_DT, P_NAME, ADD1, ADD2, ADD3, D_MOB, D_EMAIL, "
                              "D_GSTIN, SL, COALESCE((SELECT p.SG_CODE FROM %2 p "
                              "WHERE p.SG_NAME = k.ITEM ORDER BY p.rowid LIMIT 1), ''), ITEM, "
                              "QTY, RATE, TAX, D_UN, D_HSN, D_PD_TY, D_TOOTH_NO, D_SHADE "
                              "FROM %1 k WHERE KOT_NO = ? AND COALESCE(BLR, 0) < 1 ORDER BY SL")
                   .arg(kot, books.table(QStringLiteral("SCHEEM"))),
               {number});
    const PricingRules rules = pricingRules(kind, saleType, D_TAX_AFD);
    // A kind whose lines take rates by the entry type shows an order's rates as they stand.
    const bool byType = lineFillRules(kind, ProductFill::Box, 0).ratesByEntryType;
    const bool taxed = !byType || entryTypeCarriesRates(saleType);
    while (q.next()) {
        if (load.lines.empty()) {
            load.orderDate = q.valueText(0);
            Party& p = load.party;
            p.name = q.valueText(1);
            p.address = {q.valueText(2), q.valueText(3), q.valueText(4)};
            p.PARTY_MOBILE = p.smsMobile = q.valueText(5);
            p.PARTY_EMAIL = q.valueText(6);
            p.PARTY_TIN = q.valueText(7);
        }
        const QString item = q.valueText(10);
        auto same = std::find_if(load.lines.begin(), load.lines.end(), [&](const Line& l) {
            return l.ITEM.compare(item, Qt::CaseInsensitive) == 0;
        });
        if (same != load.lines.end()) {
            same->QTY += q.valueReal(11);
            continue;
        }
        if (int(load.lines.size()) == Document::kMaxLines)
            continue;  // the bill holds no more lines; the order keeps them open
        Line l;
        l.ICODE = q.valueText(9);
        l.ITEM = item;
        l.QTY = q.valueReal(11);
        l.BFD_RATE = l.BFD_SCHEME = q.valueReal(12);
        l.TAXP = l.IGST_RATE = taxed ? q.valueReal(13) : 0;
        l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
        // The tax cells show the line's rates whatever D_BL_TX_SHOW says.
        l.taxAlwaysShown = true;
        l.IST_UNIT = q.valueText(14);
        l.HSN_CODE = q.valueText(15);
        l.d_pd_ty = q.valueText(16);
        l.tooth_no = q.valueText(17);
        l.shade = q.valueText(18);
        load.lines.push_back(std::move(l));
    }
    if (!q.ok())
        return unreadable(q);
    for (Line& l : load.lines) {
        // The line moves a batch as a line the grid took: the product's only batch in stock
        // at once (the order's rate stays); with several the clerk picks one before the save.
        const double rate = l.BFD_RATE;
        const db::Result<bool> taken = dialogs::takeOnlyBatch(books, l);
        if (!taken) {
            load.status = OrderLoad::Unreadable;
            load.message = db::unreadableMessage(QString::fromLatin1(books::kStockUnreadable),
                                                 taken.failure());
            load.lines.clear();
            return load;
        }
        if (*taken)
            l.BFD_RATE = l.BFD_SCHEME = rate;
        priceLine(l, rules);
        // The quantity and a price as the order holds them, in plain numbers; a rate with the
        // tax taken out and the amount in the amount text.
        l.shownQty = {l.QTY, money::plainText(l.QTY)};
        l.shownRate = {l.PR_A_F_S, rules.pricesIncludeTax ? format::amountText(l.PR_A_F_S)
                                                          : money::plainText(l.BFD_RATE)};
        l.shownAmount = {l.AMOUNT, format::amountText(l.AMOUNT)};
    }
    if (!load.lines.empty()) {
        // The order's customer is an account of the year or a name typed on the order.
        const db::Result<PartyKind> party = partyKindOf(books, load.party.name);
        if (!party) {
            load.status = OrderLoad::Unreadable;
            load.message = db::unreadableMessage(
                QString::fromLatin1(kOrderKind.unreadableMessage),
                db::failureOf(QStringLiteral("The customer's account"), party.failure()));
            load.lines.clear();
            return load;
        }
        load.party.kind = *party;
        load.status = OrderLoad::Loaded;
        load.message.clear();
        load.number = number;
        return load;
    }

    // No open line: billed, cancelled, or no such order.
    db::Rows billed(books.db(), QStringLiteral("SELECT BILL_NO FROM %1 WHERE KOT_NO = ?").arg(kot),
                    {number});
    if (billed.next()) {
        load.status = OrderLoad::Billed;
        load.message = orderBilledMessage(
            billed.valueText(0), kind.orders.billedWords ? kind.orders.billedWords : kOrderBilled);
    }
    if (!billed.ok())
        return unreadable(billed);
    return load;
}

void takeOrder(Document& doc, const OrderLoad& order)
{
    if (order.status != OrderLoad::Loaded)
        return;
    doc.party = order.party;
    // The order's lines take the first rows, each whole; a row below them stays as it was.
    if (doc.lines.size() < order.lines.size())
        doc.lines.resize(order.lines.size());
    std::copy(order.lines.begin(), order.lines.end(), doc.lines.begin());
    doc.header.orderNumber = QString::number(order.number);
    doc.header.orderDate = order.orderDate;
    doc.header.fromOrder = true;
}

}  // namespace lekha::entry
