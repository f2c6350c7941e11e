// The restaurant's prints: the kitchen ticket on the order slip's layout and the table bill on
// the compact bill with its discount, VAT and net lines.
#include "bill_checks.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "print/engine/paginator.h"
#include "print/fills/bill_edit_print.h"
#include "print/fills/kitchen_ticket.h"
#include "support/page_texts.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

class RestaurantPrint : public test::BillFillTest {
protected:
    using BillFillTest::caption;
    static entry::Order ticket(qint64 number, int lines)
    {
        entry::Order o;
        o.number = number;
        o.staff = QStringLiteral("Ramu");
        o.time = QStringLiteral("19:05:00");
        for (int i = 0; i < lines; ++i) {
            entry::OrderLine l;
            l.ITEM = QStringLiteral("ITEM%1").arg(i + 1);
            l.QTY = 1;
            l.RATE = l.AMOUNT = 10;
            o.lines.push_back(l);
        }
        entry::OrderLine blank;  // the blank line the grid adds is not printed
        blank.ITEM = QStringLiteral("NOTHING");
        o.lines.push_back(blank);
        return o;
    }
    static QString caption(const OrderSlip& s, const char* name)
    {
        const Control* c = s.layout.control(QString::fromLatin1(name));
        EXPECT_TRUE(c) << name;
        return c ? c->caption : QString();
    }
    // A table bill of one taxed line of `amount`, discount 10 and VAT 5 per cent.
    PrintInput tableBill(double amount, double disc = 10, double vat = 5) const
    {
        PrintInput in = bill(1);
        in.kind = &restaurant::kTableBillKind;
        in.doc.header.number = 12;
        in.doc.header.date = QDate(2024, 6, 15);
        in.doc.header.tableNo = QStringLiteral("5");
        in.doc.header.time = QStringLiteral("20:00:00");
        in.doc.party.name = QStringLiteral("Ramu");
        in.doc.lines.resize(1);
        entry::Line& l = in.doc.lines[0];
        l.ITEM = QStringLiteral("THALI");
        l.QTY = 1;
        l.PR_A_F_S = l.AMOUNT = amount;
        l.IGST_RATE = 5;
        in.doc.footer = entry::BillFooter{};
        in.doc.footer->DISP = disc;
        in.doc.footer->TX_PER = vat;
        restaurant::tableBillTotals(in.doc);
        return in;
    }
};

}  // namespace

TEST_F(RestaurantPrint, EachKitchenTicketCountsItsOwnPricedLines)
{
    for (int lines : {3, 2}) {
        const OrderSlip s = fillKitchenTicket(ticket(lines, lines), QStringLiteral("15-06-2024"),
                                              QStringLiteral("5"), CompanyLines{});
        EXPECT_EQ(s.records.rowCount(), lines);
        EXPECT_EQ(caption(s, "LBLTO"), QString::number(lines));
        EXPECT_EQ(caption(s, "LBLWT"), "Ramu");
        EXPECT_EQ(caption(s, "LBLkot"), QString::number(lines));
        EXPECT_EQ(caption(s, "LBLDt"), "15-06-2024");
        EXPECT_EQ(caption(s, "LBLtbl"), "5");
        EXPECT_EQ(caption(s, "LBLtm"), "19:05:00");
        EXPECT_TRUE(s.layout.control(QStringLiteral("Label11"))->visible);
        for (const LayoutInstance::Skipped& k : s.layout.skipped())
            EXPECT_FALSE(k.missing) << k.control.toStdString();
    }
}

// The order window's kitchen ticket (PRT6, PRT7, PRT8: "KOT" on the slip's layout, straight to
// the printer) is this fill over the order's lines; nothing in the order window offers it.
TEST_F(RestaurantPrint, AnOrdersKitchenTicketPrintsTheOrdersLines)
{
    entry::Order o = ticket(9, 2);
    o.table = 0;
    o.time.clear();
    const OrderSlip s =
        fillKitchenTicket(o, QStringLiteral("15/06/2024"), QString(), CompanyLines{});
    EXPECT_EQ(caption(s, "lblst"), "KOT");
    EXPECT_EQ(caption(s, "LBLkot"), "9");
    EXPECT_EQ(caption(s, "LBLWT"), "Ramu");
    const PageDocument doc = paginate(s.layout, s.records);
    const QStringList texts = test::pageTexts(doc);
    for (const char* line : {"ITEM1", "ITEM2", "KOT", "9", "15/06/2024"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(line))) << line;
    EXPECT_FALSE(texts.contains("NOTHING")) << "a line without an amount";
}

TEST_F(RestaurantPrint, TheOrderSlipKeepsItsOwnHeader)
{
    entry::Order o = ticket(4, 1);
    const OrderSlip s = fillOrderSlip(o, entry::kOrderKind, CompanyLines{});
    EXPECT_FALSE(s.layout.control(QStringLiteral("Label11"))->visible);
    EXPECT_EQ(caption(s, "LBLtbl"), QString());
    EXPECT_EQ(caption(s, "Label5"), "Order No.");
}

TEST_F(RestaurantPrint, TheTableBillFillsItsFiveFooterLabelsAndTheNetInWords)
{
    const PrintInput in = tableBill(100000);
    const BillPrint p = tableBillCompact(in, QStringLiteral("10"), QStringLiteral("5"));
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "LBLkot"), "12");
    EXPECT_EQ(caption(p, "LBLDt"), "15-06-2024");
    EXPECT_EQ(caption(p, "LBLtbl"), "5");
    EXPECT_EQ(caption(p, "LBLtm"), "20:00:00");
    EXPECT_EQ(caption(p, "LBLWT"), "Ramu");
    EXPECT_EQ(caption(p, "LBLTOt"), "100000");
    EXPECT_EQ(caption(p, "LBLdisp"), "Disc.  10 %");
    EXPECT_EQ(caption(p, "LBLdisam"), "10,000.00");
    EXPECT_EQ(caption(p, "LBLTxp"), " Vat 5 %");
    EXPECT_EQ(caption(p, "LBLsvm"), "5,000.00");
    EXPECT_EQ(caption(p, "LBLnet"), "95,000.00");
    EXPECT_EQ(p.lines.rowCount(), 1);
    const BillPrint words =
        tableBillCompact(tableBill(100050, 0, 0), QStringLiteral("0"), QString());
    EXPECT_EQ(caption(words, "LBLnump"), "Rupees One lakh Fifty only.");
    EXPECT_EQ(caption(words, "LBLTxp"), " Vat  %") << "an empty VAT box";
}

// The net in words stands between "Rupees" and "only." each side of one blank; the words of a
// two-digit net, or of one whose leading group has no word, begin with a blank of their own.
TEST_F(RestaurantPrint, TheTableBillsNetInWordsKeepsTheBlankBeforeATwoDigitNet)
{
    const struct {
        double net;
        const char* printed;
    } cases[] = {
        {55, "Rupees  Fifty Five only."},
        {10, "Rupees  Ten only."},
        {99, "Rupees  Ninety Nine only."},
        {100, "Rupees One Hundred only."},
        {1250, "Rupees One Thousand Two Hundred Fifty only."},
        {100050, "Rupees One lakh Fifty only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.net);
        const BillPrint p = tableBillCompact(tableBill(c.net, 0, 0), QStringLiteral("0"),
                                             QStringLiteral("0"));
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(caption(p, "LBLnump"), QString::fromLatin1(c.printed));
    }
}
