// Opening the sale and the purchase window on a year of 10,000 accounts and 20,000 products, and
// one key typed into its customer box over those accounts; beside them, the raw sqlite3 reads of
// the same five pick lists, apart and in turn with each open. Both returns and both stock
// journals opened the same way beside the raw reads of their lists. The vouchers and the notes
// read their lists only when first needed: each opens beside its own widgets made bare.
#include "engine/config/settings_for_tests.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/messages.h"
#include "ui/vouchers/voucher_window.h"

#include "bench_support.h"
#include "shop_year.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

using namespace lekha;

namespace {

constexpr int kAccounts = 10000;
constexpr int kProducts = 20000;

// The five pick lists of the sale window as raw SQLite reads them, every column: with the
// codes shown a product's code is an entry of its own.
const char* const kSaleListStatements[] = {
    "SELECT CC_NAME FROM \"4CCAT\" ORDER BY CC_NAME",
    "SELECT SG_NAME, SG_CODE FROM \"4SCHEEM\" ORDER BY SG_NAME",
    "SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP = 'Cash in Hands' OR "
    "AC_GROUP = 'Bank Accounts' ORDER BY rowid",
    "SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP <> 'Income(Revenue)' ORDER BY NAME",
    "SELECT SU_NAME FROM \"4SUBM\" ORDER BY SU_NAME",
};

struct SaleFile : bench::FreshYear {
    SaleFile()
    {
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, mobile) VALUES (?, ?, ?)")
                      .arg(db::yt(QStringLiteral("ACCOUNT"))));
        for (int i = 0; i < kAccounts; ++i) {
            q.addBindValue(QStringLiteral("CUSTOMER %1 TRADERS").arg(i, 5, 10, QLatin1Char('0')));
            q.addBindValue(i % 100 == 0 ? QStringLiteral("Bank Accounts")
                                        : QStringLiteral("Sundry Debtors"));
            q.addBindValue(QStringLiteral("98450%1").arg(i, 5, 10, QLatin1Char('0')));
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME) VALUES (?, ?)")
                      .arg(db::yt(QStringLiteral("SCHEEM"))));
        for (int i = 0; i < kProducts; ++i) {
            q.addBindValue(QStringLiteral("P%1").arg(i));
            q.addBindValue(QStringLiteral("PRODUCT %1").arg(i, 5, 10, QLatin1Char('0')));
            q.exec();
        }
        for (int i = 0; i < 20; ++i)
            db::exec(QStringLiteral("INSERT INTO %1 (SU_NAME, SU_TYPE, SU_EF, SU_AMT) "
                                    "VALUES (?, 'Additive', 'Absolute', 10)")
                         .arg(db::yt(QStringLiteral("SUBM"))),
                     {QStringLiteral("SUNDRY %1").arg(i)}, nullptr, db::connection());
        for (int i = 0; i < 20; ++i)
            db::exec(QStringLiteral("INSERT INTO TBL (TBL_NAME) VALUES (?)"),
                     {QStringLiteral("PAYMENT TYPE %1").arg(i)}, nullptr, db::connection());
        t.commit();
        config::settingsForTests().PD_CODE_V_YN = QStringLiteral("Y");
        // The voucher windows offer every account.
        config::settingsForTests().SD_V_PAY_YN = QStringLiteral("A");
        config::settingsForTests().SC_V_REC_YN = QStringLiteral("A");
    }
};

SaleFile& saleFile()
{
    static SaleFile file;
    return file;
}

template <class Window>
void openEntryWindow(benchmark::State& state)
{
    saleFile();
    ui::ScriptedMessagesScope messages;
    for (auto _ : state) {
        auto* w = new Window;
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}

void SaleWindowOpen(benchmark::State& state)
{
    openEntryWindow<ui::SaleWindow>(state);
}

// The same lists in the purchase window, put together from the same parts.
void PurchaseWindowOpen(benchmark::State& state)
{
    openEntryWindow<ui::PurchaseWindow>(state);
}

// A character no account holds: the customer list is searched to its end and the key refused.
void SaleCustomerKey(benchmark::State& state)
{
    saleFile();
    ui::ScriptedMessagesScope messages;
    ui::SaleWindow w;
    w.show();
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("TXTNAME"));
    name->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(name, &press);
    }
}

