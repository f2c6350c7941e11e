/*
 * Fills a data file with a year of masters, documents and vouchers by calling the program's own
 * stores, and keeps the result on disk for later runs. shopYearFolder and oneAccountFolder both go
 * through keptFolder, which reuses a finished folder or runs a maker function into a fresh one.
 * For the shop's year that function is makeShopYear: a Maker saves accounts and products first,
 * then the day loop saves bills, queues their dues and settles them by vouchers when the date
 * comes. Quantities, prices and parties come from plain arithmetic on the document number, so each
 * making gives the same figures. The first failure is kept as text, stops the making and travels
 * up to the caller's `failure`.
 */
#include "shop_year.h"

#include "bench_support.h"

#include "engine/db/context.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/product.h"
#include "engine/vouchers/voucher.h"
#include "engine/vouchers/voucher_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlRecord>

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lekha::bench {

namespace {

// Raised whenever the making changes, so that a file kept by an older bench is made again.
constexpr char kRecipe[] = "shop year 3";

// The shop's expenses, paid in cash or from its bank account.
const std::pair<const char*, const char*> kExpenses[] = {
    {"Shop Rent", "Expence(Indirect)"},
    {"Staff Salary", "Expence(Indirect)"},
    {"Electricity", "Expence(Indirect)"},
    {"Cartage Inward", "Expence(Direct)"},
};
constexpr char kBank[] = "State Bank";

// `i` counts from 0 while the name counts from 1, padded with zeros to `digits`: i = 0 with 4
// digits gives "Customer 0001". A longer number is not cut.
QString numbered(const char* prefix, int i, int digits)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i + 1, digits, 10, QChar('0'));
}

// A product's tax, price and HSN code, fixed by its number: three rates, as a bill carries three
// at most.
double productTax(int p)
{
    static const double kTaxes[] = {5, 12, 18};
    return kTaxes[p % 3];
}

// From 10 to 499.75 in quarter steps, which a double holds exactly: p = 491 gives 10 + 1 + 0.75 =
// 11.75.
double productPrice(int p)
{
    return 10 + p % 490 + (p % 4) * 0.25;
}

// 200 codes, 1000 to 1199. One code holds products at different tax rates, since 200 is no
// multiple of 3: products 0, 200 and 400 share code 1000 but are taxed at 5, 18 and 12.
QString productHsn(int p)
{
    return QString::number(1000 + p % 200);
}

// A line of `qty` of product `p` as the item grid prices it on the kind's side.
entry::Line line(const entry::DocKind& kind, const QString& saleType, int p, double qty)
{
    // The name, code, batch, unit, tax and HSN code must agree with what Maker::products() saves
    // for the same `p`, so a change to one belongs in the other too.
    entry::Line l;
    l.ITEM = shopProduct(p);
    l.ICODE = QStringLiteral("P%1").arg(p + 1);
    l.QTY = qty;
    l.BFD_RATE = l.BFD_SCHEME = l.sale_price = productPrice(p);
    l.MRP = productPrice(p) * 1.25;
    l.TAXP = l.IGST_RATE = productTax(p);
    l.CGST_RATE = l.SGST_RATE = productTax(p) / 2;
    l.BATCH = QStringLiteral("B1");
    l.IST_UNIT = QStringLiteral("PCS");
    l.d_pd_ty = QStringLiteral("Y");
    l.HSN_CODE = productHsn(p);
    // Comes last because it works on the quantity, rates and tax set above.
    entry::priceLine(l, entry::pricingRules(kind, saleType, 0));
    return l;
}

// Saves masters, documents and vouchers into the open file, and remembers the first failure and
// how many documents and vouchers went through. The loops that use it test `failure` before each
// new step, so one refusal ends the making.
struct Maker {
    db::Books books = workingBooks();
    // The defaults a new data file starts with, and nobody signed in.
    config::Settings settings;
    shell::User user;
    shell::Marks marks;
    // Built from the members above, so it has to be declared after them. The lambda holds `this`,
    // so a Maker must stay where it was built: a copy's context would still read the books of the
    // first one.
    Context context{[this] { return books; }, settings, user, marks};
    QString failure;
    qint64 saved = 0;

