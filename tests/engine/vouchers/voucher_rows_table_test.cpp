// Every value of every voucher's and note's grid and window rows, each as its own window lays it
// out: a kind that differs from its neighbour shows it here.

#include "engine/vouchers/voucher_kind_rows.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::vouchers;

namespace {

// Compares the grid layout and window look that voucherGridLayout and voucherLook return for six
// voucher and note kinds with values written out here by hand. The constants are tied to their ids
// in kKinds; the tests walk that array and pass expected and actual rows to expectGrid or
// expectLook, which check them field by field. A last test checks that a lookup by id gives the
// row of that id. The tests change nothing, so they can run in any order. A field added to either
// struct goes unchecked until it has a value in the constants and a line in the matching expect
// function.
const VoucherGridLayout kWantPaymentGrid{
    .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                 QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                 QStringLiteral("VOUCHER / BILL NO"), QStringLiteral("NARRATION"),
                 QStringLiteral("CLEARING DT.")},
    .widths = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900},
    .sideColumn = true,
    .groupColumn = false,
    .listGroupColumn = true,
    .gstinNarration = false,
    .containsSearch = false,
    .typeTakesWorkingAmount = false,
    .notFoundMovesOn = false,
    .deleteWritesNumbers = false,
    .accountCaller = masters::AccountCaller::Voucher,
    .saveOffer = SaveOffer::OnNextLine,
    .lastWalkedCol = col::kNarration,
    .lineEndText = LineEndText::AsTyped,
    .declinedEscape = DeclinedEscape::OpensEditor,
    .editorEscape = EditorEscape::KeepsEditing,
    .afterAmount = AfterAmount::DebitBelowFirstCredit,
    .productCaller = std::nullopt,
    .gridSearchFrom = 1,
    .recallCursorCol = col::kSeventh,
    .clearingWalksRows = false,
    .editorListTopTwips = 300,
};

// The receipt has one amount column and no D/C column, so four headings stand where the payment
// has eight. Headings and widths pair up by position: DESCRIPTION gets 6000, AMOUNT 1500, and the
// closing 0 leaves BILL NO no room. The two notes use the same widths, so a receipt row mixed up
// with a note's shows in the first heading, the search flags and productCaller instead.
const VoucherGridLayout kWantReceiptGrid{
    .headings = {QStringLiteral("SL"), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                 QStringLiteral("BILL NO")},
    .widths = {500, 6000, 1500, 0},
    .sideColumn = false,
    .groupColumn = false,
    .listGroupColumn = false,
    .gstinNarration = false,
    .containsSearch = false,
    .typeTakesWorkingAmount = false,
    .notFoundMovesOn = false,
    .deleteWritesNumbers = false,
    .accountCaller = masters::AccountCaller::Receipt,
    .saveOffer = SaveOffer::OnNextLine,
    .lastWalkedCol = col::kNarration,
    .lineEndText = LineEndText::AsTyped,
    .declinedEscape = DeclinedEscape::Nothing,
    .editorEscape = EditorEscape::HidesList,
    .afterAmount = AfterAmount::Reference,
    .productCaller = masters::ProductCallerId::Receipt,
    .gridSearchFrom = 0,
    .recallCursorCol = std::nullopt,
    .clearingWalksRows = false,
    .editorListTopTwips = 350,
};

