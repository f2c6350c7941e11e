#pragma once

#include "engine/base/complete_rows.h"
#include "engine/entry/rgb.h"

#include <QPoint>
#include <QRect>

#include <optional>

namespace lekha::vouchers {

// What the amount box (TXTPAYMENT) shows of a voucher with nothing paid once its totals are
// worked out: what it held, or "0" (the notes', a recall that found nothing included).
enum class UnpaidAmount { AsItStood, Zero };

// What the total and the amount box show once the last line of a voucher goes: nothing, as on
// a fresh voucher, "0.00" and "0" (the receipt's, which counted nothing), or the plain total
// "0" in both (the notes').
enum class EmptiedTotals { Blank, Zero, PlainZero };

// The order Tab takes through the party and payment boxes: the receipt's (the addresses, the
// grid, then the payment boxes), or the notes' (the addresses, the net amount, the amount, the
// payment mode, the three note lines, then the grid, the date and the bills).
enum class PartyTabOrder { Receipt, Notes };

// How the party voucher's line total (lbltot) reads while lines are typed: plain decimal text,
// or as the amount received is written, whole rupees grouped, a total with paise keeping them
// (the receipt).
enum class LineTotalText { Plain, AsReceived };

// The form a voucher handed over by the ledger with items or the bank book is shown in: the
// window's own, or the older one (the contra's), whose cancel is the super admin's alone and
// whose REPRINT prints the older voucher.
enum class BankLedgerForm { Own, Older };

// What the windows of the voucher kinds differ in besides the kind's values: one row a kind,
// beside its other rows in the kind's own file.
struct VoucherLook {
    const char* name;
    const char* caption;
    entry::Rgb colour;
    int widthTwips;
    // The window opens with the focus on the party's name, not on the number or the date.
    bool opensOnParty;
    const char* numberCaption;
    // Twips of the grid, its bills with dues and the date box, and of the number's and the
    // date's captions.
    QRect gridTwips;
    QRect duesTwips;
    // The bills grid's rows, its heading row counted; a party with more bills adds rows.
    int duesRows;
    int dateLeftTwips;
    int numberLabelTopTwips;
    int dateLabelLeftTwips;
    // The date box refuses a text that is no date as it refuses a date outside the year.
    bool refusesNoDate;
    // The date box left by Tab or a click leads on where Enter leads, whichever box took the
    // focus (the receipt).
    bool dateLeftLeadsOn;
    // The date box has no colour of its own while it has the focus; white once it loses it.
    bool dateUncolouredOnFocus;
    // DELETE and CANCEL do nothing at all, and ask nothing, without a number above 0.
    bool changesOnlyANumber;
    // After a cancel the number box shows 0 until a number is typed, rather than the next one.
    bool cancelLeavesZero;
    // Esc on REPRINT asks to quit, as on the other buttons; else REPRINT leaves it alone.
    bool escOnReprintQuits;
    // The grid's fixed row and column, and its pick list's background and height in twips
    // (its width is the cell's it shows under), where the window gives its own.
    std::optional<entry::Rgb> gridFixedColour;
    std::optional<entry::Rgb> listColour;
    std::optional<int> listHeightTwips;
    // The party list's and the payment-mode list's backgrounds, where the window gives them.
    std::optional<entry::Rgb> partyListColour;
    std::optional<entry::Rgb> payModeListColour;
    // The party list's and the payment-mode list's places in twips where the window stores
    // them (else each opens right under its box, as wide as it).
    std::optional<QRect> partyListTwips;
    std::optional<QRect> payModeListTwips;
    // A new voucher drawn hides the last party's bills (else they stay until the next party is
    // taken).
    bool newVoucherHidesBills;
    // The Net Amount box's top left, below the window's foot, where the window has one: out of
    // sight, nothing fills or reads it, and Tab still stops there. The receipt's own box: a
    // school's admission number where the data file holds students.
    std::optional<QPoint> netBoxTwips;
    bool admissionBox;
    LineTotalText lineTotal;
    UnpaidAmount unpaid;
    EmptiedTotals emptied;
    PartyTabOrder tabOrder;
    // The notes: the caption of the second note line, and whether the payment-mode box has its
    // caption beside it.
    const char* secondNoteCaption;
    bool payModeCaptioned;
    BankLedgerForm bankLedgerForm;
};

enum class VoucherKindId;
const VoucherLook& voucherLook(VoucherKindId kind);

}  // namespace lekha::vouchers
