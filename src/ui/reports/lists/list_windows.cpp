#include "ui/reports/lists/list_windows.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/books/period.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/dialogs/name_pick.h"
#include "engine/dialogs/report_period.h"
#include "engine/entry/doc_kinds.h"
#include "engine/registers/lists/accounting_lists.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/lists/order_lists.h"
#include "engine/registers/lists/voucher_list.h"
#include "engine/registers/register_kinds.h"
#include "engine/vouchers/voucher_look.h"
#include "ui/dialogs/open_report_choices.h"
#include "ui/kit/current_books.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/party_box.h"
#include "ui/reports/registers/open_register_params.h"
#include "ui/reports/report_exports.h"

#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

namespace lekha::ui {

namespace {

using Label = ReportSpec::Label;

const QColor kHighlight(255, 100, 100);
const QColor kSeparator(112, 146, 150);
const QColor kTotalColour(239, 228, 170);
// The lists' grid: the heading row and rows 1 to 4999, numbered whether used or not.
constexpr int kListRows = 5000;
// Behind the lists' labels, at every activation.
const QColor kListBackground(230, 230, 249);
// The party pick lists that take a colour of their own.
const QColor kPickListColour(255, 192, 255);

// The total colour of a transaction list as its build leaves it: every document's closing
// rows (the TOTAL row whole, the figures of the others), and from the last document's closing
// rows on every cell written, through the GRAND TOTAL, the summary and END. Line rows are the
// ones with a quantity; the GRAND TOTAL row has none. END, on row `endRow`, is where the build
// ends: entered and never left, so it is marked rather than in the total colour.
void paintClosingRows(ReportGrid& g, int endRow)
{
    constexpr int kLastCol = 9;
    int grand = g.rows();
    int lastLine = 0;
    for (int r = 1; r < g.rows() && grand == g.rows(); ++r) {
        if (!g.text(r, 5).isEmpty())
            lastLine = r;
        else if (g.text(r, 4) == QLatin1String("GRAND TOTAL"))
            grand = r;
    }
    for (int r = 1; r < g.rows(); ++r) {
        const bool afterLines = r > lastLine;
        if (!afterLines && (!g.text(r, 5).isEmpty() || g.text(r, 8).isEmpty()))
            continue;
        const bool totalRow = r < grand && g.text(r, 6) == QLatin1String("TOTAL");
        // Each run of the row's coloured cells at once: a year's bills close on many rows.
        int from = 0;
        for (int c = 1; c <= kLastCol + 1; ++c) {
            const bool coloured = c <= kLastCol &&
                                  (totalRow || (afterLines ? !g.text(r, c).isEmpty() : c >= 8)) &&
                                  (r != endRow || c != 1);
            if (coloured && from == 0)
                from = c;
            if (!coloured && from > 0) {
                g.setRunColour(r, from, c - 1, kTotalColour);
                from = 0;
            }
        }
    }
    if (lastLine + 1 < g.rows())
        g.setCellColour(lastLine + 1, kLastCol, kTotalColour);
}

// What a list keeps from its opening and its last fill.
struct ListState {
    const registers::ListKind* list = nullptr;
    dialogs::ReportPeriod period;
    registers::ReportType kind = registers::ReportType::Sale;  // the type its title names
    QString party;
    bool rebuilt = false;  // filled again by the party box since the window opened
    std::vector<qint64> opens;
};

ReportContent failed(const QString& databaseText)
{
    return {QStringLiteral("ERROR ") + databaseText, {}, {}};
}

registers::ListSettings listSettings()
{
    return {settings().D_LIST_OD > 0, settings().D_RPT_BFD > 0, settings().D_SUND_EN > 0};
}

// Enter on a row: the document whose first line it is, in its own kind's entry window. A list
// command given since does not change the kind: its window would open another document that
// happens to share the number.
void openRow(ReportWindow& w, const ListState& state)
{
    const int r = w.grid()->row();
    const qint64 number = r >= 1 && r <= int(state.opens.size()) ? state.opens[size_t(r - 1)] : 0;
    if (!state.list || number <= 0)
        return;
    WindowOpeners::openNumbered(entry::kindWindowName(*state.list->kind), number);
}

// EXPORT TO EXCEL of the bill-wise lists: titled by the type and the period the list was
// filled for, whatever the hub holds at the click, the grand total bold.
template <class State>
ReportSpec::Button itemListExport(const QRect& place, std::shared_ptr<State> state)
{
    return exportButton("Command1", "EXPORT TO EXCEL", place, [state = std::move(state)] {
        return kindExport(QStringLiteral("QVSLR4"), kItemListTitles, state->kind, state->period,
                          true);
    });
}

std::vector<Label> listLabels()
{
    return {
        {"LBLHD1", {0, 0, 15135, 615}, 9.75, true, Qt::AlignHCenter},
        {"LBLHD2", {0, 600, 15135, 495}, 9.75, true, Qt::AlignHCenter},
        {"LBLDBTOT", {5160, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {7440, 8280, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
}

// The list a command names; none for a list opened without one.
const registers::ListKind* listOf(std::optional<dialogs::ReportCaller> caller)
{
    return caller ? registers::listKindOf(*caller) : nullptr;
}

}  // namespace

void openTransactionList(std::optional<dialogs::ReportCaller> caller)
{
    auto state = std::make_shared<ListState>();
    state->list = listOf(caller);
    state->period = openReportPeriod();
    // A list of a kind without a title of its own (the stock journals) exports without one.
    state->kind = state->list ? registers::reportTypeOf(*state->list->kind)
                                    .value_or(registers::ReportType::PartyWiseSale)
                              : registers::ReportType::PartyWiseSale;
    ReportSpec s;
    s.name = QStringLiteral("FRMSLLIST");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("REPORT");
    s.place = {100, 600, 20500, 10000};
    s.gridPlace = {120, 1200, 19500, 6975};
    s.gridRows = kListRows;
    s.background = kListBackground;
    s.labels = listLabels();
    s.columns = {{"SL", 500},           {"DATE", 1200},         {"VCH/BILL NO", 1500},
                 {"PARTICULARS", 3500}, {"ITEM DETAILS", 4200}, {"UNIT", 1300},
                 {"TAX % ", 1000},      {"TAX AMOUNT", 1500},   {"UNIT RATE", 1500},
                 {"AMOUNT", 2000}};
    // Once built, every cell the user leaves takes the total colour, and a cell in it keeps it.
    s.enterColour = kHighlight;
    s.leaveColour = s.keptColour = kTotalColour;
    s.fill = [state] {
        const books::PeriodCheck period =
            books::checkPeriod(state->period.startText, state->period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        registers::ListSheet list = registers::transactionList(
            books, state->list ? state->list->kind : nullptr, period.period, state->party,
            listSettings(),
            state->rebuilt ? registers::ListBuild::PartyRebuild : registers::ListBuild::Load);
        if (!list.sheet.error.isEmpty())
            return failed(list.sheet.error);
        state->opens = std::move(list.opens);
        ReportContent c;
        c.rows = std::move(list.sheet.rows);
        c.captions[QStringLiteral("LBLHD1")] =
            state->list ? QString::fromLatin1(state->list->caption) : QString();
        c.captions[QStringLiteral("LBLHD2")] = QStringLiteral("FROM ") + state->period.startText +
                                               QStringLiteral(" TO ") + state->period.endText;
        return c;
    };
    s.buildEndsInColumn = 1;  // END
    s.afterFill = [state](ReportWindow& w) {
        paintClosingRows(*w.grid(), int(w.content().rows.size()));
        // The list of one party gives its item names more room.
        if (state->rebuilt)
            w.grid()->setColumnWidthTwips(4, 5000);
    };
    // Enter makes the number's column current, then opens the row's document.
    s.enterColumn = 0;
    s.enter = [state](ReportWindow& w) {
        w.grid()->setCurrentCell(w.grid()->row(), 2);
        openRow(w, *state);
    };
    s.setup = [state](ReportWindow& w) {
        // A party picked builds the list again over the period the option window holds now,
        // OK or not, or the one it opens with once closed.
        NameBoxLook look;
        look.listHeightTwips = 1740;
        look.font = FontLook{9.75, true};
        addPartyBox(
            w,
            [state](const QString& party) {
                state->party = party;
                state->period = openReportPeriod();
                state->rebuilt = true;
            },
            RefillList::Hides, MissHighlights::LastMatch, NewAccount::StaysInMaster, {}, look);
    };
    s.buttons = {itemListExport({1080, 8520, 1695, 375}, state)};
    s.escCloses = false;  // closed by its title bar only
    ReportWindow::open(std::move(s));
}

void openTransactionList()
{
    openTransactionList(std::nullopt);
}

void openVoucherList(std::optional<dialogs::ReportCaller> caller)
{
    auto state = std::make_shared<ListState>();
    state->list = listOf(caller);
    auto separators = std::make_shared<std::vector<int>>();
    ReportSpec s;
    s.name = QStringLiteral("FRMSLLIST_PT_IT");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("REPORT");
    s.place = {100, 600, 19000, 10000};
    s.gridPlace = {360, 1440, 15615, 6975};
    s.gridRows = kListRows;
    s.background = kListBackground;
    s.labels = listLabels();
    s.columns = {{"SL", 500},           {"DATE", 1500},         {"VCH/BILL NO", 1500},
                 {"PARTICULARS", 4000}, {"ITEM DETAILS", 4000}, {"QTY", 1500},
                 {"UNIT PRICE", 1500}};
    s.enterColour = kHighlight;
    s.leaveColour = Qt::white;
    s.keptColour = kSeparator;  // the blank row between two documents
    s.fillOnActivation = true;
    s.fill = [state, separators] {
        const registers::RegisterParams p = openRegisterParams();
        const books::PeriodCheck period = books::checkPeriod(p.period.startText, p.period.endText);
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        ReportContent c;
        c.captions[QStringLiteral("LBLHD1")] =
            state->list ? QString::fromLatin1(state->list->caption) : QString();
        c.captions[QStringLiteral("LBLHD2")] =
            registers::voucherListHeading(p.party, p.item, p.period.startText, p.period.endText);
        separators->clear();
        state->opens.clear();
        if (!state->list)
            return c;
        const db::Books books = currentBooks();
        registers::VoucherList list = registers::voucherList(
            books, *state->list->kind, period.period, p.party, p.item, settings().D_LIST_OD > 0);
        if (!list.list.sheet.error.isEmpty())
            return failed(list.list.sheet.error);
        state->opens = std::move(list.list.opens);
        *separators = std::move(list.separators);
        c.rows = std::move(list.list.sheet.rows);
        return c;
    };
    s.afterFill = [separators](ReportWindow& w) {
        for (int r : *separators)
            for (int c = 1; c <= 6; ++c)
                w.grid()->setCellColour(r, c, kSeparator);
    };
    // Enter makes the number's column current, then opens the document of a first line.
    s.enterColumn = 2;
    s.enter = [state](ReportWindow& w) { openRow(w, *state); };
    ReportWindow::open(std::move(s));
}

namespace {

// What an accounting list keeps from its last fill: the kind it lists and opens, and the rows.
struct AccountListState {
    const registers::AccountListKind* list = nullptr;
    QString party;
    dialogs::ReportPeriod period;  // the one the last fill lists
    registers::GroupedSheet sheet;
    // F3 in the party box opened the account master for the sale entry: from then until the
    // list's own command is given again, Enter on a receipt opens nothing.
    bool masterSince = false;
};

// Enter on a voucher's first line opens it in its own kind's window, whatever list command was
// given since.
void openAccountRow(ReportWindow& w, const AccountListState& state)
{
    const int r = w.grid()->row();
    w.grid()->setCurrentCell(r, 2);  // the number's column, which Enter reads
    const auto& opens = state.sheet.list.opens;
    const qint64 number = r >= 1 && r <= int(opens.size()) ? opens[size_t(r - 1)] : 0;
    if (!state.list || number <= 0)
        return;
    WindowOpeners::openNumbered(vouchers::voucherLook(state.list->kind).name, number);
}

// Enter on a receipt's first line opens it in its window; a note has none to open from here.
void openSettlementRow(ReportWindow& w, const AccountListState& state)
{
    const int r = w.grid()->row();
    w.grid()->setCurrentCell(r, 2);  // the number's column, which Enter reads
    const auto& opens = state.sheet.list.opens;
    const qint64 number = r >= 1 && r <= int(opens.size()) ? opens[size_t(r - 1)] : 0;
    if (!state.list || number <= 0 || !state.list->rowsOpen || state.masterSince)
        return;
    WindowOpeners::openNumbered(vouchers::voucherLook(state.list->kind).name, number);
}

// The state of the open accounting voucher list, whose kind a later list command changes.
std::weak_ptr<AccountListState>& openAccountList()
{
    static std::weak_ptr<AccountListState> open;
    return open;
}

// A list command names the kind the open voucher list shows at its next fill: the payment,
// journal or contra list's, and the receipt list's, shown in its own window; any other command
// leaves the kind as it was.
void followListCommand(std::optional<dialogs::ReportCaller> caller)
{
    const std::shared_ptr<AccountListState> open = openAccountList().lock();
    const registers::AccountListKind* named =
        caller ? registers::voucherListKindOf(*caller) : nullptr;
    if (open && named && ReportWindow::find(QStringLiteral("FRMPAYLIST")))
        open->list = named;
}

QString periodHeading(const dialogs::ReportPeriod& p)
{
    return QStringLiteral("FROM ") + p.startText + QStringLiteral(" TO ") + p.endText;
}

}  // namespace

void openAccountVoucherList(std::optional<dialogs::ReportCaller> caller)
{
    auto state = std::make_shared<AccountListState>();
    // The open list takes the command's kind and is filled again below.
    if (openAccountList().lock() && ReportWindow::find(QStringLiteral("FRMPAYLIST"))) {
        followListCommand(caller);
    } else {
        state->list = caller ? registers::voucherListKindOf(*caller) : nullptr;
        openAccountList() = state;
    }
    ReportSpec s;
    s.name = QStringLiteral("FRMPAYLIST");
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("REPORT");
    s.place = {100, 600, 15000, 10000};
    s.gridPlace = {240, 1200, 13935, 6975};
    s.gridRows = kListRows;
    s.background = kListBackground;
    s.fixedColour = QColor(192, 255, 192);
    s.labels = {
        {"LBLHD1", {0, 120, 15135, 615}, 9.75, true, Qt::AlignHCenter, QColor(0, 64, 0)},
        {"LBLHD2", {0, 720, 15135, 495}, 9.75, false, Qt::AlignHCenter},
        {"LBLDBTOT", {7900, 8400, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {9400, 8400, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
    s.columns = {{"SL", 500},       {"DATE", 1500},           {"VCH/BILL NO", 1500},
                 {"ACCOUNT", 4300}, {"DEBIT (Rs.)", 1500},    {"CREDIT (Rs.)", 1500},
                 {"VOUCHER NO", 0}, {"SHORT NARRATION", 2500}};
    s.enterColour = kHighlight;
    s.leaveColour = Qt::white;
    s.keptColour = kSeparator;  // the blank row between two documents
    s.fillOnActivation = true;
    s.fill = [state] {
        const dialogs::ReportPeriod shown = openReportPeriod();
        const books::PeriodCheck period = books::checkPeriod(shown.startText, shown.endText);
        state->sheet = {};
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        ReportContent c;
        c.captions[QStringLiteral("LBLHD1")] =
            state->list ? QString::fromLatin1(state->list->caption) : QString();
        c.captions[QStringLiteral("LBLHD2")] = periodHeading(shown);
        if (state->list) {
            const db::Books books = currentBooks();
            state->sheet = registers::accountVoucherList(
                books, vouchers::voucherKind(state->list->kind), period.period);
            if (!state->sheet.list.sheet.error.isEmpty()) {
                const QString error = state->sheet.list.sheet.error;
                state->sheet = {};
                return failed(error);
            }
        }
        c.captions[QStringLiteral("LBLDBTOT")] = format::threesText(state->sheet.debitTotal);
        c.captions[QStringLiteral("LBLCBTOT")] = format::threesText(state->sheet.creditTotal);
        c.rows = state->sheet.list.sheet.rows;
        return c;
    };
    s.buildEndsInColumn = 7;  // the last line's SHORT NARRATION
    s.afterFill = [state](ReportWindow& w) {
        for (int r : state->sheet.separators)
            for (int c = 1; c <= 7; ++c)
                w.grid()->setCellColour(r, c, kSeparator);
    };
    s.enter = [state](ReportWindow& w) { openAccountRow(w, *state); };
    ReportWindow::open(std::move(s));
}

void openSettlementList(const QString& name, std::optional<dialogs::ReportCaller> caller)
{
    followListCommand(caller);
    // The list's command given again while it is open: its rows open their receipts again.
    if (ReportWindow* open = ReportWindow::find(name))
        if (auto* kept = open->kept<std::shared_ptr<AccountListState>>())
            (*kept)->masterSince = false;
    auto state = std::make_shared<AccountListState>();
    state->list = caller ? registers::settlementListKindOf(*caller) : nullptr;
    if (!state->list && name == QLatin1String("FRMRECLIST"))
        state->list = registers::settlementListKindOf(dialogs::ReportCaller::ReceiptList);
    ReportSpec s;
    s.name = name;
    s.gridFont = {9.75, true};
    s.caption = QStringLiteral("Form2");
    s.place = {100, 600, 20500, 10000};
    s.gridPlace = {360, 1560, 19500, 6975};
    s.gridRows = kListRows;
    s.background = kListBackground;
    s.labels = {
        {"LBLHD1", {240, 360, 15135, 615}, 9.75, true, Qt::AlignHCenter, QColor(0, 64, 0)},
        {"LBLHD2", {240, 960, 15135, 495}, 9.75, true, Qt::AlignHCenter},
        {"LBLDBTOT", {5400, 8640, 1500, 375}, 9.75, true, Qt::AlignRight},
        {"LBLCBTOT", {7680, 8640, 1500, 375}, 9.75, true, Qt::AlignRight},
    };
    s.columns = {{"SL", 500},
                 {"DATE", 1500},
                 {state->list ? state->list->numberHeading : "", 2000},
                 {"NAME", 3000},
                 {"DESCRIPTION", 2500},
                 {"AMOUNT", 1500},
                 {"AGAINST BILL ", 1500},
                 {"NARRATION ", 2500}};
    s.enterColour = QColor(125, 125, 255);
    s.leaveColour = Qt::white;
    s.fill = [state] {
        const dialogs::ReportPeriod shown = openReportPeriod();
        const books::PeriodCheck period = books::checkPeriod(shown.startText, shown.endText);
        state->sheet = {};
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        if (!state->list)
            return ReportContent{};
        const db::Books books = currentBooks();
        state->period = shown;
        state->sheet = registers::settlementList(books, vouchers::voucherKind(state->list->kind),
                                                 period.period, state->party);
        if (!state->sheet.list.sheet.error.isEmpty()) {
            const QString error = state->sheet.list.sheet.error;
            state->sheet = {};
            return failed(error);
        }
        ReportContent c;
        c.captions[QStringLiteral("LBLHD1")] = QString::fromLatin1(state->list->caption);
        c.captions[QStringLiteral("LBLHD2")] = periodHeading(shown);
        c.rows = state->sheet.list.sheet.rows;
        return c;
    };
    s.buildEndsInColumn = 1;  // END
    s.afterFill = [state](ReportWindow& w) {
        for (int r : state->sheet.totalRows)
            w.grid()->setTextColour(r, 5, QColor(100, 0, 0));
    };
    s.enter = [state](ReportWindow& w) { openSettlementRow(w, *state); };
    // Titled by the type the hub holds at the click, over the period the rows below it list.
    s.buttons = {exportButton("Command1", "EXPORT TO EXCEL", {1320, 8880, 1695, 375}, [state] {
        return kindExport(QStringLiteral("QVSLR4"), kItemListTitles, openRegisterParams().kind,
                          state->period, true);
    })};
    // A slip in the party's name, or Esc, goes back to the list's first name. The receipt list's
    // layout places its box and sizes its list; the note lists, which follow it, take its colour.
    NameBoxLook look;
    look.listColour = kPickListColour;
    if (name == QLatin1String("FRMRECLIST")) {
        look.topTwips = 840;
        look.listHeightTwips = 1740;
    }
    s.setup = [state, look](ReportWindow& w) {
        addPartyBox(
            w, [state](const QString& party) { state->party = party; }, RefillList::Hides,
            MissHighlights::First, NewAccount::HandedToBox, [state] { state->masterSince = true; },
            look);
    };
    s.kept = state;
    ReportWindow::open(std::move(s));
}

namespace {

struct OrderListState {
    const registers::OrderListKind* list = nullptr;
    QString party;
    bool rebuilt = false;  // filled again by the party box since the window opened
    QString heading;       // the period the last fill lists
    registers::OrderSheet sheet;
};

std::vector<ReportSpec::Column> orderListColumns(bool claims)
{
    if (claims)
        return {{"SL", 500},
                {"DATE", 1500},
                {"ORDER NO", 1500},
                {"PARTICULARS", 2500},
                {"ITEM DETAILS", 2500},
                {"UNIT", 1500},
                {"TOOTH NO", 2000},
                {"SHADE", 1000},
                {"BILL NO", 1500},
                {"LAB ", 1000},
                {"WARRANTY NO", 2000},
                {"VERIFICATION NO", 2000},
                {"DATE", 0},
                {"", 0},
                {"", 0}};
    return {{"SL", 500},           {"DATE", 1500},         {"ORDER NO", 1500},
            {"PARTICULARS", 2500}, {"ITEM DETAILS", 2500}, {"UNIT", 1500},
            {"MRP", 2000},         {"SERIAL NO", 1000},    {"BILL NO", 1500},
            {"DATE", 1500},        {"UNIT RATE", 1500},    {"AMOUNT", 1500}};
}

}  // namespace

void openOrderList(const QString& name)
{
    auto state = std::make_shared<OrderListState>();
    state->list = registers::orderListKindOf(name);
    if (!state->list)
        return;
    const bool claims = state->list->claims;
    ReportSpec s;
    s.name = name;
    s.gridFont = {9.75, true};
    s.caption = QString::fromLatin1(state->list->caption);
    s.place = {100, 600, 20500, 10000};
    s.gridPlace = claims ? QRect(240, 1200, 19500, 6975) : QRect(0, 1320, 19500, 6975);
    s.gridRows = kListRows;
    s.background = kListBackground;
    s.fixedColour = QColor(192, 255, 192);
    s.labels = {
        {"LBLHD1", {0, 0, 15135, 615}, 9.75, true, Qt::AlignHCenter, QColor(0, 64, 0)},
        {"LBLHD2", {0, 600, 15135, 495}, 9.75, true, Qt::AlignHCenter},
    };
    s.columns = orderListColumns(claims);
    s.enterColour = kHighlight;
    s.leaveColour = Qt::white;
    s.keptColour = kTotalColour;  // the total rows'
    s.fill = [state] {
        const dialogs::ReportPeriod shown = openReportPeriod();
        const books::PeriodCheck period = books::checkPeriod(shown.startText, shown.endText);
        state->sheet = {};
        if (!period.ok())
            return ReportContent{period.error, {}, {}};
        const db::Books books = currentBooks();
        state->sheet = registers::orderList(
            books, *state->list, period.period, state->party, settings().D_LIST_OD > 0,
            state->rebuilt ? registers::ListBuild::PartyRebuild : registers::ListBuild::Load);
        if (!state->sheet.grouped.list.sheet.error.isEmpty()) {
            const QString error = state->sheet.grouped.list.sheet.error;
            state->sheet = {};
            return failed(error);
        }
        state->heading = periodHeading(shown);
        ReportContent c;
        c.captions[QStringLiteral("LBLHD1")] = QString::fromLatin1(state->list->heading);
        c.captions[QStringLiteral("LBLHD2")] = state->heading;
        c.rows = state->sheet.grouped.list.sheet.rows;
        if (state->rebuilt) {
            // The rebuild heads the order list's columns in both lists, with its own names for
            // the tooth and shade columns; the claim list's further columns lose their headings.
            for (const ReportSpec::Column& col : orderListColumns(false))
                c.headings << col.heading;
            c.headings[6] = QStringLiteral("TOOTH NO");
            c.headings[7] = QStringLiteral("SHADE");
            while (state->list->claims && c.headings.size() < 15)
                c.headings << QString();
        }
        return c;
    };
    s.afterFill = [state](ReportWindow& w) {
        ReportGrid& g = *w.grid();
        // The rebuild gives both lists the order list's widths; the claim list's further
        // columns keep theirs.
        if (state->rebuilt) {
            const std::vector<ReportSpec::Column> columns = orderListColumns(false);
            for (int c = 0; c < int(columns.size()); ++c)
                g.setColumnWidthTwips(c, columns[size_t(c)].width);
        }
        const registers::OrderSheet& rows = state->sheet;
        for (int r : rows.grouped.totalRows)
            for (int c = 1; c <= 11; ++c)
                g.setCellColour(r, c, kTotalColour);
        for (int r : {rows.grandTotalRow, rows.summaryTotalRow})
            if (r > 0)
                for (int c : {4, r == rows.grandTotalRow ? 11 : 6})
                    g.setCellColour(r, c, kTotalColour);
        if (rows.summaryTotalRow <= 0)
            return;
        // The item-wise summary stands out in the total colour, and its END is the current
        // cell, the list still shown from its top.
        for (int r = rows.grandTotalRow + 2; r <= rows.summaryTotalRow - 2; ++r)
            for (int c = 4; c <= 6; ++c)
                g.setCellColour(r, c, kTotalColour);
        g.setCurrentCell(rows.summaryTotalRow + 2, 1);
        g.scrollToTop();
    };
    s.enter = [state](ReportWindow& w) {
        const int r = w.grid()->row();
        w.grid()->setCurrentCell(r, 2);  // the number's column, which Enter reads
        const auto& opens = state->sheet.grouped.list.opens;
        if (r < 1 || r > int(opens.size()) || opens[size_t(r - 1)] <= 0)
            return;
        WindowOpeners::openNumbered(state->list->kind->windowName, opens[size_t(r - 1)]);
    };
    s.setup = [state](ReportWindow& w) {
        addPartyBox(
            w,
            [state](const QString& party) {
                state->party = party;
                state->rebuilt = true;
            },
            RefillList::Stays, MissHighlights::LastMatch, NewAccount::StaysInMaster, {},
            NameBoxLook{.listColour = kPickListColour,
                        .listHeightTwips = 1740,
                        .font = FontLook{9.75, true}});
    };
    s.buttons = {{QStringLiteral("Command1"),
                  QStringLiteral("EXPORT TO EXCEL"),
                  {1080, 8520, 1695, 375},
                  [state](ReportWindow& w) {
                      const QString title =
                          QString::fromLatin1(state->list->claims ? "WARRANTY CLAIM DETAILS "
                                                                  : "ORDER DETAILS ") +
                          state->heading;
                      exchange::ExportSpec layout =
                          listExport(QStringLiteral("QVSLR4"), session().COMP_N, title);
                      layout.totalFonts = true;  // the order totals and the grand total
                      exportGrid(*w.grid(), layout);
                  }}};
    ReportWindow::open(std::move(s));
}

}  // namespace lekha::ui