// The widths equal the payment's number for number, so only the eighth heading tells the two sets
// of columns apart: A/C GROUP here, CLEARING DT. there. This is the one kind with groupColumn and
// gstinNarration set. After an amount it goes to the reference, where payment and contra have
// rules about the first credit.
const VoucherGridLayout kWantJournalGrid{
    .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                 QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                 QStringLiteral("VOUCHER / BILL NO"), QStringLiteral("NARRATION"),
                 QStringLiteral("A/C GROUP")},
    .widths = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900},
    .sideColumn = true,
    .groupColumn = true,
    .listGroupColumn = false,
    .gstinNarration = true,
    .containsSearch = false,
    .typeTakesWorkingAmount = false,
    .notFoundMovesOn = false,
    .deleteWritesNumbers = false,
    .accountCaller = masters::AccountCaller::Voucher,
    .saveOffer = SaveOffer::OnNextLine,
    .lastWalkedCol = col::kNarration,
    .lineEndText = LineEndText::AsTyped,
    .declinedEscape = DeclinedEscape::Nothing,
    .editorEscape = EditorEscape::KeepsEditing,
    .afterAmount = AfterAmount::Reference,
    .productCaller = std::nullopt,
    .gridSearchFrom = 0,
    .recallCursorCol = col::kNarration,
    .clearingWalksRows = false,
    .editorListTopTwips = 300,
};

// The contra keeps the eight columns of the payment but shares the room out differently: amounts
// get 1300 instead of 1500, VOUCHER NO gets 0 and NARRATION 6000. It is the only kind whose walk
// ends at col::kSeventh, that offers the save at the line's end and that uses
// LineEndText::LeadingBlank, so these three values must not be evened out with the other kinds.
const VoucherGridLayout kWantContraGrid{
    .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                 QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                 QStringLiteral("VOUCHER NO"), QStringLiteral("NARRATION"),
                 QStringLiteral("CLEARING DT.")},
    .widths = {500, 500, 4000, 1300, 1300, 0, 6000, 1900},
    .sideColumn = true,
    .groupColumn = false,
    .listGroupColumn = false,
    .gstinNarration = false,
    .containsSearch = false,
    .typeTakesWorkingAmount = false,
    .notFoundMovesOn = false,
    .deleteWritesNumbers = false,
    .accountCaller = masters::AccountCaller::Voucher,
    .saveOffer = SaveOffer::AtLineEnd,
    .lastWalkedCol = col::kSeventh,
    .lineEndText = LineEndText::LeadingBlank,
    .declinedEscape = DeclinedEscape::Nothing,
    .editorEscape = EditorEscape::KeepsEditing,
    .afterAmount = AfterAmount::DebitBelowFirstCreditAccount,
    .productCaller = std::nullopt,
    .gridSearchFrom = 0,
    .recallCursorCol = col::kSeventh,
    .clearingWalksRows = false,
    .editorListTopTwips = 300,
};

// Both notes set containsSearch, typeTakesWorkingAmount and notFoundMovesOn, which the four
// vouchers leave false, and neither has the SL heading of the receipt. The account caller is still
// the receipt's, while productCaller is the note's own.
const VoucherGridLayout kWantDebitNoteGrid{
    .headings = {QString(), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                 QStringLiteral("BILL NO")},
    .widths = {500, 6000, 1500, 0},
    .sideColumn = false,
    .groupColumn = false,
    .listGroupColumn = false,
    .gstinNarration = false,
    .containsSearch = true,
    .typeTakesWorkingAmount = true,
    .notFoundMovesOn = true,
    .deleteWritesNumbers = false,
    .accountCaller = masters::AccountCaller::Receipt,
    .saveOffer = SaveOffer::OnNextLine,
    .lastWalkedCol = col::kNarration,
    .lineEndText = LineEndText::AsTyped,
    .declinedEscape = DeclinedEscape::Nothing,
    .editorEscape = EditorEscape::KeepsEditing,
    .afterAmount = AfterAmount::Reference,
    .productCaller = masters::ProductCallerId::DebitNote,
    .gridSearchFrom = 0,
    .recallCursorCol = std::nullopt,
    .clearingWalksRows = false,
    .editorListTopTwips = 350,
};

