// The three bill edit windows as a register opens them: each control at the place and size its
// window is designed with (twips read back through the program's rule), its colours, shown or
// hidden, its caption whole inside it, and the item grid of the shape the window builds.

#include "ui/entry/bill_edit_fixture.h"
#include "ui/entry/control_places_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things, or leaves it
// open, and the program follows the one given; "c" not driven; "name" only the control's name
// differs. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"sale return edit", "txtclp", "shown",
     "b: the course box and its list have keys of their own; shown"},
    {"purchase return edit", "txtclp", "shown",
     "b: the class box and its list have keys of their own; shown"},
};

constexpr int kFooter = rgb(255, 224, 192);
constexpr int kPink = rgb(255, 192, 255);

// The item grid of the three windows: seven columns, the TAX column at the grid's own width.
void editGrid(PlaceCheck& check)
{
    check.grids({{"MF2",
                  105,
                  7,
                  {nullptr, "DESCRIPTION", "QTY.", "RATE", "AMOUNT", "TAX", "SERIAL"},
                  {{0, 500}, {1, 6000}, {2, 2000}, {3, 2000}, {4, 2000}, {6, 2000}},
                  {},
                  kAny,
                  104}});
}

class EditControlPlaces : public BillEditEntry {
protected:
    PlaceCheck opened(const entry::EditMode& mode, const char* name)
    {
        openEdit(mode);
        return PlaceCheck(edit, name, kKnown);
    }
    // A letter typed into `box`: the list it opens, shown, where it stands and its colour; the
    // list then hidden again by Esc from its box.
    void listOpenedBy(PlaceCheck& check, const char* boxName, const char* listName,
                      const Twips& place, int back, bool under)
    {
        QWidget* list = check.control(listName);
        QWidget* b = check.control(boxName);
        if (!list || !b)
            return;
        b->setFocus();
        keys(QStringLiteral("G"));
        const bool shown = list->isVisible();
        check.compare(listName, QStringLiteral("shown on typing"), shown, QStringLiteral("shown"),
                      shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (!shown)
            return;
        check.rows({{.control = listName, .place = place, .back = back}});
        check.insideWindow(listName);
        if (under) {
            check.beside({{listName, boxName, 0, kAny}});
            check.compare(listName, QStringLiteral("width as %1").arg(boxName),
                          std::abs(list->width() - b->width()) <= 1, pixelsText(b->width()),
                          pixelsText(list->width()));
            check.compare(listName, QStringLiteral("under %1").arg(boxName),
                          placeInWindow(list).top() + 1 >= placeInWindow(b).bottom(),
                          QStringLiteral("below its bottom"),
                          QStringLiteral("top %1, box ends %2")
                              .arg(placeInWindow(list).top())
                              .arg(placeInWindow(b).bottom()));
        }
        retype(QString());
    }
};

TEST_F(EditControlPlaces, ThePurchaseEditWindowStandsAsDesigned)
{
    PlaceCheck check = opened(entry::kPurchaseEdit, "purchase edit");
    check.rows({
        {.control = "window", .place = {1, 1, 16000, 9000}, .caption = "PURCHASE"},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "tlist", .shown = 0},
        {.control = "wlist", .shown = 0},
        {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
        {.control = "TXTTBL", .shown = 0},
        {.control = "TXTCODE", .shown = 1},
        {.control = "TXTTXP", .shown = 1},
        // The footer's boxes open in the footer's colour.
        {.control = "TXTDISP", .back = kFooter, .shown = 1},
        {.control = "TXTFRPM", .back = kFooter, .shown = 1},
        {.control = "TXTFREIGHT", .back = kFooter, .shown = 1},
        {.control = "TXTCHQDD", .back = kFooter, .shown = 1},
        {.control = "TXTBKDT", .back = kFooter, .shown = 1},
        {.control = "TXTPAYMOD", .back = kFooter, .shown = 1},
        {.control = "TXTPAYMENT", .back = kFooter, .shown = 1},
        {.control = "TXTDUES", .back = kFooter, .shown = 1},
    });
    for (const char* caption : {"Code", "VAT %", "Disc %", "FREIGHT", "PARTY BILL NO", "DATE",
                                "PAYMENT MODE", "DUES AMOUNT"})
        check.labelled(caption, 1);
    check.labelled("TABLE NO", 0);
    editGrid(check);
    productListUnderTheCell(check, edit, 350, QStringLiteral("\n"));
    check.noOverlaps();
    // The party list directly under the name box, as wide; the payment list under its box.
    listOpenedBy(check, "TXTNAME", "wlist", {}, kAny, true);
    listOpenedBy(check, "TXTPAYMOD", "tlist", {}, kAny, false);
    check.beside({{"tlist", "TXTPAYMOD", 0, kAny}});
    check.inOrder("under the payment box", {"TXTPAYMOD", "tlist"}, false);
}

TEST_F(EditControlPlaces, TheSaleReturnEditWindowStandsAsDesigned)
{
    PlaceCheck check = opened(entry::kSalesReturnEdit, "sale return edit");
    check.rows({
        {.control = "window", .place = {1, 1, 16000, 9000}, .caption = "SALE RETURN"},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "wlist", .shown = 0},
        {.control = "tlist", .shown = 0},
        {.control = "txtclp", .shown = 0},
        {.control = "TXTBANK", .shown = 0},
        {.control = "TXTTBL", .shown = 0},
        {.control = "TXTDISP", .back = kFooter, .shown = 1},
        {.control = "TXTFRPM", .back = kFooter, .shown = 1},
        {.control = "TXTFREIGHT", .back = kFooter, .shown = 1},
        {.control = "TXTCHQDD", .back = kFooter, .shown = 1},
        {.control = "TXTBKDT", .back = kFooter, .shown = 1},
        {.control = "TXTPAYMOD", .back = kFooter, .shown = 1},
        {.control = "TXTPAYMENT", .back = kFooter, .shown = 1},
        {.control = "TXTDUES", .back = kFooter, .shown = 1},
        {.control = "TXTTXP", .shown = 1},
        {.control = "txtnet", .shown = kAny},
        {.control = "Frame3", .caption = "SELECT CODE FROM"},
        {.control = "Option3", .caption = "Account"},
        {.control = "Option4", .caption = "Student"},
        {.control = "Frame2", .caption = "SELECTION TYPE"},
        {.control = "Option1", .caption = "Barcode"},
        {.control = "Option2", .caption = "Manual"},
        {.control = "Command6", .caption = "TOTAL"},
        {.control = "Command2", .caption = "CANCEL"},
        {.control = "Command4", .caption = "EXIT"},
        {.control = "Command5", .caption = "DELETE"},
        {.control = "CMDRP", .shown = 1, .caption = "REPRINT"},
        {.control = "Label12", .shown = 1, .caption = "PRESS F7 TO DELETE ITEMS"},
    });
    for (const char* caption : {"Bill No.", "Date", "Code", "NAME", "ADDRESS", "Disc %", "VAT %",
                                "FREIGHT", "DUES AMOUNT", "PAYMENT MODE", "CHQ/DD NO", "DATE"})
        check.labelled(caption, 1);
    check.labelled("TABLE NO", 0);
    check.labelled("BANK", 0);
    editGrid(check);
    productListUnderTheCell(check, edit, 350, QStringLiteral("\n"));
    check.inOrder("right of the payment box", {"TXTPAYMOD", "TXTPAYMENT"}, true);
    check.noOverlaps();
    listOpenedBy(check, "TXTNAME", "wlist", {}, kAny, true);
    listOpenedBy(check, "TXTPAYMOD", "tlist", {}, kPink, false);
    check.inOrder("under the payment box", {"TXTPAYMOD", "tlist"}, false);
}

