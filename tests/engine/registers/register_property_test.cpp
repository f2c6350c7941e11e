// A year of documents of every kind saved as the windows save them, with minus lines, line
// discounts on both pricing sides, sundries both ways, paise nets, payments and settlements, a
// cancel and a delete: every register, list and item report must tell what the stored headers
// and lines tell, summed here by their own rule.

#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/books/party_list.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/totals.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/hsn_register.h"
#include "engine/registers/item_profit.h"
#include "engine/registers/item_reports.h"
#include "engine/registers/lists/transaction_list.h"
#include "engine/registers/month_graph.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/signed_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <tuple>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

constexpr int kDocuments = 1200;  // 200 of each kind
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
// kItems and kCodes are matched by position: line() draws one index and takes both the name and
// the HSN code from it, so an entry added to one needs its partner in the other and a wider draw
// there.
const char* const kItems[] = {"Pen", "Book", "Ink", "Rice"};
const char* const kCodes[] = {"9608", "4901", "3215", "1006"};

// Joins a document kind to the report type that lists it. The kind is held by address, and that
// address is the key of the maps below, so it has to point at the entry:: constants themselves.
struct KindOfRun {
    const entry::DocKind* kind;
    ReportType type;
    bool bill;  // a bill of the books: it has an HSN register, details and payments
};
// run() walks this table with i % 6, so its length and that divisor have to stay equal.
const KindOfRun kKinds[] = {
    {&entry::kSaleKind, ReportType::Sale, true},
    {&entry::kPurchaseKind, ReportType::Purchase, true},
    {&entry::kSalesReturnKind, ReportType::SaleReturn, true},
    {&entry::kPurchaseReturnKind, ReportType::PurchaseReturn, true},
    {&entry::kStockInKind, ReportType::StockIn, false},
    {&entry::kStockOutKind, ReportType::StockOut, false},
};

// A stored line as read back, its sign taken from its mark here.
struct StoredLine {
    qint64 number = 0;
    QDate date;
    QString party, item, saleType, code;
    // The figures are kept without a sign; a check multiplies them by sign, which is -1 for a
    // minus line and 0 for a line of a cancelled bill.
    double sign = 1, qty = 0, free = 0, amount = 0, discount = 0, tax = 0, cgst = 0, sgst = 0;
    double taxable = 0, rate = 0, rateBefore = 0;
};

struct StoredHeader {
    qint64 number = 0;
    QDate date;
    double net = 0;
    QString party;

    // The bill's amount as it was issued, in whole rupees, as its print and its dues take it.
    double issued() const { return money::rupees(net); }
};

// Reads a printed figure: "11,499.50" gives 11499.5. Text that is no number, an empty cell among
// it, gives 0, so a blank cell matches a sum of 0.
double number(const QString& text)
{
    QString t = text.trimmed();
    t.remove(u',');
    return t.toDouble();
}

bool near(double a, double b)
{
    return std::fabs(a - b) < 0.0051;
}

// Reads the lines of one kind by column position. The rows come in no promised order, so the
// checks only sum or count them.
std::vector<StoredLine> storedLines(TestDataFile& file, const entry::DocKind& kind)
{
    // For a kind that stores no sign, a blank literal stands in the column's place. That keeps the
    // later positions the same and gives those lines a sign of 1.
    const bool signs = entry::storesSign(kind);
    QSqlQuery q(file.db());
    EXPECT_TRUE(
        q.exec(QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, DCLASS, D_HSN_CODE, "
                              "QTY, DIT_SL, AMOUNT, DDIS_AMT, DTAX_AMT, D_CGST_AMT, "
                              "D_SGST_AMT, DPR_EX_TX_AMT, TAX, DBFD_RATE, %1, BL_REM FROM %2")
                   .arg(signs ? QStringLiteral("D_QTY_SIN") : QStringLiteral("' '"),
                        entry::kindTable(test::workingBooks(), kind, kind.lineTable))));
    std::vector<StoredLine> lines;
    while (q.next()) {
        StoredLine l;
        l.number = q.value(0).toLongLong();
        l.date = q.value(1).toDate();
        l.party = q.value(2).toString();
        l.item = q.value(3).toString();
        l.saleType = q.value(4).toString();
        l.code = q.value(5).toString();
        l.qty = q.value(6).toDouble();
        l.free = q.value(7).toDouble();
        l.amount = q.value(8).toDouble();
        l.discount = q.value(9).toDouble();
        l.tax = q.value(10).toDouble();
        l.cgst = q.value(11).toDouble();
        l.sgst = q.value(12).toDouble();
        l.taxable = q.value(13).toDouble();
        l.rate = q.value(14).toDouble();
        l.rateBefore = q.value(15).toDouble();
        // a cancelled bill keeps some figures of its lines and counts none of them
        l.sign = q.value(17).toString() == QLatin1String("CANCEL") ? 0
                 : q.value(16).toString() == QLatin1String("-")    ? -1
                                                                   : 1;
        lines.push_back(l);
    }
    return lines;
}