// Differs from the debit note's grid in four fields: deleteWritesNumbers and clearingWalksRows are
// true, editorEscape is HidesList and productCaller is CreditNote. The other values agree, so a
// lookup that returned the debit note's row would fail on just those four.
const VoucherGridLayout kWantCreditNoteGrid{
    .headings = {QString(), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                 QStringLiteral("BILL NO")},
    .widths = {500, 6000, 1500, 0},
    .sideColumn = false,
    .groupColumn = false,
    .listGroupColumn = false,
    .gstinNarration = false,
    .containsSearch = true,
    .typeTakesWorkingAmount = true,
    .notFoundMovesOn = true,
    .deleteWritesNumbers = true,
    .accountCaller = masters::AccountCaller::Receipt,
    .saveOffer = SaveOffer::OnNextLine,
    .lastWalkedCol = col::kNarration,
    .lineEndText = LineEndText::AsTyped,
    .declinedEscape = DeclinedEscape::Nothing,
    .editorEscape = EditorEscape::HidesList,
    .afterAmount = AfterAmount::Reference,
    .productCaller = masters::ProductCallerId::CreditNote,
    .gridSearchFrom = 0,
    .recallCursorCol = std::nullopt,
    .clearingWalksRows = true,
    .editorListTopTwips = 350,
};

// Positions and sizes are in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi: the
// grid's left edge of 240 is 16 pixels and its width of 18375 is 1225. The QRect values read left,
// top, width, height. A std::nullopt is an expected value too, since an empty optional equals only
// another empty one; a payment that began to set its own party list colour would fail here.
const VoucherLook kWantPaymentLook{
    .name = "FRMPAY",
    .caption = "PAYMENT ENTRY SYSTEM",
    .colour = entry::Rgb{255, 232, 221},
    .widthTwips = 20500,
    .opensOnParty = false,
    .numberCaption = "SERIAL  NO",
    .gridTwips = QRect(240, 1320, 18375, 3975),
    .duesTwips = QRect(12840, 1080, 7215, 5775),
    .duesRows = 16,
    .dateLeftTwips = 5400,
    .numberLabelTopTwips = 0,
    .dateLabelLeftTwips = 3960,
    .refusesNoDate = false,
    .dateLeftLeadsOn = false,
    .dateUncolouredOnFocus = false,
    .changesOnlyANumber = false,
    .cancelLeavesZero = true,
    .escOnReprintQuits = false,
    .gridFixedColour = std::nullopt,
    .listColour = entry::Rgb{255, 192, 255},
    .listHeightTwips = std::nullopt,
    .partyListColour = std::nullopt,
    .payModeListColour = std::nullopt,
    .partyListTwips = std::nullopt,
    .payModeListTwips = std::nullopt,
    .newVoucherHidesBills = false,
    .netBoxTwips = std::nullopt,
    .admissionBox = false,
    .lineTotal = LineTotalText::Plain,
    .unpaid = UnpaidAmount::AsItStood,
    .emptied = EmptiedTotals::Blank,
    .tabOrder = PartyTabOrder::Receipt,
    .secondNoteCaption = "NOTE 2",
    .payModeCaptioned = true,
    .bankLedgerForm = BankLedgerForm::Own,
};

// Several values belong to the receipt alone: 105 dues rows against 16 elsewhere, dateLeftLeadsOn,
// the admission box, LineTotalText::AsReceived and EmptiedTotals::Zero. It shares Receipt as its
// tab order with the other vouchers, so that field does not tell it apart from them. The net box
// has a place but no size, hence a QPoint.
const VoucherLook kWantReceiptLook{
    .name = "FRMNKOTR",
    .caption = "RECEIVE ENTRY SYSTEM",
    .colour = entry::Rgb{233, 191, 221},
    .widthTwips = 20500,
    .opensOnParty = false,
    .numberCaption = "Receipt No",
    .gridTwips = QRect(240, 2400, 9000, 3400),
    .duesTwips = QRect(12840, 480, 7215, 5775),
    .duesRows = 105,
    .dateLeftTwips = 5400,
    .numberLabelTopTwips = 0,
    .dateLabelLeftTwips = 3960,
    .refusesNoDate = false,
    .dateLeftLeadsOn = true,
    .dateUncolouredOnFocus = false,
    .changesOnlyANumber = false,
    .cancelLeavesZero = false,
    .escOnReprintQuits = false,
    .gridFixedColour = std::nullopt,
    .listColour = std::nullopt,
    .listHeightTwips = std::nullopt,
    .partyListColour = std::nullopt,
    .payModeListColour = entry::Rgb{255, 192, 255},
    .partyListTwips = std::nullopt,
    .payModeListTwips = std::nullopt,
    .newVoucherHidesBills = false,
    .netBoxTwips = QPoint(7560, 9720),
    .admissionBox = true,
    .lineTotal = LineTotalText::AsReceived,
    .unpaid = UnpaidAmount::AsItStood,
    .emptied = EmptiedTotals::Zero,
    .tabOrder = PartyTabOrder::Receipt,
    .secondNoteCaption = "NOTE 2",
    .payModeCaptioned = true,
    .bankLedgerForm = BankLedgerForm::Own,
};

