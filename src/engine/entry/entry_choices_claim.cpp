#include "engine/entry/entry_choices.h"

namespace lekha::entry {

namespace {

// The order's header; up from the staff box goes to a customer-number box never shown.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Party, EntryField::None},
    {EntryField::Party, EntryField::Items, EntryField::Mobile},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Mobile, EntryField::Items, EntryField::None},
    {EntryField::Staff, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

constexpr EntryField kKept[] = {EntryField::Date};

}  // namespace

// F5 in the item grid saves, with no question before it. The frame of REPRINT, EXIT and DELETE
// is never shown: a stored claim prints again by its recall.
const EntryChoices kClaimChoices{
    .windowName = "FRMNKOT_WR",
    .header = kHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::LocksNumberBox,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Nothing,  // Esc in the date box does nothing
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::RecallsEvenShown,
    .reading = NumberBoxReading::Whole,
    // A number nothing is stored under, typed over a recalled one, starts one of its own once
    // the unsaved lines are given up: the recalled one is never stored again under it.
    .notFound = {.text = nullptr, .leaves = NotFoundLeaves::NewKeptStoredEmptied},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::LoadedOnLeaving,  // the claim list writes its number in
    .clearingKeeps = kKept,
    .questions = {.save = nullptr,
                  .remove = kDeleteOrderQuestion,
                  .print = "PRINT WARRANTY RECEIPT",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = "PRINT WARRANTY INVOICE",
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::AskedWhenPriced,
    .printGoesTo = PrintGoesTo::Preview,
    .reprint = ReprintClearing::LastStoredThenNext,
    // DELETE asks nobody's type; the claim stays on the screen as it stood, stored nowhere.
    .remove = {.way = Removal::AskedByNameStillShown, .right = nullptr, .refusal = nullptr},
    // Typed lines are asked about once a stored one is found: a new number asks nothing.
    .dropAsked = DropAsked::FoundOverLines,
};

}  // namespace lekha::entry
