// Every value of every bill edit window's mode, each as that window shows it: a window that
// differs from its neighbour shows it here.

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::entry;

namespace {

// The order of the 36 names is itself what is expected: Option2 stands before Option1, and tlist
// comes between TXTTBL and Option2, so sorting or regrouping them would change the test. Of the
// three wanted rows only the sales return's uses this list; the other two expect an empty
// tabOrder.
constexpr const char* kSalesReturnTabOrder[] = {
    "txtkot",     "txtdt",     "TXTCODE",  "TXTNAME",  "TXTAD1",     "TXtad2",
    "Txtad3",     "wlist",     "MF2",      "txtclp",   "LIST2",      "Text2",
    "List1",      "TXTDISP",   "TXTTXP",   "TXTFRPM",  "TXTFREIGHT", "TXTTBL",
    "tlist",      "Option2",   "Option1",  "Command6", "txtnet",     "TXTTOT",
    "Command2",   "Command4",  "Command5", "TXTRDTW",  "TEXTA",      "TXTDUES",
    "TXTPAYMENT", "TXTPAYMOD", "TXTCHQDD", "TXTBANK",  "TXTBKDT",    "CMDRP"};

// Designated initialisers have to follow the order in which EditMode declares its members, so a
// new one goes in at its declared place. False, nullptr and empty values are written out too,
// which keeps an expected "nothing" apart from a forgotten member. The purchase is the one row
// with a payment caption, tax lines and skipped empty rows, and the one whose productNotFound
// differs from typedNotFound. The two blanks that end notFoundMessage belong to the wanted text.
const EditMode kWantPurchase{
    .kind = kPurchaseKind,
    .windowName = "FRMPURN",
    .caption = "PURCHASE",
    .saveQuestion = "SAVE PURCHASE INVOICE",
    .printQuestion = "PRINT INVOICE",
    .notFoundMessage = "PURCHASE BILL_NO NOT FOUND  ",
    .F3caller = "PURCHASE",
    .productNotFound = "PRODUCT NOT FOUND",
    .typedNotFound = "OTHER CHARGES NOT FOUND",
    .firstEntryNotFound = "PRODUCT NOT FOUND",
    .heading = "PURCHASE INVOICE",
    .chequeCaption = "PARTY BILL NO",
    .bankBox = false,
    .paymentCaption = "PAYMENT",
    .taxLinesShown = true,
    .quantityDecimalsAfterRate = true,
    .listedCodeTakesOne = false,
    .editorForm = EditorForm::Rounded,
    .deleteHint = nullptr,
    .movedCells = MovedCells::Plain,
    .numberBox = NumberBoxReading::Leading,
    .skipsEmptyRows = true,
    .dateKeysEndInCode = false,
    .saleReloadNotFound = nullptr,
    .commandsShown = false,
    .selectionShown = false,
    .recallTakesPartyAsPicked = false,
    .recallOnLastSerial = true,
    .courseBoxShown = false,
    .clearingColoursAFullGridsLastRow = true,
    .tabOrder = {},
    .places = {},  // read from the built windows, against their forms' twips
};

// This is the one row that wants a saleReloadNotFound text, the commands and the selection shown,
// a listed code taking one, and the LakhsCut editor form; the other two want nullptr, false and
// Rounded there. Its notFoundMessage ends in one blank where theirs end in two, so the texts can't
// be copied from row to row.
const EditMode kWantSalesReturn{
    .kind = kSalesReturnKind,
    .windowName = "FRMSRRN",
    .caption = "SALE RETURN",
    .saveQuestion = "SAVE SALES RETURN INVOICE",
    .printQuestion = "PRINT INVOICE",
    .notFoundMessage = "SALE RETURN BILL_NO NOT FOUND ",
    .F3caller = "SALES RETURN",
    .productNotFound = "OTHER CHARGES NOT FOUND",
    .typedNotFound = "OTHER CHARGES NOT FOUND",
    .firstEntryNotFound = "OTHER CHARGES NOT FOUND HEAR",
    .heading = "SALES RETURN",
    .chequeCaption = "CHQ/DD NO",
    .bankBox = false,
    .paymentCaption = nullptr,
    .taxLinesShown = false,
    .quantityDecimalsAfterRate = false,
    .listedCodeTakesOne = true,
    .editorForm = EditorForm::LakhsCut,
    .deleteHint = "Label12",
    .movedCells = MovedCells::Plain,
    .numberBox = NumberBoxReading::LeadingWhole,
    .skipsEmptyRows = false,
    .dateKeysEndInCode = false,
    .saleReloadNotFound = "OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION ",
    .commandsShown = true,
    .selectionShown = true,
    .recallTakesPartyAsPicked = false,
    .recallOnLastSerial = true,
    .courseBoxShown = true,
    .clearingColoursAFullGridsLastRow = true,
    .tabOrder = kSalesReturnTabOrder,
    .places = {},  // read from the built windows, against their forms' twips
};

// Close to the sales return in its messages and its Label12 hint, yet it shares the purchase's
// cheque caption, Rounded form and decimals after the rate. It stands alone in wanting moved cells
// AsTheyStood, date keys that end in the code, the party taken as picked, no recall on the last
// serial and no colouring of a full grid's last row.
const EditMode kWantPurchaseReturn{
    .kind = kPurchaseReturnKind,
    .windowName = "FRMPRRN",
    .caption = "PURCHASE RETURN",
    .saveQuestion = "SAVE PURCHASE RETURN INVOICE",
    .printQuestion = "PRINT INVOICE",
    .notFoundMessage = "PURCHASE RETURN BILL_NO NOT FOUND  ",
    .F3caller = "PURCHASE RETURN",
    .productNotFound = "OTHER CHARGES NOT FOUND",
    .typedNotFound = "OTHER CHARGES NOT FOUND",
    .firstEntryNotFound = "OTHER CHARGES NOT FOUND HEAR",
    .heading = "PURCHASE RETURN",
    .chequeCaption = "PARTY BILL NO",
    .bankBox = false,
    .paymentCaption = nullptr,
    .taxLinesShown = false,
    .quantityDecimalsAfterRate = true,
    .listedCodeTakesOne = false,
    .editorForm = EditorForm::Rounded,
    .deleteHint = "Label12",
    .movedCells = MovedCells::AsTheyStood,
    .numberBox = NumberBoxReading::LeadingWhole,
    .skipsEmptyRows = false,
    .dateKeysEndInCode = true,
    .saleReloadNotFound = nullptr,
    .commandsShown = false,
    .selectionShown = false,
    .recallTakesPartyAsPicked = true,
    .recallOnLastSerial = false,
    .courseBoxShown = true,
    .clearingColoursAFullGridsLastRow = false,
    .tabOrder = {},
    .places = {},  // read from the built windows, against their forms' twips
};

// EXPECT_ROW_FIELD is handed just a member's path, so it depends on want and got being in scope
// under those names; renaming the parameters breaks it. A member added to EditMode is checked only
// once it has its own line here. The places are left out on purpose: the wanted rows hold them
// empty.
void expectRow(const std::string& kindName, const EditMode& want, const EditMode& got)
{
    // Of the whole kind only its id is compared, which is enough to show that a window's mode was
    // tied to another window's kind.
    EXPECT_ROW_FIELD(kind.id);
    EXPECT_ROW_FIELD(windowName);
    EXPECT_ROW_FIELD(caption);
    EXPECT_ROW_FIELD(saveQuestion);
    EXPECT_ROW_FIELD(printQuestion);
    EXPECT_ROW_FIELD(notFoundMessage);
    EXPECT_ROW_FIELD(F3caller);
    EXPECT_ROW_FIELD(productNotFound);
    EXPECT_ROW_FIELD(typedNotFound);
    EXPECT_ROW_FIELD(firstEntryNotFound);
    EXPECT_ROW_FIELD(heading);
    EXPECT_ROW_FIELD(chequeCaption);
    EXPECT_ROW_FIELD(bankBox);
    EXPECT_ROW_FIELD(paymentCaption);
    EXPECT_ROW_FIELD(taxLinesShown);
    EXPECT_ROW_FIELD(quantityDecimalsAfterRate);
    EXPECT_ROW_FIELD(listedCodeTakesOne);
    EXPECT_ROW_FIELD(editorForm);
    EXPECT_ROW_FIELD(deleteHint);
    EXPECT_ROW_FIELD(movedCells);
    EXPECT_ROW_FIELD(numberBox);
    EXPECT_ROW_FIELD(skipsEmptyRows);
    EXPECT_ROW_FIELD(dateKeysEndInCode);
    EXPECT_ROW_FIELD(saleReloadNotFound);
    EXPECT_ROW_FIELD(commandsShown);
    EXPECT_ROW_FIELD(selectionShown);
    EXPECT_ROW_FIELD(recallTakesPartyAsPicked);
    EXPECT_ROW_FIELD(recallOnLastSerial);
    EXPECT_ROW_FIELD(courseBoxShown);
    EXPECT_ROW_FIELD(clearingColoursAFullGridsLastRow);
    // Sets the 36 names of the sales return, or an empty order for the other two, against what the
    // window states.
    EXPECT_ROW_FIELD(tabOrder);
}

}  // namespace

// Looks each mode up by its document kind, as editMode hands it out, rather than naming the mode's
// constant, so the lookup is tested along with the values. Were the sales return's id to yield the
// purchase return's mode, kind.id would differ first, then windowName with FRMSRRN wanted against
// FRMPRRN.
TEST(EditModeTable, EveryBillEditWindowStatesEachValueAsItShowsIt)
{
    // The id here is the key of the lookup, while the wanted row carries its own kind; both must
    // name the same document. A further edit window needs a wanted row above and an entry here.
    const struct {
        const char* name;
        const EditMode& want;
        DocKindId id;
    } modes[] = {
        {"purchase", kWantPurchase, DocKindId::Purchase},
        {"sales return", kWantSalesReturn, DocKindId::SalesReturn},
        {"purchase return", kWantPurchaseReturn, DocKindId::PurchaseReturn},
    };
    for (const auto& m : modes) {
        const EditMode* got = editMode(m.id);
        // Has to be fatal, since the next line dereferences the pointer. It ends the whole test,
        // so the windows after a missing one are not compared in that run.
        ASSERT_TRUE(got) << m.name;
        expectRow(m.name, m.want, *got);
    }
}