// The journal moves the labels that the other five kinds keep at the same places: the number label
// is 120 twips down instead of 0, and the date label starts at 4320 instead of 3960. It is also
// the only one with changesOnlyANumber set. The two spaces after JOURNAL in the caption are part
// of the expected text.
const VoucherLook kWantJournalLook{
    .name = "FRMJVNAD",
    .caption = "JOURNAL  ENTRY SYSTEM",
    .colour = entry::Rgb{255, 224, 192},
    .widthTwips = 19500,
    .opensOnParty = false,
    .numberCaption = "SERIAL  NO",
    .gridTwips = QRect(240, 1320, 18135, 3975),
    .duesTwips = QRect(10920, 1320, 7215, 5775),
    .duesRows = 16,
    .dateLeftTwips = 5400,
    .numberLabelTopTwips = 120,
    .dateLabelLeftTwips = 4320,
    .refusesNoDate = false,
    .dateLeftLeadsOn = false,
    .dateUncolouredOnFocus = false,
    .changesOnlyANumber = true,
    .cancelLeavesZero = true,
    .escOnReprintQuits = false,
    .gridFixedColour = std::nullopt,
    .listColour = std::nullopt,
    .listHeightTwips = 2940,
    .partyListColour = std::nullopt,
    .payModeListColour = std::nullopt,
    .partyListTwips = std::nullopt,
    .payModeListTwips = std::nullopt,
    .newVoucherHidesBills = false,
    .netBoxTwips = std::nullopt,
    .admissionBox = false,
    .lineTotal = LineTotalText::Plain,
    .unpaid = UnpaidAmount::AsItStood,
    .emptied = EmptiedTotals::Blank,
    .tabOrder = PartyTabOrder::Receipt,
    .secondNoteCaption = "NOTE 2",
    .payModeCaptioned = true,
    .bankLedgerForm = BankLedgerForm::Own,
};

// The contra alone sets refusesNoDate, dateUncolouredOnFocus and escOnReprintQuits, and alone
// expects BankLedgerForm::Older. Its grid's fixed colour is the credit note's, so that field
// separates it from the other vouchers but not from that note.
const VoucherLook kWantContraLook{
    .name = "FRMCNAD",
    .caption = "CONTRA  ENTRY SYSTEM",
    .colour = entry::Rgb{255, 226, 138},
    .widthTwips = 17000,
    .opensOnParty = false,
    .numberCaption = "SERIAL  NO",
    .gridTwips = QRect(240, 1320, 17775, 3975),
    .duesTwips = QRect(12840, 1080, 7215, 5775),
    .duesRows = 16,
    .dateLeftTwips = 5040,
    .numberLabelTopTwips = 0,
    .dateLabelLeftTwips = 3960,
    .refusesNoDate = true,
    .dateLeftLeadsOn = false,
    .dateUncolouredOnFocus = true,
    .changesOnlyANumber = false,
    .cancelLeavesZero = true,
    .escOnReprintQuits = true,
    .gridFixedColour = entry::Rgb{192, 255, 192},
    .listColour = entry::Rgb{255, 192, 255},
    .listHeightTwips = 2940,
    .partyListColour = std::nullopt,
    .payModeListColour = std::nullopt,
    .partyListTwips = std::nullopt,
    .payModeListTwips = std::nullopt,
    .newVoucherHidesBills = false,
    .netBoxTwips = std::nullopt,
    .admissionBox = false,
    .lineTotal = LineTotalText::Plain,
    .unpaid = UnpaidAmount::AsItStood,
    .emptied = EmptiedTotals::Blank,
    .tabOrder = PartyTabOrder::Receipt,
    .secondNoteCaption = "NOTE 2",
    .payModeCaptioned = true,
    .bankLedgerForm = BankLedgerForm::Older,
};