void RawSqliteSaleLists(benchmark::State& state)
{
    saleFile();
    auto* handle = bench::rawHandle();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRowBytes(handle, kSaleListStatements, true));
}

// A window's open and what it is weighed against, one right after the other at every iteration,
// so both halves of the pair meet the machine at one speed: measured seconds apart, as the two
// benchmarks above are, they can meet it at speeds twice apart. Each half gives the widget it
// showed, if any, deleted untimed after. `ratio` is the open's thread CPU over the other half's
// in the same iterations, each the median of the iterations; `against` names the other half's
// counter.
template <class Against, class Open>
void openBeside(benchmark::State& state, const char* against, Against weigh, Open open)
{
    std::vector<double> others, openings;
    for (auto _ : state) {
        const double start = bench::threadCpuMs();
        QWidget* a = weigh();
        const double weighed = bench::threadCpuMs();
        QWidget* w = open();
        const double opened = bench::threadCpuMs();
        others.push_back(weighed - start);
        openings.push_back(opened - weighed);
        state.PauseTiming();
        delete a;
        delete w;
        state.ResumeTiming();
    }
    const double other = bench::median(others);
    state.counters[against] = other;
    state.counters["open_ms"] = bench::median(openings);
    state.counters["ratio"] = other > 0 ? bench::median(openings) / other : 0;
}

template <class Widget>
QWidget* shown(Widget* w)
{
    w->show();
    QApplication::processEvents();
    return w;
}

// The window's open beside the raw reads of its lists on the open file. `make` makes the window.
template <class Make>
void openBesideRawLists(benchmark::State& state, Make make, std::span<const char* const> statements)
{
    ui::ScriptedMessagesScope messages;
    auto* handle = bench::rawHandle();
    openBeside(
        state, "raw_ms",
        [&]() -> QWidget* {
            benchmark::DoNotOptimize(bench::rawRowBytes(handle, statements, true));
            return nullptr;
        },
        [&] { return shown(make()); });
}

template <class Window>
void entryWindowBesideRawLists(benchmark::State& state)
{
    saleFile();
    openBesideRawLists(
        state, [] { return new Window; }, kSaleListStatements);
}

// The shop's year of `state.range(0)` postings (ShopYear) open, with the settings the sale file
// above opens with; false, the benchmark skipped, when it could not be made.
struct ShopYearWindows {
    QString failure;
    std::optional<bench::KeptFile> file;

    explicit ShopYearWindows(benchmark::State& state)
    {
        const QString folder = bench::shopYearFolder(int(state.range(0)), &failure);
        if (folder.isEmpty()) {
            state.SkipWithError(failure.toUtf8().constData());
            return;
        }
        file.emplace(folder);
        config::settingsForTests().PD_CODE_V_YN = QStringLiteral("Y");
        config::settingsForTests().SD_V_PAY_YN = QStringLiteral("A");
        config::settingsForTests().SC_V_REC_YN = QStringLiteral("A");
    }
};

// Each entry window's open beside the raw reads of its lists on a year of a shop's postings and
// bill lines: an open reads no more for a longer year.
template <class Window>
void entryWindowOnShopYear(benchmark::State& state)
{
    ShopYearWindows year(state);
    if (year.file)
        openBesideRawLists(
            state, [] { return new Window; }, kSaleListStatements);
}

void SaleWindowOpenBesideRawLists(benchmark::State& state)
{
    entryWindowBesideRawLists<ui::SaleWindow>(state);
}