// Keyed by bill number, so walking the map goes through the bills in ascending order, which
// checkGstRegister() relies on to match rows.
std::map<qint64, StoredHeader> storedHeaders(TestDataFile& file, const entry::DocKind& kind)
{
    QSqlQuery q(file.db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT BILL_NO, BILL_DT, NET_AMOUNT, WT_NAME FROM %1")
                           .arg(entry::kindTable(test::workingBooks(), kind, kind.headerTable))));
    std::map<qint64, StoredHeader> headers;
    while (q.next())
        headers[q.value(0).toLongLong()] = {q.value(0).toLongLong(), q.value(1).toDate(),
                                            q.value(2).toDouble(), q.value(3).toString()};
    return headers;
}

// Fills one data file with random documents. The draws come from one generator in one sequence, so
// a pick() added or removed changes what is drawn after it. The saving steps use ASSERT, which
// leaves only the function it stands in, so the caller has to test for a fatal failure after
// run().
class RegisterRun {
public:
    explicit RegisterRun(unsigned seed) : m_rng(seed)
    {
        for (const auto& [name, group] : {std::pair{"Asha Traders", "Sundry Debtors"},
                                          std::pair{"Mehta Agencies", "Sundry Creditors"}})
            addAccount(b.file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group),
                       QStringLiteral("D"));
    }

    SignedBills b;

    // Gives 0 to n - 1, each equally likely; n has to be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // Saves the documents, settles some bills, cancels a sale and deletes a purchase.
    void run()
    {
        // Numbers run from 1 within each kind: rounds 0 and 6 of the loop save sales 1 and 2.
        std::map<const entry::DocKind*, qint64> next;
        for (int i = 0; i < kDocuments; ++i) {
            const KindOfRun& k = kKinds[size_t(i % 6)];
            save(k, ++next[k.kind]);
        }
        // Settling reads the dues the saved bills left, so it follows the saving. The cancel and
        // the delete come last because changeOne() passes over the bills settle() recorded.
        settle();
        changeOne(entry::kSaleKind, true);
        changeOne(entry::kPurchaseKind, false);
    }

    // Counted along the way, for the test to confirm that the seed produced enough of each awkward
    // case.
    int minusLines = 0, sundries = 0, paiseNets = 0, settled = 0;

