// Every value of the entry choices of the six trading windows and the three bill edit windows,
// each as that window's header, number box, save, print, REPRINT and DELETE work: a window that
// differs from its neighbour shows it here.

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/edit_mode.h"
#include "engine/entry/entry_choices_rows.h"
#include "engine/entry/kinds.h"
#include "engine/shell/rights.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

using F = EntryField;

const char* const kAdmRefusal = "You are not Autorised";
constexpr RemoveChoice kAdmDeletes{.way = Removal::AskedByNameWithRight,
                                   .right = shell::mayDeleteDocuments,
                                   .refusal = kAdmRefusal};
constexpr RemoveChoice kNoDelete{.way = Removal::None, .right = nullptr, .refusal = nullptr};

// The sale: bill number, date, sale type, order number, customer, address lines, items. Up in
// the type box goes to the order box, from the order box to the bill number, from the customer
// to the type, and from the item grid's first row to the last address line.
constexpr HeaderStep kSaleHeader[] = {
    {F::Number, F::Date, F::None},     {F::Date, F::Type, F::Number},
    {F::Type, F::Order, F::Order},     {F::Order, F::Party, F::Number},
    {F::Party, F::Items, F::Type},     {F::Addresses, F::Items, F::Party},
    {F::Items, F::None, F::Addresses},
};
const FixedField kSaleFixed[] = {
    {F::Type, {&config::Settings::d_SALE_TY_FIX, &config::Settings::d_SALE_TY_N_FIX}, F::Party},
    {F::Party, {&config::Settings::d_SALE_FIX, &config::Settings::d_SALE_N_FIX}, F::Items},
};
constexpr F kDateAndType[] = {F::Date, F::Type};

