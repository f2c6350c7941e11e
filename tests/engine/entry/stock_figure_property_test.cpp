// A long random day of every kind that moves stock, orders loaded into sales and stock outs,
// products typed into purchase-return edit rows, batches opened in the batch window, names
// with trailing blanks and quantities in tenths: after every step each product's batch rows
// add up to the stock the statement shows, and that to a recount of the six line tables done
// here.
#include "engine/books/item_stock.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/document_store.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/masters/product.h"
#include "support/test_settings.h"
#include "support/found.h"
#include "support/own_context.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/settled_books.h"
#include "support/stored_orders.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <map>

using namespace lekha;
using namespace lekha::entry;

namespace {

constexpr int kSteps = 1500;
const QStringList kItems{"Pen", "Book", "Ink", "Soap", "Rice"};
const DocKind* const kKinds[] = {&kSaleKind,           &kPurchaseKind, &kSalesReturnKind,
                                 &kPurchaseReturnKind, &kStockInKind,  &kStockOutKind};

// The stock of `item` from its master opening and the stored lines, counted apart from the
// program's own rule: what came in less what went out, minus lines the other way.
double recounted(test::TestDataFile& file, const QString& item)
{
    double stock = file.scalar(QStringLiteral("SELECT COALESCE(OP_BAL, 0) FROM %1 WHERE "
                                              "SG_NAME = ?")
                                   .arg(db::yt("SCHEEM")),
                               {item})
                       .toDouble();
    for (const auto& [table, in, signs] :
         {std::tuple{"PUR", 1, true}, std::tuple{"SRR", 1, false}, std::tuple{"ST_PUR", 1, false},
          std::tuple{"SALES", -1, true}, std::tuple{"PRR", -1, false},
          std::tuple{"ST_RET", -1, false}}) {
        const QString sign =
            signs ? QStringLiteral("CASE WHEN D_QTY_SIN = '-' THEN -1 ELSE 1 END *") : QString();
        stock += in * file.scalar(QStringLiteral("SELECT COALESCE(SUM(%1 (COALESCE(QTY, 0) + "
                                                 "COALESCE(DIT_SL, 0))), 0) FROM %2 WHERE ITEM = ?")
                                      .arg(sign, db::yt(QString::fromLatin1(table))),
                                  {item})
                          .toDouble();
    }
    return stock;
}

struct StockDay {
    // Pen, Book and Ink with 100 in B1, small enough to run short.
    test::SettledBooks b{test::SaleMasters{}};
    QRandomGenerator random{20261229};
    std::map<const DocKind*, std::map<qint64, Document>> stored;
    int refused = 0, saved = 0, orders = 0, editRows = 0, openings = 0;

