#include "engine/entry/entry_choices.h"

namespace lekha::entry {

namespace {

// The date always leads to the customer; the mobile and staff boxes, reached by Tab or a
// click, lead to the lines. Up from the staff box goes to a customer-number box never shown.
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

// The window's REPRINT and DELETE stand in a frame that is never shown.
constexpr RemoveChoice kNoRemove{.way = Removal::None, .right = nullptr, .refusal = nullptr};
// DELETE asks nobody's type; the order stays on the screen as it stood, stored nowhere.
constexpr RemoveChoice kRemoveStillShown{
    .way = Removal::AskedByNameStillShown, .right = nullptr, .refusal = nullptr};

}  // namespace

const EntryChoices kOrderChoices{
    .windowName = "FRMNKOT",
    .header = kHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::LocksNumberBox,
    // The date box tests nothing: the save converts the date and refuses one that is none.
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Nothing,  // Esc in the date box does nothing
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::RecallsEvenShown,
    .reading = NumberBoxReading::Leading,
    // A number nothing is stored under, typed over a recalled one, starts one of its own once
    // the unsaved lines are given up: the recalled one is never stored again under it.
    .notFound = {.text = nullptr, .leaves = NotFoundLeaves::NewKeptStoredEmptied},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::LoadedOnLeaving,
    .clearingKeeps = kKept,
    // Enter in the tax box saves at once, with no question before it.
    .questions = {.save = nullptr,
                  .remove = kDeleteOrderQuestion,
                  .print = "PRINT ORDER",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = "PRINT ORDER",
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::AskedWhenPriced,
    .printGoesTo = PrintGoesTo::Preview,
    .reprint = ReprintClearing::LastStoredThenNext,
    .remove = kRemoveStillShown,
    // Typed lines are asked about once a stored one is found: a new number asks nothing.
    .dropAsked = DropAsked::FoundOverLines,
};

// The order cancel: an order recalled by its number is cancelled after its question; nothing
// is saved or printed.
const EntryChoices kOrderCancelChoices{
    .windowName = "FRMNKOTCN",
    .header = kHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::LocksNumberBox,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Nothing,  // Esc in the date box does nothing
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInNumber,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::RecallsEvenShown,
    .reading = NumberBoxReading::Whole,
    .notFound = {.text = nullptr, .leaves = NotFoundLeaves::WindowKept},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::None,
    .clearingKeeps = kKept,
    .questions = {.save = nullptr,
                  .remove = nullptr,
                  .print = nullptr,
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = "CANCEL ORDER",
    .afterSave = AfterSave::NoSave,
    .savePrint = SavePrint::Never,
    .printGoesTo = PrintGoesTo::Nowhere,
    .reprint = ReprintClearing::NoReprint,
    .remove = kNoRemove,
    // Typed lines are asked about once a stored one is found: a new number asks nothing.
    .dropAsked = DropAsked::FoundOverLines,
};

}  // namespace lekha::entry