void PurchaseWindowOpenBesideRawLists(benchmark::State& state)
{
    entryWindowBesideRawLists<ui::PurchaseWindow>(state);
}

// A window's widgets as Qt's own, of the same kinds, in the same places, with the same texts,
// colours and cells, and nothing of ours: what any window of those widgets costs to make and
// show.
class BareWidgets {
public:
    explicit BareWidgets(const QWidget& window) { note(window, -1); }

    QWidget* make() const
    {
        std::vector<QWidget*> made;
        made.reserve(m_parts.size());
        for (const Part& part : m_parts) {
            QWidget* w = bareOf(part, part.parent < 0 ? nullptr : made[size_t(part.parent)]);
            w->setGeometry(part.geometry);
            if (part.palette)
                w->setPalette(*part.palette);
            if (part.font)
                w->setFont(*part.font);
            w->setAutoFillBackground(part.fills);
            w->setHidden(part.hidden);
            made.push_back(w);
        }
        return made.front();
    }

private:
    enum class Kind { Plain, Label, Box, Button, Table, List, Group };

    struct Part {
        int parent = -1;
        Kind kind = Kind::Plain;
        QRect geometry;
        bool hidden = false;
        bool fills = false;
        std::optional<QPalette> palette;
        std::optional<QFont> font;
        QString text;
        int rows = 0;
        int cols = 0;
        int rowHeight = 0;
        bool rowNumbers = false;
        bool headings = false;
        std::vector<int> widths;
        std::vector<std::tuple<int, int, QString>> cells;
    };

    // The window and every widget in it, each after its parent; a composite widget's own parts
    // are left to its bare kind to make.
    void note(const QWidget& w, int parent)
    {
        Part part;
        part.parent = parent;
        part.geometry = w.geometry();
        part.hidden = parent >= 0 && w.isHidden();
        part.fills = w.autoFillBackground();
        if (w.testAttribute(Qt::WA_SetPalette))
            part.palette = w.palette();
        if (w.testAttribute(Qt::WA_SetFont))
            part.font = w.font();
        if (const auto* label = qobject_cast<const QLabel*>(&w)) {
            part.kind = Kind::Label;
            part.text = label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(&w)) {
            part.kind = Kind::Box;
            part.text = box->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
            part.kind = Kind::Button;
            part.text = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
            part.kind = Kind::Group;
            part.text = group->title();
        } else if (const auto* table = qobject_cast<const QTableWidget*>(&w)) {
            part.kind = Kind::Table;
            part.rows = table->rowCount();
            part.cols = table->columnCount();
            part.rowHeight = table->verticalHeader()->defaultSectionSize();
            part.rowNumbers = !table->verticalHeader()->isHidden();
            part.headings = !table->horizontalHeader()->isHidden();
            for (int c = 0; c < part.cols; ++c) {
                part.widths.push_back(table->columnWidth(c));
                for (int r = 0; r < part.rows; ++r)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        part.cells.emplace_back(r, c, item->text());
            }
        } else if (qobject_cast<const QListView*>(&w)) {
            part.kind = Kind::List;
        }
        m_parts.push_back(std::move(part));
        if (m_parts.back().kind != Kind::Plain && m_parts.back().kind != Kind::Group)
            return;
        const int self = int(m_parts.size()) - 1;
        for (QObject* child : w.children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow())
                note(*cw, self);
    }

