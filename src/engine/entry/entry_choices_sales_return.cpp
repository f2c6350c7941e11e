/*
 * Defines how the two sales return windows, entry and edit, move the focus, recall a number,
 * clear, save, print and delete. Each row is constant data whose spans point into the arrays above
 * it. The entry row checks the date against the books' year, asks before quitting and offers
 * DELETE to users with the right; the edit row checks no date, closes at once on Esc and offers no
 * DELETE. Both clear for the next return after a save.
 */
#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

// The code box comes after the date: a party found by it leads to the lines, else the type.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Code, EntryField::Number},
    {EntryField::Code, EntryField::Items, EntryField::Number},
    {EntryField::Type, EntryField::Party, EntryField::Party},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// The mobile number ends with its party: the next return's message must not go to the last one.
constexpr EntryField kKept[] = {EntryField::Date, EntryField::Type, EntryField::Code};

// The type box has no step here, so the code, the party and the address lines all lead to the
// lines on Enter. Up moves only from the date and code boxes, both times to the number box.
constexpr HeaderStep kEditHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Code, EntryField::Number},
    {EntryField::Code, EntryField::Items, EntryField::Number},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// The party, its address lines and the grid are emptied; the code stays, although the party it
// found is gone from the screen.
constexpr EntryField kEditKept[] = {EntryField::Date, EntryField::Code};

}  // namespace

// A return handed over, say number 25, is read as the number box takes the focus, which stays
// there. Enter then moves to the date, and since 25 is the document already shown, leaving the box
// reads nothing and changes made to it are kept. The entry header above must name the same boxes
// this row keeps or moves between.
const EntryChoices kSalesReturnChoices{
    .windowName = "FRMSRR2",
    .header = kHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Whole,
    .notFound = {.text = "SALE RETURN BILL_NO NOT FOUND  ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kKept,
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE SALES RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "SALES RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = true,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::ByPrintState,
    .remove = {.way = Removal::AskedByNameWithRight,
               .right = shell::mayDeleteDocuments,
               .refusal = kDeleteRefused},
    .dropAsked = DropAsked::BeforeLoad,
};

// Up in the date box opens the number box and the focus stays there, unlike in
// kPurchaseReturnEditChoices, where it is sent on. A print goes to the printer with no preview,
// and REPRINT leaves the return on the screen, while a save clears it.
const EntryChoices kSalesReturnEditChoices{
    .windowName = "FRMSRRN",
    .header = kEditHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Closes,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::LeadingWhole,
    .notFound = {.text = "SALE RETURN BILL_NO NOT FOUND ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kEditKept,
    // The form carries a DELETE button that does nothing.
    .questions = {.save = "SAVE SALES RETURN INVOICE",
                  .remove = nullptr,
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::StraightToPrinter,
    .reprint = ReprintClearing::Stays,
    .remove = {.way = Removal::None, .right = nullptr, .refusal = nullptr},
    .dropAsked = DropAsked::BeforeLoad,
};

}  // namespace lekha::entry
