#include "engine/entry/cancellation_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

// A recall leaves the date, name, address and payment boxes disabled; the number box, Enter
// reading a bill in place, is the way to the next one; leaving it reads nothing, and the
// buttons take the number it holds. The date box takes Enter and Esc alone; the name box takes
// no key of the flow's.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Number, EntryField::None},
    {EntryField::Date, EntryField::Party, EntryField::None},
    {EntryField::Party, EntryField::None, EntryField::None},
    {EntryField::Addresses, EntryField::None, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// The clearing after CANCELLED or DELETE empties the number to 0, the name, the totals and the
// lines only; the bill's other boxes go on showing it, and nothing of it is saved. The focus
// stays on the button pressed.
constexpr EntryField kKept[] = {EntryField::Date, EntryField::Addresses, EntryField::Footer};

}  // namespace

const EntryChoices kSaleCancellationChoices{
    .windowName = "FRMNKOTOE",
    .header = kHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Nothing,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Closes,
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusStays,
    .numberEnter = NumberBoxEnter::RecallsInPlace,
    .numberLeft = NumberBoxLeft::Kept,
    .reading = NumberBoxReading::Whole,
    .notFound = {.text = kCancellationNotFound, .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::None,
    .clearingKeeps = kKept,
    .questions = {.save = "CANCEL OTHER CHARGES",
                  .remove = "DELETE OTHER CHARGES",
                  .print = nullptr,
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::StoredChangedThenNext,
    .savePrint = SavePrint::Never,
    .printGoesTo = PrintGoesTo::Preview,
    .reprint = ReprintClearing::ByPrintState,
    .remove = {.way = Removal::AskedByNameWithRight,
               .right = shell::mayCancelSaleBills,
               .refusal = shell::kNotAuthorisedCaps},
    .dropAsked = DropAsked::BeforeLoad,
};

}  // namespace lekha::entry
