/*
 * Describes the account ledger, the party ledger, the bank book and the ledger with items as
 * ReportSpecs and hands each to ReportWindow::open. Each opener makes a Shown that its fill and
 * its buttons share: the fill checks the period, reads the statement from the current books,
 * stores the resulting view in Shown and returns the rows and captions. The buttons read Shown
 * when clicked, so they follow the last fill that succeeded. A refused period or a database error
 * returns before Shown is assigned, which leaves the earlier statement in place.
 */
#include "ui/reports/ledger_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/statements.h"
#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "exchange/textprint/ledger_text.h"
#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/fills/ledger_items_print.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/report_exports.h"

#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <memory>

namespace lekha::ui {

namespace {

// The ledgers and the bank book number 4999 rows of postings, however few a fill holds.
constexpr int kLedgerRows = 5000;

using books::StatementView;
using Label = ReportSpec::Label;
using Column = ReportSpec::Column;

const QColor kDarkGreen(0, 64, 0);
// Enter reads the row's type and then its number, and leaves the cursor on the number.
constexpr int kTypeColumn = 2;
constexpr int kNumberColumn = 3;

// A zero or negative count gives an empty string, so a company name longer than its heading's
// padding starts at the left edge.
QString blanks(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

// A dd/mm/yyyy period text as the account ledgers' heading shows it: 01-Apr-2024.
QString headingDate(const QString& boxText)
{
    // The one text serves as both ends of a period so that checkPeriod parses it. A text that is
    // no valid date comes back as it was typed, and the C locale keeps the month names English on
    // every system.
    const auto d = books::checkPeriod(boxText, boxText).period.from;
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")) : boxText;
}

// The statement last shown and its period, for the window's print.
struct Shown {
    StatementView view;
    // For the bank book this is the name of the account group instead of an account.
    QString account;
    // The period is kept as the texts the fill was given, not as parsed dates, because the print
    // and the export take texts.
    QString fromText;
    QString toText;
};

// The period check's message goes out as it is, with no rows or captions; only database errors get
// the ERROR prefix.
ReportContent refused(const QString& text)
{
    return {text, {}, {}};
}

ReportContent failed(const QString& databaseText)
{
    return {QStringLiteral("ERROR ") + databaseText, {}, {}};
}

// Copies the last statement into a LedgerText, writes it to the text file and shows that file in
// the viewer. `typeWidth` is 15 for the two ledgers and 8 for the bank book.
void printText(const Shown& shown, const QString& title, int typeWidth)
{
    exchange::LedgerText text{session().COMP_N,
                              title,
                              shown.account,
                              shown.fromText,
                              shown.toText,
                              shown.view.openingText,
                              shown.view.closingText,
                              shown.view.debitTotalText,
                              shown.view.creditTotalText,
                              {},
                              typeWidth};
    // Only the first `postingRows` rows are printed, while the balances and totals travel in their
    // own fields. The index is unchecked, so `postingRows` must not exceed the number of rows in
    // the view.
    for (int r = 0; r < shown.view.postingRows; ++r)
        text.rows.push_back(shown.view.rows[size_t(r)].cells);
    const QString path = exchange::ledgerTextPath();
    QString error = exchange::writeLedgerText(text, path);
    // The viewer is tried only when the write gave no error, and it reports into the same string,
    // so the one message below serves both failures.
    if (error.isEmpty() && TextViewer::open(path, &error))
        return;
    tell(QStringLiteral("ERROR ") + error);
}

// The opening and closing balances under and over the grid, and the two totals.
void balanceCaptions(ReportContent& c, const StatementView& v, int openingBlanks)
{
    c.captions[QStringLiteral("LBLHD3")] =
        blanks(openingBlanks) + QStringLiteral("OPENING BALANCE ") + v.openingText;
    c.captions[QStringLiteral("LBLHD4")] =
        blanks(190) + QStringLiteral("CLOSING BALANCE ") + v.closingText;
    c.captions[QStringLiteral("LBLDBTOT")] = v.debitTotalText;
    c.captions[QStringLiteral("LBLCBTOT")] = v.creditTotalText;
}

// Widths are in twips. TYPE and VCH/BILL must stay at indexes 2 and 3, which kTypeColumn and
// kNumberColumn name for the Enter key.
std::vector<Column> statementColumns(int particulars, int narration)
{
    return {{"SL", 500},
            {"DATE", 1500},
            {"TYPE", 1500},
            {"VCH/BILL", 1500},
            {"PARTICULARS", particulars},
            {"DEBIT (Rs.)", 1500},
            {"CREDIT (Rs.)", 1500},
            {"BALANCE", 1500},
            {"NARRATION", narration}};
}

// The account ledger and the party ledger differ in their place, their heading's blanks, the
// total row and the GO TO BILL button.
struct LedgerLook {
    const char* name;
    QRect place;
    // The company name's length is taken off this count, so the name ends at this position: with
    // 110, a name of 20 letters gets 90 blanks before it.
    int companyBlanks;
    int titleBlanks;
    // A fixed gap between the account's name and FROM, so the period moves right as the name
    // grows.
    int accountBlanks;
    int openingBlanks;
    bool totalRow;
};

// Fills both the account ledger and the party ledger; they differ only in `look`, the challan
// choice and where their callers take the period from.
ReportContent ledgerContent(const LedgerLook& look, const QString& account, const QString& fromText,
                            const QString& toText, books::ChallanChoice choice, Shown& shown)
{
    const books::PeriodCheck period = books::checkPeriod(fromText, toText);
    if (!period.ok())
        return refused(period.error);
    QSqlDatabase db = ui::currentBooks().db();
    books::Statement s = books::accountLedger(ui::currentBooks(), account, period.period, choice);
    if (!s.error.isEmpty())
        return failed(s.error);
    // Assigned only after both checks have passed, so a failed fill leaves the previous statement
    // to print and export. The statement is moved into the view and must not be read after this.
    shown = {books::accountLedgerView(std::move(s), look.totalRow), account, fromText, toText};

    const QString company = session().COMP_N;
    const int l = int(company.size());
    ReportContent c{{}, shown.view.rows, {}};
    c.captions[QStringLiteral("LBLHD7")] = blanks(look.companyBlanks - l) + company;
    // The title moves left by half the name's length, rounded up: with titleBlanks 125 and a name
    // of 21 letters, 125 + 10 - 21 gives 114 blanks.
    c.captions[QStringLiteral("LBLHD1")] =
        blanks(look.titleBlanks + l / 2 - l) + QStringLiteral("ACCOUNT LEDGER");
    c.captions[QStringLiteral("LBLHD2")] = QStringLiteral(" ACCOUNT : ") + account +
                                           blanks(look.accountBlanks) + QStringLiteral("FROM ") +
                                           headingDate(fromText) + QStringLiteral(" TO ") +
                                           headingDate(toText);
    balanceCaptions(c, shown.view, look.openingBlanks);
    return c;
}

// The order of the labels matters: openLedgerWithItems moves the two totals by their indexes, 4
// and 5.
std::vector<Label> accountLedgerLabels(bool party)
{
    const int left = party ? 360 : 0;
    const int width = party ? 12135 : 15135;
    // The totals must clear the row of buttons at 7680. The account ledger's end at 7300 + 375 =
    // 7675, just above it; the party ledger's taller heading pushes its grid down to 7455, so its
    // totals go below the buttons, which end at 8055.
    const int totalsTop = party ? 8160 : 7300;
    return {
        {"LBLHD7", {left, 0, width, 375}, 12, true, Qt::AlignLeft, kDarkGreen},
        {"LBLHD1", {left, 360, width, 375}, 9.75, true, Qt::AlignLeft, kDarkGreen},
        {"LBLHD2",
         {0, party ? 795 : 720, party ? 12495 : 15135, 375},
         9.75,
         true,
         Qt::AlignHCenter},
        {"LBLHD3", {left, party ? 1225 : 1080, width, 375}, 9.75},
        {"LBLDBTOT", {8700, totalsTop, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10200, totalsTop, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLHD4", {0, party ? 8880 : 8760, party ? 10095 : 15135, 375}, 8.25},
    };
}

// The frame the account ledger and the party ledger share; the party's heading is taller.
ReportSpec ledgerFrame(const LedgerLook& look, bool party)
{
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(look.name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QStringLiteral("LEDGER");
    reportSpec.place = look.place;
    reportSpec.gridPlace = {240, party ? 2160 : 1560, 17535, 5295};
    reportSpec.gridRows = kLedgerRows;
    reportSpec.labels = accountLedgerLabels(party);
    // The total labels at 8700 and 10200 stand under DEBIT and CREDIT, which start at 240 + 500 +
    // 3 * 1500 + 3500 = 8740 and at 10240. A change of these widths needs the labels moved too.
    reportSpec.columns = statementColumns(3500, 4500);
    reportSpec.enterColour = QColor(125, 125, 255);
    reportSpec.leaveColour = Qt::white;
    reportSpec.fixedColour = QColor(0, 255, 0);
    reportSpec.enterColumn = kNumberColumn;
    reportSpec.enterPasses = kTypeColumn;
    reportSpec.fillOnActivation = true;
    // Each activation's fill writes the texts only: the cursor and the colours stay.
    reportSpec.refillKeepsCursor = true;
    reportSpec.refillKeepsColours = true;
    reportSpec.keptWhenClosed = true;
    return reportSpec;
}

// Passes on the account and period of the last successful fill, read at the click, and not the
// rows on show. The button's own share of `shown` keeps it alive as long as the button's action.
ReportSpec::Button statementExport(std::shared_ptr<const Shown> shown)
{
    return exportButton("Command3", "EXPORT TO EXCEL", {2040, 7680, 1935, 375}, [shown] {
        return accountStatementExport(shown->account, {shown->fromText, shown->toText});
    });
}

// The sale window's item grid takes the focus, which brings the bill back as it was.
void backToTheBill()
{
    // Without an open sale window there is no grid to find, and the call does nothing.
    auto* grid = Windows::controlOf<QWidget>("FRMNKOTO", "MF2");
    if (!grid)
        return;
    // The window is raised and activated before the focus is set, because a widget gets the
    // keyboard only once its window is active.
    QWidget* sale = grid->window();
    sale->raise();
    sale->activateWindow();
    grid->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// The fill reads its account and period source through a shared Asked, so changing that object
// redirects the fill of a ledger already open.
void openAccountLedger(const QString& account, LedgerPeriod from)
{
    // What the account ledger on show was asked for; asking again retargets that window.
    struct Asked {
        QString account;
        LedgerPeriod from;
    };
    // Weak, so that this static does not keep the request alive: the fill that captured it owns
    // it.
    static std::weak_ptr<Asked> openOne;
    std::shared_ptr<Asked> asked = openOne.lock();
    // A request can outlive its window, so both must be there for it to be reused; otherwise a new
    // one is made and remembered.
    if (!asked || !ReportWindow::find(QStringLiteral("FRMOLED"))) {
        asked = std::make_shared<Asked>();
        openOne = asked;
    }
    *asked = {account, from};
    auto shown = std::make_shared<Shown>();
    // Static, so the fill can use it without capturing it and long after this function has
    // returned.
    static const LedgerLook look{"FRMOLED", {100, 600, 19000, 10000}, 110, 125, 120, 190, true};
    ReportSpec reportSpec = ledgerFrame(look, false);
    reportSpec.fill = [shown, asked] {
        const auto options = LedgerOptionsWindow::choice(LedgerOptionsWindow::Mode::Report);
        QString fromText = options.fromText;
        QString toText = options.toText;
        // The date dialog replaces only the period; the challan choice still comes from the ledger
        // options.
        if (asked->from == LedgerPeriod::DateDialog) {
            const dialogs::ReportPeriod period = openReportPeriod();
            fromText = period.startText;
            toText = period.endText;
        }
        return ledgerContent(look, asked->account, fromText, toText,
                             books::challanChoiceOf(options.calculation), *shown);
    };
    reportSpec.buttons = {{"Command1",
                           "PRINT",
                           {480, 7680, 1455, 375},
                           [shown](ReportWindow&) { printText(*shown, "ACCONT LEDGER", 15); }},
                          statementExport(shown)};
    ReportWindow::open(std::move(reportSpec));
}

void openPartyLedger()
{
    auto shown = std::make_shared<Shown>();
    static const LedgerLook look{"FRMOLED_BL", {7000, 600, 15000, 10000}, 80, 96, 90, 143, false};
    ReportSpec reportSpec = ledgerFrame(look, true);
    // The options' account and period, taken while its window is open and kept after.
    auto kept = std::make_shared<LedgerOptionsWindow::Choice>();
    reportSpec.fill = [shown, kept] {
        // The choice is copied before its window is closed. Later fills find no options window and
        // reuse `kept`; if one is open again, its choice replaces the kept one.
        if (LedgerOptionsWindow* options =
                LedgerOptionsWindow::find(LedgerOptionsWindow::Mode::Party)) {
            *kept = options->current();
            options->close();
        }
        return ledgerContent(look, kept->account, kept->fromText, kept->toText,
                             books::ChallanChoice::Both, *shown);
    };
    reportSpec.buttons = {
        {"Command1",
         "PRINT",
         {480, 7680, 1455, 375},
         [shown](ReportWindow&) { printText(*shown, "ACCONT LEDGER", 15); }},
        {"CMD_BILL",
         "GO TO BILL",
         {4080, 7680, 1455, 375},
         [](ReportWindow& w) {
             // The ledger closes first, so that bringing the sale window forward is the last
             // change of the active window.
             w.close();
             backToTheBill();
         },
         FontLook{8.25, true}},
        statementExport(shown),
    };
    // Puts the keyboard on GO TO BILL after a fill, ready for the return to the sale.
    reportSpec.afterFill = [](ReportWindow& w) {
        if (QPushButton* toBill = w.button(QStringLiteral("CMD_BILL")))
            toBill->setFocus(Qt::OtherFocusReason);
    };
    ReportWindow::open(std::move(reportSpec));
}

// Lists the whole bank accounts group as one book. The group's name stands where the ledgers carry
// an account, so the same captions and print routine serve it.
void openBankBook()
{
    auto shown = std::make_shared<Shown>();
    ReportSpec reportSpec;
    reportSpec.name = QStringLiteral("FRMBK");
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QStringLiteral("LEDGER");
    reportSpec.place = {100, 600, 19000, 10000};
    reportSpec.gridPlace = {240, 1560, 17535, 5295};
    reportSpec.gridRows = kLedgerRows;
    // The totals sit further right than in the ledgers because PARTICULARS is wider here: DEBIT
    // starts at 240 + 500 + 3 * 1500 + 4300 = 9540, and its total's label at 9400.
    reportSpec.labels = {
        {"LBLHD7", {0, 0, 15135, 375}, 9.75},
        {"LBLHD1", {0, 360, 15135, 375}, 9.75},
        {"LBLHD2", {0, 720, 15135, 375}, 8.25},
        {"LBLHD3", {0, 1080, 15135, 375}, 8.25},
        {"LBLDBTOT", {9400, 7300, 1500, 372}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {10900, 7300, 1500, 372}, 9.75, true, Qt::AlignRight},
        {"LBLHD4", {0, 8760, 15135, 375}, 8.25},
    };
    reportSpec.columns = statementColumns(4300, 2500);
    reportSpec.enterColour = QColor(255, 100, 100);
    reportSpec.leaveColour = QColor(255, 255, 200);
    reportSpec.enterColumn = kNumberColumn;
    reportSpec.enterPasses = kTypeColumn;
    reportSpec.opensFor = DocumentOpeners::Caller::ItemsAndBankLedger;
    reportSpec.fill = [shown]() -> ReportContent {
        const dialogs::ReportPeriod period = openReportPeriod();
        const books::PeriodCheck check = books::checkPeriod(period.startText, period.endText);
        if (!check.ok())
            return refused(check.error);
        QSqlDatabase db = ui::currentBooks().db();
        const QString group = QString::fromLatin1(books::kBankAccounts);
        books::Statement s = books::groupBook(ui::currentBooks(), group, check.period);
        if (!s.error.isEmpty())
            return failed(s.error);
        *shown = {books::bankBookView(std::move(s)), group, period.startText, period.endText};

        const QString company = session().COMP_N;
        const int l = int(company.size());
        ReportContent c{{}, shown->view.rows, {}};
        c.captions[QStringLiteral("LBLHD7")] = blanks(125 - l) + company;
        c.captions[QStringLiteral("LBLHD1")] =
            blanks(125 - l + l / 2) + QStringLiteral("BANK RECONCILLATION");
        // The dates appear here as the dialog's texts, without the ledgers' month names.
        c.captions[QStringLiteral("LBLHD2")] = QStringLiteral(" ACCOUNT : ") + group + blanks(150) +
                                               QStringLiteral("FROM ") + period.startText +
                                               QStringLiteral(" TO ") + period.endText;
        balanceCaptions(c, shown->view, 190);
        return c;
    };
    reportSpec.buttons = {{"Command1", "PRINT", {2760, 7800, 1455, 375}, [shown](ReportWindow&) {
                               printText(*shown, "BANK RECONCILLATION", 8);
                           }}};
    // The printer list of its design stays hidden and empty, so no key in it changes the printer.
    reportSpec.setup = [](ReportWindow& w) {
        // The window is the list's parent and so deletes it.
        auto* printers = new QListWidget(&w);
        printers->setObjectName(QStringLiteral("LIST2"));
        printers->setGeometry(pxRect(12960, 0, 2775, 1035));
        printers->hide();
    };
    ReportWindow::open(std::move(reportSpec));
}

void openLedgerWithItems(const QString& account, const QString& fromText, const QString& toText)
{
    if (ReportWindow* open = ReportWindow::find(QStringLiteral("FRMLEDGER")))
        open->close();  // built for one account and period: another choice builds it afresh
    auto shown = std::make_shared<Shown>();
    ReportSpec reportSpec;
    reportSpec.name = QStringLiteral("FRMLEDGER");
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QStringLiteral("LEDGER WITH  ITEM");
    reportSpec.place = {100, 600, 15000, 10000};
    reportSpec.gridPlace = {240, 1560, 14400, 5295};
    reportSpec.gridRows = books::kLedgerWithItemsRows + 1;  // the headings, then the rows
    reportSpec.labels = accountLedgerLabels(false);
    // Indexes 4 and 5 are LBLDBTOT and LBLCBTOT in accountLedgerLabels. moveLeft shifts them for
    // this grid's own columns and keeps their size.
    reportSpec.labels[4].place.moveLeft(9800);
    reportSpec.labels[5].place.moveLeft(10900);
    // DEBIT and CREDIT have no width but keep their places, so BALANCE stays at index 11 and
    // NARRATION at 12, as the rows' cells must match. TYPE and the number stay at 2 and 3 for
    // Enter.
    reportSpec.columns = {{"SL", 500},          {"DATE", 1100},         {"TYPE", 1000},
                          {"VCH/BILL NO", 600}, {"ACCOUNT/ITEM", 1400}, {"RATE", 800},
                          {"QTY.", 1000},       {"AMOUNT", 1000},       {"SITE/LOCATION", 2500},
                          {"DEBIT (Rs.)", 0},   {"CREDIT (Rs.)", 0},    {"BALANCE", 1500},
                          {"NARRATION", 2500}};
    reportSpec.enterColour = QColor(255, 100, 100);
    reportSpec.leaveColour = Qt::white;
    reportSpec.enterColumn = kNumberColumn;
    reportSpec.enterPasses = kTypeColumn;
    reportSpec.opensFor = DocumentOpeners::Caller::ItemsAndBankLedger;
    // The account and period are captured by value, so this window cannot be pointed at another
    // account once it is built.
    reportSpec.fill = [shown, account, fromText, toText]() -> ReportContent {
        const books::PeriodCheck check = books::checkPeriod(fromText, toText);
        if (!check.ok())
            return refused(check.error);
        QSqlDatabase db = ui::currentBooks().db();
        const books::ItemStatement s =
            books::ledgerWithItems(ui::currentBooks(), account, check.period);
        if (!s.statement.error.isEmpty())
            return failed(s.statement.error);
        *shown = {books::ledgerWithItemsView(s), account, fromText, toText};

        ReportContent c{{}, shown->view.rows, {}};
        c.captions[QStringLiteral("LBLHD1")] = QStringLiteral("ACCOUNT LEDGER");
        c.captions[QStringLiteral("LBLHD2")] =
            QStringLiteral(" ACCOUNT : ") + account + blanks(150) + QStringLiteral("FROM ") +
            shown->fromText + QStringLiteral(" TO ") + shown->toText;
        balanceCaptions(c, shown->view, 190);
        return c;
    };
    reportSpec.buttons = {
        {"Command1", "PRINT", {480, 7680, 1455, 375}, [shown](ReportWindow&) {
             // This ledger prints through a paginated preview instead of the text file, from the
             // view the last fill stored, without reading the books again.
             print::LedgerItemsPrint p = print::fillLedgerWithItems(
                 shown->view, session().COMP_N, shown->account, shown->fromText, shown->toText);
             // The preview may fail to open, and then there is no window to title.
             if (print::PreviewWindow* preview =
                     print::PreviewWindow::open(print::paginate(p.layout, p.records)))
                 preview->setWindowTitle(QStringLiteral("LEDGER"));
         }}};
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
