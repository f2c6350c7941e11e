#include "engine/editions/restaurant/restaurant_choices.h"

namespace lekha::restaurant {

namespace {

using entry::EntryField;

// The ticket's boxes take no key of their own but Enter, which goes on as Tab: Tab walks them.
constexpr entry::HeaderStep kKotHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Table, EntryField::None},
    {EntryField::Table, EntryField::None, EntryField::None},
    {EntryField::Staff, EntryField::None, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// Up from the party box goes to a table box never shown.
constexpr entry::HeaderStep kTableBillHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Party, EntryField::None},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

constexpr EntryField kKept[] = {EntryField::Date};

}  // namespace

// SAVE asks nothing first; CANCEL zeroes a stored ticket, and UPDATE lets a recalled one be
// saved over: both stay the window's own.
const entry::EntryChoices kKotChoices{
    .windowName = "FRMKOT",
    .header = kKotHeader,
    .fixed = {},
    .dateLeft = entry::DateLeft::StaysWhereMoved,
    .dateUp = entry::DateUp::Nothing,
    .dateCheck = entry::DateCheck::None,
    .dateEsc = entry::DateEsc::Nothing,
    .numberBoxAtOpening = entry::NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = entry::NewNumberBox::EnabledFocusInDate,
    .numberEnter = entry::NumberBoxEnter::OnToDate,
    .numberLeft = entry::NumberBoxLeft::Recalls,
    .reading = entry::NumberBoxReading::Whole,
    .notFound = {.text = nullptr, .leaves = entry::NotFoundLeaves::WindowKept},
    .numberEsc = entry::NumberBoxEsc::Nothing,
    .handOver = entry::HandOver::None,
    .clearingKeeps = kKept,
    .questions = {.save = nullptr,
                  .remove = nullptr,
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = entry::AfterSave::NextDocument,
    .savePrint = entry::SavePrint::Asked,
    .printGoesTo = entry::PrintGoesTo::StraightToPrinter,
    .reprint = entry::ReprintClearing::Stays,
    .remove = {.way = entry::Removal::None, .right = nullptr, .refusal = nullptr},
    .dropAsked = entry::DropAsked::BeforeLoad,
};

// The save asks nothing first. DELETE names the stored bill in its question, needs no right and
// leaves the bill on the screen. The date box takes Enter and Esc alone. A number without a bill
// typed over a recalled one starts a bill of its own: the recalled lines, whose tickets it
// billed, are never saved again as another bill. A bill another window hands over shows its
// date and lines at once over nothing unsaved.
const entry::EntryChoices kTableBillChoices{
    .windowName = "fmsale",
    .header = kTableBillHeader,
    .fixed = {},
    .dateLeft = entry::DateLeft::StaysWhereMoved,
    .dateUp = entry::DateUp::Nothing,
    .dateCheck = entry::DateCheck::None,
    .dateEsc = entry::DateEsc::Closes,
    .numberBoxAtOpening = entry::NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = entry::NewNumberBox::EnabledFocusInDate,
    .numberEnter = entry::NumberBoxEnter::OnToDate,
    .numberLeft = entry::NumberBoxLeft::Recalls,
    .reading = entry::NumberBoxReading::Whole,
    .notFound = {.text = nullptr, .leaves = entry::NotFoundLeaves::NewKeptStoredEmptied},
    .numberEsc = entry::NumberBoxEsc::Closes,
    .handOver = entry::HandOver::LoadedOnLeavingLinesShown,
    .clearingKeeps = kKept,
    .questions = {.save = nullptr,
                  .remove = "ARE YOU SURE TO DELETE INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = entry::AfterSave::NextDocument,
    .savePrint = entry::SavePrint::Asked,
    .printGoesTo = entry::PrintGoesTo::StraightToPrinter,
    .reprint = entry::ReprintClearing::ClearsForNext,
    .remove = {.way = entry::Removal::AskedByNameStillShown, .right = nullptr, .refusal = nullptr},
    .dropAsked = entry::DropAsked::BeforeLoad,
};

}  // namespace lekha::restaurant
