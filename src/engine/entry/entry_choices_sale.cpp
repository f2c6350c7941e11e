/*
 * Defines how the sale window moves the focus, recalls a bill, clears, saves, prints and deletes,
 * as one row of constant data. The header steps give the usual path from box to box, and the fixed
 * fields shorten the way out of the date box where a setting fills a value. After a save the
 * window is cleared for the next bill, keeping only the boxes in kKept and filling the fixed ones
 * again.
 */
#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

// Up is not Enter reversed: from the party it goes to the type, then the order number, then the
// number box, and no Up leads to the date.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Type, EntryField::Number},
    {EntryField::Type, EntryField::Order, EntryField::Order},
    {EntryField::Order, EntryField::Party, EntryField::Number},
    {EntryField::Party, EntryField::Items, EntryField::Type},
    {EntryField::Addresses, EntryField::Items, EntryField::Party},
    {EntryField::Items, EntryField::None, EntryField::Addresses},
};

// With both fixed, the date leads to the lines: type gives way to party, and party to items. With
// the type alone fixed it leads to the party, passing over the order number too.
const FixedField kFixed[] = {
    {EntryField::Type,
     {&config::Settings::d_SALE_TY_FIX, &config::Settings::d_SALE_TY_N_FIX},
     EntryField::Party},
    {EntryField::Party,
     {&config::Settings::d_SALE_FIX, &config::Settings::d_SALE_N_FIX},
     EntryField::Items},
};

// The order number ends with the bill it went into, and the mobile number with its customer:
// the next bill's message must not go to the last customer.
constexpr EntryField kKept[] = {EntryField::Date, EntryField::Type};

}  // namespace

// A bill handed over by another window is read as the number box takes the focus, which then goes
// to the date box.
const EntryChoices kSaleChoices{
    .windowName = "FRMNKOTO",
    .header = kHeader,
    .fixed = kFixed,
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Whole,
    .notFound = {.text = "SALE BILL_NO NOT FOUND  ", .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusThenDate,
    .clearingKeeps = kKept,
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = true,
                  .smsNumberAsItStands = true},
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

}  // namespace lekha::entry
