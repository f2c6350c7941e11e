// Every value of the entry choices of the order-family windows, the sale bill cancellation and
// the editions' entry windows, each as that window works; then what every window's row must
// hold together, whatever window it is.

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_choices_rows.h"
#include "engine/entry/order_kind.h"
#include "engine/shell/rights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace lekha;
using namespace lekha::entry;

namespace {

using F = EntryField;

constexpr RemoveChoice kNoDelete{.way = Removal::None, .right = nullptr, .refusal = nullptr};
constexpr RemoveChoice kDeleteStillShown{
    .way = Removal::AskedByNameStillShown, .right = nullptr, .refusal = nullptr};
constexpr F kDateOnly[] = {F::Date};

// The order's header: the date always leads to the customer, Up in the customer box to the
// mobile number; Up in the staff box goes to a box never shown.
constexpr HeaderStep kOrderHeader[] = {
    {F::Number, F::Date, F::None},   {F::Date, F::Party, F::None},
    {F::Party, F::Items, F::Mobile}, {F::Addresses, F::Items, F::None},
    {F::Mobile, F::Items, F::None},  {F::Staff, F::Items, F::None},
    {F::Items, F::None, F::None},
};

// An order number nothing is stored under changes nothing on a new order and says nothing;
// over a recalled one it starts an order of its own, so that the recalled lines are never stored
// again under it; Esc in the number box closes at once; Up in the date box locks the number box;
// the save asks nothing first. DELETE asks nobody's type, naming the stored order, which stays
// on the screen stored nowhere; REPRINT prints the order last saved or recalled, then the next.
EntryChoices orderRow(const char* name)
{
    return {
        .windowName = name,
        .header = kOrderHeader,
        .fixed = {},
        .dateLeft = DateLeft::MovesOnAsEnter,
        .dateUp = DateUp::LocksNumberBox,
        // The date box tests no date; the save converts it.
        .dateCheck = DateCheck::None,
        .dateEsc = DateEsc::Nothing,
        .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
        .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
        .numberEnter = NumberBoxEnter::OnToDate,
        // Every time the box loses the focus, the shown order's number too.
        .numberLeft = NumberBoxLeft::RecallsEvenShown,
        .reading = NumberBoxReading::Leading,
        .notFound = {nullptr, NotFoundLeaves::NewKeptStoredEmptied},
        .numberEsc = NumberBoxEsc::Closes,
        .handOver = HandOver::LoadedOnLeaving,
        .clearingKeeps = kDateOnly,
        .questions = {nullptr, "ARE YOU SURE TO DELETE ORDER", "PRINT ORDER", nullptr, nullptr,
                      false, false},
        .recallQuestion = "PRINT ORDER",
        .afterSave = AfterSave::NextDocument,
        .savePrint = SavePrint::AskedWhenPriced,
        .printGoesTo = PrintGoesTo::Preview,
        .reprint = ReprintClearing::LastStoredThenNext,
        .remove = kDeleteStillShown,
        .dropAsked = DropAsked::FoundOverLines,
    };
}

EntryChoices orderCancelRow()
{
    EntryChoices r = orderRow("FRMNKOTCN");
    r.numberBoxForNext = NewNumberBox::EnabledFocusInNumber;
    r.reading = NumberBoxReading::Whole;
    r.dateCheck = DateCheck::None;  // the date box takes what it holds; nothing is saved
    r.handOver = HandOver::None;
    r.questions.print = nullptr;
    r.questions.remove = nullptr;
    r.remove = kNoDelete;  // the window deletes and reprints nothing
    r.reprint = ReprintClearing::NoReprint;
    r.recallQuestion = "CANCEL ORDER";
    r.afterSave = AfterSave::NoSave;
    r.savePrint = SavePrint::Never;
    r.notFound.leaves = NotFoundLeaves::WindowKept;  // it stores nothing, under no number
    r.printGoesTo = PrintGoesTo::Nowhere;
    return r;
}

EntryChoices claimRow()
{
    EntryChoices r = orderRow("FRMNKOT_WR");
    r.reading = NumberBoxReading::Whole;
    r.dateCheck = DateCheck::None;           // the save wants a date of the working year
    r.handOver = HandOver::LoadedOnLeaving;  // the claim list writes the number into the box
    r.questions.print = "PRINT WARRANTY RECEIPT";
    r.recallQuestion = "PRINT WARRANTY INVOICE";
    return r;
}

// The cancellation: Enter reads the bill and keeps the focus; leaving the box reads nothing and
// the buttons take the number it holds; the date box takes Enter and Esc alone. CANCELLED is
// its save, of the bill the box names, and DELETE its delete, for the two administrator types
// alone; after either the box holds 0 and the focus stays on the button.
constexpr HeaderStep kCancellationHeader[] = {
    {F::Number, F::Number, F::None},  {F::Date, F::Party, F::None}, {F::Party, F::None, F::None},
    {F::Addresses, F::None, F::None}, {F::Items, F::None, F::None},
};
constexpr F kCancellationKept[] = {F::Date, F::Addresses, F::Footer};

const EntryChoices kWantCancellation{
    .windowName = "FRMNKOTOE",
    .header = kCancellationHeader,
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
    .notFound = {"OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION",
                 NotFoundLeaves::EmptiedUnderTyped},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::None,
    .clearingKeeps = kCancellationKept,
    .questions = {"CANCEL OTHER CHARGES", "DELETE OTHER CHARGES", nullptr, nullptr, nullptr, false,
                  false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::StoredChangedThenNext,
    .savePrint = SavePrint::Never,
    .printGoesTo = PrintGoesTo::Preview,
    .reprint = ReprintClearing::ByPrintState,
    .remove = {Removal::AskedByNameWithRight, shell::mayCancelSaleBills, "YOU ARE NOT AUTHORISED"},
    .dropAsked = DropAsked::BeforeLoad,
};

constexpr HeaderStep kFeeBillHeader[] = {
    {F::Number, F::Number, F::None},
    {F::Date, F::Student, F::None},
    {F::Student, F::Items, F::None},
    {F::Items, F::None, F::None},
};

const EntryChoices kWantFeeBill{
    .windowName = "FRMFEEBILL",
    .header = kFeeBillHeader,
    .fixed = {},
    .dateLeft = DateLeft::MovesOnAsEnter,
    .dateUp = DateUp::Nothing,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Closes,
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
    .numberEnter = NumberBoxEnter::RecallsInPlace,
    .numberLeft = NumberBoxLeft::Kept,
    .reading = NumberBoxReading::Whole,
    .notFound = {nullptr, NotFoundLeaves::WindowKept},
    .numberEsc = NumberBoxEsc::Closes,
    .handOver = HandOver::None,
    .clearingKeeps = kDateOnly,
    .questions = {nullptr, "DELETE THIS FEE BILL", "PRINT FEE RECEIPT", nullptr, nullptr, false,
                  false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::Preview,
    .reprint = ReprintClearing::ByPrintState,
    .remove = {Removal::AskedByNameWithRight, shell::mayDeleteDocuments, "You are not Autorised"},
    .dropAsked = DropAsked::BeforeLoad,
};

// The ticket's boxes take no Up nor Esc: they have no key events; Enter goes on as Tab does,
// the number box read as its leaving reads it. The ticket prints straight to the printer.
constexpr HeaderStep kKotHeader[] = {
    {F::Number, F::Date, F::None}, {F::Date, F::Table, F::None}, {F::Table, F::None, F::None},
    {F::Staff, F::None, F::None},  {F::Items, F::None, F::None},
};

const EntryChoices kWantKot{
    .windowName = "FRMKOT",
    .header = kKotHeader,
    .fixed = {},
    .dateLeft = DateLeft::StaysWhereMoved,
    .dateUp = DateUp::Nothing,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Nothing,
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Whole,
    .notFound = {nullptr, NotFoundLeaves::WindowKept},
    .numberEsc = NumberBoxEsc::Nothing,
    .handOver = HandOver::None,
    .clearingKeeps = kDateOnly,
    .questions = {nullptr, nullptr, "PRINT INVOICE", nullptr, nullptr, false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::StraightToPrinter,
    .reprint = ReprintClearing::Stays,
    .remove = kNoDelete,
    .dropAsked = DropAsked::BeforeLoad,
};

// The table bill: REPRINT empties the window for the next bill; DELETE asks no right and leaves
// the bill shown; Up in the date box is no key of the window.
constexpr HeaderStep kTableBillHeader[] = {
    {F::Number, F::Date, F::None},
    {F::Date, F::Party, F::None},
    {F::Party, F::Items, F::None},
    {F::Items, F::None, F::None},
};

const EntryChoices kWantTableBill{
    .windowName = "fmsale",
    .header = kTableBillHeader,
    .fixed = {},
    .dateLeft = DateLeft::StaysWhereMoved,
    .dateUp = DateUp::Nothing,
    .dateCheck = DateCheck::None,
    .dateEsc = DateEsc::Closes,
    .numberBoxAtOpening = NewNumberBox::EnabledFocusInNumber,
    .numberBoxForNext = NewNumberBox::EnabledFocusInDate,
    .numberEnter = NumberBoxEnter::OnToDate,
    .numberLeft = NumberBoxLeft::Recalls,
    .reading = NumberBoxReading::Whole,
    .notFound = {nullptr, NotFoundLeaves::NewKeptStoredEmptied},
    .numberEsc = NumberBoxEsc::Closes,
    // A bill handed over shows its date and lines at once where nothing unsaved is on the screen.
    .handOver = HandOver::LoadedOnLeavingLinesShown,
    .clearingKeeps = kDateOnly,
    .questions = {nullptr, "ARE YOU SURE TO DELETE INVOICE", "PRINT INVOICE", nullptr, nullptr,
                  false, false},
    .recallQuestion = nullptr,
    .afterSave = AfterSave::NextDocument,
    .savePrint = SavePrint::Asked,
    .printGoesTo = PrintGoesTo::StraightToPrinter,
    .reprint = ReprintClearing::ClearsForNext,
    .remove = {Removal::AskedByNameStillShown, nullptr, nullptr},
    .dropAsked = DropAsked::BeforeLoad,
};

bool inHeader(const EntryChoices& c, F field)
{
    return std::any_of(c.header.begin(), c.header.end(),
                       [field](const HeaderStep& s) { return s.field == field; });
}

}  // namespace

TEST(EntryChoicesTable, EveryOrderAndEditionWindowStatesEachValueAsItWorks)
{
    const struct {
        const char* name;
        EntryChoices want;
        const EntryChoices& got;
    } rows[] = {
        {"order", orderRow("FRMNKOT"), kOrderChoices},
        {"order cancel", orderCancelRow(), kOrderCancelChoices},
        {"claim", claimRow(), kClaimChoices},
        {"sale bill cancellation", kWantCancellation, kSaleCancellationChoices},
        {"fee bill", kWantFeeBill, school::kFeeBillChoices},
        {"kitchen ticket", kWantKot, restaurant::kKotChoices},
        {"table bill", kWantTableBill, restaurant::kTableBillChoices},
    };
    for (const auto& r : rows)
        test::expectChoices(r.name, r.want, r.got);
}

TEST(EntryChoicesTable, TheOrderWindowsChoicesNameTheirKindsWindows)
{
    EXPECT_STREQ(kOrderKind.windowName, kOrderChoices.windowName);
    EXPECT_STREQ(kOrderKind.printQuestion, kOrderChoices.questions.print);
    EXPECT_STREQ(kOrderKind.recallQuestion, kOrderChoices.recallQuestion);
    EXPECT_STREQ(kOrderCancelKind.windowName, kOrderCancelChoices.windowName);
    EXPECT_STREQ(kClaimKind.windowName, kClaimChoices.windowName);
    EXPECT_STREQ(kClaimKind.printQuestion, kClaimChoices.questions.print);
    EXPECT_STREQ(kClaimKind.recallQuestion, kClaimChoices.recallQuestion);
    EXPECT_STREQ(restaurant::kKotKind.windowName, restaurant::kKotChoices.windowName);
    EXPECT_STREQ(restaurant::kKotKind.printQuestion, restaurant::kKotChoices.questions.print);
    EXPECT_STREQ(restaurant::kTableBillKind.texts.windowName,
                 restaurant::kTableBillChoices.windowName);
}

// What holds in every row, so that the flow that reads them never meets a move into nowhere, a
// question without its step or a step without its question.
TEST(EntryChoicesTable, EveryWindowsRowHoldsTogether)
{
    std::set<std::string> names;
    for (const EntryChoices* c : test::kEveryWindowsChoices) {
        const std::string w = c->windowName;
        EXPECT_TRUE(names.insert(w).second) << w << " has two rows";

        // The header begins with the number and the date and ends in the items; every move
        // leads to a box of the header, each box listed once.
        ASSERT_GE(c->header.size(), 3u) << w;
        EXPECT_EQ(F::Number, c->header.front().field) << w;
        EXPECT_EQ(F::Date, c->header[1].field) << w;
        EXPECT_EQ(F::Items, c->header.back().field) << w;
        std::set<F> seen;
        for (const HeaderStep& s : c->header) {
            EXPECT_NE(F::None, s.field) << w;
            EXPECT_TRUE(seen.insert(s.field).second) << w << ": " << test::fieldName(s.field);
            for (F to : {s.enter, s.up})
                EXPECT_TRUE(to == F::None || inHeader(*c, to))
                    << w << ": " << test::fieldName(s.field) << " leads to " << test::fieldName(to);
        }
        for (const FixedField& f : c->fixed) {
            EXPECT_TRUE(inHeader(*c, f.field) && inHeader(*c, f.skippedTo)) << w;
            EXPECT_TRUE(f.setting.on && f.setting.name) << w;
        }
        for (F kept : c->clearingKeeps)
            EXPECT_NE(F::Number, kept) << w << ": the clearing keeps no number";

        // A locked number box has a way back to it; a box not read when left is read by Enter.
        const bool locked = c->numberBoxAtOpening == NewNumberBox::DisabledFocusInDate ||
                            c->numberBoxForNext == NewNumberBox::DisabledFocusInDate;
        const bool upToNumber = std::any_of(c->header.begin(), c->header.end(),
                                            [](const HeaderStep& s) { return s.up == F::Number; });
        EXPECT_TRUE(!locked || (upToNumber && c->dateUp != DateUp::LocksNumberBox)) << w;
        if (c->numberLeft == NumberBoxLeft::ShownNumberBack ||
            c->numberLeft == NumberBoxLeft::Kept) {
            EXPECT_EQ(NumberBoxEnter::RecallsInPlace, c->numberEnter) << w;
        }

        // Each question stands with its step.
        if (c->afterSave == AfterSave::NoSave) {
            EXPECT_FALSE(c->questions.save) << w;
            EXPECT_EQ(SavePrint::Never, c->savePrint) << w;
        }
        // A change of the stored document names it in its question.
        if (c->afterSave == AfterSave::StoredChangedThenNext) {
            EXPECT_TRUE(c->questions.save) << w;
        }
        EXPECT_EQ(c->savePrint == SavePrint::Never, c->questions.print == nullptr) << w;
        EXPECT_EQ(c->printGoesTo == PrintGoesTo::Nowhere,
                  c->savePrint == SavePrint::Never && c->reprint == ReprintClearing::NoReprint)
            << w;
        EXPECT_EQ(c->remove.way == Removal::None, c->questions.remove == nullptr) << w;
        const bool gated = c->remove.way == Removal::AskedByNameWithRight;
        EXPECT_EQ(gated, c->remove.right != nullptr) << w;
        EXPECT_EQ(gated, c->remove.refusal != nullptr) << w;
        EXPECT_EQ(c->notFound.leaves == NotFoundLeaves::EmptiedUnderTyped,
                  c->notFound.text != nullptr)
            << w;
    }
    EXPECT_EQ(16u, names.size());
}
