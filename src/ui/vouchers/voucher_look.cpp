/*
 * Keeps one fixed record of window settings for each voucher kind and hands it out by reference.
 * The two notes start from a shared base, which note() fills and debitNote() and creditNote() then
 * adjust; the other four records are written out whole in the table. The table is built on the
 * first call to voucherLook() and lives until the program ends, so a caller may hold on to the
 * reference.
 */
#include "ui/vouchers/voucher_look.h"

namespace lekha::ui {

namespace {

const QColor kPickListColour(255, 192, 255);
const QColor kFixedCellColour(192, 255, 192);

// Fills what the two notes have in common. The grid, dues and date places are not set here, so
// each caller must set them before the record is used: placeNote() reads all three.
VoucherLook note(const char* name, const char* caption, QColor colour, const char* numberCaption)
{
    // Designated initialisers must follow the order in which VoucherLook declares its fields; a
    // field left out takes its default from there.
    return {.name = name,
            .caption = caption,
            .colour = colour,
            .widthTwips = 19500,
            .opensOnParty = true,
            .numberCaption = numberCaption,
            .partyListColour = kPickListColour,
            .newVoucherHidesBills = true,
            .netBoxTwips = QPoint(7680, 9720),
            .unpaid = UnpaidAmount::Zero,
            .emptied = EmptiedTotals::PlainZero,
            .tabOrder = PartyTabOrder::Notes,
            .bankLedgerForm = BankLedgerForm::Own};
}

VoucherLook debitNote()
{
    VoucherLook l =
        note("FRMNKOT_DR", "DEBIT NOTE ENTRY SYSTEM", QColor(255, 232, 221), "DEBIT NOTE NO");
    // Left, top, width and height in twips. The grid ends at 2400 + 2775 = 5175, just above the
    // line total that placeNote() puts at 5280.
    l.gridTwips = QRect(240, 2400, 17655, 2775);
    l.duesTwips = QRect(11760, 2280, 7215, 5775);
    l.dateLeftTwips = 5160;
    l.secondNoteCaption = "NOTE2 ";
    // Makes placeNote() hide the caption beside the payment mode box; the box itself stays.
    l.payModeCaptioned = false;
    return l;
}

VoucherLook creditNote()
{
    VoucherLook l =
        note("FRMNKOT_CR", "CREDIT NOTE ENTRY SYSTEM", QColor(203, 228, 220), "CREDIT NOTE NO");
    l.gridTwips = QRect(240, 2400, 17535, 2775);
    l.duesTwips = QRect(11520, 2640, 7215, 5775);
    l.dateLeftTwips = 5040;
    // These three colours are set for the credit note alone; the debit note keeps the defaults.
    l.gridFixedColour = kFixedCellColour;
    l.listColour = kPickListColour;
    l.payModeListColour = kPickListColour;
    return l;
}

}  // namespace

const VoucherLook& voucherLook(vouchers::VoucherKindId kind)
{
    // In the order of the kinds' ids.
    static const VoucherLook looks[] = {
        {.name = "FRMPAY",
         .caption = "PAYMENT ENTRY SYSTEM",
         .colour = QColor(255, 232, 221),
         .widthTwips = 20500,
         .numberCaption = "SERIAL  NO",
         .cancelLeavesZero = true,
         .bankLedgerForm = BankLedgerForm::Own},
        {.name = "FRMNKOTR",
         .caption = "RECEIVE ENTRY SYSTEM",
         .colour = QColor(233, 191, 221),
         .widthTwips = 20500,
         .numberCaption = "Receipt No",
         .dateLeftLeadsOn = true,
         .netBoxTwips = QPoint(7560, 8640),
         .admissionBox = true,
         .lineTotal = LineTotalText::AsReceived,
         .emptied = EmptiedTotals::Zero,
         .bankLedgerForm = BankLedgerForm::Own},
        {.name = "FRMJVNAD",
         .caption = "JOURNAL  ENTRY SYSTEM",
         .colour = QColor(255, 224, 192),
         .widthTwips = 19500,
         .numberCaption = "SERIAL  NO",
         .gridTwips = QRect(240, 1320, 18135, 3975),
         .duesTwips = QRect(10920, 1320, 7215, 5775),
         .numberLabelTopTwips = 120,
         .dateLabelLeftTwips = 4320,
         .changesOnlyANumber = true,
         .cancelLeavesZero = true,
         .bankLedgerForm = BankLedgerForm::Own},
        {.name = "FRMCNAD",
         .caption = "CONTRA  ENTRY SYSTEM",
         .colour = QColor(255, 226, 138),
         .widthTwips = 17000,
         .numberCaption = "SERIAL  NO",
         .gridTwips = QRect(240, 1320, 17775, 3975),
         .dateLeftTwips = 5040,
         .refusesNoDate = true,
         .dateUncolouredOnFocus = true,
         .cancelLeavesZero = true,
         .escOnReprintQuits = true,
         .gridFixedColour = kFixedCellColour,
         .listColour = kPickListColour,
         .listHeightTwips = 2940,
         .bankLedgerForm = BankLedgerForm::Older},
        debitNote(),
        creditNote(),
    };
    // The id is the index, so ids must run from 0 to 5 in table order: 4 gives the debit note and
    // 5 the credit note. A new kind needs its entry at the position of its id.
    return looks[int(kind)];
}

}  // namespace lekha::ui
