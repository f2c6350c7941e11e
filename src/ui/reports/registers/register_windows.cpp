#include "ui/reports/registers/register_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/period.h"
#include "engine/db/database.h"
#include "engine/entry/edit_mode.h"
#include "engine/entry/kinds.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/hsn_register.h"
#include "engine/registers/register_params.h"
#include "ui/kit/current_books.h"
#include "ui/kit/report_window.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/registers/open_register_params.h"
#include "ui/reports/report_exports.h"

#include <QPushButton>
#include <QShortcut>

#include <memory>

namespace lekha::ui {

namespace {

using Label = ReportSpec::Label;

const QColor kDarkGreen(0, 64, 0);

ReportContent contentOf(registers::RegisterSheet sheet)
{
    if (!sheet.error.isEmpty())
        return {QStringLiteral("ERROR ") + sheet.error, {}, {}};
    ReportContent c;
    c.rows = std::move(sheet.rows);
    c.headings = std::move(sheet.headings);
    return c;
}

// The frame both registers share: headings over a grid, the two total labels under it, on
// lavender.
// The registers' grids: 4999 numbered rows below the headings, however few the fill holds.
constexpr int kRegisterRows = 5000;

ReportSpec registerFrame(const char* name, const char* caption)
{
    ReportSpec s;
    s.name = QString::fromLatin1(name);
    s.gridFont = {9.75, true};
    s.caption = QString::fromLatin1(caption);
    s.place = screenPlace();
    s.gridPlace = {120, 1560, 18735, 5295};
    s.background = QColor(230, 230, 249);
    s.labels = {
        {"LBLHD1", {0, 0, 15135, 375}, 9.75, true, Qt::AlignHCenter, kDarkGreen},
        {"LBLHD2", {0, 480, 15135, 375}, 8.25, true, Qt::AlignHCenter},
        {"LBLHD3", {0, 960, 15135, 375}, 8.25, true, Qt::AlignHCenter},
        {"LBLDBTOT", {9400, 7300, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10700, 7300, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
    s.enterColour = QColor(125, 125, 255);
    s.leaveColour = Qt::white;
    return s;
}

// PRINT: the register into a workbook, titled by the report type and the period the register
// was filled for, whatever the hub holds at the click.
ReportSpec::Button registerExport(const QString& stem, const KindTitles& titles,
                                  std::shared_ptr<const registers::RegisterParams> filledFor,
                                  const QRect& place = {120, 7300, 1455, 375})
{
    return exportButton("Command1", "PRINT", place, [stem, &titles, filledFor] {
        return kindExport(stem, titles, filledFor->kind, filledFor->period);
    });
}

// Esc on the PRINT button closes the register, as Esc on its grid does.
void escOnPrintCloses(ReportWindow& w)
{
    QPushButton* print = w.button(QStringLiteral("Command1"));
    if (!print)
        return;
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), print);
    esc->setContext(Qt::WidgetShortcut);
    QObject::connect(esc, &QShortcut::activated, &w, &QWidget::close);
}

}  // namespace

void openGstRegister()
{
    ReportSpec s = registerFrame("FRMSLR4", "SALE REGISTER");
    s.gridRows = kRegisterRows;
    s.fixedColour = QColor(192, 255, 192);  // the heading row and the number column
    s.columns = {{"SL", 500},           {"DATE", 1500},  {"BILL_NO ", 1500},
                 {"PARTY NAMEE", 3500}, {"GSTIN", 1500}, {"BILL AMOUNT", 1500}};
    s.grownColumnWidth = 2400;
    // The bill-wise register leaves its cells' colours alone as the cursor moves.
    s.enterColour = s.leaveColour = QColor();
    auto filledFor = std::make_shared<registers::RegisterParams>();
    s.buttons = {registerExport(QStringLiteral("QV21"), kBillWiseTitles, filledFor,
                                {1920, 7800, 1455, 375})};
    // It opens with the focus on PRINT, where Esc closes it too; Tab leads on to the grid.
    s.setup = [](ReportWindow& w) {
        QPushButton* print = w.button(QStringLiteral("Command1"));
        if (!print)
            return;
        QWidget::setTabOrder(print, w.grid());
        print->setFocus();
        escOnPrintCloses(w);
    };
    s.fill = [filledFor] {
        const registers::RegisterParams p = openRegisterParams();
        *filledFor = p;
        const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        ReportContent c = contentOf(registers::gstRegister(books, p.kind, period.period, p.party));
        const QString title =
            registers::gstRegisterTitle(p.kind, p.period.startText, p.period.endText);
        if (c.error.isEmpty() && !title.isEmpty()) {
            c.captions[QStringLiteral("LBLHD2")] = session().COMP_N;
            c.captions[QStringLiteral("LBLHD3")] = title;
        }
        return c;
    };
    // A bill's row opens that bill while the hub holds a kind the register lists, whichever:
    // a purchase or a return in its edit window, handed over by number. Another kind on the
    // hub opens nothing.
    s.enter = [](ReportWindow& w) {
        if (!registers::gstRegisterLists(openRegisterParams().kind))
            return;
        const int r = w.grid()->row();
        if (r >= 1 && r <= int(w.content().rows.size()))
            if (const auto& document = w.content().rows[size_t(r - 1)].document)
                if (const entry::KindRows* rows = entry::kindRows(document->kind);
                    rows && rows->edit) {
                    WindowOpeners::openNumbered(rows->edit->windowName, document->number);
                    return;
                }
        w.openRowDocument();
    };
    ReportWindow::open(std::move(s));
}

void openHsnRegister()
{
    ReportSpec s = registerFrame("FRMSLR15", "HSN CODE WISE SALE REGISTER");
    s.gridRows = kRegisterRows;
    // Its cells keep their colour as the cursor moves.
    s.enterColour = QColor();
    s.leaveColour = QColor();
    s.columns = {{" SL", 600},
                 {"HSN", 1500},
                 {"Description", 3500},
                 {"Total Quantity", 1600},
                 {"Total Value", 1800},
                 {"Rate", 1000},
                 {"Taxable Value", 2400},
                 {"Integrated Tax Amount", 2500},
                 {"Central Tax Amount", 2400},
                 {"State Tax Amount", 2200}};
    auto filledFor = std::make_shared<registers::RegisterParams>();
    s.buttons = {registerExport(QStringLiteral("QV_GST_HSN"), kHsnTitles, filledFor)};
    s.fill = [filledFor] {
        const registers::RegisterParams p = openRegisterParams();
        *filledFor = p;
        const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        return contentOf(registers::hsnRegister(books, p.kind, period.period));
    };
    s.setup = [](ReportWindow& w) { escOnPrintCloses(w); };
    s.enter = [](ReportWindow&) {};  // a code's row names no document
    ReportWindow::open(std::move(s));
}

}  // namespace lekha::ui