// The window colour is the same as the payment's, so colour alone cannot show a mix-up of those
// two rows; name, caption and opensOnParty do. Both notes open on the party and give the party and
// payment mode lists places of their own, where the vouchers leave them empty. This is the only
// kind with payModeCaptioned false.
const VoucherLook kWantDebitNoteLook{
    .name = "FRMNKOT_DR",
    .caption = "DEBIT NOTE ENTRY SYSTEM",
    .colour = entry::Rgb{255, 232, 221},
    .widthTwips = 19500,
    .opensOnParty = true,
    .numberCaption = "DEBIT NOTE NO",
    .gridTwips = QRect(240, 2400, 17655, 2775),
    .duesTwips = QRect(11760, 2280, 7215, 5775),
    .duesRows = 16,
    .dateLeftTwips = 5160,
    .numberLabelTopTwips = 0,
    .dateLabelLeftTwips = 3960,
    .refusesNoDate = false,
    .dateLeftLeadsOn = false,
    .dateUncolouredOnFocus = false,
    .changesOnlyANumber = false,
    .cancelLeavesZero = false,
    .escOnReprintQuits = false,
    .gridFixedColour = std::nullopt,
    .listColour = std::nullopt,
    .listHeightTwips = 3180,
    .partyListColour = entry::Rgb{255, 192, 255},
    .payModeListColour = std::nullopt,
    .partyListTwips = QRect(2520, 1200, 6855, 2460),
    .payModeListTwips = QRect(6480, 7680, 2175, 1740),
    .newVoucherHidesBills = true,
    .netBoxTwips = QPoint(7680, 9720),
    .admissionBox = false,
    .lineTotal = LineTotalText::Plain,
    .unpaid = UnpaidAmount::Zero,
    .emptied = EmptiedTotals::PlainZero,
    .tabOrder = PartyTabOrder::Notes,
    .secondNoteCaption = "NOTE2 ",
    .payModeCaptioned = false,
    .bankLedgerForm = BankLedgerForm::Own,
};

// Near to the debit note, with small shifts that are easily lost in a copy: the grid is 17535 wide
// instead of 17655, the date starts at 5040 instead of 5160, and the payment mode list sits at
// 6240, 7560 instead of 6480, 7680. It also sets the fixed, list and payment mode list colours,
// which the debit note leaves empty. The party list and the net box are in the same places on
// both.
const VoucherLook kWantCreditNoteLook{
    .name = "FRMNKOT_CR",
    .caption = "CREDIT NOTE ENTRY SYSTEM",
    .colour = entry::Rgb{203, 228, 220},
    .widthTwips = 19500,
    .opensOnParty = true,
    .numberCaption = "CREDIT NOTE NO",
    .gridTwips = QRect(240, 2400, 17535, 2775),
    .duesTwips = QRect(11520, 2640, 7215, 5775),
    .duesRows = 16,
    .dateLeftTwips = 5040,
    .numberLabelTopTwips = 0,
    .dateLabelLeftTwips = 3960,
    .refusesNoDate = false,
    .dateLeftLeadsOn = false,
    .dateUncolouredOnFocus = false,
    .changesOnlyANumber = false,
    .cancelLeavesZero = false,
    .escOnReprintQuits = false,
    .gridFixedColour = entry::Rgb{192, 255, 192},
    .listColour = entry::Rgb{255, 192, 255},
    .listHeightTwips = 3180,
    .partyListColour = entry::Rgb{255, 192, 255},
    .payModeListColour = entry::Rgb{255, 192, 255},
    .partyListTwips = QRect(2520, 1200, 6855, 2460),
    .payModeListTwips = QRect(6240, 7560, 2175, 1740),
    .newVoucherHidesBills = true,
    .netBoxTwips = QPoint(7680, 9720),
    .admissionBox = false,
    .lineTotal = LineTotalText::Plain,
    .unpaid = UnpaidAmount::Zero,
    .emptied = EmptiedTotals::PlainZero,
    .tabOrder = PartyTabOrder::Notes,
    .secondNoteCaption = "NOTE 2",
    .payModeCaptioned = true,
    .bankLedgerForm = BankLedgerForm::Own,
};

