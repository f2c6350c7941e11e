// Saving a 100-line sale bill, purchase bill, sales return and stock journal in through the
// document store (old rows deleted, lines, batch stock, sundries, information, notes, header,
// postings, serials), each beside raw sqlite3 writing the same lines, batch rows, header and
// postings in one transaction.
#include "bench_support.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>

#include <optional>

using namespace lekha;

namespace {

constexpr int kLines = 100;
constexpr int kEarlierLines = 5000;

struct ShopYear : bench::FreshYear {
    explicit ShopYear(const entry::DocKind& kind)
    {
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, OP_BAL, D_OP_STOCK, PUR, "
                                 "PUR_FREE, PUR_RET, PUR_RET_FREE, SALE, SALE_FREE, SALE_RET, "
                                 "SALE_RET_FREE, D_QTY_OUT, STOCK) "
                                 "VALUES (?, 'B1', 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000)")
                      .arg(db::yt("SCHEEMS")));
        for (int i = 0; i < kLines; ++i) {
            q.addBindValue(QStringLiteral("Product %1").arg(i));
            q.exec();
        }
        // The products are the master's: a save refuses a line of a product it does not hold.
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_NAME) VALUES (?)").arg(db::yt("SCHEEM")));
        for (int i = 0; i < kLines; ++i) {
            q.addBindValue(QStringLiteral("Product %1").arg(i));
            q.exec();
        }
        // The bills' party carries their dues: it is an account of the year.
        q.prepare(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, ADC, OP_BAL, OP_BAL_CR) "
                                 "VALUES ('Ravi Stores', 'Sundry Debtors', 'D', 0, 0)")
                      .arg(db::yt("ACCOUNT")));
        q.exec();
        // Earlier bills of the year, so the batch sums have rows to count.
        q.prepare(QStringLiteral("INSERT INTO %1 (BILL_NO, ITEM, D_batch, QTY, DIT_SL) "
                                 "VALUES (?, ?, 'B1', 1, 0)")
                      .arg(db::yt(QString::fromLatin1(kind.lineTable))));
        for (int i = 0; i < kEarlierLines; ++i) {
            q.addBindValue(1000 + i / 50);
            q.addBindValue(QStringLiteral("Product %1").arg(i % kLines));
            q.exec();
        }
        t.commit();
    }
};

entry::Document hundredLines(const entry::DocKind& kind)
{
    entry::Document d;
    d.header.number = 1;
    d.header.date = QDate(2024, 6, 15);
    d.header.saleType = QStringLiteral("SGST");
    d.party.name = QStringLiteral("Ravi Stores");
    const auto rules = entry::pricingRules(kind, d.header.saleType, 0);
    for (int i = 0; i < kLines; ++i) {
        entry::Line l;
        l.ITEM = QStringLiteral("Product %1").arg(i);
        l.QTY = 2;
        l.BFD_RATE = 10.5 + i;
        l.TAXP = l.IGST_RATE = i % 2 ? 5 : 18;
        l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
        l.BATCH = QStringLiteral("B1");
        entry::priceLine(l, rules);
        d.lines.push_back(l);
    }
    d.payments = {{QStringLiteral("CASH"), 500, QStringLiteral("Cash in Hands")}};
    return d;
}

// The hundred-line bill saved once through the store, as its save hands it back to be saved
// again; none when it failed.
std::optional<entry::Document> storedBill(benchmark::State& state, entry::DocumentStore& store,
                                          const entry::DocKind& kind)
{
    const entry::SaveResult saved = store.save(hundredLines(kind));
    if (!saved.saved) {
        state.SkipWithError("the bill was not saved");
        return std::nullopt;
    }
    return saved.document;
}

// The bill saved again over the rows its last save stored, as the window that saved it holds it.
bool saveAgain(entry::DocumentStore& store, entry::Document& bill)
{
    const entry::SaveResult r = store.save(bill);
    bill.recalledStamp = r.document.recalledStamp;
    return r.saved;
}

void BillSave(benchmark::State& state, const entry::DocKind& kind)
{
    ShopYear year(kind);
    entry::DocumentStore store(kind, bench::workingBooks());
    std::optional<entry::Document> bill = storedBill(state, store, kind);
    if (!bill)
        return;
    for (auto _ : state)
        if (!saveAgain(store, *bill)) {
            state.SkipWithError("the bill was not saved again");
            return;
        }
}

// The bill edit windows' rewrite of the same bill, its footer with a discount and freight, saved
// once; with `requantify` the bill that every other rewrite saves sells one more of each line,
// so that every batch's stock moves.
struct EditedBills {
    entry::Document bill;
    entry::Document other;
    bool otherNext = false;
    bool saved = false;  // the first save