    // Passes `ok` through, so a caller can test and record in one step. Only the first message is
    // kept, as later failures may merely follow from it.
    bool check(bool ok, const QString& what)
    {
        if (!ok && failure.isEmpty())
            failure = what;
        return ok;
    }

    void accounts()
    {
        for (int i = 0; i < kShopCustomers && failure.isEmpty(); ++i)
            account(shopCustomer(i), QStringLiteral("Sundry Debtors"));
        for (int i = 0; i < kShopSuppliers && failure.isEmpty(); ++i)
            account(shopSupplier(i), QStringLiteral("Sundry Creditors"));
        // No test of `failure` here: after an earlier failure these few accounts are still tried,
        // but check() keeps the first message.
        for (const auto& [name, group] : kExpenses)
            account(QString::fromLatin1(name), QString::fromLatin1(group));
        account(QString::fromLatin1(kBank), QStringLiteral("Bank Accounts"));
    }

    // As the account master saves a new account: the group's primary group taken with it.
    void account(const QString& name, const QString& group)
    {
        masters::AccountEntry e;
        e.name = name;
        e.group = group;
        e.drCr = QStringLiteral("D");
        e.entryTy = QString::fromLatin1(masters::kAccountEntryType);
        // Two things can go wrong, the lookup itself or a group that does not exist, and both are
        // told as "no group". The primary group can be read only after both tests.
        const auto found = masters::findAccountGroup(books, group);
        if (!check(found && *found, QStringLiteral("no group ") + group))
            return;
        e.primaryGroup = (*found)->O_GROUP;
        // This local hides the member `saved`, which counts documents and vouchers and leaves
        // masters out.
        const db::Result<void> saved =
            masters::saveAccount(books, masters::accountFromEntry(masters::preparedForSave(e)), {});
        check(saved.ok(), name + QStringLiteral(": ") + saved.error());
    }

    // Each product as its master saves it, and its batch B1 as the batch opening-stock window
    // saves it, with stock for the whole year's sales.
    void products()
    {
        for (int p = 0; p < kShopProducts && failure.isEmpty(); ++p) {
            masters::ProductEntry e;
            e.code = QStringLiteral("P%1").arg(p + 1);
            e.name = shopProduct(p);
            e.group = QStringLiteral("GENERAL");
            e.price = QString::number(productPrice(p));
            e.tax = QString::number(productTax(p));
            e.opStock = QStringLiteral("0");
            e.discount = QStringLiteral("0");
            e.unit = e.altUnit = QStringLiteral("PCS");
            e.brand = QStringLiteral("GENERAL");
            e.reorder = QStringLiteral("0");
            e.factor = QStringLiteral("1");
            e.hsn = productHsn(p);
            e.stockItem = QStringLiteral("Y");
            e.mrp = QString::number(productPrice(p) * 1.25);
            // The fields are checked before the save, and the product is saved before its batch,
            // which refers to it by name.
            masters::ProductResult r = masters::checkProductFields(e);
            if (!check(r.outcome == masters::Outcome::Done,
                       e.name + QStringLiteral(": ") + r.message))
                return;
            r = masters::saveProduct(books, e);
            if (!check(r.outcome == masters::Outcome::Done,
                       e.name + QStringLiteral(": ") + r.message + u' ' + r.error))
                return;
            dialogs::BatchFields f;
            f.BATCH = QStringLiteral("B1");
            f.EXP_DT = f.MFG_DT = f.PACKING = QStringLiteral(" ");
            f.MRP = e.mrp;
            f.SALE_PRICE = e.price;
            const auto refused = dialogs::saveBatchStock(context, e.name, f, 5000000, 1, false);
            // The message is built even when the batch was saved, so value_or() is needed: there
            // is no text to read from an empty `refused`.
            check(!refused, e.name + QStringLiteral(" B1: ") + refused.value_or(QString()));
        }
    }

