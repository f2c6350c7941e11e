/*
 * Defines how the two purchase return windows, entry and edit, move the focus, recall a number,
 * clear, save, print and delete. Nothing runs here: each row is constant data, found by its window
 * name through entryChoicesNamed, and its spans point into the arrays above it, which must
 * therefore live as long as the row. Both rows open with the number box disabled and the focus in
 * the date box. They part in what they check, ask and offer.
 */
#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

// The code box comes after the date: a supplier found by it leads to the lines, else the type.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Code, EntryField::Number},
    {EntryField::Code, EntryField::Items, EntryField::Number},
    {EntryField::Type, EntryField::Party, EntryField::Party},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// The party's name is not kept though its code is, and with no fixed fields in the row nothing is
// filled in again after the clearing.
constexpr EntryField kKept[] = {EntryField::Date, EntryField::Type, EntryField::Code};

// No step for the type box here. Enter runs from number to date to code to lines; Up in the code
// box passes over the date and goes straight to the number box, opening it if it is locked.
constexpr HeaderStep kEditHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Code, EntryField::Number},
    {EntryField::Code, EntryField::Items, EntryField::Number},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// The type is absent because this window's header has no step for it.
constexpr EntryField kEditKept[] = {EntryField::Date, EntryField::Code};

}  // namespace

// A stored return is reached by Up in the date box, which opens the number box; Enter then goes
// back to the date, and that leaving reads the number. Unsaved work is asked about before the
// read, and an unknown number leaves an empty return under it.
const EntryChoices kPurchaseReturnChoices{
    .windowName = "FRMPRR2",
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
    .notFound = {.text = "PURCHASE RETURN BILL_NO NOT FOUND  ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kKept,
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "PURCASE RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = false,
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

// Up in the date box does not end in the number box: it opens that box, then the date box's
// leaving sends the focus on to its Enter's box, here the code box. With no DELETE offered, the
// remove question and the right are both nullptr.
const EntryChoices kPurchaseReturnEditChoices{
    .windowName = "FRMPRRN",
    .header = kEditHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::MovesThenOnAsLeft,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Closes,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::LeadingWhole,
    .notFound = {.text = "PURCHASE RETURN BILL_NO NOT FOUND  ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kEditKept,
    .questions = {.save = "SAVE PURCHASE RETURN INVOICE",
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