// EXPECT_ROW_FIELD is handed just the field name, so it has to take want, got and kindName from
// this function by those names; renaming a parameter breaks the macro. The kind's name is passed
// so that a failure can be traced to its kind, as six kinds run through the same lines.
void expectGrid(const std::string& kindName, const VoucherGridLayout& want,
                const VoucherGridLayout& got)
{
    // Headings and widths are compared as whole lists, so a swapped pair of columns fails even if
    // the same texts and numbers are all there.
    EXPECT_ROW_FIELD(headings);
    EXPECT_ROW_FIELD(widths);
    EXPECT_ROW_FIELD(sideColumn);
    EXPECT_ROW_FIELD(groupColumn);
    EXPECT_ROW_FIELD(listGroupColumn);
    EXPECT_ROW_FIELD(gstinNarration);
    EXPECT_ROW_FIELD(containsSearch);
    EXPECT_ROW_FIELD(typeTakesWorkingAmount);
    EXPECT_ROW_FIELD(notFoundMovesOn);
    EXPECT_ROW_FIELD(deleteWritesNumbers);
    EXPECT_ROW_FIELD(accountCaller);
    EXPECT_ROW_FIELD(saveOffer);
    EXPECT_ROW_FIELD(lastWalkedCol);
    EXPECT_ROW_FIELD(lineEndText);
    EXPECT_ROW_FIELD(declinedEscape);
    EXPECT_ROW_FIELD(editorEscape);
    EXPECT_ROW_FIELD(afterAmount);
    // Holds an empty optional for payment, journal and contra; those rows pass only if the actual
    // one is empty as well.
    EXPECT_ROW_FIELD(productCaller);
    EXPECT_ROW_FIELD(gridSearchFrom);
    EXPECT_ROW_FIELD(recallCursorCol);
    EXPECT_ROW_FIELD(clearingWalksRows);
    EXPECT_ROW_FIELD(editorListTopTwips);
}