    StockDay()
    {
        // Soap with an opening typed in the master and no batches; Rice with none at all.
        masters::ProductEntry soap = test::product(QStringLiteral("S"), QStringLiteral("Soap"));
        soap.opStock = QStringLiteral("20");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        masters::ProductEntry rice = test::product(QStringLiteral("R"), QStringLiteral("Rice"));
        rice.opStock = QStringLiteral("0");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), rice).outcome, masters::Outcome::Done);
    }

    int pick(int n) { return int(random.bounded(n)); }

    Line line(const DocKind& kind)
    {
        const double quantities[] = {0.1, 0.2, 0.3, 1, 2.5, 7};
        Line l = test::kindLine(kind, quantities[pick(6)], 10);
        l.ITEM =
            kItems[pick(int(kItems.size()))] + (pick(4) == 0 ? QStringLiteral(" ") : QString());
        const QString batches[] = {QStringLiteral("B1"), QStringLiteral("B1 "),
                                   QStringLiteral("B2"), QString()};
        l.BATCH = batches[pick(4)];
        l.QTY_SIN = storesSign(kind) && pick(6) == 0;
        priceLine(l, pricingRules(kind, test::saleTypeOf(kind), 0));
        return l;
    }

    // An order of one or two products, loaded as its window loads it.
    std::vector<Line> fromOrder(const DocKind& kind)
    {
        const qint64 order = ++orders;
        entry::Order o = test::typedOrder({order, QDate(2024, 6, 14), QString()}, {});
        for (int sl = 1; sl <= 1 + pick(2); ++sl) {
            entry::OrderLine l;
            l.ICODE = QStringLiteral("C");
            l.ITEM = kItems[pick(int(kItems.size()))];
            l.QTY = 0.1 * (1 + pick(30));
            l.RATE = 10;
            l.AMOUNT = entry::orderLineAmount(l.QTY, l.RATE);
            l.TAX = 5;
            l.unit = QStringLiteral("PCS");
            l.productType = QStringLiteral("Y");
            o.lines.push_back(l);
        }
        test::storeOrder(kOrderKind, o);
        QSqlDatabase db = b.file.db();
        return loadOrder(test::workingBooks(), QString::number(order), kind, test::saleTypeOf(kind),
                         0)
            .lines;
    }

    // A batch typed into the batch opening-stock window, a new one or one that exists.
    SaveResult openBatch()
    {
        dialogs::BatchFields f;
        const QString batches[] = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("B2"),
                                   QStringLiteral("B1")};
        f.BATCH = batches[pick(4)];
        f.MRP = f.SALE_PRICE = QStringLiteral("12");
        QSqlDatabase db = b.file.db();
        const auto failed =
            dialogs::saveBatchStock(test::OwnContext().context(), kItems[pick(int(kItems.size()))],
                                    f, 0.1 * (1 + pick(50)), 1, false);
        EXPECT_EQ(failed, std::nullopt);
        ++openings;
        return {true, {}, {}};
    }

    SaveResult step()
    {
        if (pick(20) == 0)
            return openBatch();
        const DocKind& kind = *kKinds[pick(int(std::size(kKinds)))];
        const qint64 number = 1 + pick(6);
        auto& mine = stored[&kind];
        const auto it = mine.find(number);
        if (it != mine.end() && pick(6) == 0) {
            EXPECT_TRUE(DocumentStore(kind, test::programContext())
                            .remove(number, QStringLiteral("ADM"))
                            .done);
            mine.erase(it);
            return {true, {}, {}};
        }
        Document d = test::kindBill(kind, number, {});
        if (it != mine.end() && pick(3) == 0)
            d = it->second;  // saved again as it stands
        else if ((&kind == &kSaleKind || &kind == &kStockOutKind) && pick(3) == 0)
            d.lines = fromOrder(kind);
        else
            for (int i = 1 + pick(3); i > 0; --i)
                d.lines.push_back(line(kind));
        // Typed afresh over the stored one, as the window that recalled it holds it.
        d.state = it == mine.end() ? DocState::New : DocState::Loaded;
        if (it != mine.end())
            d.recalledStamp = it->second.recalledStamp;
        d.header.number = number;
        SaveResult r;
        if (&kind == &kPurchaseReturnKind && pick(2) == 0) {
            // Typed into the edit window's rows by code.
            Document edit = newEditDocument(number, test::kSaleDate, 0);
            edit.header.saleType = d.header.saleType;
            edit.party = d.party;
            edit.state = d.state;
            edit.recalledStamp = d.recalledStamp;
            for (int row = 1; row <= 1 + pick(2); ++row) {
                EXPECT_TRUE(takeEditProduct(test::workingBooks(), edit, row,
                                            pick(2) ? QStringLiteral("S") : QStringLiteral("Ink"),
                                            nullptr, &kind)
                                .ok());
                takeEditCell(edit, row, EditColumn::Quantity, QStringLiteral("0.3"));
            }
            ++editRows;
            r = saveEditedBill(test::programContext(), kPurchaseReturnEdit, edit, test::kSaleTime);
        } else {
            calculate(d, kind);
            r = DocumentStore(kind, test::programContext()).save(d, test::kSaleTime);
        }
        if (r.saved) {
            ++saved;
            mine[number] = test::loaded(DocumentStore(kind, test::programContext()).load(number));
        } else {
            ++refused;
        }
        return r;
    }
};

}  // namespace

TEST(StockFigureProperty, EveryProductsBatchRowsAreItsStatementAndARecountOfItsLines)
{
    StockDay run;
    ASSERT_TRUE(run.b.file.ok());
    QSqlDatabase db = run.b.file.db();
    for (int s = 0; s < kSteps; ++s) {
        const SaveResult r = run.step();
        if (!r.saved) {
            ASSERT_TRUE(r.message.endsWith(QString::fromLatin1(kQtyOverStock)) ||
                        r.message.contains(QString::fromLatin1(kPickABatch)))
                << "step " << s << ": " << r.message.toStdString();
        }
        for (const QString& item : kItems) {
            const double rows =
                run.b.file
                    .scalar(QStringLiteral("SELECT COALESCE(SUM(STOCK), 0) FROM %1 WHERE "
                                           "SG_NAME = ?")
                                .arg(db::yt("SCHEEMS")),
                            {item})
                    .toDouble();
            const double statement =
                test::found(books::stockOnDate(test::workingBooks(), item, test::kSaleDate))
                    .value_or(-1e9);
            ASSERT_NEAR(rows, statement, 1e-6) << item.toStdString() << " step " << s;
            ASSERT_NEAR(statement, recounted(run.b.file, item), 1e-6)
                << item.toStdString() << " step " << s;
        }
    }
    EXPECT_GT(run.saved, kSteps / 3);
    EXPECT_GT(run.refused, 20);
    EXPECT_GT(run.orders, 50);
    EXPECT_GT(run.editRows, 50);
    EXPECT_GT(run.openings, 30);
}
