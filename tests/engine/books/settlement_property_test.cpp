// A long random day of bills and the vouchers that pay them: after every step the bills, the
// vouchers and the ledger must still tell one story, and so must the stock and the serials.

#include "engine/base/money.h"
#include "engine/books/balance.h"
#include "engine/books/bills.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/totals.h"
#include "engine/vouchers/voucher_store.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <random>

using namespace lekha;
using namespace lekha::entry;
using test::SettledBooks;

namespace {

constexpr int kSteps = 2000;

// Both books with the voucher lines that settle them and where a bill's own payment is posted
// (every payment of this run is in CASH).
struct Book {
    const DocKind* kind;
    books::BillBook bills;
    vouchers::VoucherKindId settledBy;
    const char* settlingTable;
    const char* settlingSql;  // voucher, bill, amount of every line naming a bill
    const char* ownSql;       // bill, own payment posted
    const char* otherParty;   // an account of the same group whose bills these are not
};
const Book kBooks[] = {
    {&kSaleKind, books::BillBook::Sale, vouchers::VoucherKindId::Receipt, "RECEIVE",
     "SELECT BILL_NO, D_SALE_BILL, AMOUNT FROM %1 WHERE D_SALE_BILL > 0",
     "SELECT BILL_NO, DEBIT FROM %1 WHERE ETYPE = 'SALES' AND NAME = 'CASH'", "Asha Traders"},
    {&kPurchaseKind, books::BillBook::Purchase, vouchers::VoucherKindId::Payment, "PAYMENT",
     "SELECT BILL_NO, M_VOUCHER, debit FROM %1 WHERE M_VOUCHER > 0",
     "SELECT PBILL_NO, CREDIT FROM %1 WHERE ETYPE = 'PURCHASE' AND NAME = 'CASH'",
     "Bansal Agencies"},
};

// Quill is never bought: only the sales move its stock, and a sale of more than is left is refused.
// Set comes with its serials, one unit each: bought with new ones, sold from those in stock.
constexpr double kQuillOpening = 30;
const QString kQuill = QStringLiteral("Quill");
const QString kSet = QStringLiteral("Set");

qint64 paise(const QVariant& v)
{
    return money::paise(v.toDouble());
}

// Whole rupees of an amount in paise, a half going up.
qint64 wholeRupees(qint64 p)
{
    return qint64(std::floor((double(p) + 50) / 100));
}

// An amount in paise rounded to whole rupees as a bill prints it, in paise.
qint64 printed(qint64 p)
{
    return money::paise(money::rupees(double(p) / 100));
}

// What a bill's save posts to its party, in paise, of a net with `own` paid at the counter: whole
// rupees paid come off the printed net, a payment with paise off the net itself, and the rest is
// taken to whole rupees, a half going up.
qint64 duesPosted(qint64 net, qint64 own)
{
    return 100 * wholeRupees((own % 100 == 0 ? printed(net) : net) - own);
}

struct StoredBill {
    qint64 number = 0;
    qint64 net = 0, payment = 0, dues = 0;  // paise
    bool cancelled = false;
    qint64 own = 0, settled = 0;  // paise, from the ledger and the voucher lines
};

class SettlementRun {
public:
    SettledBooks b;
    std::mt19937 rng{20240615};
    int step = 0;
    // How often the paths that matter were taken, so the run is known to reach them.
    int settledResaves = 0, refusedChanges = 0, refusedRemovals = 0, vouchersTakenBack = 0;
    int stockRefusals = 0, serialRefusals = 0, serialsSold = 0;
    // Vouchers asking a bill more than it owes, or another party's bill, and how many the store
    // refused; vouchers on a number no bill carried when they were saved, which pay nothing.
    int overAsked = 0, overRefused = 0, othersAsked = 0, othersRefused = 0, unknownNumbers = 0;
    QSet<qint64> payingNothing[2];
    QHash<qint64, qint64> paidWhenCancelled;  // sale bills, paise
    // Which document holds each serial of Set: the purchase that brought it, the sale that took it.
    QHash<QString, qint64> boughtBy, soldBy;
    int serialsMade = 0;