private:
    entry::Line line(const entry::DocKind& kind, const QString& saleType, qint16 taxAfterDiscount,
                     bool mayBeMinus)
    {
        const int i = pick(4);
        const double taxes[] = {0, 5, 12, 18};
        const double discounts[] = {0, 0, 5, 10, 12.5};
        // Quantities run from 1 to 20 and rates from 1.00 to 500.99. As 0 stands twice among the
        // discounts, two lines in five have none on average.
        entry::Line l =
            saleLine(QString::fromLatin1(kItems[i]), 1 + pick(20), (100 + pick(50000)) / 100.0,
                     taxes[pick(4)], discounts[pick(5)], QStringLiteral("B1"), saleType);
        l.HSN_CODE = QString::fromLatin1(kCodes[i]);
        if (pick(4) == 0)
            l.FREE_QTY = 1 + pick(3);
        // The quantity stays positive and QTY_SIN alone makes the line a minus. It is drawn again
        // as 1 to 3, yet a dear minus line can still pull the net to 0 or below, which save()
        // allows for.
        if (mayBeMinus && entry::storesSign(kind) && pick(4) == 0) {
            l.QTY_SIN = true;
            l.QTY = 1 + pick(3);
            ++minusLines;
        }
        // Pricing comes after the quantity, free goods and sign are final; amounts worked out
        // earlier could belong to the quantity replaced above.
        entry::priceLine(l, entry::pricingRules(kind, saleType, taxAfterDiscount));
        return l;
    }

    // A percentage row carries only its rate, 2.5 to add or 1.5 to take off, and an absolute row
    // only its amount, from 1.00 to 20.99.
    entry::SundryRow sundry()
    {
        entry::SundryRow s;
        const bool adds = pick(2) == 0;
        s.sun_name = QString::fromLatin1(adds ? "Freight" : "Rebate");
        s.sun_type = QString::fromLatin1(adds ? "Additive" : "Substractive");
        if (pick(2) == 0) {
            s.sun_ef = QStringLiteral("Percentage");
            s.sun_per = adds ? 2.5 : 1.5;
            s.mark = QStringLiteral("%");
        } else {
            s.sun_ef = QStringLiteral("Absolute");
            s.sun_amt = (100 + pick(2000)) / 100.0;
        }
        return s;
    }

    // Draws one document and saves it. One sale type and one discount setting hold for all its
    // lines. The number is remembered only once the save has succeeded, so changeOne() finds a
    // document behind each one.
    void save(const KindOfRun& k, qint64 number)
    {
        const entry::DocKind& kind = *k.kind;
        // SGST stands twice, so half the documents that draw a type are plain SGST on average. A
        // stock-out draws none.
        const char* const types[] = {"SGST", "SGST", "IGST", "SGST-TAXINCL."};
        const QString saleType = kind.id == entry::DocKindId::StockOut
                                     ? QStringLiteral("BREAKAGE")
                                     : QString::fromLatin1(types[pick(4)]);
        // the setting that taxes the sale side after its discount, as the window read it
        const qint16 taxAfterDiscount = qint16(pick(2));
        std::vector<entry::Line> lines;
        const int count = 1 + pick(4);
        // The first line may never be a minus, so each document has at least one line that adds.
        for (int i = 0; i < count; ++i)
            lines.push_back(line(kind, saleType, taxAfterDiscount, i > 0));
        entry::Document d = kindBill(kind, number, std::move(lines));
        d.header.saleType = saleType;
        // Offsets 0 to 364 reach from 1 April 2024 to 31 March 2025, so no date leaves the year.
        d.header.date = kYear.from.addDays(pick(365));
        // About half the documents go to a second party and the rest keep the one kindBill() gave,
        // which leaves the party filters something to shut out.
        if (pick(2) == 0)
            d.party.name =
                QString::fromLatin1(kind.postings.tradeDebited ? "Mehta Agencies" : "Asha Traders");
        // Counts documents with a sundry, not rows: one with two still adds 1.
        if (pick(3) == 0) {
            d.sundries.push_back(sundry());
            if (pick(2) == 0)
                d.sundries.push_back(sundry());
            ++sundries;
        }
        if (k.bill) {
            // The net is worked out on a copy, only to choose a payment; the document itself goes
            // to saveBill() without those totals.
            entry::Document priced = d;
            entry::calculate(priced, kind);
            const double net = priced.totals.NETTOT;
            // Rounding the difference to paise first keeps floating-point dust from counting:
            // 118.40 leaves 0.40 and counts, 118.00 does not.
            if (money::r2(net - std::round(net)) != 0)
                ++paiseNets;
            const int how = pick(3);  // credit, cash in full, part
            // A net of 118.40 drawn as part payment gives floor(59.20) = 59; a net of 1.50 gives 0
            // and so no payment row at all.
            const double paid = net <= 0   ? 0
                                : how == 1 ? money::rupees(net)
                                : how == 2 ? std::floor(net / 2)
                                           : 0;
            if (paid > 0)
                d.payments = {{QStringLiteral("CASH"), paid, QStringLiteral("Cash in Hands")}};
        }
        const entry::SaveResult saved = b.saveBill(kind, d);
        ASSERT_TRUE(saved.saved) << kind.lineTable << " " << number << ": "
                                 << saved.message.toStdString();
        m_saved[&kind].push_back(number);
    }

    // Receipts and payments on some of Ravi Stores' and Gupta Traders' bills.
    void settle()
    {
        // One voucher count runs through both kinds, so the purchases' vouchers go on from the
        // last number the sales used.
        qint64 voucher = 0;
        for (const entry::DocKind* kind : {&entry::kSaleKind, &entry::kPurchaseKind}) {
            // Each row comes as "number|dues" and is split at the bar below. The order by bill
            // number keeps the draws from depending on the order the database returns.
            const QStringList dues = queryRows(
                b.file.db(),
                QStringLiteral("SELECT BILL_NO, DUES FROM %1 WHERE WT_NAME = ? AND DUES > 0 "
                               "ORDER BY BILL_NO")
                    .arg(db::yt(QString::fromLatin1(kind->headerTable))),
                {partyOf(*kind)});
            std::vector<std::pair<qint64, double>> bills;
            for (const QString& row : dues) {
                const double owed = row.section(u'|', 1).toDouble();
                // About half the bills are taken, each paid whole or in part. A part of 100 owed
                // is floor(33.3) + 1 = 34; the 1 added keeps it above 0 for small dues.
                if (pick(2) == 0)
                    bills.push_back({row.section(u'|', 0, 0).toLongLong(),
                                     pick(2) == 0 ? owed : std::floor(owed / 3) + 1});
            }
            // Two bills go on a voucher and the last takes what is left: five bills make vouchers
            // of 2, 2 and 1.
            for (size_t i = 0; i < bills.size(); i += 2) {
                std::vector<std::pair<qint64, double>> some(
                    bills.begin() + qsizetype(i),
                    bills.begin() + qsizetype(std::min(i + 2, bills.size())));
                const auto r = b.settle(*kind, ++voucher, some);
                ASSERT_TRUE(r.ok) << r.message.toStdString();
                for (const auto& [bill, amount] : some)
                    m_settled.insert({kind, bill});
                settled += int(some.size());
            }
        }
    }

    // Cancels (or deletes) one bill that nothing settled.
    void changeOne(const entry::DocKind& kind, bool cancel)
    {
        // Takes the first saved bill that is not in m_settled, changes it and stops; were all of
        // them settled it would do nothing. The checks read the tables afterwards, so a cancelled
        // bill's lines arrive with sign 0 and a deleted bill is not expected in the reports.
        for (qint64 n : m_saved[&kind]) {
            if (m_settled.count({&kind, n}))
                continue;
            entry::DocumentStore store(kind, test::workingBooks());
            const auto r = cancel ? store.cancel(n, QStringLiteral("SUADM"))
                                  : store.remove(n, QStringLiteral("ADM"));
            ASSERT_TRUE(r.done) << r.message.toStdString();
            return;
        }
    }

    std::mt19937 m_rng;
    std::map<const entry::DocKind*, std::vector<qint64>> m_saved;
    // The kind is part of the key because each kind numbers its bills from 1, so sale 5 and
    // purchase 5 are different bills.
    std::set<std::pair<const entry::DocKind*, qint64>> m_settled;
};