    static QWidget* bareOf(const Part& part, QWidget* parent)
    {
        switch (part.kind) {
            case Kind::Label:
                return new QLabel(part.text, parent);
            case Kind::Box:
                return new QLineEdit(part.text, parent);
            case Kind::Button:
                return new QPushButton(part.text, parent);
            case Kind::Group:
                return new QGroupBox(part.text, parent);
            case Kind::List:
                return new QListView(parent);
            case Kind::Table: {
                auto* table = new QTableWidget(parent);
                table->verticalHeader()->setVisible(part.rowNumbers);
                table->horizontalHeader()->setVisible(part.headings);
                table->verticalHeader()->setDefaultSectionSize(part.rowHeight);
                table->setRowCount(part.rows);
                table->setColumnCount(part.cols);
                for (size_t c = 0; c < part.widths.size(); ++c)
                    table->setColumnWidth(int(c), part.widths[c]);
                for (const auto& [r, c, text] : part.cells)
                    table->setItem(r, c, new QTableWidgetItem(text));
                return table;
            }
            case Kind::Plain:
                break;
        }
        return new QWidget(parent);
    }

    std::vector<Part> m_parts;
};

// The voucher window's open beside its widgets made bare, on the open file.
void voucherWindowOpenBesideBare(benchmark::State& state, vouchers::VoucherKindId kind)
{
    ui::ScriptedMessagesScope messages;
    const auto open = [kind] { return shown(new ui::VoucherWindow(kind)); };
    const BareWidgets bare(*std::unique_ptr<QWidget>(open()));
    openBeside(
        state, "bare_ms", [&] { return shown(bare.make()); }, open);
}

void voucherWindowBesideBare(benchmark::State& state, vouchers::VoucherKindId kind)
{
    saleFile();
    voucherWindowOpenBesideBare(state, kind);
}

void voucherWindowOnShopYear(benchmark::State& state, vouchers::VoucherKindId kind)
{
    ShopYearWindows year(state);
    if (year.file)
        voucherWindowOpenBesideBare(state, kind);
}

}  // namespace

BENCHMARK(SaleWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteSaleLists)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleWindowOpenBesideRawLists)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseWindowOpenBesideRawLists)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleCustomerKey)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::SalesReturnWindow)
    ->Name("SalesReturnWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::PurchaseReturnWindow)
    ->Name("PurchaseReturnWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::StockJournalInWindow)
    ->Name("StockJournalInWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::StockOutWindow)
    ->Name("StockOutWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, Payment, vouchers::VoucherKindId::Payment)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, Receipt, vouchers::VoucherKindId::Receipt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, Journal, vouchers::VoucherKindId::Journal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, Contra, vouchers::VoucherKindId::Contra)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, DebitNote, vouchers::VoucherKindId::DebitNote)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideBare, CreditNote, vouchers::VoucherKindId::CreditNote)
    ->Unit(benchmark::kMillisecond);

#define ON_SHOP_YEAR(name, ...) \
    __VA_ARGS__->Name(name "OnShopYear")->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)

ON_SHOP_YEAR("SaleWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::SaleWindow));
ON_SHOP_YEAR("PurchaseWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::PurchaseWindow));
ON_SHOP_YEAR("SalesReturnWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::SalesReturnWindow));
ON_SHOP_YEAR("PurchaseReturnWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::PurchaseReturnWindow));
ON_SHOP_YEAR("StockJournalInWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::StockJournalInWindow));
ON_SHOP_YEAR("StockOutWindowOpenBesideRawLists",
             BENCHMARK_TEMPLATE(entryWindowOnShopYear, ui::StockOutWindow));
ON_SHOP_YEAR("PaymentWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, Payment, vouchers::VoucherKindId::Payment));
ON_SHOP_YEAR("ReceiptWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, Receipt, vouchers::VoucherKindId::Receipt));
ON_SHOP_YEAR("JournalWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, Journal, vouchers::VoucherKindId::Journal));
ON_SHOP_YEAR("ContraWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, Contra, vouchers::VoucherKindId::Contra));
ON_SHOP_YEAR("DebitNoteWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, DebitNote,
                               vouchers::VoucherKindId::DebitNote));
ON_SHOP_YEAR("CreditNoteWindowOpenBesideBare",
             BENCHMARK_CAPTURE(voucherWindowOnShopYear, CreditNote,
                               vouchers::VoucherKindId::CreditNote));