    // A document of the kind worked out as its window works it out, `paid` in cash when above
    // 0 (the whole net when negative), then saved; its dues as saved.
    std::optional<double> document(const entry::DocKind& kind, qint64 number, const QDate& date,
                                   const QString& party, const QString& saleType,
                                   std::vector<entry::Line> lines, bool paidInFull)
    {
        // `paidInFull` is a plain yes or no. The net is known only after a first calculation, so a
        // counter bill is calculated twice: once to get NETTOT, then again with a cash payment of
        // that amount, so that the totals take the payment in.
        entry::Document d;
        d.header.number = number;
        d.header.date = date;
        d.header.saleType = saleType;
        d.party.name = party;
        d.lines = std::move(lines);
        std::optional<QString> refused = entry::calculate(d, kind);
        if (!refused && paidInFull) {
            d.payments = {
                {QStringLiteral("CASH"), d.totals.NETTOT, QStringLiteral("Cash in Hands")}};
            refused = entry::calculate(d, kind);
        }
        if (!check(!refused, QStringLiteral("%1 %2 not worked out: %3")
                                 .arg(QLatin1String(kind.headerTable))
                                 .arg(number)
                                 .arg(refused.value_or(QString()))))
            return std::nullopt;
        // The time of day comes from the number and stays within one day: at most 29,999 seconds
        // after 10:30, which is 18:49:59.
        const entry::SaveResult r =
            entry::DocumentStore(kind, books).save(d, QTime(10, 30).addSecs(int(number % 30000)));
        if (!check(r.saved, QStringLiteral("%1 %2: %3")
                                .arg(QLatin1String(kind.headerTable))
                                .arg(number)
                                .arg(r.message)))
            return std::nullopt;
        ++saved;
        // Read from the document the store hands back, not from `d`. An empty result means the
        // document failed, which differs from dues of 0.
        return r.document.payment.dues;
    }

    // A payment voucher: `account` debited with `amount` for `reference`, `from` credited.
    void pay(qint64 number, const QDate& date, const QString& account, double amount,
             const QString& reference, const QString& from)
    {
        // Both lines carry the same amount, so the voucher balances. `reference` is the number of
        // the purchase bill being paid, and is empty for an expense.
        vouchers::Voucher v;
        v.kind = vouchers::VoucherKindId::Payment;
        v.number = number;
        v.date = date;
        vouchers::VoucherLine paid;
        paid.side = QStringLiteral("D");
        paid.account = account;
        paid.debit = amount;
        paid.reference = reference;
        vouchers::VoucherLine cash;
        cash.side = QStringLiteral("C");
        cash.account = from;
        cash.credit = amount;
        v.lines = {paid, cash};
        voucher(v);
    }

    bool voucher(vouchers::Voucher& v)
    {
        // The store is chosen by the voucher's own kind, so `v.kind` must be set before the call.
        const vouchers::StoreResult r = vouchers::VoucherStore(v.kind, books).save(v);
        ++saved;
        return check(r.ok, QStringLiteral("voucher %1: %2").arg(v.number).arg(r.message));
    }
};

// A credit bill waiting for the receipt or payment that settles it.
struct Due {
    // The first day on which the day loop may settle the bill: ten days after a sale, twenty after
    // a purchase.
    QDate settleOn;
    qint64 bill;
    QString party;
    double amount;
};

// The carriage return writes each report over the last one on the same line, so the caller ends
// the line itself when the loop is over. Without a newline the text needs the flush to show at
// once.
void progress(const char* what, qint64 done, qint64 all, const QElapsedTimer& clock)
{
    std::fprintf(stderr, "\r%s: %lld of %lld, %lld s", what, static_cast<long long>(done),
                 static_cast<long long>(all), static_cast<long long>(clock.elapsed() / 1000));
    std::fflush(stderr);
}