    EditedBills(const entry::EditMode& mode, bool requantify) : bill(hundredLines(mode.kind))
    {
        bill.footer = entry::BillFooter{};
        bill.footer->DISP = 2;
        bill.footer->frpm = QStringLiteral("+");
        bill.footer->framt = 50;
        const entry::SaveResult first = entry::saveEditedBill(bench::programContext(), mode, bill);
        saved = first.saved;
        bill.state = entry::DocState::Loaded;
        stamp = first.document.recalledStamp;
        other = bill;
        if (!requantify)
            return;
        const auto rules = entry::pricingRules(mode.kind, other.header.saleType, 0);
        for (entry::Line& l : other.lines) {
            l.QTY += 1;
            entry::priceLine(l, rules);
        }
    }
    // The next rewrite, the bill and the other in turn, each over the rows the last stored.
    bool saveNext(const entry::EditMode& mode)
    {
        entry::Document& d = otherNext ? other : bill;
        otherNext = !otherNext;
        d.recalledStamp = stamp;
        const entry::SaveResult r = entry::saveEditedBill(bench::programContext(), mode, d);
        stamp = r.document.recalledStamp;
        return r.saved;
    }
    std::optional<QByteArray> stamp;
};

void BillEditSave(benchmark::State& state, const entry::EditMode& mode, bool requantify)
{
    ShopYear year(mode.kind);
    EditedBills bills(mode, requantify);
    if (!bills.saved) {
        state.SkipWithError("the bill was not saved");
        return;
    }
    for (auto _ : state)
        if (!bills.saveNext(mode)) {
            state.SkipWithError("the bill was not saved again");
            return;
        }
}

struct Raw {
    sqlite3* handle;
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_prepare_v2(handle, utf8.constData(), -1, &stmt, nullptr);
        return stmt;
    }
    static QString marks(int n)
    {
        QString s = QStringLiteral("?");
        for (int i = 1; i < n; ++i)
            s += QStringLiteral(", ?");
        return s;
    }
};

// Raw sqlite3 writing what one save of bill `number` writes: its old lines, header and
// postings deleted, then its lines with their batch rows, its header and five postings, in one
// transaction.
class RawBillRows {
public:
    // With `ownPostings` the postings carry the bill's number in the kind's ledger column, so
    // that they stay apart from another bill's that the store saves on the same file.
    RawBillRows(const entry::DocKind& kind, int number, bool ownPostings = false)
        : m_raw{bench::rawHandle()},
          m_kind(kind),
          m_number(number),
          m_ownPostings(ownPostings),
          m_lines(db::yt(QString::fromLatin1(kind.lineTable))),
          m_header(db::yt(QString::fromLatin1(kind.headerTable))),
          m_etype(kind.postings.ETYPE)
    {
        m_deletes = {QStringLiteral("DELETE FROM %1 WHERE BILL_NO = %2").arg(m_lines).arg(number),
                     QStringLiteral("DELETE FROM %1 WHERE BILL_NO = %2").arg(m_header).arg(number),
                     QStringLiteral("DELETE FROM %1 WHERE %2 = %3 AND ETYPE = '%4'")
                         .arg(db::yt("LEDGER"), QString::fromLatin1(kind.postings.ledgerKeyColumn))
                         .arg(number)
                         .arg(QString::fromLatin1(kind.postings.ETYPE))};
    }