// The product summary rows of a list: from the row under its header to the TOTAL row.
std::map<QString, QStringList> summaryRows(const registers::ListSheet& s)
{
    std::map<QString, QStringList> rows;
    bool in = false;
    for (size_t r = 0; r < s.sheet.rows.size(); ++r) {
        const QStringList c = s.sheet.rows.at(r).cells;
        if (c.value(3) == QLatin1String("PRODUCT")) {
            in = true;
            continue;
        }
        // TOTAL ends the reading only after the PRODUCT header was met, so a total higher up in
        // the same column is passed over.
        if (in && c.value(3) == QLatin1String("TOTAL"))
            break;
        if (in && !c.value(3).isEmpty())
            rows[c.value(3)] = c;
    }
    return rows;
}

void checkTransactionList(RegisterRun& run, const KindOfRun& k,
                          const std::vector<StoredLine>& lines,
                          const std::map<qint64, StoredHeader>& headers)
{
    const QString someone =
        QString::fromLatin1(k.kind->postings.tradeDebited ? "Mehta Agencies" : "Asha Traders");
    // Three runs: sundries hidden, sundries shown, and sundries shown for one party alone. The
    // expected sums use the same party filter, and the net has to equal the stored one whether or
    // not the sundries are listed.
    for (const auto& [sundries, party] :
         {std::pair{false, QString()}, std::pair{true, QString()}, std::pair{true, someone}}) {
        SCOPED_TRACE(sundries ? "sundries listed" : "no sundries");
        SCOPED_TRACE(party.toStdString());
        QSqlDatabase db = run.b.file.db();
        const registers::ListSheet s = registers::transactionList(
            test::workingBooks(), k.kind, kYear, party, {true, false, sundries});
        ASSERT_TRUE(s.sheet.error.isEmpty()) << s.sheet.error.toStdString();
        std::map<qint64, double> net, total;
        qint64 current = -1;
        double grand = 0;
        bool grandSeen = false;
        // Stops at the grand total, so no row below it can overwrite a document's figures.
        for (size_t r = 0; r < s.sheet.rows.size() && !grandSeen; ++r) {
            const QStringList c = s.sheet.rows.at(r).cells;
            // A row with an empty cell 1 belongs to the document named above it. The last word of
            // the cell is taken, which drops padding and any prefix before the number.
            if (!c.value(1).isEmpty())
                current = c.value(1).trimmed().section(u' ', -1).toLongLong();
            if (c.value(7) == QLatin1String("NET AMOUNT"))
                net[current] = number(c.value(8));
            if (c.value(5) == QLatin1String("TOTAL") && c.value(7) == QLatin1String("TOTAL"))
                total[current] = number(c.value(8));
            if (c.value(3) == QLatin1String("GRAND TOTAL")) {
                grand = number(c.value(8));
                grandSeen = true;
            }
        }
        const auto ofParty = [&](const QString& name) { return party.isEmpty() || name == party; };
        std::map<qint64, double> lineTotal;
        for (const StoredLine& l : lines)
            if (ofParty(l.party))
                lineTotal[l.number] += l.sign * l.amount;
        double stored = 0;
        size_t documents = 0;
        // Each document is held against two sources: its net against the header, its line total
        // against the signed sum of its lines.
        for (const auto& [n, h] : headers) {
            if (!ofParty(h.party))
                continue;
            ++documents;
            stored += h.net;
            EXPECT_TRUE(near(net[n], h.net))
                << "document " << n << " lists " << net[n] << ", stored " << h.net;
            EXPECT_TRUE(near(total[n], lineTotal[n])) << "document " << n;
        }
        // Catches a document in the list that no stored header accounts for.
        EXPECT_EQ(net.size(), documents);
        EXPECT_TRUE(near(grand, stored)) << grand << " against " << stored;

        struct Sums {
            double qty = 0, amount = 0, tax = 0;
        };
        std::map<QString, Sums> products;
        // billed leaves free goods out, and it alone decides whether the summary shows a product:
        // 3 sold and 3 taken back give 0 and no row, even with free pieces left over.
        std::map<QString, double> billed;
        for (const StoredLine& l : lines) {
            if (!ofParty(l.party))
                continue;
            billed[l.item] += l.sign * l.qty;
            Sums& p = products[l.item];
            // The shown quantity includes free goods but the amount does not: 10 sold with 2 free
            // at a rateBefore of 50 count as 12 pieces and 500.
            p.qty += l.sign * (l.qty + l.free);
            p.amount += l.sign * l.rateBefore * l.qty;
            p.tax += l.sign * l.tax;
        }
        const auto shown = summaryRows(s);
        for (const auto& [item, p] : products) {
            if (!(billed[item] > 0)) {
                EXPECT_FALSE(shown.count(item)) << item.toStdString();
                continue;
            }
            ASSERT_TRUE(shown.count(item)) << item.toStdString();
            const QStringList& c = shown.at(item);
            EXPECT_TRUE(near(number(c.value(4).section(u' ', 0, 0)), p.qty)) << item.toStdString();
            EXPECT_TRUE(near(number(c.value(8)), p.amount)) << item.toStdString();
            EXPECT_TRUE(near(number(c.value(6)), p.tax)) << item.toStdString();
        }
    }
}

