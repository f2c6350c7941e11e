#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

// The code box, reached by Tab or a click, takes a party by the account's exact name.
constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Type, EntryField::Number},
    {EntryField::Type, EntryField::Party, EntryField::Party},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Code, EntryField::Items, EntryField::Number},
    {EntryField::Items, EntryField::None, EntryField::None},
};

const FixedField kFixed[] = {
    {EntryField::Type,
     {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
     EntryField::Party},
    {EntryField::Party,
     {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
     EntryField::Items},
};

constexpr EntryField kKept[] = {EntryField::Date, EntryField::Type, EntryField::Code};

}  // namespace

const EntryChoices kStockInChoices{
    .windowName = "FRMST_J",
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
    .reading = NumberBoxReading::LeadingWhole,
    .notFound = {.text = "STOCK JOURNAL ENTRY NOT FOUND  ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kKept,
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = "POST CHALLAN IN LEDGER",
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::Stays,
    .remove = {.way = Removal::AskedByNameWithRight,
               .right = shell::mayDeleteDocuments,
               .refusal = kDeleteRefused},
    .dropAsked = DropAsked::BeforeLoad,
};

}  // namespace lekha::entry
