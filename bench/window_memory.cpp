// The program's peak resident memory while it shows one report window on a kept data file,
// offscreen: what a shop's computer must hold to show a ledger of a year's postings. Run by the
// WindowMemory benchmarks, each window in a process of its own, so that one window's peak is not
// another's.
//
//     lekha_window_memory FOLDER ledger ACCOUNT | daybook | salelist | none
//
// prints "rows N peak_kb K": the rows the window's grid holds and the process's peak resident
// set (VmHWM). "none" shows a bare window on the same file: the program's own share.
#include "engine/config/settings_for_tests.h"
#include "ui/kit/app_style.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/trial_windows.h"

#include "shop_year.h"
#include "year_dates.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include <cstdio>

using namespace lekha;

namespace {

// VmHWM of this process, in kB; -1 when it cannot be read.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The report window made last, shown and painted, its cursor taken to the last row and back,
// as a clerk reads a ledger to its end.
int readToEnd(const QString& name)
{
    ui::ReportWindow* w = ui::ReportWindow::find(name);
    if (!w)
        return -1;
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(w->grid(), &press);
        QApplication::processEvents();
    }
    return w->grid()->rows();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::useAppStyle();
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: lekha_window_memory FOLDER ledger ACCOUNT | daybook | salelist | none\n");
        return 2;
    }
    bench::KeptFile file(args[1]);
    ui::ScriptedMessagesScope messages;
    bench::YearDates dates;
    const QString what = args[2];
    int rows = 0;
    if (what == QLatin1String("ledger") && args.size() > 3) {
        ui::openAccountLedger(args[3], ui::LedgerPeriod::DateDialog);
        rows = readToEnd(QStringLiteral("FRMOLED"));
    } else if (what == QLatin1String("daybook")) {
        ui::openDayBook();
        rows = readToEnd(QStringLiteral("FRMDB"));
    } else if (what == QLatin1String("salelist")) {
        ui::openTransactionList(dialogs::ReportCaller::SaleList);
        rows = readToEnd(QStringLiteral("FRMSLLIST"));
    } else if (what == QLatin1String("none")) {
        QWidget bare;
        bare.show();
        QApplication::processEvents();
    } else {
        std::fprintf(stderr, "unknown window %s\n", qPrintable(what));
        return 2;
    }
    if (rows < 0 || !messages->entries().empty()) {
        std::fprintf(stderr, "the window did not show its report\n");
        return 1;
    }
    std::printf("rows %d peak_kb %ld\n", rows, peakKb());
    return 0;
}
