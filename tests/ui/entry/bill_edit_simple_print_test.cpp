// The bill edit windows' simple print (PRT), which no key or button offers: the stored bill on
// the receipt slip, or on the invoice while the print switch is off, straight to the printer;
// a reprint pending when it prints empties the window for the next bill.
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

using BillEditSimplePrint = BillEditEntry;

TEST_F(BillEditSimplePrint, ThePrintLeavesTheBillAndAPendingReprintEmptiesTheWindow)
{
    addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 100);
    const struct {
        bool PRINT_ENABLED;
        const char* layout;
    } switches[] = {{true, "RPTZORP"}, {false, "RPTZOR_EDIT"}};
    for (const ModeParty& m : kModeParties) {
        storeTwoBolts(*m.mode, QString::fromLatin1(m.party));
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(m.mode->windowName) + " " + s.layout);
            test::settings().PRINT_ENABLED = s.PRINT_ENABLED;
            printer.printed.clear();
            handOver(*m.mode, 5);
            window = edit;

            bool REPRINT_FLAG = false;
            edit->PRT(REPRINT_FLAG);
            ASSERT_EQ(printer.printed.size(), 1u);
            EXPECT_EQ(printer.printed[0].title, s.layout);
            EXPECT_TRUE(printsWord(printedWords(printer.printed[0]), QStringLiteral("BOLT")));
            EXPECT_TRUE(printer.previewed.empty()) << "printed without a preview";
            EXPECT_EQ(editCtl().number->text(), "5") << "no reprint pending: the bill stays";
            EXPECT_EQ(cell(1, 1), "BOLT");

            REPRINT_FLAG = true;
            edit->PRT(REPRINT_FLAG);
            EXPECT_EQ(printer.printed.size(), 2u);
            EXPECT_FALSE(REPRINT_FLAG);
            EXPECT_EQ(editCtl().number->text(), "6") << "the next number";
            EXPECT_FALSE(editCtl().number->isEnabled());
            EXPECT_EQ(cell(1, 1), "");
            EXPECT_EQ(editCtl().name->text(), "");
            EXPECT_TRUE(edit->document().lines.empty());
            EXPECT_EQ(focusName(), "txtdt");
            EXPECT_TRUE(shown().isEmpty());

            // A number with nothing stored prints nothing and says so; the pending reprint
            // still empties the window.
            REPRINT_FLAG = true;
            edit->PRT(REPRINT_FLAG);
            EXPECT_EQ(printer.printed.size(), 2u);
            EXPECT_EQ(shown(), QStringList({"BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"}));
            EXPECT_FALSE(REPRINT_FLAG);
            messages->clear();
            ui::Windows::closeAll();
        }
    }
}

}  // namespace
}  // namespace lekha::test
