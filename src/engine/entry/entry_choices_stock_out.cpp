#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/shell/rights.h"

namespace lekha::entry {

namespace {

constexpr HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Date, EntryField::None},
    {EntryField::Date, EntryField::Type, EntryField::Number},
    {EntryField::Type, EntryField::Order, EntryField::Party},
    {EntryField::Order, EntryField::Party, EntryField::Number},
    {EntryField::Party, EntryField::Items, EntryField::None},
    {EntryField::Addresses, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

const FixedField kFixed[] = {
    {EntryField::Type,
     {&config::Settings::d_SALE_TY_FIX, &config::Settings::d_SALE_TY_N_FIX},
     EntryField::Party},
    {EntryField::Party,
     {&config::Settings::d_SALE_FIX, &config::Settings::d_SALE_N_FIX},
     EntryField::Items},
};

// The order box keeps its number; only an order taken again marks an entry against it.
constexpr EntryField kKept[] = {EntryField::Date, EntryField::Type, EntryField::Order};

}  // namespace

const EntryChoices kStockOutChoices{
    .windowName = "FRMST_J_OUT",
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
    .reading = NumberBoxReading::Leading,
    .notFound = {.text = "STOCK JOURNAL ENTRY NOT FOUND  ",
                 .leaves = NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kKept,
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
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

}  // namespace lekha::entry