void checkItemSummary(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines)
{
    // Only listed products are compared one by one; one missing from the report shows up in the
    // total, which is summed over all lines.
    std::map<QString, std::pair<double, double>> sums;  // quantity with free, amount
    double total = 0;
    for (const StoredLine& l : lines) {
        sums[l.item].first += l.sign * (l.qty + l.free);
        sums[l.item].second += l.sign * l.amount;
        total += l.sign * l.amount;
    }
    QSqlDatabase db = run.b.file.db();
    const registers::ItemRows r =
        registers::itemSummary(test::workingBooks(), k.type, kYear, {}, {});
    ASSERT_TRUE(r.sheet.error.isEmpty()) << r.sheet.error.toStdString();
    for (size_t i = 0; i < r.products.size(); ++i) {
        const QStringList c = r.sheet.rows.at(i).cells;
        const auto s = sums[c.value(0)];
        EXPECT_TRUE(near(number(c.value(2)), s.first)) << c.value(0).toStdString();
        EXPECT_TRUE(near(number(c.value(3)), s.second)) << c.value(0).toStdString();
    }
    // The total is not the row straight after the products but the next: 4 products fill rows 0 to
    // 3 and the total is row 5.
    EXPECT_TRUE(near(number(r.sheet.rows.at(r.products.size() + 1).cells.value(3)), total));
}

void checkHsnRegister(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines)
{
    struct Sums {
        double qty = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0;
    };
    // A code the master carries has one row a path; an unknown one a row for each line rate.
    std::set<QString> known;
    QSqlQuery products(run.b.file.db());
    EXPECT_TRUE(products.exec(QStringLiteral("SELECT DHSN FROM %1").arg(db::yt("SCHEEM"))));
    while (products.next())
        known.insert(products.value(0).toString());
    // The key is code, IGST or not, and rate. A code in the master gets 0.0 for its rate, which
    // joins its lines into one row: lines at 5 and at 18 per cent sum together if the master has
    // their code and stand apart if not.
    std::map<std::tuple<QString, bool, double>, Sums> groups;
    for (const StoredLine& l : lines) {
        // Only a type written SGST... or IGST... counts.
        if (!l.saleType.startsWith(QLatin1String("SGST")) &&
            !l.saleType.startsWith(QLatin1String("IGST")))
            continue;
        const bool igst = l.saleType.startsWith(QLatin1String("IGST"));
        Sums& s = groups[{l.code, igst, known.count(l.code) ? 0.0 : l.rate}];
        s.qty += l.sign * l.qty;
        s.taxable += l.sign * l.taxable;
        (igst ? s.igst : s.cgst) += l.sign * (igst ? l.tax : l.cgst);
        // An SGST line's tax is split in two, so its second half is added here; an IGST line has
        // put its whole tax in one column above.
        if (!igst)
            s.sgst += l.sign * l.sgst;
    }
    QSqlDatabase db = run.b.file.db();
    const registers::RegisterSheet r = registers::hsnRegister(test::workingBooks(), k.type, kYear);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // A row's total value; the IGST row's counts only where it carries tax.
    const auto totalOf = [](const Sums& s, bool igst) {
        return igst ? (money::r2(s.igst) > 0 ? s.taxable + s.igst : 0.0)
                    : s.taxable + s.cgst + s.sgst;
    };
    // A group whose total rounds to 0 or less has no row, which covers goods wholly taken back and
    // IGST groups without tax. Three closing rows follow the groups.
    size_t expected = 0;
    for (const auto& [key, s] : groups)
        if (money::r2(totalOf(s, std::get<1>(key))) > 0)
            ++expected;
    ASSERT_EQ(r.rows.size(), expected + 3);
    for (size_t i = 0; i < expected; ++i) {
        const QStringList c = r.rows.at(i).cells;
        // A filled IGST cell tells the row's path. For a code not in the master the printed rate
        // has to equal the stored one exactly, as it is part of the key; 0, 5, 12 and 18 come back
        // from text unchanged.
        const bool igst = !c.value(6).isEmpty();
        const auto g =
            groups.find({c.value(0), igst, known.count(c.value(0)) ? 0.0 : number(c.value(4))});
        ASSERT_NE(g, groups.end()) << c.join(u'|').toStdString();
        const Sums& s = g->second;
        const std::string row = c.join(u'|').toStdString();
        EXPECT_TRUE(near(number(c.value(2)), s.qty)) << row;
        EXPECT_TRUE(near(number(c.value(5)), s.taxable)) << row;
        EXPECT_TRUE(near(number(c.value(3)), totalOf(s, igst))) << row;
        EXPECT_TRUE(near(number(c.value(6)), s.igst)) << row;
        EXPECT_TRUE(near(number(c.value(7)), s.cgst)) << row;
        EXPECT_TRUE(near(number(c.value(8)), s.sgst)) << row;
    }
}