    SettlementRun()
    {
        test::addProduct(test::madeProduct(QStringLiteral("QUILL"), kQuill));
        test::addBatch(b.file, kQuill, QStringLiteral("B1"), kQuillOpening);
        test::addProduct(test::madeProduct(QStringLiteral("SET"), kSet));
        test::addBatch(b.file, kSet, QStringLiteral("B1"), 0);
        for (const Book& book : kBooks)
            test::addAccount(
                b.file, QString::fromLatin1(book.otherParty), 0, 0,
                book.kind->postings.tradeDebited ? "Sundry Creditors" : "Sundry Debtors",
                QStringLiteral("D"));
    }

    int indexOf(const Book& book) const { return &book == &kBooks[0] ? 0 : 1; }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    QHash<qint64, qint64> sums(const QString& sql)
    {
        QHash<qint64, qint64> by;
        QSqlQuery q(b.file.db());
        EXPECT_TRUE(q.exec(sql));
        while (q.next())
            by[q.value(0).toLongLong()] += paise(q.value(1));
        return by;
    }

    // What the voucher lines paid on each bill, in paise: every line naming a bill, but those
    // of the vouchers saved on a number no bill carried then.
    // Those others under bill 0: money the party paid that no bill took.
    QHash<qint64, qint64> settledSums(const Book& book)
    {
        QHash<qint64, qint64> by;
        QSqlQuery q(b.file.db());
        EXPECT_TRUE(
            q.exec(QString::fromLatin1(book.settlingSql).arg(db::yt(book.settlingTable))));
        while (q.next())
            by[payingNothing[indexOf(book)].contains(q.value(0).toLongLong())
                   ? 0
                   : q.value(1).toLongLong()] += paise(q.value(2));
        return by;
    }