    void write()
    {
        const int lineColumns = int(m_kind.lineColumns.size());
        const int headerColumns = int(m_kind.headerColumns.size());
        sqlite3_exec(m_raw.handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const QString& sql : m_deletes) {
            sqlite3_stmt* d = m_raw.prepare(sql);
            sqlite3_step(d);
            sqlite3_finalize(d);
        }
        sqlite3_stmt* line = m_raw.prepare(
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(m_lines, Raw::marks(lineColumns)));
        // A kind without a free column (the stock journal) sets its quantity column only.
        const QString free = m_kind.stock.batch.freeQuantity
                                 ? QStringLiteral(", %1 = 0")
                                       .arg(QString::fromLatin1(m_kind.stock.batch.freeQuantity))
                                 : QString();
        sqlite3_stmt* stock = m_raw.prepare(
            QStringLiteral("UPDATE %1 SET %2 = ?%3, STOCK = OP_BAL - ? "
                           "WHERE SG_NAME = ? AND BATCH = 'B1'")
                .arg(db::yt("SCHEEMS"), QString::fromLatin1(m_kind.stock.batch.quantity), free));
        for (int i = 0; i < kLines; ++i) {
            const QByteArray item = QStringLiteral("Product %1").arg(i).toUtf8();
            sqlite3_bind_int(line, 1, m_number);
            sqlite3_bind_text(line, 2, "2024-06-15", -1, SQLITE_STATIC);
            for (int c = 3; c <= lineColumns; ++c)
                sqlite3_bind_double(line, c, 2.0 + c);
            sqlite3_bind_text(line, 8, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
            sqlite3_bind_double(stock, 1, 52);
            sqlite3_bind_double(stock, 2, 52);
            sqlite3_bind_text(stock, 3, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stock);
            sqlite3_reset(stock);
        }
        sqlite3_finalize(line);
        sqlite3_finalize(stock);
        sqlite3_stmt* head = m_raw.prepare(
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(m_header, Raw::marks(headerColumns)));
        for (int c = 1; c <= headerColumns; ++c)
            sqlite3_bind_double(head, c, c);
        sqlite3_bind_int(head, 1, m_number);
        sqlite3_step(head);
        sqlite3_finalize(head);
        sqlite3_stmt* posting = m_raw.prepare(
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(db::yt("LEDGER"), Raw::marks(27)));
        for (int r = 0; r < 5; ++r) {
            for (int c = 1; c <= 27; ++c)
                sqlite3_bind_double(posting, c, c);
            if (m_ownPostings)
                sqlite3_bind_int(posting, ledgerKeyPlace(m_kind), m_number);
            sqlite3_bind_text(posting, 21, m_etype.constData(), -1, SQLITE_STATIC);
            sqlite3_step(posting);
            sqlite3_reset(posting);
        }
        sqlite3_finalize(posting);
        sqlite3_exec(m_raw.handle, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    Raw m_raw;
    // The place of the kind's ledger column among the ledger's columns, counted from 1.
    static int ledgerKeyPlace(const entry::DocKind& kind)
    {
        const char* const keys[] = {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",
                                    "RV_NO",   "JV_NO",    "CRV_NO",    "DRv_no"};
        for (int k = 0; k < 9; ++k)
            if (qstricmp(keys[k], kind.postings.ledgerKeyColumn) == 0)
                return k + 1;
        return 1;
    }

    const entry::DocKind& m_kind;
    int m_number;
    bool m_ownPostings;
    QString m_lines;
    QString m_header;
    QByteArray m_etype;
    QStringList m_deletes;
};

void RawSqliteRows(benchmark::State& state, const entry::DocKind& kind)
{
    ShopYear year(kind);
    RawBillRows raw(kind, 1);
    for (auto _ : state)
        raw.write();
}

// The store's save of the bill beside raw sqlite3's writes of another at every iteration.
void BillSaveBesideRawRows(benchmark::State& state, const entry::DocKind& kind)
{
    ShopYear year(kind);
    entry::DocumentStore store(kind, bench::workingBooks());
    std::optional<entry::Document> bill = storedBill(state, store, kind);
    if (!bill)
        return;
    RawBillRows raw(kind, 2, /*ownPostings=*/true);
    bench::saveBesideRaw(
        state, [&] { return saveAgain(store, *bill); }, [&] { raw.write(); });
}

// The bill edit's rewrite beside raw sqlite3's writes of another bill at every iteration.
void BillEditSaveBesideRawRows(benchmark::State& state, const entry::EditMode& mode,
                               bool requantify)
{
    ShopYear year(mode.kind);
    EditedBills bills(mode, requantify);
    if (!bills.saved) {
        state.SkipWithError("the bill was not saved");
        return;
    }
    RawBillRows raw(mode.kind, 2, /*ownPostings=*/true);
    bench::saveBesideRaw(
        state, [&] { return bills.saveNext(mode); }, [&] { raw.write(); });
}

}  // namespace

BENCHMARK_CAPTURE(BillSave, Sale, entry::kSaleKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, Sale, entry::kSaleKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSave, Purchase, entry::kPurchaseKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, Purchase, entry::kPurchaseKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillEditSave, Purchase, entry::kPurchaseEdit, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillEditSave, PurchaseEveryLineRequantified, entry::kPurchaseEdit, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSave, SalesReturn, entry::kSalesReturnKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, SalesReturn, entry::kSalesReturnKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSave, StockIn, entry::kStockInKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, StockIn, entry::kStockInKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSave, PurchaseReturn, entry::kPurchaseReturnKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, PurchaseReturn, entry::kPurchaseReturnKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSave, StockOut, entry::kStockOutKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawSqliteRows, StockOut, entry::kStockOutKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, Sale, entry::kSaleKind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, Purchase, entry::kPurchaseKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, SalesReturn, entry::kSalesReturnKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, StockIn, entry::kStockInKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, PurchaseReturn, entry::kPurchaseReturnKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillSaveBesideRawRows, StockOut, entry::kStockOutKind)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillEditSaveBesideRawRows, Purchase, entry::kPurchaseEdit, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BillEditSaveBesideRawRows, PurchaseEveryLineRequantified, entry::kPurchaseEdit,
                  true)
    ->Unit(benchmark::kMillisecond);
