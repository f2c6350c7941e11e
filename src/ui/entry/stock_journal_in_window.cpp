#include "ui/entry/stock_journal_in_window.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/doc_kind.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

constexpr const char* kOwnTypes[] = {"OPENING BALANCE", "CHALLAN"};

// The purchase's frame, fixed settings and all, with the journal's captions and types.
const OneBoxFrame kStockJournalInFrame{
    .kind = entry::kStockInKind,
    .caption = "STOCK JOURNAL ENTRY SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = "POST CHALLAN IN LEDGER",
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "FRMST_J",
    .newAccount = NewPartyAccount::MasterClearsForNext,
    .typeCaption = "ENTRY TYPE",
    .colour = QColor(255, 232, 221),
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::None,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
    .fixedType = {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
    .numberCaption = "SL No.",
    .ownTypes = kOwnTypes,
    .typeLeft = TypeLeft::DocumentsType,
    .escTypedInType = true,
    .escTypedInPayMode = false,
    .typeRefusedShown = false,
    .clearingKeepsCode = true,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItems,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::Dropped,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 1500,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = true,
    .sundrySumsEnd = SundrySumsEnd::OnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = true,
    .absoluteSundryAmount = AbsoluteSundryAmount::WaitsWhenListedOrHandedBack,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridOnly,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label17",
    .tabOrder = {},
};

}  // namespace

StockJournalInWindow::StockJournalInWindow(QWidget* parent)
    : OneBoxWindow(kStockJournalInFrame, parent)
{
}

void StockJournalInWindow::PRT(bool thenNewJournal)
{
    // The preview owns its copy of the journal, so clearing the window leaves it showing. The
    // total label and the paid amount print as the window shows them.
    print::PrintInput input;
    input.kind = &entry::kStockInKind;
    input.books = ui::currentBooks();
    input.doc = document();
    input.company = print::CompanyLines::fromSession(session(), settings());
    input.shown = print::ShownTexts{totalShown(), paidShown()};
    const QString said = print::previewReceiptStyle(input, settings().PRINT_ENABLED, printOutput());
    if (!said.isEmpty())
        tell(said);
    if (thenNewJournal)
        startNewBill();
}

StockJournalInWindow* StockJournalInWindow::open()
{
    return Windows::show<StockJournalInWindow>();
}

StockJournalInWindow* StockJournalInWindow::open(qint64 number)
{
    StockJournalInWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