// The year's documents, day by day, into the open file.
QString makeShopYear(int postings)
{
    // Whole hundreds of thousands only: 1,000,000 gives 10, 250,000 gives 2, and anything below
    // 100,000 gives 0, which makes the masters and no documents.
    const int scale = postings / 100000;
    ShopScale per;
    const int sales = per.sales * scale;
    const int purchases = per.purchases * scale;
    // The file's saves need not reach the disk one by one while it is made: the rows are the
    // same, and an unfinished file is made again.
    rawExec(rawHandle(), "PRAGMA synchronous=OFF");
    Maker m;
    QElapsedTimer clock;
    clock.start();
    m.accounts();
    m.products();
    // Both end days count: 364 days apart, so 365 days.
    const int days = int(kShopYearStart.daysTo(kShopYearEnd)) + 1;
    // A forecast for the progress line only. At scale 1 it is 16,000 + 1,000 + 250 + 10,666 +
    // 1,000 + 2,400 = 31,316. It allows a receipt for two sale bills in three and a payment for
    // each purchase, including those that fall due after the year ends, so it runs slightly high.
    const qint64 all =
        qint64(sales) + purchases +
        qint64(per.salesReturns + per.purchaseReturns + per.stockIns + per.stockOuts) * scale +
        sales * 2 / 3 + purchases + qint64(per.expenses) * scale;
    // First in, first out. Bills are added in date order with a fixed delay for each queue, so the
    // front is always the earliest due and the loops below need to look no further. A delay that
    // varied from bill to bill would break this.
    std::deque<Due> receipts, payments;
    qint64 sale = 0, purchase = 0, salesReturn = 0, purchaseReturn = 0, stockIn = 0, stockOut = 0,
           receipt = 0, payment = 0, expense = 0;
    // Documents of each kind spread evenly over the days, numbered in date order.
    const auto upTo = [days](int count, int day) { return qint64(count) * (day + 1) / days; };
    // upTo() gives the running total due by the end of a day, so rounding never adds up: 16,000
    // sales give 43 by the first day, 87 by the second and exactly 16,000 on the last. Within a
    // day the bills come before the vouchers that settle older ones.
    for (int day = 0; day < days && m.failure.isEmpty(); ++day) {
        const QDate date = kShopYearStart.addDays(day);
        while (purchase < upTo(purchases, day) && m.failure.isEmpty()) {
            const qint64 n = ++purchase;
            std::vector<entry::Line> lines;
            // The steps of 7 keep the twenty products of a bill distinct. Purchase 1 takes
            // products 20, 27, 34 and so on to 153, and its quantities run through 40 to 59 once
            // each.
            for (int k = 0; k < 20; ++k)
                lines.push_back(line(entry::kPurchaseKind, QStringLiteral("SGST"),
                                     int((n * 20 + k * 7) % kShopProducts), 40 + (n + k) % 20));
            const QString supplier = shopSupplier(int(n % kShopSuppliers));
            const auto dues = m.document(entry::kPurchaseKind, n, date, supplier,
                                         QStringLiteral("SGST"), std::move(lines), false);
            // Empty dues mean the save failed, and the loop ends on `failure`; dues of 0 leave
            // nothing to pay.
            if (dues && *dues > 0)
                payments.push_back({date.addDays(20), n, supplier, *dues});
        }
        while (sale < upTo(sales, day) && m.failure.isEmpty()) {
            const qint64 n = ++sale;
            const QString type = n % 3 == 0 ? QStringLiteral("IGST") : QStringLiteral("SGST");
            std::vector<entry::Line> lines;
            // Sale 1 takes products 5, 42, 79, 116 and 153 in quantities 2, 3, 4, 1 and 2.
            for (int k = 0; k < 5; ++k)
                lines.push_back(line(entry::kSaleKind, type, int((n * 5 + k * 37) % kShopProducts),
                                     1 + (n + k) % 4));
            const QString customer = shopCustomer(int((n * 7) % kShopCustomers));
            // The same test as for `type`, so the counter bills are exactly the IGST ones. The
            // half settlements below fall on n % 4 == 3: in each run of twelve numbers the credit
            // bills are eight, and two of them, the 7th and the 11th, are settled by half.
            const bool counter = n % 3 == 0;
            const auto dues =
                m.document(entry::kSaleKind, n, date, customer, type, std::move(lines), counter);
            // Three bills in four settled whole, the fourth by half.
            if (dues && *dues > 0)
                receipts.push_back(
                    {date.addDays(10), n, customer, n % 4 == 3 ? std::floor(*dues / 2) : *dues});
        }
        // `at` is the caller's own counter, taken by reference so that numbering goes on from day
        // to day. The dues are dropped, so no voucher ever settles these documents.
        const auto others = [&](const entry::DocKind& kind, int count, qint64& at,
                                const QString& type, bool customer) {
            while (at < upTo(count * scale, day) && m.failure.isEmpty()) {
                const qint64 n = ++at;
                std::vector<entry::Line> lines;
                // Two lines, of 1 and 2 pieces: document 1 takes products 11 and 24.
                for (int k = 0; k < 2; ++k)
                    lines.push_back(
                        line(kind, type, int((n * 11 + k * 13) % kShopProducts), 1 + k));
                const QString party = customer ? shopCustomer(int(n % kShopCustomers))
                                               : shopSupplier(int(n % kShopSuppliers));
                m.document(kind, n, date, party, type, std::move(lines), false);
            }
        };
        others(entry::kSalesReturnKind, per.salesReturns, salesReturn, QStringLiteral("SGST"),
               true);
        others(entry::kPurchaseReturnKind, per.purchaseReturns, purchaseReturn,
               QStringLiteral("SGST"), false);
        others(entry::kStockInKind, per.stockIns, stockIn, QStringLiteral("SGST"), false);
        others(entry::kStockOutKind, per.stockOuts, stockOut, QStringLiteral("BREAKAGE"), false);
        // Sales up to 21 March are settled by the last day, 31 March. Later ones stay in the queue
        // when the loop ends, so the year closes with bills outstanding.
        while (!receipts.empty() && receipts.front().settleOn <= date && m.failure.isEmpty()) {
            // Copied, not referenced, because pop_front() destroys the element. The amount may be
            // half the dues: 1,001 was queued as 500, leaving 501 owed.
            const Due due = receipts.front();
            receipts.pop_front();
            vouchers::Voucher v;
            v.kind = vouchers::VoucherKindId::Receipt;
            v.number = ++receipt;
            v.date = date;
            v.receipt.party = due.party;
            v.receipt.payMode = QStringLiteral("CASH");
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("CASH"), due.amount, due.bill));
            m.voucher(v);
        }
        // As with the receipts, but twenty days on: purchases after 11 March remain unpaid at the
        // year's end.
        while (!payments.empty() && payments.front().settleOn <= date && m.failure.isEmpty()) {
            const Due due = payments.front();
            payments.pop_front();
            m.pay(++payment, date, due.party, due.amount, QString::number(due.bill),
                  QStringLiteral("CASH"));
        }
        while (expense < upTo(per.expenses * scale, day) && m.failure.isEmpty()) {
            const qint64 n = ++expense;
            // Expenses share the `payment` counter with the supplier payments, since both are
            // payment vouchers and need distinct numbers; `expense` only sets the pace and picks
            // the figures. `n % 4` must match the size of kExpenses. Index 0, the rent, is the one
            // paid from the bank. Amounts run from 500 to 1,475: n = 41 gives 500 + 1 * 25 = 525.
            m.pay(++payment, date, QString::fromLatin1(kExpenses[n % 4].first),
                  double(500 + n % 40 * 25), {},
                  n % 4 == 0 ? QString::fromLatin1(kBank) : QStringLiteral("CASH"));
        }
        progress("making the shop's year", m.saved, all, clock);
    }
    std::fprintf(stderr, "\n");
    // Leaves before the steps below, as a failed file is not kept: keptFolder() closes it and
    // writes no mark.
    if (!m.failure.isEmpty())
        return m.failure;
    rawExec(rawHandle(), "PRAGMA synchronous=FULL");
    // Run once all rows are in, so that the statistics SQLite plans its queries by describe the
    // full tables.
    rawExec(rawHandle(), "ANALYZE");
    return {};
}

