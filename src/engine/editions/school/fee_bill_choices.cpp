#include "engine/editions/school/fee_bill_choices.h"

#include "engine/entry/document_store.h"
#include "engine/shell/rights.h"

namespace lekha::school {

namespace {

using entry::EntryField;

// The date always leads to the student; the student's fee heads lead to the lines.
constexpr entry::HeaderStep kHeader[] = {
    {EntryField::Number, EntryField::Number, EntryField::None},
    {EntryField::Date, EntryField::Student, EntryField::None},
    {EntryField::Student, EntryField::Items, EntryField::None},
    {EntryField::Items, EntryField::None, EntryField::None},
};

// Only the date stands for the next bill: its payment boxes must not carry one bill's payment
// into the next.
constexpr EntryField kKept[] = {EntryField::Date};

}  // namespace

// Enter in the payment box saves at once, with no question before it. A stored fee bill is
// read back and deleted by the window's own commands.
const entry::EntryChoices kFeeBillChoices{
    .windowName = "FRMFEEBILL",
    .header = kHeader,
    .fixed = {},
    .dateLeft = entry::DateLeft::MovesOnAsEnter,
    // The date box takes Enter and Esc only, and checks nothing: the save refuses a date that
    // is none.
    .dateUp = entry::DateUp::Nothing,
    .dateCheck = entry::DateCheck::None,
    .dateEsc = entry::DateEsc::Closes,
    .numberBoxAtOpening = entry::NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = entry::NewNumberBox::EnabledFocusInDate,
    .numberEnter = entry::NumberBoxEnter::RecallsInPlace,
    // Left, the box keeps what was typed: a new bill's save takes that number, never one stored
    // (its store takes the next free); a recalled bill stays under its own.
    .numberLeft = entry::NumberBoxLeft::Kept,
    .reading = entry::NumberBoxReading::Whole,
    .notFound = {.text = nullptr, .leaves = entry::NotFoundLeaves::WindowKept},
    .numberEsc = entry::NumberBoxEsc::Closes,
    .handOver = entry::HandOver::None,
    .clearingKeeps = kKept,
    .questions = {.save = nullptr,
                  .remove = "DELETE THIS FEE BILL",
                  .print = "PRINT FEE RECEIPT",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .recallQuestion = nullptr,
    .afterSave = entry::AfterSave::NextDocument,
    .savePrint = entry::SavePrint::Asked,
    .printGoesTo = entry::PrintGoesTo::Preview,
    .reprint = entry::ReprintClearing::ByPrintState,
    .remove = {.way = entry::Removal::AskedByNameWithRight,
               .right = shell::mayDeleteDocuments,
               .refusal = entry::kDeleteRefused},
    .dropAsked = entry::DropAsked::BeforeLoad,
};

}  // namespace lekha::school