// The bill-wise GST register: each bill at its stored net as issued, and the taxable values of its
// tax summary, a minus line's taken off, adding up to the taxed lines' own.
void checkGstRegister(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines,
                      const std::map<qint64, StoredHeader>& headers)
{
    QSqlDatabase db = run.b.file.db();
    const registers::RegisterSheet r =
        registers::gstRegister(test::workingBooks(), k.type, kYear, {});
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // One row stands before the bills and three after: 200 bills make 204 rows, with the bills in
    // rows 1 to 200 and the totals in row 202.
    ASSERT_EQ(r.rows.size(), headers.size() + 4);
    double nets = 0;
    size_t row = 1;
    for (const auto& [n, h] : headers) {
        const QStringList c = r.rows.at(row++).cells;
        // A purchase's cell has to yield 0, as text with no number at its end does; for the other
        // kinds the last word is the bill number.
        EXPECT_EQ(c.value(1).trimmed().section(u' ', -1).toLongLong(),
                  k.type == ReportType::Purchase ? 0 : n)
            << c.join(u'|').toStdString();
        EXPECT_TRUE(near(number(c.value(4)), h.issued())) << "bill " << n;
        nets += h.issued();
    }
    const QStringList total = r.rows.at(r.rows.size() - 2).cells;
    EXPECT_TRUE(near(number(total.value(4)), nets));
    double taxable = 0, shown = 0;
    for (const StoredLine& l : lines)
        if (l.rate > 0)
            taxable += l.sign * l.taxable;
    // A heading's figure stands one cell to the left of its own index, hence h - 1. SGST headings
    // are not added: a line of 100 split into CGST and SGST has one taxable value and would count
    // as 200.
    for (int h = 1; h < int(r.headings.size()); ++h)
        if (r.headings[h].startsWith(QLatin1String("IGST Txbl")) ||
            r.headings[h].startsWith(QLatin1String("CGST Txbl")))
            shown += number(total.value(h - 1));
    EXPECT_TRUE(near(shown, taxable)) << shown << " against " << taxable;
}

void checkItemLines(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines)
{
    double amount = 0, qty = 0;
    for (const StoredLine& l : lines) {
        amount += l.sign * l.amount;
        qty += l.sign * l.qty;
    }
    QSqlDatabase db = run.b.file.db();
    const registers::ItemLines r =
        registers::itemLines(test::workingBooks(), k.type, kYear, {}, {});
    ASSERT_TRUE(r.lines) << r.error.toStdString();
    // Lines of cancelled bills are listed too and count here, while their sign of 0 keeps them out
    // of both expected sums.
    EXPECT_EQ(r.lines->size(), lines.size());
    double shownAmount = 0, shownQty = 0;
    // The report's lines have to come signed already, so they are added as they stand.
    for (const registers::ItemLine& l : *r.lines) {
        shownAmount += l.amount;
        shownQty += l.qty;
    }
    EXPECT_TRUE(near(shownAmount, amount)) << "RPTITEM's TOTAL";
    EXPECT_TRUE(near(shownQty, qty));
}