// The kept folder `name`, made by `make` into the open file of a new folder when none is
// finished there: a folder is finished once its mark holds the recipe.
QString keptFolder(const QString& name, const std::function<QString()>& make, QString* failure)
{
    // `failure` is written without a test, so it must not be null. An empty result means it has
    // been set.
    const QString folder = keptFilesFolder() + u'/' + name;
    const QString mark = folder + QStringLiteral("/made");
    QFile marked(mark);
    if (marked.open(QIODevice::ReadOnly) && marked.readAll() == kRecipe)
        return folder;
    // Closed before the folder is removed, since some platforms refuse to delete an open file.
    marked.close();
    // Clears whatever an unfinished making or an older recipe left, so that the maker starts in an
    // empty folder.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)) {
        *failure = QStringLiteral("cannot make ") + folder;
        return {};
    }
    std::fprintf(stderr, "Making %s (once; kept for later runs)\n", qPrintable(folder));
    if (const db::Result<void> opened = openKeptFile(folder); !opened) {
        *failure = opened.error();
        return {};
    }
    const QString made = make();
    // Closed before the outcome is looked at, so that no file stays open either way.
    db::close();
    if (!made.isEmpty()) {
        *failure = made;
        return {};
    }
    // Written last, after the file is closed: a making that is broken off leaves no mark, and the
    // next run starts it afresh.
    QFile written(mark);
    if (!written.open(QIODevice::WriteOnly) || written.write(kRecipe) < 0) {
        *failure = QStringLiteral("cannot mark ") + folder;
        return {};
    }
    return folder;
}

}  // namespace

