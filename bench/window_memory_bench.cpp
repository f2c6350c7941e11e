// The program's peak resident memory showing the ledger of the account that holds every posting
// of a year, the day book and the sale list of the shop's year, each measured in a process of its
// own
// (lekha_window_memory) on the kept files of ShopYear; beside it the same program showing a bare
// window on the same file. `peak_mb` is the window's process, `bare_mb` the bare one's.
#include "shop_year.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

using namespace lekha;

namespace {

struct Shown {
    long peakKb = -1;
    int rows = 0;
};

// The memory program run on `folder` over `args`; none when it failed.
std::optional<Shown> shownIn(const QString& folder, const QStringList& args, QString* failure)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lekha_window_memory"),
            QStringList{folder} + args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        *failure = QStringLiteral("the memory program failed: ") + p.errorString();
        return std::nullopt;
    }
    const QList<QByteArray> words = p.readAllStandardOutput().simplified().split(' ');
    if (words.size() < 4) {
        *failure = QStringLiteral("the memory program said nothing");
        return std::nullopt;
    }
    return Shown{words[3].toLong(), words[1].toInt()};
}

void peakOf(benchmark::State& state, bool oneAccount, const QStringList& window)
{
    const int postings = int(state.range(0));
    for (auto _ : state) {
        QString failure;
        const QString folder = oneAccount ? bench::oneAccountFolder(postings, &failure)
                                          : bench::shopYearFolder(postings, &failure);
        std::optional<Shown> shown, bare;
        if (!folder.isEmpty())
            shown = shownIn(folder, window, &failure);
        if (shown)
            bare = shownIn(folder, {QStringLiteral("none")}, &failure);
        if (!bare) {
            state.SkipWithError(failure.toUtf8().constData());
            return;
        }
        state.counters["peak_mb"] = double(shown->peakKb) / 1024;
        state.counters["bare_mb"] = double(bare->peakKb) / 1024;
        state.counters["rows"] = shown->rows;
    }
}

void WindowMemoryLedgerHoldsAll(benchmark::State& state)
{
    peakOf(state, true, {QStringLiteral("ledger"), QStringLiteral("Busy Account")});
}

void WindowMemoryDayBook(benchmark::State& state)
{
    peakOf(state, false, {QStringLiteral("daybook")});
}

// A year's sale lines, a row each, with every bill's closing rows and the products' summary.
void WindowMemorySaleList(benchmark::State& state)
{
    peakOf(state, false, {QStringLiteral("salelist")});
}

}  // namespace

BENCHMARK(WindowMemorySaleList)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowMemoryLedgerHoldsAll)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowMemoryDayBook)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