    std::vector<StoredBill> bills(const Book& book)
    {
        const auto settled = settledSums(book);
        const auto own = sums(QString::fromLatin1(book.ownSql).arg(db::yt("LEDGER")));
        std::vector<StoredBill> all;
        QSqlQuery q(b.file.db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT BILL_NO, NET_AMOUNT, PAYMENT, DUES, BREMARK FROM "
                                          "%1 ORDER BY BILL_NO")
                               .arg(db::yt(book.kind->headerTable))));
        while (q.next()) {
            StoredBill s;
            s.number = q.value(0).toLongLong();
            s.net = paise(q.value(1));
            s.payment = paise(q.value(2));
            s.dues = paise(q.value(3));
            s.cancelled = q.value(4).toString() == u"CANCEL";
            s.own = own.value(s.number);
            s.settled = settled.value(s.number);
            all.push_back(s);
        }
        return all;
    }

    void expectBooksAgree()
    {
        for (const Book& book : kBooks) {
            // what the party paid that no bill took comes off what its bills owe
            qint64 dues = -settledSums(book).value(0);
            for (const StoredBill& s : bills(book)) {
                SCOPED_TRACE(QStringLiteral("%1 bill %2")
                                 .arg(book.kind->texts.windowName)
                                 .arg(s.number)
                                 .toStdString());
                if (s.cancelled) {
                    EXPECT_EQ(s.payment, paidWhenCancelled.value(s.number))
                        << "a cancelled bill keeps what it was paid";
                    EXPECT_EQ(s.dues, 0) << "a cancelled bill has no dues";
                    EXPECT_EQ(s.settled, 0) << "nothing settles a cancelled bill";
                    continue;
                }
                // the own part as its save posted it, as the bill's dues posting counts it
                EXPECT_EQ(s.payment, s.own + s.settled);
                // and what the vouchers settled off them to the paisa
                EXPECT_EQ(s.dues, duesPosted(s.net, s.own) - s.settled);
                dues += s.dues;
            }
            // Every other voucher line pays a bill that is there; the party owes what its bills
            // owe.
            const QString party = test::partyOf(*book.kind);
            const qint64 balance = paise(b.balance(party));
            EXPECT_EQ(book.kind->postings.tradeDebited ? -balance : balance, dues)
                << party.toStdString();
            QSqlDatabase db = b.file.db();
            const auto totals = books::accountTotals(test::workingBooks(), party);
            ASSERT_TRUE(totals);
            const qint64 opening = paise(
                b.file.scalar(QStringLiteral("SELECT OP_BAL - OP_BAL_CR FROM %1 WHERE NAME = ?")
                                  .arg(db::yt("ACCOUNT")),
                              {party}));
            EXPECT_EQ(money::paise(totals->balance()), opening + balance);
        }
        const qint64 debit =
            paise(b.file.scalar(QStringLiteral("SELECT SUM(ROUND(DEBIT * 100)) / 100.0 FROM %1")
                                    .arg(db::yt("LEDGER"))));
        const qint64 credit =
            paise(b.file.scalar(QStringLiteral("SELECT SUM(ROUND(CREDIT * 100)) / 100.0 FROM %1")
                                    .arg(db::yt("LEDGER"))));
        EXPECT_EQ(debit, credit);
    }

    Line productLine(const DocKind& kind, const QString& product, double qty)
    {
        Line l = test::kindLine(kind, qty, (500 + pick(30000)) / 100.0);
        l.ITEM = product;
        l.ICODE = product.left(3).toUpper();
        return l;
    }

    // A bill of 1 to 3 lines of Pen, perhaps with Quill (a sale) and Set with its serials; paid in
    // part, in full or not at all, paise and all.
    Document newBill(const DocKind& kind, qint64 number)
    {
        std::vector<Line> lines;
        const double taxes[] = {0, 5, 12, 18};
        for (int i = pick(3); i >= 0; --i) {
            Line l = test::kindLine(kind, 1 + pick(20), (500 + pick(30000)) / 100.0);
            l.IGST_RATE = l.TAXP = taxes[pick(4)];
            l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
            priceLine(l, pricingRules(kind, QStringLiteral("SGST"), 0));
            lines.push_back(l);
        }
        if (!kind.postings.tradeDebited && chance(20))
            lines.push_back(productLine(kind, kQuill, 1 + pick(8)));
        QStringList serials;
        if (kind.postings.tradeDebited) {
            for (int i = pick(3); i > 0; --i)
                serials << QStringLiteral("SN%1").arg(++serialsMade);
        } else {
            const QStringList stocked = serialsInStock();
            for (int i = std::min(pick(3), int(stocked.size())); i > 0; --i)
                serials << stocked[pick(int(stocked.size()))];
            serials.removeDuplicates();
        }
        if (!serials.isEmpty()) {
            lines.push_back(productLine(kind, kSet, double(serials.size())));
            lines.back().serials = serials;
            lines.back().P_SL_NO = true;
        }
        Document doc = test::kindBill(kind, number, std::move(lines));
        calculate(doc, kind);
        setOwnPayment(doc, kind, chance(30) ? 0 : pick(int(doc.totals.NETTOT * 100) + 1) / 100.0);
        return doc;
    }

    void setOwnPayment(Document& doc, const DocKind& kind, double paid)
    {
        doc.payments.clear();
        if (paid > 0)
            doc.payments = {{QStringLiteral("CASH"), paid, QStringLiteral("Cash in Hands")}};
        calculate(doc, kind);
    }

    const Book& anyBook() { return kBooks[pick(2)]; }

    // The serials of Set bought and not sold, as the test kept them.
    QStringList serialsInStock()
    {
        QStringList in;
        for (auto it = boughtBy.cbegin(); it != boughtBy.cend(); ++it)
            if (!soldBy.contains(it.key()))
                in << it.key();
        in.sort();
        return in;
    }

    // The quantity of a product on the stored lines of a table.
    double onStoredLines(const QString& product, const char* lineTable)
    {
        return b.file
            .scalar(QStringLiteral("SELECT COALESCE(SUM(QTY + COALESCE(DIT_SL, 0)), 0) FROM %1 "
                                   "WHERE ITEM = ?")
                        .arg(db::yt(lineTable)),
                    {product})
            .toDouble();
    }

    double quillLeft() { return kQuillOpening - onStoredLines(kQuill, kSaleKind.lineTable); }

    double onLines(const Document& doc, const QString& product)
    {
        double qty = 0;
        for (int i = 0; i < doc.lineCount(); ++i)
            if (doc.lines[size_t(i)].ITEM == product)
                qty += doc.lines[size_t(i)].QTY;
        return qty;
    }

    double batchStock(const QString& product)
    {
        return b.file
            .scalar(QStringLiteral("SELECT STOCK FROM %1 WHERE SG_NAME = ? AND BATCH = 'B1'")
                        .arg(db::yt("SCHEEMS")),
                    {product})
            .toDouble();
    }

    // The serials in stock three ways: as the stores answer it, as the last movement of each
    // serial whose document is stored says (every movement has its document), and as the test
    // kept them; and as many as the batch stock of Set, which its lines count to.
    void expectStockAgrees()
    {
        QSet<QString> documents;  // kind column, number, product
        for (const auto& [column, table] :
             {std::pair{"P_BILL_NO", kPurchaseKind.lineTable}, {"S_BILL_NO", kSaleKind.lineTable}})
            for (const QString& row :
                 select(QStringLiteral("SELECT DISTINCT BILL_NO, ITEM FROM %1 WHERE QTY > 0")
                            .arg(db::yt(table)),
                        {}))
                documents.insert(QString::fromLatin1(column) + u'|' + row);
        QHash<QString, bool> last;
        for (const QString& row : select(QStringLiteral("SELECT MV_KIND, DOC_NO, SG_NAME, SL_NO, "
                                                        "MV_IN FROM %1 ORDER BY MV_NO")
                                             .arg(db::yt("SL_MOVE")),
                                         {})) {
            const QStringList cells = row.split(u'|');
            EXPECT_TRUE(documents.contains(cells.mid(0, 3).join(u'|')))
                << "a movement without its document: " << row.toStdString();
            last[cells[3]] = cells[4] == u"1";
        }
        QStringList lastIn;
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            if (it.value())
                lastIn << it.key();
        lastIn.sort();
        QStringList answered = select(QStringLiteral("SELECT SL_NO FROM (%1) WHERE MV_IN > 0 "
                                                     "ORDER BY SL_NO")
                                          .arg(serialPlacesSql(test::workingBooks())),
                                      {});
        answered.sort();
        const QStringList kept = serialsInStock();
        EXPECT_EQ(answered, kept);
        EXPECT_EQ(lastIn, kept);
        const double setCounted =
            onStoredLines(kSet, kPurchaseKind.lineTable) - onStoredLines(kSet, kSaleKind.lineTable);
        EXPECT_EQ(batchStock(kSet), double(kept.size()));
        EXPECT_EQ(setCounted, double(kept.size()));
        // The sale checks stock: no sale took Quill below what there was, nor any batch below 0.
        EXPECT_GE(batchStock(kQuill), 0);
        EXPECT_EQ(batchStock(kQuill), quillLeft());
        EXPECT_EQ(b.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STOCK < 0")
                                    .arg(db::yt("SCHEEMS")))
                      .toInt(),
                  0);
    }

    // The serials the test keeps for a bill, by the book.
    QStringList serialsOf(const Book& book, qint64 number)
    {
        const QHash<QString, qint64>& by = book.kind->postings.tradeDebited ? boughtBy : soldBy;
        QStringList serials;
        for (auto it = by.cbegin(); it != by.cend(); ++it)
            if (it.value() == number)
                serials << it.key();
        return serials;
    }

    std::optional<StoredBill> anyBill(const Book& book, bool cancelledToo)
    {
        std::vector<StoredBill> all = bills(book);
        std::erase_if(all, [&](const StoredBill& s) { return s.cancelled && !cancelledToo; });
        if (all.empty())
            return std::nullopt;
        return all[size_t(pick(int(all.size())))];
    }

    QStringList select(const QString& sql, const QVariantList& values)
    {
        return test::queryRows(b.file.db(), sql, values);
    }

    // Done exactly when `allowed`; else refused naming what holds the bill (the vouchers, or
    // `heldBy`), and nothing changed.
    void expectRefusedOnlyIfSettled(bool done, bool allowed, const QString& message,
                                    const Book& book, qint64 number, const QStringList& before,
                                    int& refusals,
                                    const QString& heldBy = QStringLiteral("BILL IS SETTLED BY "))
    {
        EXPECT_EQ(done, allowed) << message.toStdString();
        if (done)
            return;
        ++refusals;
        EXPECT_TRUE(message.startsWith(heldBy)) << message.toStdString();
        EXPECT_EQ(rows(book, number), before);
    }

    // The bill's own rows (header, lines, postings) and every account's ledger totals.
    QStringList rows(const Book& book, qint64 number)
    {
        const DocKind& k = *book.kind;
        QStringList all =
            select(QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ?").arg(db::yt(k.headerTable)),
                   {number});
        all += select(QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ?").arg(db::yt(k.lineTable)),
                      {number});
        all += select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND ETYPE = ?")
                          .arg(db::yt("LEDGER"), QString::fromLatin1(k.postings.ledgerKeyColumn)),
                      {number, QString::fromLatin1(k.postings.ETYPE)});
        std::sort(all.begin(), all.end());
        all += select(QStringLiteral("SELECT NAME, COUNT(*), ROUND(SUM(DEBIT), 2), "
                                     "ROUND(SUM(CREDIT), 2) FROM %1 GROUP BY NAME ORDER BY NAME")
                          .arg(db::yt("LEDGER")),
                      {});
        return all;
    }

    // Saved, unless it sells more Quill than is left: then refused and no row changed.
    void save()
    {
        const Book& book = anyBook();
        DocumentStore store(*book.kind, test::workingBooks());
        const Document doc = newBill(*book.kind, *store.nextNumber());
        const bool shortOfQuill = onLines(doc, kQuill) > quillLeft();
        const QStringList before = shortOfQuill ? test::everyTableRows(b.file) : QStringList();
        const SaveResult r = b.saveBill(*book.kind, doc);
        EXPECT_EQ(r.saved, !shortOfQuill) << r.message.toStdString();
        if (!r.saved) {
            ++stockRefusals;
            EXPECT_TRUE(r.message.endsWith(QString::fromLatin1(kQtyOverStock)))
                << r.message.toStdString();
            EXPECT_EQ(test::everyTableRows(b.file), before);
            return;
        }
        for (int i = 0; i < doc.lineCount(); ++i)
            for (const QString& serial : doc.lines[size_t(i)].serials)
                (book.kind->postings.tradeDebited ? boughtBy : soldBy)[serial] =
                    r.document.header.number;
        serialsSold += book.kind->postings.tradeDebited ? 0 : int(onLines(doc, kSet));
    }

    void settle()
    {
        const Book& book = anyBook();
        QSqlDatabase db = b.file.db();
        const auto due =
            books::billsWithDues(test::workingBooks(), book.bills, test::partyOf(*book.kind));
        ASSERT_TRUE(due);
        if (due->empty())
            return;
        std::vector<std::pair<qint64, double>> paid;
        for (int i = pick(2); i >= 0; --i) {
            const books::DueBill& bill = (*due)[size_t(pick(int(due->size())))];
            if (std::any_of(paid.begin(), paid.end(),
                            [&](const auto& p) { return p.first == bill.number; }))
                continue;
            paid.push_back(
                {bill.number, chance(40) ? bill.dues : double(1 + pick(int(bill.dues)))});
        }
        const qint64 number = *vouchers::VoucherStore(book.settledBy, test::workingBooks()).nextNumber();
        const vouchers::StoreResult r = b.settle(*book.kind, number, paid);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    }

    // A voucher asking a bill a paisa or more beyond its dues (a bill paid already too), or one
    // of another party asking this party's bill: refused, and no row changes.
    void overAsk()
    {
        const Book& book = anyBook();
        const auto bill = anyBill(book, false);
        if (!bill)
            return;
        const bool other = chance(25);
        const double owed = double(std::max<qint64>(0, bill->dues)) / 100;
        const double asked = other ? 1 + pick(int(owed) + 1)
                                   : owed + (chance(50) ? 0.01 : 1 + pick(5000) / 100.0);
        vouchers::VoucherStore store(book.settledBy, test::workingBooks());
        vouchers::Voucher v =
            test::makeVoucher(book.settledBy, *store.nextNumber(), test::kSaleDate, {});
        const QString party =
            other ? QString::fromLatin1(book.otherParty) : test::partyOf(*book.kind);
        const QString reference = QString::number(bill->number);
        if (book.settledBy == vouchers::VoucherKindId::Payment) {
            v.lines = {test::voucherLine("D", "", asked), test::voucherLine("C", "CASH", asked)};
            v.lines[0].account = party;
            v.lines[0].reference = reference;
        } else {
            v.receipt.party = party;
            v.receipt.payMode = QStringLiteral("CASH");
            v.lines = {vouchers::receiptLine(QStringLiteral("CASH"), asked, bill->number)};
        }
        const QStringList before = b.rows(*book.kind);
        const vouchers::StoreResult r = store.save(v);
        (other ? othersAsked : overAsked) += 1;
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, other ? books::notADueBill(bill->number)
                                   : books::moreThanDues(bill->number));
        EXPECT_EQ(b.rows(*book.kind), before);
        (other ? othersRefused : overRefused) += !r.ok && b.rows(*book.kind) == before;
    }

    // A line on a number no bill carries yet, perhaps one the next bills will take: stored as
    // typed, the money posted, and no bill paid by it then or later.
    void payUnknownNumber()
    {
        const Book& book = anyBook();
        const qint64 number =
            *DocumentStore(*book.kind, test::programContext()).nextNumber() + pick(3);
        const qint64 voucher = *vouchers::VoucherStore(book.settledBy, test::workingBooks()).nextNumber();
        const double amount = 1 + pick(200000) / 100.0;
        const vouchers::StoreResult r = b.settle(*book.kind, voucher, {{number, amount}});
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        payingNothing[indexOf(book)].insert(voucher);
        ++unknownNumbers;
    }

    // Recalled and saved as it came back, a bill changes no row.
    void resave()
    {
        const Book& book = anyBook();
        const auto bill = anyBill(book, false);
        if (!bill)
            return;
        const QStringList before = rows(book, bill->number);
        const std::optional<Document> loaded =
            test::found(DocumentStore(*book.kind, test::programContext()).load(bill->number));
        ASSERT_TRUE(loaded.has_value());
        const SaveResult r = b.saveBill(*book.kind, *loaded);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        EXPECT_EQ(rows(book, bill->number), before);
        settledResaves += bill->settled > 0;
    }

    // A line's quantity and perhaps the own payment changed: refused exactly when the vouchers
    // would no longer fit the bill, and then nothing changes.
    void changeLine()
    {
        const Book& book = anyBook();
        const auto bill = anyBill(book, false);
        if (!bill)
            return;
        Document doc =
            test::loaded(DocumentStore(*book.kind, test::programContext()).load(bill->number));
        // A line of Pen: the stock of Quill and the serials of Set have their own steps.
        std::vector<int> pens;
        for (int i = 0; i < doc.lineCount(); ++i)
            if (doc.lines[size_t(i)].ITEM == u"Pen")
                pens.push_back(i);
        ASSERT_FALSE(pens.empty());
        Line& l = doc.lines[size_t(pens[size_t(pick(int(pens.size())))])];
        l.QTY = 1 + pick(20);
        priceLine(l, pricingRules(*book.kind, QStringLiteral("SGST"), 0));
        calculate(doc, *book.kind);
        const double net = doc.totals.NETTOT;
        double own = doc.payment.PAY_TOT_VL;
        if (chance(50) || own > net)
            own = chance(30) ? 0 : pick(int(net * 100) + 1) / 100.0;
        setOwnPayment(doc, *book.kind, own);
        // what the bill's dues rule counts: the own payment as its save posts it (a paid-amount
        // box in whole rupees) and the net
        const qint64 posted =
            book.kind->payment.grid ? money::paise(own) : printed(money::paise(own));
        const bool fits = bill->settled <= duesPosted(money::paise(net), posted) + 50;
        const QStringList before = rows(book, bill->number);
        const SaveResult r = b.saveBill(*book.kind, doc);
        expectRefusedOnlyIfSettled(r.saved, fits, r.message, book, bill->number, before,
                                   refusedChanges);
    }

    // A voucher deleted, or one of its lines taken off and the rest saved again.
    void takeVoucherBack()
    {
        const Book& book = anyBook();
        const vouchers::VoucherKindId id = book.settledBy;
        vouchers::VoucherStore store(id, test::workingBooks());
        auto picked = b.pickVoucher(store, [this](int n) { return pick(n); });
        if (!picked)
            return;
        vouchers::Voucher& v = *picked;
        // the payment's last line is the cash it was paid from
        const int billLines =
            int(v.lines.size()) - (id == vouchers::VoucherKindId::Payment ? 1 : 0);
        if (billLines > 1 && chance(50)) {
            const int gone = pick(billLines);
            if (id == vouchers::VoucherKindId::Payment)
                v.lines.back().credit -= v.lines[size_t(gone)].debit;
            v.lines.erase(v.lines.begin() + gone);
            v.receipt.received.reset();
            const vouchers::StoreResult r = store.save(v);
            EXPECT_TRUE(r.ok) << r.message.toStdString();
            vouchersTakenBack += r.ok;
            return;
        }
        const vouchers::StoreResult r =
            store.remove(v.number, QString::fromLatin1(store.kind().deleteType));
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        vouchersTakenBack += r.ok;
        payingNothing[indexOf(book)].remove(v.number);
    }

    // Cancel (a sale) or delete: refused exactly when voucher lines settle the bill, or when it
    // is a purchase whose serial a sale took.
    void cancelOrDelete(bool cancel)
    {
        const Book& book = cancel ? kBooks[0] : anyBook();
        const auto bill = anyBill(book, true);  // a cancelled sale cancelled again changes nothing
        if (!bill)
            return;
        const QStringList serials = serialsOf(book, bill->number);
        const bool serialSold = book.kind->postings.tradeDebited &&
                                std::any_of(serials.begin(), serials.end(),
                                            [&](auto& s) { return soldBy.contains(s); });
        const QStringList before = rows(book, bill->number);
        DocumentStore store(*book.kind, test::workingBooks());
        const StoreResult r =
            cancel ? store.cancel(bill->number, "SUADM") : store.remove(bill->number, "ADM");
        if (bill->settled == 0 && serialSold) {
            expectRefusedOnlyIfSettled(r.done, false, r.message, book, bill->number, before,
                                       serialRefusals,
                                       QStringLiteral("SERIAL IS MOVED BY SALE BILL NO "));
            return;
        }
        expectRefusedOnlyIfSettled(r.done, bill->settled == 0, r.message, book, bill->number,
                                   before, refusedRemovals);
        if (r.done && cancel && !bill->cancelled)
            paidWhenCancelled[bill->number] = bill->payment;
        if (r.done && cancel && bill->cancelled) {
            EXPECT_EQ(rows(book, bill->number), before) << "cancelled again: nothing changes";
        }
        if (r.done)
            for (const QString& serial : serials)
                (book.kind->postings.tradeDebited ? boughtBy : soldBy).remove(serial);
    }

    void once()
    {
        const int roll = pick(100);
        if (roll < 22)
            save();
        else if (roll < 36)
            settle();
        else if (roll < 41)
            overAsk();
        else if (roll < 44)
            payUnknownNumber();
        else if (roll < 56)
            resave();
        else if (roll < 70)
            changeLine();
        else if (roll < 82)
            takeVoucherBack();
        else if (roll < 91)
            cancelOrDelete(true);
        else
            cancelOrDelete(false);
    }
};

}  // namespace

TEST(SettlementProperty, AfterEveryStepOfALongRandomDayTheBillsVouchersAndLedgerAgree)
{
    SettlementRun run;
    ASSERT_TRUE(run.b.file.ok());
    for (run.step = 1; run.step <= kSteps; ++run.step) {
        SCOPED_TRACE(run.step);
        run.once();
        run.expectBooksAgree();
        run.expectStockAgrees();
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(run.settledResaves, 20);
    EXPECT_GT(run.refusedChanges, 20);
    EXPECT_GT(run.refusedRemovals, 20);
    EXPECT_GT(run.vouchersTakenBack, 20);
    EXPECT_GT(run.stockRefusals, 5);
    EXPECT_GT(run.serialRefusals, 5);
    EXPECT_GT(run.serialsSold, 20);
    EXPECT_GT(run.overAsked, 40);
    EXPECT_EQ(run.overRefused, run.overAsked) << "every voucher asking more than a bill owes";
    EXPECT_GT(run.othersAsked, 10);
    EXPECT_EQ(run.othersRefused, run.othersAsked) << "every voucher on another party's bill";
    EXPECT_GT(run.unknownNumbers, 20);
}
