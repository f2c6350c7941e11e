/*
 * Opens the debtor and creditor lists as report windows, and the numbers book as a desktop file.
 * Both lists share one base specification and one row builder, then add their own columns, places
 * and actions. The debtor list also carries a message panel whose names run parallel to the grid
 * rows, so a chosen name leads back to its mobile number and amount. The creditor list has an
 * export button instead.
 */
#include "ui/sms/party_list_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/books/party_list.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/sms/ready_texts.h"
#include "exchange/sms/sms_run.h"
#include "ui/kit/current_books.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/sms/message_panel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace lekha::ui {

namespace {

// The rows of a list: a party a row, two empty rows, TOTAL (no side), END; a group without
// accounts keeps one empty row above TOTAL.
ReportContent listed(const books::PartyList& list)
{
    // Cells start at grid column 1, because the SL column is not part of a row: name 1, mobile 2,
    // amount 3, side 4. sendToDebtors() reads the grid by these numbers, so a change of order here
    // must be made there too.
    ReportContent c;
    if (!list.error.isEmpty()) {
        c.error = QStringLiteral("ERROR ") + list.error;
        return c;
    }
    for (const books::PartyBalance& p : list.parties)
        c.rows.push_back({{p.name, p.mobile, format::amountText(p.balance.amount),
                           QString::fromLatin1(p.balance.side()).trimmed()},
                          std::nullopt});
    // The empty rows also mark the end of the parties for the debtor panel. With 3 parties they
    // fill rows 1 to 3, rows 4 and 5 are empty, TOTAL is row 6 and END row 7.
    const int gap = list.groupHasAccounts ? 2 : 1;
    for (int i = 0; i < gap; ++i)
        c.rows.push_back({});
    c.rows.push_back(
        {{QStringLiteral("TOTAL"), QString(), format::amountText(list.total)}, std::nullopt});
    c.rows.push_back({{QStringLiteral("END")}, std::nullopt});
    return c;
}

// Holds what the two lists have in common; the caller still has to set the grid's place and the
// fill.
ReportSpec listReport(const char* name, const char* caption,
                      std::vector<ReportSpec::Column> columns)
{
    ReportSpec reportSpec;
    reportSpec.name = QString::fromLatin1(name);
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QString::fromLatin1(caption);
    reportSpec.place = {200, 100, 20500, 11000};
    reportSpec.gridName = QStringLiteral("MF3");
    reportSpec.gridRows = 500;  // 499 numbered rows
    reportSpec.columns = std::move(columns);
    reportSpec.enterColour = QColor(255, 100, 100);
    reportSpec.leaveColour = Qt::white;
    // A party row names no document: Enter opens nothing. No key closes the lists.
    reportSpec.enter = [](ReportWindow&) {};
    reportSpec.escCloses = false;
    return reportSpec;
}

// SEND: each chosen debtor its own amount, one request each, in list order.
void sendToDebtors(ReportWindow& w, const MessagePanel& panel)
{
    // All messages are built before the first is sent, so one amount that is not a number stops
    // the whole run and nobody receives anything.
    std::vector<exchange::PartyMessage> messages;
    for (int i : panel.chosenRows()) {
        const int row = i + 1;
        const sms::DebtorMessage m =
            sms::debtorMessage(panel.message()->text(), w.grid()->text(row, 3));
        if (!m.ok) {
            tell(QStringLiteral("ERROR THE AMOUNT OF %1 IS NOT A NUMBER")
                     .arg(w.grid()->text(row, 1)));
            return;
        }
        messages.push_back({w.grid()->text(row, 1), w.grid()->text(row, 2), m.text});
    }
    // An empty result message stays silent; any other text is shown to the user.
    exchange::sendInTurn(shellSmsGateway(), messages, &w, [](const exchange::RunResult& r) {
        if (!r.message.isEmpty())
            tell(r.message);
    });
}

}  // namespace

