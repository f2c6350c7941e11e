#include "ui/reports/registers/payment_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/books/bill_outstanding.h"
#include "engine/books/payment_details.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/registers/register_kinds.h"
#include "engine/registers/register_params.h"
#include "ui/kit/current_books.h"
#include "ui/kit/report_window.h"
#include "ui/reports/party_box.h"
#include "ui/reports/registers/open_register_params.h"
#include "ui/reports/report_exports.h"

#include <memory>
#include <optional>

namespace lekha::ui {

namespace {

using books::DetailsMode;

// The hub's mode for the payment details: purchase for its PURCHASE option, else sale.
DetailsMode detailsMode(const registers::RegisterParams& p)
{
    return p.kind == registers::ReportType::Purchase ? DetailsMode::Purchase : DetailsMode::Sale;
}

std::vector<ReportSpec::Column> detailsColumns(DetailsMode mode)
{
    return {{QStringLiteral("SL"), 500},
            {QStringLiteral("INVOICE"), 1000},
            {QStringLiteral("DATE"), 1200},
            {mode == DetailsMode::Sale ? QStringLiteral("AMT. RECV.") : QStringLiteral("AMT. PAID"),
             1500},
            {QStringLiteral("DATE"), 1300},
            {QStringLiteral("NAME"), 2500},
            {QStringLiteral("PRODUCT"), 2500},
            {QStringLiteral("RATE"), 1000},
            {QStringLiteral("QTY"), 1000},
            {QStringLiteral("AMOUNT"), 1500},
            {QStringLiteral("CGST TAX"), 1300},
            {QStringLiteral("SGST TAX"), 1300},
            {QStringLiteral("IGST TAX"), 1200},
            {QStringLiteral("DISCOUNT"), 1200},
            {QStringLiteral("INV. AMOUNT"), 2100}};
}

// The hub's period, checked; a refusal goes into `c` as its error.
std::optional<books::Period> hubPeriod(const registers::RegisterParams& p, ReportContent& c)
{
    const books::PeriodCheck check = books::checkPeriod(p.period.startText, p.period.endText);
    if (!check.ok()) {
        c.error = check.error;
        return std::nullopt;
    }
    return check.period;
}

// What one fill of the payment details asks for: the party box's pick (none before the first
// pick: the period's listing of every party) and what the last fill titled the listing.
struct DetailsAsked {
    std::optional<QString> party;
    QString title;
    registers::RegisterParams filledFor;
};

// One fill of the payment details: the hub's period and mode. A hub on another type than SALE
// or PURCHASE lists nothing: the headings and the period line only, the title as it stood.
ReportContent paymentDetails(DetailsAsked& asked)
{
    const registers::RegisterParams p = openRegisterParams();
    asked.filledFor = p;
    const DetailsMode mode = detailsMode(p);
    ReportContent c;
    const std::optional<books::Period> period = hubPeriod(p, c);
    if (!period)
        return c;
    const bool listed =
        p.kind == registers::ReportType::Sale || p.kind == registers::ReportType::Purchase;
    if (listed) {
        QSqlDatabase db = ui::currentBooks().db();
        books::DetailsListing listing = books::readPaymentDetails(
            ui::currentBooks(), mode, *period, asked.party, settings().D_SUND_EN > 0);
        if (!listing.error.isEmpty()) {
            c.error = QStringLiteral("ERROR ") + listing.error;
            return c;
        }
        c.rows = books::paymentDetailsRows(std::move(listing), mode);
        asked.title = mode == DetailsMode::Sale
                          ? QStringLiteral("LIST OF SALES AND RECEIVING DETAILS")
                          : QStringLiteral("LIST OF PURCHASE AND PAYMENT DETAILS");
    }
    c.captions[QStringLiteral("LBLHD1")] = asked.title;
    c.captions[QStringLiteral("LBLHD2")] =
        QStringLiteral("FROM %1 TO %2")
            .arg(period->from.toString(QStringLiteral("dd-MMM-yyyy")),
                 period->to.toString(QStringLiteral("dd-MMM-yyyy")));
    // Column 3 is headed for what was received only over a sale listing.
    for (const ReportSpec::Column& col : detailsColumns(listed ? mode : DetailsMode::Purchase))
        c.headings << col.heading;
    return c;
}

}  // namespace

void openPaymentDetails()
{
    const DetailsMode mode = detailsMode(openRegisterParams());
    ReportSpec reportSpec;
    reportSpec.name = QStringLiteral("FRMPAY_SALE");
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QStringLiteral("BILL WISE PAYMENT DETAILS");
    reportSpec.place = {100, 600, 20500, 10000};
    reportSpec.gridPlace = {480, 1200, 19500, 6975};
    reportSpec.labels = {{QStringLiteral("LBLHD1"), {360, 0, 12000, 615}, 12},
                         {QStringLiteral("LBLHD2"), {360, 600, 12000, 495}, 9.75}};
    reportSpec.columns = detailsColumns(mode);
    reportSpec.gridRows = 5000;  // 4999 numbered rows
    reportSpec.enterColour = QColor(125, 125, 255);
    reportSpec.leaveColour = Qt::white;
    auto asked = std::make_shared<DetailsAsked>();
    reportSpec.fill = [asked] { return paymentDetails(*asked); };
    // A bill's row opens its number in the window of the type the hub holds now.
    reportSpec.enter = [](ReportWindow& w) {
        if (const auto kind = registers::paymentDetailsOpenAs(openRegisterParams().kind))
            w.openRowDocument(*kind);
    };
    reportSpec.buttons = {
        exportButton("Command1", "EXPORT TO EXCEL", {1440, 8520, 1695, 375}, [asked] {
            return kindExport(QStringLiteral("QVSLR4P"), kPaymentTitles, asked->filledFor.kind,
                              asked->filledFor.period, true);
        })};
    reportSpec.setup = [asked](ReportWindow& w) {
        addPartyBox(
            w, [asked](const QString& chosen) { asked->party = chosen; }, RefillList::Hides,
            MissHighlights::LastMatch, NewAccount::HandedToBox);
    };
    ReportWindow::open(std::move(reportSpec));
}

void openBillOutstanding()
{
    ReportSpec reportSpec;
    reportSpec.name = QStringLiteral("FRMBL_OS");
    reportSpec.gridFont = {9.75, true};
    reportSpec.caption = QStringLiteral("BILL WISE OUTSTANDING");
    reportSpec.place = {100, 600, 19000, 10000};
    reportSpec.gridPlace = {240, 600, 15000, 7800};
    reportSpec.background = QColor(230, 230, 249);
    reportSpec.columns = {{QStringLiteral("SL"), 600},
                          {QStringLiteral("BILL NO"), 1500},
                          {QStringLiteral("DATE"), 1500},
                          {QStringLiteral("PARTY NAME"), 3000},
                          {QStringLiteral("BILL AMOUNT"), 1500},
                          {QStringLiteral("DAYS"), 1000},
                          {QString(), 0}};  // one more, unheaded, of the grid's own width
    reportSpec.gridRows = 5000;             // 4999 numbered rows
    reportSpec.enterColour = QColor(255, 100, 100);
    reportSpec.leaveColour = Qt::white;
    // It takes no key of its own: Esc and Enter do nothing.
    reportSpec.escCloses = false;
    reportSpec.enter = [](ReportWindow&) {};
    auto filledFor = std::make_shared<registers::RegisterParams>();
    reportSpec.buttons = {
        exportButton("Command2", "EXPORT TO EXCEL", {240, 8520, 1935, 375}, [filledFor] {
            return kindExport(QStringLiteral("QV21"), kBillWiseTitles, filledFor->kind,
                              filledFor->period);
        })};
    reportSpec.fill = [filledFor] {
        const registers::RegisterParams p = openRegisterParams();
        *filledFor = p;
        ReportContent c;
        const std::optional<books::Period> period = hubPeriod(p, c);
        if (!period)
            return c;
        QSqlDatabase db = ui::currentBooks().db();
        const books::OwingParties parties =
            books::readOwingParties(ui::currentBooks(), *period, p.party);
        if (!parties.error.isEmpty()) {
            c.error = QStringLiteral("ERROR ") + parties.error;
            return c;
        }
        c.rows = books::outstandingRows(parties.parties, *period,
                                        std::max(0.0, shell::leadingNumber(p.days)));
        return c;
    };
    ReportWindow::open(std::move(reportSpec));
}

}  // namespace lekha::ui
