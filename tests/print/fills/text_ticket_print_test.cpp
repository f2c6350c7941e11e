// The plain-text kitchen ticket on a chosen printer (SelectPrinter).
#include "print/engine/installed_printers.h"
#include "print/engine/printer_choice.h"
#include "print/fills/kitchen_ticket.h"
#include "support/page_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace lekha;

namespace {

// Kitchen is listed twice to show that a repeated name can still be chosen. No printer has facts,
// so a ticket sent to either name ends in an error and no paper is used.
struct TwoPrinters : print::InstalledPrinters {
    QStringList names() const override
    {
        return {QStringLiteral("Kitchen"), QStringLiteral("Counter"), QStringLiteral("Kitchen")};
    }
    QString defaultName() const override { return QStringLiteral("Counter"); }
    std::optional<print::PrinterFacts> facts(const QString&) const override
    {
        return std::nullopt;
    }
};

struct TextTicket : ::testing::Test {
    void SetUp() override
    {
        print::InstalledPrinters::install(std::make_unique<TwoPrinters>());
        print::printerChoice() = {QStringLiteral("Counter"), QPageLayout::Portrait};
    }
    void TearDown() override
    {
        print::InstalledPrinters::install(nullptr);
        print::printerChoice() = {};
    }
};

}  // namespace

TEST_F(TextTicket, ThePageHoldsTheLinesTheTitleLargeAndBold)
{
    const QStringList lines = {QStringLiteral("            KOT"), QString(),
                               QStringLiteral("     1    TEA")};
    const print::PageDocument doc = print::textTicketDocument(lines);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(test::pageTexts(doc), lines);
    // The operations follow the lines, and the blank second line has one of its own, so ops[0] is
    // the title and ops[2] the item. std::get throws if either is not a text.
    const auto& title = std::get<print::TextOp>(doc.pages[0].ops[0]);
    const auto& line = std::get<print::TextOp>(doc.pages[0].ops[2]);
    EXPECT_TRUE(title.font.bold());
    EXPECT_FALSE(line.font.bold());
    EXPECT_GT(title.font.pixelSize(), line.font.pixelSize());
}

TEST_F(TextTicket, APrinterNotInstalledPrintsNothingAndKeepsTheChoice)
{
    // Bar is not in the list, kitchen differs from a listed name only by its capital, and the last
    // name is empty. None may replace the Counter that SetUp chose.
    for (const char* name : {"Bar", "kitchen", ""}) {
        const print::TicketPrint p =
            print::SelectPrinter(QString::fromLatin1(name), {QStringLiteral("KOT")});
        EXPECT_FALSE(p.found) << name << ": the name must match exactly";
        EXPECT_EQ(print::printerChoice().name, "Counter");
    }
}

TEST_F(TextTicket, TheNamedPrinterBecomesTheProgramsPrinter)
{
    const print::TicketPrint p = print::SelectPrinter(QStringLiteral("Kitchen"), {"KOT"});
    // found says only that the name was in the list; error tells how the print went. The choice
    // moves to Kitchen even though this print fails.
    EXPECT_TRUE(p.found);
    EXPECT_EQ(print::printerChoice().name, "Kitchen");
    EXPECT_EQ(p.error, "The printer Kitchen is not installed.")
        << "a printer the system does not have is told, not taken for printed";
}