void openDebtorList()
{
    ReportSpec reportSpec = listReport("FRMDBT_LIST", "Form2",
                                       {{QStringLiteral("SL"), 600},
                                        {QStringLiteral("NAME"), 4000},
                                        {QStringLiteral("MOBILE NO"), 3500},
                                        {QStringLiteral("AMOUNT"), 2000},
                                        {QStringLiteral("Dr./Cr."), 1000}});
    reportSpec.gridPlace = {5000, 3000, 12000, 7000};
    // The books are asked for inside the function, so each fill reads those current at that moment
    // and not those current when the list was opened.
    reportSpec.fill = [] {
        QSqlDatabase db = ui::currentBooks().db();
        return listed(books::debtors(ui::currentBooks()));
    };
    // The window's message panel, made with the window, before its first fill.
    auto panel = std::make_shared<MessagePanel*>(nullptr);
    // The panel does not exist yet when these functions are made, so setup and afterFill share one
    // pointer cell: setup writes it and afterFill reads it. Copying the bare pointer here would
    // give afterFill a null.
    reportSpec.setup = [panel](ReportWindow& w) {
        auto* made = *panel = new MessagePanel(QString::fromLatin1(sms::kDebtorMessageStart), &w);
        // In twips the band ends at 120 + 2800 = 2920, just above the names at 3000; the names end
        // at 120 + 4700 = 4820, left of the grid at 5000.
        made->setGeometry(pxRect(120, 120, 16000, 2800));
        // The names run down the left edge, the grid beside them.
        made->arrangeAsBand(&w, {120, 3000, 4700, 7000});
        made->show();
        // The window is the connection's context and the panel's parent, so neither captured
        // reference outlasts the window.
        QObject::connect(made, &MessagePanel::sendClicked, &w,
                         [&w, made] { sendToDebtors(w, *made); });
    };
    reportSpec.afterFill = [panel](ReportWindow& w) {
        // The names pair with the party rows: entry i is grid row i + 1.
        (*panel)->recipients()->clear();
        // Row 0 is the heading. The walk stops at the first empty name, which keeps TOTAL and END
        // out of the recipients; a group without accounts has row 1 empty and gives no names. As
        // the list is rebuilt at each fill, earlier choices are dropped.
        for (int r = 1; r < w.grid()->rows(); ++r) {
            const QString name = w.grid()->text(r, 1);
            if (name.isEmpty())
                break;
            (*panel)->recipients()->addItem(name);
        }
    };
    ReportWindow::open(std::move(reportSpec));
}

void openNumbersBook()
{
    const QString path = db::dataPath(QString::fromLatin1(kNumbersBook));
    // An empty answer means the file was opened; otherwise the text says why not and is shown.
    if (const QString problem = DesktopFiles::openOrWhyNot(path); !problem.isEmpty())
        tell(problem);
}

void openCreditorList()
{
    ReportSpec reportSpec = listReport("FRMCBT_LIST2", "SUNDRY CREDITOR LIST",
                                       {{QStringLiteral("SL"), 600},
                                        {QStringLiteral("NAME "), 4500},
                                        {QStringLiteral("MOBILE NO"), 3200},
                                        {QStringLiteral("AMOUNT"), 2000},
                                        {QStringLiteral("Dr./Cr."), 1000}});
    reportSpec.gridPlace = {240, 840, 12000, 8500};
    reportSpec.labels = {{QStringLiteral("Label7"), {240, 120, 6000, 495}, 12}};
    reportSpec.fill = [] {
        QSqlDatabase db = ui::currentBooks().db();
        ReportContent c = listed(books::creditors(ui::currentBooks()));
        // The label takes its text from the content of each fill, and it is set even when listed()
        // returned an error.
        c.captions[QStringLiteral("Label7")] = QStringLiteral("SUNDRY CREDITORS");
        return c;
    };
    reportSpec.buttonsFocusPainted = true;
    reportSpec.buttons = {{QStringLiteral("Command1"),
                           QStringLiteral("SEND TO EXCELL"),
                           {12600, 840, 2000, 495},
                           [](ReportWindow& w) {
                               // The export takes the grid as it stands in the window, so the
                               // empty rows, TOTAL and END are in it along with the parties.
                               exportGrid(*w.grid(),
                                          listExport(QStringLiteral("QV21"), session().COMP_N,
                                                     QStringLiteral("LIST OF SUNDRY CREDITORS ")));
                           }}};
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