void checkPartyItemSale(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines)
{
    std::map<std::pair<QString, QString>, std::pair<double, double>> pairs;
    for (const StoredLine& l : lines) {
        auto& p = pairs[{l.party, l.item}];
        p.first += l.sign * l.qty;
        p.second += l.sign * l.amount;
    }
    QSqlDatabase db = run.b.file.db();
    const registers::RegisterSheet r =
        registers::partyItemSale(test::workingBooks(), k.type, kYear, {});
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    QString party;
    double total = 0;
    size_t listed = 0;
    // The party is carried down to rows that leave its cell empty. The first row with no product
    // ends the listing and keeps the closing rows out.
    for (size_t i = 0; i < r.rows.size() && !r.rows.at(i).cells.value(1).isEmpty(); ++i) {
        const QStringList c = r.rows.at(i).cells;
        if (!c.value(0).isEmpty())
            party = c.value(0);
        const auto p = pairs[{party, c.value(1)}];
        EXPECT_TRUE(near(number(c.value(3)), p.second)) << c.join(u'|').toStdString();
        EXPECT_TRUE(near(number(c.value(2).section(u' ', 0, 0)), std::round(p.first)));
        ++listed;
    }
    size_t expected = 0;
    // A pair whose pieces come to 0 or less is not listed, and its amount stays out of the total
    // as well, even when that amount is not 0.
    for (const auto& [key, p] : pairs)
        if (p.first > 0) {
            ++expected;
            total += p.second;
        }
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(near(number(r.rows.at(r.rows.size() - 2).cells.value(3)), total));
}

void checkMonthGraph(RegisterRun& run, const KindOfRun& k, const std::vector<StoredLine>& lines,
                     const std::map<qint64, StoredHeader>& headers)
{
    const bool purchase = k.type == ReportType::Purchase;
    // Counts months from the year's first: May 2024 gives 0 + 5 - 4 = 1 and March 2025 gives 12 +
    // 3 - 4 = 11. A date outside the year would index outside the arrays.
    const auto monthOf = [](const QDate& d) {
        return (d.year() - kYear.from.year()) * 12 + d.month() - kYear.from.month();
    };
    QSqlDatabase db = run.b.file.db();
    std::array<double, 12> nets{};
    for (const auto& [n, h] : headers)
        nets[size_t(monthOf(h.date))] += h.net;
    const registers::MonthGraph bills =
        registers::monthGraph(test::workingBooks(), purchase, kYear.from, {}, {});
    // A month without bills has no value, which is taken as 0 to meet the empty sum.
    for (size_t m = 0; m < 12; ++m)
        EXPECT_TRUE(near(bills.months[m].value.value_or(0), nets[m])) << "month " << m;
    for (const char* item : kItems) {
        std::array<double, 12> qty{}, amount{};
        for (const StoredLine& l : lines)
            if (l.item == QLatin1String(item)) {
                // Free goods are left out of the plotted quantity, unlike in the item summary.
                qty[size_t(monthOf(l.date))] += l.sign * l.qty;
                amount[size_t(monthOf(l.date))] += l.sign * l.amount;
            }
        const registers::MonthGraph g = registers::monthGraph(
            test::workingBooks(), purchase, kYear.from, {}, QString::fromLatin1(item));
        ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
        for (size_t m = 0; m < 12; ++m) {
            EXPECT_TRUE(near(g.months[m].value.value_or(0), qty[m])) << item << " month " << m;
            EXPECT_TRUE(near(g.months[m].amount.value_or(0), amount[m])) << item << " month " << m;
        }
    }
}

// The item-wise profit of the whole year: a sale's minus line is a sales return and a
// purchase's a purchase return.
void checkItemProfit(RegisterRun& run,
                     const std::map<const entry::DocKind*, std::vector<StoredLine>>& all)
{
    struct Figures {
        double inQty = 0, inValue = 0, outQty = 0, outValue = 0;
    };
    std::map<QString, Figures> products;
    for (const auto& [kind, lines] : all) {
        // A purchase return sends goods out like a sale, and a sales return brings them in like a
        // purchase. Stock-in and stock-out are no part of these figures.
        const bool saleSide = kind == &entry::kSaleKind || kind == &entry::kPurchaseReturnKind;
        const bool purchaseSide = kind == &entry::kPurchaseKind || kind == &entry::kSalesReturnKind;
        if (!saleSide && !purchaseSide)
            continue;
        for (const StoredLine& l : lines) {
            Figures& f = products[l.item];
            // A minus line changes sides: a sale's plus line goes out and its minus line in, a
            // purchase's plus line in and its minus line out. The figures are then added without a
            // sign, since the side already tells it.
            const bool out = saleSide == (l.sign > 0);
            (out ? f.outQty : f.inQty) += l.qty + l.free;
            (out ? f.outValue : f.inValue) += l.amount;
        }
    }
    QSqlDatabase db = run.b.file.db();
    const registers::ItemRows r = registers::itemProfit(test::workingBooks(), {}, kYear);
    ASSERT_TRUE(r.sheet.error.isEmpty()) << r.sheet.error.toStdString();
    for (size_t i = 0; i < r.products.size(); ++i) {
        const QStringList c = r.sheet.rows.at(i).cells;
        const QString name = c.value(0);
        const double opening =
            run.b.file
                .scalar(
                    QStringLiteral("SELECT OP_BAL FROM %1 WHERE SG_NAME = ?").arg(db::yt("SCHEEM")),
                    {name})
                .toDouble();
        const Figures f = products[name];
        // The opening stock raises the incoming quantity only; the incoming value is checked
        // without it.
        EXPECT_TRUE(near(number(c.value(10)), opening + f.inQty)) << name.toStdString();
        EXPECT_TRUE(near(number(c.value(11)), f.inValue)) << name.toStdString();
        EXPECT_TRUE(near(number(c.value(12)), f.outQty)) << name.toStdString();
        EXPECT_TRUE(near(number(c.value(13)), f.outValue)) << name.toStdString();
    }
}

