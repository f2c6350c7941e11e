/*
 * Fills the register windows' grids and headings from engine queries and prints a bill text file.
 * A fill reads the chosen period, has it checked, runs the engine's register on the current books
 * and presents the resulting sheet in the window it was given. A refused period is told in a
 * message and ends the routine before the books are queried, so the window keeps what it showed.
 * No state is kept here: choices are read afresh on each call.
 */
#include "ui/reports/registers/register_routines.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/period.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "engine/registers/register_params.h"
#include "engine/registers/register_routines.h"
#include "print/fills/text_file_print.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/reports/registers/open_register_params.h"

#include <QLabel>

#include <iterator>

namespace lekha::ui {

namespace {

// The period the window's routines read: the fee register's date dialog, else the hub.
dialogs::ReportPeriod periodOf(const ReportWindow& w)
{
    if (w.objectName() == QLatin1String("RMSLR4"))
        return openReportPeriod();
    return openRegisterParams().period;
}

// Turns an engine sheet into window content. A failed sheet becomes an error text with no rows or
// headings; the no-item notice is shown bare, while other errors get the "ERROR " prefix. The
// sheet is taken by value so that its rows and headings can be moved out.
ReportContent contentOf(registers::RegisterSheet sheet)
{
    if (!sheet.error.isEmpty())
        return {sheet.error == QLatin1String(registers::kNoItemFound)
                    ? sheet.error
                    : QStringLiteral("ERROR ") + sheet.error,
                {},
                {}};
    ReportContent c;
    c.rows = std::move(sheet.rows);
    c.headings = std::move(sheet.headings);
    return c;
}

// The hub's values and its period checked; none, and the refusal told, for a period that is no
// period.
struct HubChoice {
    // Both forms are kept because the engine queries by the checked period, while titles are built
    // from the texts in p.
    registers::RegisterParams p;
    books::Period period;
};
std::optional<HubChoice> hubChoice()
{
    const registers::RegisterParams p = openRegisterParams();
    const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
    if (!period.ok()) {
        tell(period.error);
        return std::nullopt;
    }
    return HubChoice{p, period.period};
}

}  // namespace

void fill_fields(ReportWindow& w)
{
    const std::optional<HubChoice> hub = hubChoice();
    if (!hub)
        return;
    const registers::RegisterParams& p = hub->p;
    const db::Books books = currentBooks();
    QString error;
    // Missing rates without an error are not a failure: the register then runs with four zero
    // rates.
    const std::optional<std::array<double, 4>> rates = registers::taxMastRates(books, &error);
    if (!error.isEmpty()) {
        w.present({QStringLiteral("ERROR ") + error, {}, {}});
        return;
    }
    ReportContent c = contentOf(registers::fixedRateRegister(
        books, p.kind, hub->period, p.party, rates.value_or(std::array<double, 4>{})));
    // The labels it does not write keep their captions.
    for (const char* name : {"LBLHD1", "LBLHD2", "LBLHD3", "LBLDBTOT", "LBLCBTOT"})
        if (const QLabel* label = w.label(QString::fromLatin1(name)))
            c.captions[QString::fromLatin1(name)] = label->text();
    const QString title =
        registers::fixedRateRegisterTitle(p.kind, p.period.startText, p.period.endText);
    // The heading labels change only when the register succeeded and has a title; otherwise the
    // captions gathered above are put back as they were.
    if (c.error.isEmpty() && !title.isEmpty()) {
        c.captions[QStringLiteral("LBLHD2")] = session().COMP_N;
        c.captions[QStringLiteral("LBLHD3")] = title;
    }
    w.present(c);
    // The cursor stays where the fill ended: the END row's first column.
    const auto& rows = w.content().rows;
    // Content row r sits at grid row r + 1, below the heading row, so an END in content row 4 puts
    // the cursor on grid row 5.
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].cells.value(0) == QLatin1String("END"))
            w.grid()->setCurrentCell(int(r) + 1, 1);
    // The fill's own widths in twips, whichever register runs it (the name column wider in
    // the HSN-wise one); 0 keeps the window's.
    const bool hsn = w.objectName() == QLatin1String("FRMSLR15");
    const int widths[] = {
        500, 1500, hsn ? 3500 : 2000, 1000, 1500, 900, 1200, 900, 1200, 0, 1200, 1500, 1600, 1500};
    // The column bound lets a narrower grid use the same table: with 8 columns only the first 8
    // widths apply.
    for (int col = 0; col < int(std::size(widths)); ++col)
        if (widths[col] > 0 && col < w.grid()->cols())
            w.grid()->setColumnWidthTwips(col, widths[col]);
}

// True only when the engine reports rows. False covers a refused period and an engine error, both
// already told, as well as a plain absence of rows, so a caller can't tell these apart from the
// result.
bool BILL_T_Z(ReportWindow& w, const QString& classText, double rate)
{
    const std::optional<HubChoice> hub = hubChoice();
    if (!hub)
        return false;
    const registers::RegisterParams& p = hub->p;
    const db::Books books = currentBooks();
    // The period texts as this window's fill leaves them: month first.
    const registers::ReturnHeading found = registers::returnHeadingOrLineTest(
        books, p.kind, hub->period, p.party, registers::monthFirstText(p.period.startText),
        registers::monthFirstText(p.period.endText), classText, rate);
    if (!found.error.isEmpty()) {
        tell(QStringLiteral("ERROR ") + found.error);
        return false;
    }
    if (!found.title.isEmpty()) {
        if (QLabel* company = w.label(QStringLiteral("LBLHD2")))
            company->setText(session().COMP_N);
        if (QLabel* heading = w.label(QStringLiteral("LBLHD3")))
            heading->setText(found.title);
    }
    return found.hasRows;
}

void BILL_CAL(ReportWindow& w)
{
    const dialogs::ReportPeriod typed = periodOf(w);
    const books::PeriodCheck period = books::checkPeriod(typed.startText, typed.endText);
    if (!period.ok()) {
        tell(period.error);
        return;
    }
    const db::Books books = currentBooks();
    w.present(contentOf(registers::itemWiseBills(books, period.period)));
}

// Measures column 2 over the data rows, skipping heading row 0: a grid of 4 rows gives the texts
// of rows 1 to 3. With headings alone the engine gets an empty list.
int mic_cal(const ReportWindow& w)
{
    QStringList texts;
    const ReportGrid* grid = w.grid();
    for (int r = 1; r < grid->rows(); ++r)
        texts << grid->text(r, 2);
    return registers::longestText(texts);
}

// Prints the file as it stands in the data folder; nothing here writes it, and the window is not
// used.
void BILL_TXT_STUB(ReportWindow&)
{
    const QString error = print::printTextFile(db::dataPath(QString::fromLatin1(kBillTextFile)));
    if (!error.isEmpty())
        tell(QStringLiteral("ERROR ") + error);
}

}  // namespace lekha::ui