QString shopCustomer(int i)
{
    return numbered("Customer", i, 4);
}

QString shopSupplier(int i)
{
    return numbered("Supplier", i, 3);
}

QString shopProduct(int i)
{
    return numbered("Product", i, 5);
}

QString keptFilesFolder()
{
    return QStringLiteral(LEKHA_BENCH_FILES);
}

// The order matters: the home folder is set before the data file's path is asked for, and the
// session is reset before the year is put into it, or the reset would undo it. The environment and
// the session belong to the whole process and are not put back afterwards. The benchmarks' raw
// statements name their tables with the prefix 4, so the year code must stay 4.
db::Result<void> openKeptFile(const QString& folder)
{
    qputenv("LEKHA_HOME", folder.toLocal8Bit());
    resetSettingsAndSession();
    shell::sessionForTests().YEAR_CODE = 4;
    shell::sessionForTests().FDATE1 = kShopYearStart;
    shell::sessionForTests().FDATE2 = kShopYearEnd;
    return db::open(db::dataFilePath());
}

QString shopYearFolder(int postings, QString* failure)
{
    return keptFolder(
        QStringLiteral("shop-%1").arg(postings), [postings] { return makeShopYear(postings); },
        failure);
}

QString oneAccountFolder(int postings, QString* failure)
{
    // The shop's year must be finished and closed first, as its file is the source of the copy.
    // When that fails, `failure` already holds the reason.
    const QString shop = shopYearFolder(postings, failure);
    if (shop.isEmpty())
        return {};
    return keptFolder(
        QStringLiteral("one-account-%1").arg(postings),
        [shop] {
            QSqlDatabase db = db::connection();
            const QString from = shop + QStringLiteral("/EMPLOYEE.db");
            QString error;
            // The path is bound as a value, so a quote in a folder name cannot break the
            // statement.
            if (!db::exec(QStringLiteral("ATTACH DATABASE ? AS shop"), {from}, &error, db))
                return error;
            // Every column as the stores wrote it, but the account.
            QSqlRecord r = db.record(db::yt(QStringLiteral("LEDGER")));
            // Two lists in step, one of target columns and one of what to select. Columns LRDATE,
            // NAME, DEBIT would give SELECT LRDATE,'Busy Account',DEBIT. The names are read from
            // the new file's table, so the shop's table must have the same columns.
            QStringList columns, values;
            for (int c = 0; c < r.count(); ++c) {
                columns << r.fieldName(c);
                values << (r.fieldName(c).compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("'Busy Account'")
                               : r.fieldName(c));
            }
            // Taken in rowid order, so that the postings go in as they were first written.
            const bool copied = db::exec(
                QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM shop.%1 ORDER BY rowid")
                    .arg(db::yt(QStringLiteral("LEDGER")), columns.join(u','), values.join(u',')),
                {}, &error, db);
            // Detached whether or not the copy worked. It is given no place for an error, so that
            // the message of a failed copy is still there to return.
            db::exec(QStringLiteral("DETACH DATABASE shop"), {}, nullptr, db);
            if (!copied)
                return error;
            rawExec(rawHandle(), "ANALYZE");
            return QString();
        },
        failure);
}

// A failed open is told on stderr and leaves m_open false; the constructor does not throw, so the
// caller's next read meets a file that is not open. Opening changes process-wide state, so two of
// these should not be alive at once.
KeptFile::KeptFile(const QString& folder) : m_open(!folder.isEmpty())
{
    if (!m_open)
        return;
    if (const db::Result<void> opened = openKeptFile(folder); !opened) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error()));
        m_open = false;
    }
}

KeptFile::~KeptFile()
{
    // Closes only what this object opened: after an empty folder or a failed open there is nothing
    // to close.
    if (m_open)
        db::close();
}

}  // namespace lekha::bench