const EntryChoices kWantSale{
    .windowName = "FRMNKOTO",
    .header = kSaleHeader,
    .fixed = kSaleFixed,
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Whole,
    .notFound = {"SALE BILL_NO NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusThenDate,
    .clearingKeeps = kDateAndType,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE INVOICE", "PRINT INVOICE", nullptr,
                  nullptr, true, true},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::ByPrintState,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

// The purchase: date, type, supplier, items; Up in the type box goes to the supplier. The code
// box, off the Enter path, takes a supplier by name; its Up opens the bill number.
constexpr HeaderStep kPurchaseHeader[] = {
    {F::Number, F::Date, F::None},     {F::Date, F::Type, F::Number},
    {F::Type, F::Party, F::Party},     {F::Party, F::Items, F::None},
    {F::Addresses, F::Items, F::None}, {F::Code, F::Items, F::Number},
    {F::Items, F::None, F::None},
};
const FixedField kPurchaseFixed[] = {
    {F::Type, {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX}, F::Party},
    {F::Party, {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX}, F::Items},
};
// The clearing empties neither the date, the type nor the code box.
constexpr F kDateTypeCode[] = {F::Date, F::Type, F::Code};

const EntryChoices kWantPurchase{
    .windowName = "FRMPUR2",
    .header = kPurchaseHeader,
    .fixed = kPurchaseFixed,
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::LeadingWhole,
    .notFound = {"PURCHASE BILL_NO NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kDateTypeCode,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE PURCHASE INVOICE", nullptr, nullptr,
                  nullptr, false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Never,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::Stays,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

// Both returns: the date always leads to the code box, a code not found to the type, the type
// to the party; Up in the type box goes to the party, in the code box to the bill number.
constexpr HeaderStep kReturnHeader[] = {
    {F::Number, F::Date, F::None}, {F::Date, F::Code, F::Number}, {F::Code, F::Items, F::Number},
    {F::Type, F::Party, F::Party}, {F::Party, F::Items, F::None}, {F::Addresses, F::Items, F::None},
    {F::Items, F::None, F::None},
};

const EntryChoices kWantSalesReturn{
    .windowName = "FRMSRR2",
    .header = kReturnHeader,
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
    .notFound = {"SALE RETURN BILL_NO NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kDateTypeCode,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE SALES RETURN INVOICE", "PRINT INVOICE",
                  nullptr, "SALES RETURN BILL_NO NOT FOUND  ", true, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::ByPrintState,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

const EntryChoices kWantPurchaseReturn{
    .windowName = "FRMPRR2",
    .header = kReturnHeader,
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
    .notFound = {"PURCHASE RETURN BILL_NO NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kDateTypeCode,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE", "PRINT INVOICE",
                  nullptr, "PURCASE RETURN BILL_NO NOT FOUND  ", false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::ByPrintState,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

// The stock journal in has the purchase's header and its fixed settings.
const EntryChoices kWantStockIn{
    .windowName = "FRMST_J",
    .header = kPurchaseHeader,
    .fixed = kPurchaseFixed,
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::LeadingWhole,
    .notFound = {"STOCK JOURNAL ENTRY NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kDateTypeCode,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY", "PRINT INVOICE",
                  "POST CHALLAN IN LEDGER", nullptr, false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::Stays,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

// The stock out: the type leads to the order box and Up there to the party; the order box's
// Up opens the number; the sale's fixed settings.
constexpr HeaderStep kStockOutHeader[] = {
    {F::Number, F::Date, F::None}, {F::Date, F::Type, F::Number},
    {F::Type, F::Order, F::Party}, {F::Order, F::Party, F::Number},
    {F::Party, F::Items, F::None}, {F::Addresses, F::Items, F::None},
    {F::Items, F::None, F::None},
};
constexpr F kDateTypeOrder[] = {F::Date, F::Type, F::Order};

const EntryChoices kWantStockOut{
    .windowName = "FRMST_J_OUT",
    .header = kStockOutHeader,
    .fixed = kSaleFixed,
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Moves,
    .dateCheck = DateCheck::InBooksYear,
    .dateEsc = DateEsc::AsksToQuit,
    .numberBoxAtOpening = NewNumberBox::DisabledFocusInDate,
    .numberBoxForNext = NewNumberBox::DisabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Leading,
    .notFound = {"STOCK JOURNAL ENTRY NOT FOUND  ", NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::AsksToQuit,
    .handOver = HandOver::LoadedOnFocusStays,
    .clearingKeeps = kDateTypeOrder,
    .questions = {"SAVE INVOICE", "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY", "PRINT INVOICE",
                  nullptr, nullptr, false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::BySetting,
    .reprint = ReprintClearing::ByPrintState,
    .remove = kAdmDeletes,
    .dropAsked = DropAsked::BeforeLoad,
};

// The bill edit windows: bill number, date, code, party, items; Esc closes at once; the print
// after a save goes to the printer without a preview; REPRINT leaves the bill on the screen.
constexpr HeaderStep kEditHeader[] = {
    {F::Number, F::Date, F::None},     {F::Date, F::Code, F::Number},
    {F::Code, F::Items, F::Number},    {F::Party, F::Items, F::None},
    {F::Addresses, F::Items, F::None}, {F::Items, F::None, F::None},
};
constexpr F kDateAndCode[] = {F::Date, F::Code};

EntryChoices editRow(const char* name, NumberBoxReading reading, const char* notFound,
                     const char* saveQuestion)
{
    return {
        .windowName = name,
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
        .reading = reading,
        .notFound = {notFound, NotFoundLeaves::EmptiedUnderTyped},
        .numberEsc = NumberBoxEsc::Closes,
        .handOver = HandOver::LoadedOnFocusStays,
        .clearingKeeps = kDateAndCode,
        .questions = {saveQuestion, nullptr, "PRINT INVOICE", nullptr, nullptr, false, false},
        .recallQuestion = nullptr,
        .afterSave = AfterSave::NextDocument,
        .savePrint = SavePrint::Asked,
        .printGoesTo = PrintGoesTo::StraightToPrinter,
        .reprint = ReprintClearing::Stays,
        .remove = kNoDelete,
        .dropAsked = DropAsked::BeforeLoad,
    };
}

}  // namespace

TEST(EntryChoicesTable, EveryTradingWindowStatesEachValueAsItWorks)
{
    const struct {
        const char* name;
        const EntryChoices& want;
        const EntryChoices& got;
    } rows[] = {
        {"sale", kWantSale, kSaleChoices},
        {"purchase", kWantPurchase, kPurchaseChoices},
        {"sales return", kWantSalesReturn, kSalesReturnChoices},
        {"purchase return", kWantPurchaseReturn, kPurchaseReturnChoices},
        {"stock in", kWantStockIn, kStockInChoices},
        {"stock out", kWantStockOut, kStockOutChoices},
    };
    for (const auto& r : rows)
        test::expectChoices(r.name, r.want, r.got);
}

TEST(EntryChoicesTable, EveryBillEditWindowStatesEachValueAsItWorks)
{
    EntryChoices purchaseReturn =
        editRow("FRMPRRN", NumberBoxReading::LeadingWhole, "PURCHASE RETURN BILL_NO NOT FOUND  ",
                "SAVE PURCHASE RETURN INVOICE");
    // Up, F2 or F11 open the bill number, and the date box so left sends the focus on to the
    // code box all the same.
    purchaseReturn.dateUp = DateUp::MovesThenOnAsLeft;
    const struct {
        const char* name;
        EntryChoices want;
        const EntryChoices& got;
    } rows[] = {
        {"purchase edit",
         editRow("FRMPURN", NumberBoxReading::Leading, "PURCHASE BILL_NO NOT FOUND  ",
                 "SAVE PURCHASE INVOICE"),
         kPurchaseEditChoices},
        {"sales return edit",
         editRow("FRMSRRN", NumberBoxReading::LeadingWhole, "SALE RETURN BILL_NO NOT FOUND ",
                 "SAVE SALES RETURN INVOICE"),
         kSalesReturnEditChoices},
        {"purchase return edit", purchaseReturn, kPurchaseReturnEditChoices},
    };
    for (const auto& r : rows)
        test::expectChoices(r.name, r.want, r.got);
}

// Until the windows read their choices, the texts and readings that their kinds' rows hold for
// them today are the same values: a row changed on one side only shows here.
TEST(EntryChoicesTable, TheTradingWindowsChoicesAgreeWithTheirKindsRows)
{
    const struct {
        const KindRows& rows;
        const EntryChoices& choices;
    } kinds[] = {
        {kPurchaseRows, kPurchaseChoices},
        {kSalesReturnRows, kSalesReturnChoices},
        {kPurchaseReturnRows, kPurchaseReturnChoices},
        {kStockInRows, kStockInChoices},
        {kStockOutRows, kStockOutChoices},
    };
    for (const auto& k : kinds) {
        const std::string kindName = k.choices.windowName;
        EXPECT_STREQ(k.rows.doc.texts.windowName, k.choices.windowName);
        EXPECT_STREQ(k.rows.doc.texts.notFoundMessage, k.choices.notFound.text) << kindName;
        EXPECT_EQ(k.rows.doc.numberBox, k.choices.reading) << kindName;
        ASSERT_TRUE(k.rows.frame) << kindName;
        const EntryQuestions& want = k.rows.frame->questions;
        const EntryQuestions& got = k.choices.questions;
        EXPECT_ROW_FIELD(save);
        EXPECT_ROW_FIELD(remove);
        EXPECT_ROW_FIELD(print);
        EXPECT_ROW_FIELD(post);
        EXPECT_ROW_FIELD(handedOverNotFound);
        EXPECT_ROW_FIELD(smsAnsweredBeforePrint);
        EXPECT_ROW_FIELD(smsNumberAsItStands);
    }
    const struct {
        const EditMode& mode;
        const EntryChoices& choices;
    } edits[] = {
        {kPurchaseEdit, kPurchaseEditChoices},
        {kSalesReturnEdit, kSalesReturnEditChoices},
        {kPurchaseReturnEdit, kPurchaseReturnEditChoices},
    };
    for (const auto& e : edits) {
        EXPECT_STREQ(e.mode.windowName, e.choices.windowName);
        EXPECT_STREQ(e.mode.saveQuestion, e.choices.questions.save) << e.mode.windowName;
        EXPECT_STREQ(e.mode.printQuestion, e.choices.questions.print) << e.mode.windowName;
        EXPECT_STREQ(e.mode.notFoundMessage, e.choices.notFound.text) << e.mode.windowName;
        EXPECT_EQ(e.mode.numberBox, e.choices.reading) << e.mode.windowName;
        EXPECT_EQ(e.mode.dateKeysEndInCode, e.choices.dateUp == DateUp::MovesThenOnAsLeft)
            << e.mode.windowName;
    }
}