TEST_F(EditControlPlaces, ThePurchaseReturnEditWindowStandsAsDesigned)
{
    PlaceCheck check = opened(entry::kPurchaseReturnEdit, "purchase return edit");
    check.rows({
        {.control = "window", .place = {1, 1, 16000, 9000}, .caption = "PURCHASE RETURN"},
        {.control = "Text2", .back = kFocusRed, .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "LIST2", .shown = 0},
        // The party boxes, the list over the address boxes when it shows.
        {.control = "TXTNAME", .place = {2520, 720, 6855, 372}, .shown = 1},
        {.control = "TXTAD1", .place = {2520, 1150, 6855, 375}, .shown = 1},
        {.control = "TXtad2", .place = {2520, 1600, 6855, 375}, .shown = 1},
        {.control = "Txtad3", .place = {2520, 2040, 6855, 375}, .shown = 1},
        {.control = "wlist", .shown = 0},
        // The footer's tax column.
        {.control = "TXTTBL", .place = {3120, 8880, 975, 375}, .shown = 0},
        {.control = "TXTTXP", .place = {12000, 5880, 612, 405}, .back = kFooter, .shown = 1},
        {.control = "LBLSVAMT", .place = {12720, 5880, 1215, 375}, .shown = 1},
        {.control = "TXTDISP", .place = {.left = 12000, .top = 5400}, .shown = 1},
        {.control = "TXTFRPM", .place = {.left = 12000, .top = 6480}, .shown = 1},
        // The payment block.
        {.control = "TXTBANK", .place = {1800, 5760, 2895, 375}, .back = kFooter, .shown = 0},
        {.control = "TXTCHQDD", .place = {1800, 6360, 2895, 375}, .back = kFooter, .shown = 1},
        {.control = "TXTBKDT", .place = {1800, 6960, 2895, 375}, .back = kFooter, .shown = 1},
        {.control = "TXTPAYMOD", .place = {6240, 5760, 2175, 372}, .back = kFooter, .shown = 1},
        {.control = "tlist", .shown = 0},
        {.control = "TXTPAYMENT", .place = {8520, 5760, 1575, 372}, .back = kFooter, .shown = 1},
        {.control = "TXTDUES", .place = {8520, 6240, 1575, 375}, .back = kFooter, .shown = 1},
        // The kitchen-order design's controls, hidden from load to unload.
        {.control = "Frame1", .shown = 0},
        {.control = "Command5", .shown = 0, .caption = "DELETE"},
        {.control = "Command4", .shown = 0, .caption = "EXIT"},
        {.control = "Command2", .shown = 0, .caption = "CANCEL"},
        {.control = "Command6", .shown = 0, .caption = "TOTAL"},
        {.control = "TXTTOT", .shown = 0},
        {.control = "Frame2", .shown = 0, .caption = "SELECTION TYPE"},
        {.control = "Option1", .shown = 0, .caption = "Barcode"},
        {.control = "Option2", .shown = 0, .caption = "Manual"},
        {.control = "Frame3", .shown = 0, .caption = "SELECT CODE FROM"},
        {.control = "Option3", .shown = 0, .caption = "Account"},
        {.control = "Option4", .shown = 0, .caption = "Student"},
        {.control = "txtclp", .shown = 0},
    });
    check.labelled("TABLE NO", 0, {1680, 8880, 1215, 255});
    check.labelled("VAT %", 1, {10920, 6000, 855, 255});
    check.labelled("DUES AMOUNT", 1, {.left = 6240, .top = 6360});
    check.labelled("BANK", 0);
    for (const char* caption : {"NAME", "ADDRESS", "PARTY BILL NO", "DATE", "PAYMENT MODE"})
        check.labelled(caption, 1);
    // The labels stand left of their boxes.
    check.labelLeftOf("NAME", "TXTNAME");
    check.labelLeftOf("ADDRESS", "TXTAD1");
    check.font("TXTPAYMOD", 9.75, true);
    check.font("TXTPAYMENT", 9.75, true);
    editGrid(check);
    check.noOverlaps();
    productListUnderTheCell(check, edit, 350, QStringLiteral("\n"));
    // The lists as their boxes open them: the party list over the address boxes.
    listOpenedBy(check, "TXTNAME", "wlist", {2520, 1200, 6855, 1980}, kPink, false);
    listOpenedBy(check, "TXTPAYMOD", "tlist", {6240, 6240, 2175, 1020}, kPink, false);
}

}  // namespace
}  // namespace lekha::test