// Works as expectGrid does, with the same three parameter names for the macro. The fields follow
// the order of the constants above, which makes a skipped one easier to spot when both lists are
// changed.
void expectLook(const std::string& kindName, const VoucherLook& want, const VoucherLook& got)
{
    EXPECT_ROW_FIELD(name);
    EXPECT_ROW_FIELD(caption);
    EXPECT_ROW_FIELD(colour);
    EXPECT_ROW_FIELD(widthTwips);
    EXPECT_ROW_FIELD(opensOnParty);
    EXPECT_ROW_FIELD(numberCaption);
    EXPECT_ROW_FIELD(gridTwips);
    EXPECT_ROW_FIELD(duesTwips);
    EXPECT_ROW_FIELD(duesRows);
    EXPECT_ROW_FIELD(dateLeftTwips);
    EXPECT_ROW_FIELD(numberLabelTopTwips);
    EXPECT_ROW_FIELD(dateLabelLeftTwips);
    EXPECT_ROW_FIELD(refusesNoDate);
    EXPECT_ROW_FIELD(dateLeftLeadsOn);
    EXPECT_ROW_FIELD(dateUncolouredOnFocus);
    EXPECT_ROW_FIELD(changesOnlyANumber);
    EXPECT_ROW_FIELD(cancelLeavesZero);
    EXPECT_ROW_FIELD(escOnReprintQuits);
    EXPECT_ROW_FIELD(gridFixedColour);
    EXPECT_ROW_FIELD(listColour);
    EXPECT_ROW_FIELD(listHeightTwips);
    EXPECT_ROW_FIELD(partyListColour);
    EXPECT_ROW_FIELD(payModeListColour);
    EXPECT_ROW_FIELD(partyListTwips);
    EXPECT_ROW_FIELD(payModeListTwips);
    EXPECT_ROW_FIELD(newVoucherHidesBills);
    EXPECT_ROW_FIELD(netBoxTwips);
    EXPECT_ROW_FIELD(admissionBox);
    EXPECT_ROW_FIELD(lineTotal);
    EXPECT_ROW_FIELD(unpaid);
    EXPECT_ROW_FIELD(emptied);
    EXPECT_ROW_FIELD(tabOrder);
    // Spaces count in this comparison: the debit note expects \"NOTE2 \" with its blank at the
    // end, the other five \"NOTE 2\" with the blank inside.
    EXPECT_ROW_FIELD(secondNoteCaption);
    EXPECT_ROW_FIELD(payModeCaptioned);
    EXPECT_ROW_FIELD(bankLedgerForm);
}

// Grid and look are references to the constants above, so a case copies no layout. Those constants
// must outlive the array, which they do as objects of the same namespace scope.
struct KindCase {
    const char* name;
    VoucherKindId id;
    const VoucherGridLayout& grid;
    const VoucherLook& look;
};
// The tests see only the kinds listed here; a new kind is not checked until it has a row. Each row
// must join an id with the grid and look of that same kind, as a crossed pair would report a fault
// in a correct table.
const KindCase kKinds[] = {
    {"payment", VoucherKindId::Payment, kWantPaymentGrid, kWantPaymentLook},
    {"receipt", VoucherKindId::Receipt, kWantReceiptGrid, kWantReceiptLook},
    {"journal", VoucherKindId::Journal, kWantJournalGrid, kWantJournalLook},
    {"contra", VoucherKindId::Contra, kWantContraGrid, kWantContraLook},
    {"debit note", VoucherKindId::DebitNote, kWantDebitNoteGrid, kWantDebitNoteLook},
    {"credit note", VoucherKindId::CreditNote, kWantCreditNoteGrid, kWantCreditNoteLook},
};

}  // namespace

// The expected values come from the case and the actual ones from a lookup by its id, so both a
// wrong value and a wrong lookup show up as field differences.
TEST(VoucherGridTable, EveryVoucherAndNoteLaysOutItsGridAsItsOwnWindowDoes)
{
    for (const KindCase& k : kKinds)
        expectGrid(k.name, k.grid, voucherGridLayout(k.id));
}

TEST(VoucherLookTable, EveryVoucherAndNoteWindowHasItsOwnPlacesColoursAndCaptions)
{
    for (const KindCase& k : kKinds)
        expectLook(k.name, k.look, voucherLook(k.id));
}

// Each kind's rows are found under its own id, never a neighbour's.
TEST(VoucherRows, EachKindsRowsAreFoundUnderItsOwnId)
{
    // Compares the id stored in the row with the id asked for. If the rows for the two notes were
    // exchanged, asking for DebitNote would give a row that calls itself CreditNote.
    for (const KindCase& k : kKinds) {
        EXPECT_EQ(voucherRows(k.id).kind.id, k.id) << k.name;
        // The stored id could be right while the look beside it is another kind's, so the window
        // name is checked as well. EXPECT_STREQ compares the characters; EXPECT_EQ on C strings
        // would compare their addresses.
        EXPECT_STREQ(voucherLook(k.id).name, k.look.name) << k.name;
    }
}