// The debtor and creditor lists against the parties' postings summed here.
void checkPartyLists(RegisterRun& run)
{
    // Debits less credits by name: above 0 the party owes the shop, below 0 the shop owes the
    // party. The lists' signedAmount() has to follow the same direction.
    std::map<QString, double> balance;
    QSqlQuery q(run.b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NAME, DEBIT, CREDIT FROM %1").arg(db::yt("LEDGER"))));
    while (q.next())
        balance[q.value(0).toString()] += q.value(1).toDouble() - q.value(2).toDouble();
    QSqlDatabase db = run.b.file.db();
    const books::PartyList debtors = books::debtors(test::workingBooks());
    const books::PartyList creditors = books::creditors(test::workingBooks());
    ASSERT_TRUE(debtors.error.isEmpty() && creditors.error.isEmpty());
    std::set<QString> listed;
    for (const books::PartyList* list : {&debtors, &creditors})
        for (const books::PartyBalance& p : list->parties) {
            EXPECT_TRUE(near(p.balance.signedAmount(), balance[p.name])) << p.name.toStdString();
            listed.insert(p.name);
        }
    // A customer is listed only when money is due from it; a supplier, in the loop below, whenever
    // its balance is not 0. Rounding to paise keeps the dust of sums such as 0.1 + 0.2 - 0.3 from
    // passing for a balance.
    for (const char* party : {kCustomer, "Asha Traders"})
        EXPECT_EQ(listed.count(QString::fromLatin1(party)) == 1,
                  money::r2(balance[QString::fromLatin1(party)]) > 0)
            << party;
    for (const char* party : {kSupplier, "Mehta Agencies"})
        EXPECT_EQ(listed.count(QString::fromLatin1(party)) == 1,
                  money::r2(balance[QString::fromLatin1(party)]) != 0)
            << party;
}

// One seed a run, the same each time unless LEKHA_REGISTER_SEED names another ("random": a
// fresh one).
std::vector<unsigned> seeds()
{
    const char* typed = std::getenv("LEKHA_REGISTER_SEED");
    if (!typed)
        return {20240615u};
    // QByteArray compares the text; two plain char pointers would compare addresses.
    if (QByteArray(typed) == "random")
        return {std::random_device{}()};
    // Text that does not start with a number reads as seed 0.
    return {unsigned(std::strtoul(typed, nullptr, 10))};
}

}  // namespace

TEST(RegisterProperty, EveryReportTellsWhatTheStoredDocumentsTell)
{
    for (unsigned seed : seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (LEKHA_REGISTER_SEED repeats it)");
        RegisterRun run(seed);
        run.run();
        // run() returns normally even after an ASSERT failed in one of its steps, so the failure
        // is asked for here; the checks would otherwise compare half-filled books.
        if (::testing::Test::HasFatalFailure())
            return;
        // the run reaches what matters
        EXPECT_GT(run.minusLines, 10);
        EXPECT_GT(run.sundries, 10);
        EXPECT_GT(run.paiseNets, 10);
        EXPECT_GT(run.settled, 3);

        std::map<const entry::DocKind*, std::vector<StoredLine>> all;
        for (const KindOfRun& k : kKinds) {
            SCOPED_TRACE(k.kind->lineTable);
            // Read after the cancel and the delete, so the expected sums start from the same final
            // tables as the reports.
            const std::vector<StoredLine> lines = storedLines(run.b.file, *k.kind);
            const auto headers = storedHeaders(run.b.file, *k.kind);
            // checkItemProfit() needs sales, purchases and both returns at once, so the lines are
            // kept until the loop is over.
            all[k.kind] = lines;
            checkTransactionList(run, k, lines, headers);
            checkItemSummary(run, k, lines);
            if (k.bill) {
                checkGstRegister(run, k, lines, headers);
                checkHsnRegister(run, k, lines);
                checkItemLines(run, k, lines);
            }
            if (k.type == ReportType::Sale || k.type == ReportType::Purchase) {
                checkPartyItemSale(run, k, lines);
                checkMonthGraph(run, k, lines, headers);
            }
        }
        checkItemProfit(run, all);
        checkPartyLists(run);
    }
}
