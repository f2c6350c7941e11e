/*
 * Holds one row of captions, switches, size and tab order for each kind of code master, so that
 * one window can serve them all by reading its row. A caller goes through lookOf(), which searches
 * the table that looks() builds on first use. Nothing changes the table afterwards, so the
 * references handed out stay good until the program's static objects are destroyed. A new kind
 * needs a row here before its look is asked for, and a case in makeFields() if it has boxes beyond
 * code and name.
 */
#include "ui/masters/code_master_look.h"

#include <vector>

namespace lekha::ui {

namespace {

using masters::CodeMaster;

const QColor kGrey(224, 224, 224);
// The rows with this button colour (Brand, District and State) are also the ones with focusColours
// off; the grey rows have it on. The two settings are separate fields, so changing one does not
// change the other.
const QColor kPeach(255, 224, 192);

// Keeps the table inside a function, so it is built at the first call and not at program start. It
// returns a reference, because lookOf() passes on references to single rows and a copied table
// would leave them dangling.
const std::vector<CodeMasterLook>& looks()
{
    // Designated initializers must follow the order in which CodeMasterLook declares its members,
    // so keep a new setting in the same place in every row. Sizes are in twips, 1440 to the inch:
    // at 96 dpi a pixel is 15 twips, so Brand's width of 6000 is 400 pixels. tabOrder is one
    // string of control names parted by spaces; where it runs over two literals the compiler joins
    // them, and the space before the closing quote keeps the last name of one from merging with
    // the first of the next. In these rows escOnDelete is set only where escAsks is set too.
    static const std::vector<CodeMasterLook> all = {
        {
            .kind = CodeMaster::SaleType,
            .codeLabelName = "Label1",
            .codeLabel = "CAST CODE",
            .nameLabel = "SALE TYPE",
            .boldLabels = false,
            .codeShown = false,
            .escAsks = false,
            .escOnDelete = false,
            .focusColours = true,
            .hasTextA = true,
            .duplicateFocusName = true,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 4000,
            .tabOrder = "TXTCODE TXTNAME Command1 Command2 Command3 Command4 Command5",
        },
        {
            .kind = CodeMaster::PaymentType,
            .codeLabelName = "Label1",
            .codeLabel = "CODE",
            .nameLabel = "PAYMENT TYPE",
            .boldLabels = false,
            .codeShown = false,
            .escAsks = true,
            .escOnDelete = false,
            .focusColours = true,
            .hasTextA = false,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 4000,
            .tabOrder = "TXTCODE TXTNAME Command5 Command4 Command3 Command2 Command1",
        },
        {
            .kind = CodeMaster::Brand,
            .codeLabelName = "Label1",
            .codeLabel = "GROUP CODE",
            .nameLabel = "BRAND",
            .boldLabels = false,
            .codeShown = true,
            .escAsks = false,
            .escOnDelete = false,
            .focusColours = false,
            .hasTextA = false,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kPeach,
            .widthTwips = 6000,
            .heightTwips = 4000,
            .tabOrder = "TXTCODE TXTNAME Command1 Command2 Command3 Command4 Command5",
        },
        {
            .kind = CodeMaster::BrandName,
            .codeLabelName = "Label1",
            .codeLabel = "CODE",
            .nameLabel = "BRAND NAME",
            .boldLabels = false,
            .codeShown = false,
            .escAsks = true,
            .escOnDelete = true,
            .focusColours = true,
            .hasTextA = true,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 4000,
            .tabOrder = "TXTNAME Command5 Command4 Command3 Command2 Command1",
        },
        {
            .kind = CodeMaster::Unit,
            .codeLabelName = "Label1",
            .codeLabel = "UNIT CODE",
            .nameLabel = "UNIT",
            .boldLabels = false,
            .codeShown = true,
            .escAsks = true,
            .escOnDelete = true,
            .focusColours = true,
            .hasTextA = true,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 4000,
            .tabOrder = "TXTCODE TXTNAME Command1 Command2 Command3 Command4 Command5",
        },
        {
            .kind = CodeMaster::ProductGroup,
            .codeLabelName = "Label3",
            .codeLabel = "GROUP CODE",
            .nameLabel = "GROUP NAME",
            .boldLabels = false,
            .codeShown = false,
            .escAsks = true,
            .escOnDelete = true,
            .focusColours = true,
            .hasTextA = true,
            .duplicateFocusName = false,
            .nextCodeAfterChange = false,
            .findEndsHandBack = false,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 7000,
            .tabOrder = "TXTCODE TXTNAME TXTPRY TXTEXUND List2 Command1 Command2 Command5 Command4 "
                        "Command3",
        },
        {
            .kind = CodeMaster::BillSundry,
            .codeLabelName = "Label1",
            .codeLabel = "CODE",
            .nameLabel = "SUNDRY NAME",
            .boldLabels = true,
            .codeShown = true,
            .escAsks = true,
            .escOnDelete = true,
            .focusColours = true,
            .hasTextA = false,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = true,
            .buttonColour = kGrey,
            .widthTwips = 7000,
            .heightTwips = 6000,
            .tabOrder =
                "TXTCODE TXTNAME txtsnd_ty TXTSNDAMT LISTSUND Command1 Command2 Command3 Command4 "
                "Command5 Option1 Option2",
        },
        {
            .kind = CodeMaster::District,
            .codeLabelName = "Label1",
            .codeLabel = "DISTRICT CODE",
            .nameLabel = "DISTRIC AREA NAME",
            .boldLabels = false,
            .codeShown = true,
            .escAsks = false,
            .escOnDelete = false,
            .focusColours = false,
            .hasTextA = true,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kPeach,
            .widthTwips = 8000,
            .heightTwips = 4000,
            .tabOrder =
                "TXTCODE TXTNAME TXT_STATE ST_LIST TXT_ST_C Command1 Command2 Command3 Command4 "
                "Command5",
        },
        {
            .kind = CodeMaster::State,
            .codeLabelName = "Label1",
            .codeLabel = "STATE CODE",
            .nameLabel = "STATE  NAME",
            .boldLabels = false,
            .codeShown = true,
            .escAsks = false,
            .escOnDelete = false,
            .focusColours = false,
            .hasTextA = true,
            .duplicateFocusName = false,
            .nextCodeAfterChange = true,
            .findEndsHandBack = false,
            .buttonColour = kPeach,
            .widthTwips = 8500,
            .heightTwips = 4000,
            .tabOrder = "TXTCODE TXTNAME Command5 Command4 Command3 Command2 Command1",
        },
    };
    return all;
}

}  // namespace

// Finds the row by its kind and not by its position, so rows may be reordered freely. For
// CodeMaster::Unit it passes four rows and returns the fifth, whose code label is "UNIT CODE". The
// result refers to the shared table, so the caller neither owns nor frees it.
const CodeMasterLook& lookOf(CodeMaster kind)
{
    // The first match wins: a second row with the same kind would never be read.
    for (const CodeMasterLook& l : looks())
        if (l.kind == kind)
            return l;
    // Reaching this point is undefined behaviour, not a reported error, so every kind passed in
    // must have a row above. The compiler gives no warning when an enumerator lacks one, since the
    // search is a loop and not a switch.
    Q_UNREACHABLE();
}

}  // namespace lekha::ui
