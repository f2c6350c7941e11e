// The key walk over the bill edit windows, as the register opens them on a stored bill: the
// number box left by Tab or a click brings the number typed there back where the window's
// design recalls on leaving; the date box left by Tab or a click goes on to the code box, as its
// Enter does; the footer's discount and freight boxes left by any means work the net out again;
// Down in the payment mode steps only into a list that shows.
#include "engine/entry/bill_edit.h"
#include "ui/entry/open_document.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

class BillEditKeyWalk : public KeyWalk {
protected:
    BillEditKeyWalk()
    {
        for (const entry::DocKind* kind :
             {&entry::kPurchaseKind, &entry::kSalesReturnKind, &entry::kPurchaseReturnKind})
            for (qint64 number : {1, 2})
                storeDocument(*kind, todays(number,
                                            number == 1 ? QStringLiteral("AAA SUPPLIERS")
                                                        : QStringLiteral("RAVI STORES"),
                                            {typedLine(QStringLiteral("SOAP BAR"), number, 40)},
                                            QStringLiteral("GST SALE")));
    }
    // The register's way in: the window opened with bill 1.
    static std::function<QWidget*()> handedOver(const entry::EditMode& mode)
    {
        return [&mode] { return ui::openEditDocument(mode, 1); };
    }
};

TEST_F(BillEditKeyWalk, TheHeaderBoxesDoOnLeavingWhatTheirDesignSays)
{
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        const auto open = handedOver(*mode);
        walk({mode->windowName,
              open,
              "txtkot",
              {{"\t", "txtdt", {{"TXTNAME", "AAA SUPPLIERS"}}}, {"\t", "TXTCODE"}}});
        walk({mode->windowName, open, "txtkot", {{"\n", "txtdt"}, {"TXTNAME\x04", "TXTCODE"}}});
        // Another number typed and left: that bill, the focus where the user put it. Up in the
        // date box of a window whose date box sends the focus on ends in the code box, and Up
        // there goes back to the number.
        std::vector<Step> another = {
            {"2\t", "txtdt", {{"TXTNAME", "RAVI STORES"}, {"MF2 1,4", "80.00"}}}};
        if (mode->dateKeysEndInCode)
            another.push_back({"\x01", "TXTCODE"});
        another.push_back({"\x01", "txtkot"});
        another.push_back({"1\x05", "txtkot"});
        another.push_back({"TXTAD1\x04", "TXTAD1", {{"TXTNAME", "AAA SUPPLIERS"}}});
        walk({mode->windowName, open, "txtkot", another});
        // The footer's discount left by Tab, and the freight by a click, show the net again.
        walk({mode->windowName,
              open,
              "txtkot",
              {{"MF2 1,1\x04", "MF2 1,1"},
               {"\x03", "TXTDISP", {{"LBLNETAMT", "40.00"}}},
               {"10\t", "TXTTXP", {{"LBLNETAMT", "36.00"}}},
               {"TXTDISP\x04", "TXTDISP"},
               {"\b\b20\x05", "TXTDISP"},
               {"TXTCHQDD\x04", "TXTCHQDD", {{"LBLNETAMT", "32.00"}}},
               // Down in the payment mode steps into a shown list only.
               {"TXTPAYMOD\x04", "TXTPAYMOD"},
               {"\x02", "TXTPAYMOD", {{"tlist shown", "no"}}},
               {"\n", "TXTPAYMOD", {{"tlist shown", "yes"}}},
               {"\x02", "tlist"}}});
    }
}

}  // namespace
}  // namespace lekha::test
