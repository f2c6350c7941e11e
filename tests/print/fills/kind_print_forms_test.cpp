// What each trading kind's print does where the kinds differ, one table per form over the six
// kinds: every case a document saved by its kind's store and printed from the stored document,
// read back from the print.
#include "kind_print_forms.h"
#include "engine/entry/doc_kinds.h"
#include "support/ledger_fixture.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

using namespace lekha;
using namespace lekha::print;
using lekha::print::test_forms::KindPrintForms;

namespace {

TEST_F(KindPrintForms, TheNotesFollowTheLinesUnlessEveryLineIsFilledExceptOnTheSale)
{
    // The notes come after the first empty line, so a bill of all 104 lines has none, but the
    // sale's line set goes on to its notes after its last line too.
    const struct {
        const entry::DocKind* kind;
        bool afterFullBill;
    } cases[] = {
        {&entry::kSaleKind, true},         {&entry::kPurchaseKind, false},
        {&entry::kSalesReturnKind, false}, {&entry::kPurchaseReturnKind, false},
        {&entry::kStockInKind, false},     {&entry::kStockOutKind, false},
    };
    const QString note = QStringLiteral("GOODS ONCE SOLD WILL NOT BE TAKEN BACK");
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 3, note);
        store(*c.kind, 2, entry::Document::kMaxLines, note);
        const QStringList shortBill = printedItems(*c.kind, 1);
        EXPECT_EQ(shortBill.size(), 4);
        EXPECT_EQ(shortBill.value(3), note);
        const QStringList fullBill = printedItems(*c.kind, 2);
        EXPECT_EQ(fullBill.contains(note), c.afterFullBill);
        EXPECT_EQ(fullBill.count(QStringLiteral("Pen")), entry::Document::kMaxLines);
    }
}

TEST_F(KindPrintForms, PrintFormatsThreeFiveAndSixPrintEachKindsOwnLayouts)
{
    // The small bill (3), the compact bill (5) and the counter slip (6, with tax lines on a taxed
    // bill) on the save's print and on REPRINT; a kind without them prints its invoice of layout 1
    // there, or nothing. The purchase's save asks nothing and prints nothing: REPRINT alone.
    constexpr const char* kSmall = "RPTSALES";
    constexpr const char* kCounter = "RPTSALES_CU_GST";
    constexpr const char* kWide = "RPTZORMW";
    constexpr const char* kA5 = "RPTZORA5";
    const struct {
        const entry::DocKind* kind;
        bool savePrints;
        std::array<const char*, 3> saved;  // formats 3, 5, 6; null: nothing printed
        std::array<const char*, 3> reprinted;
    } cases[] = {
        {&entry::kSaleKind, true, {kSmall, kSmall, kCounter}, {kSmall, kSmall, kCounter}},
        {&entry::kPurchaseKind, false, {nullptr, nullptr, nullptr}, {kWide, nullptr, kA5}},
        {&entry::kSalesReturnKind, true, {kSmall, kSmall, kCounter}, {kWide, kA5, kA5}},
        {&entry::kPurchaseReturnKind, true, {nullptr, kSmall, nullptr}, {kWide, kA5, kA5}},
        {&entry::kStockInKind, true, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}},
        {&entry::kStockOutKind, true, {kSmall, kSmall, kCounter}, {kSmall, kSmall, kCounter}},
    };
    constexpr qint16 kFormats[] = {3, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 3, {}, QStringLiteral("SGST"));
        for (int f = 0; f < 3; ++f) {
            SCOPED_TRACE(kFormats[f]);
            if (c.savePrints) {
                EXPECT_EQ(layoutName(printedOn(*c.kind, 1, kFormats[f], PrintRoute::Save)),
                          QString::fromLatin1(c.saved[f]));
            }
            EXPECT_EQ(layoutName(printedOn(*c.kind, 1, kFormats[f], PrintRoute::Reprint)),
                      QString::fromLatin1(c.reprinted[f]));
        }
    }
}

TEST_F(KindPrintForms, ALongBillGoesToThePageByPagePrintsOrCarriesItsTotalOver)
{
    // Six lines at three a page on format 4 of layout 1: the page-by-page IGST and CGST/SGST
    // prints; the purchase runs on over its own layout's pages, each break carrying the total
    // of the lines above it over.
    const struct {
        const entry::DocKind* kind;
        const char* igst;
        const char* sgst;
        bool carried;
    } cases[] = {
        {&entry::kSaleKind, "RPTIGST_DMP", "RPTZORM_DMP_DIS", false},
        {&entry::kPurchaseKind, "RPTIGST", "RPTZORM_DMP", true},
        {&entry::kSalesReturnKind, "RPTIGST_DMP", "RPTZORM_DMP_DIS", false},
        {&entry::kPurchaseReturnKind, "RPTIGST_DMP", "RPTZORM_DMP_DIS", false},
        {&entry::kStockInKind, "RPTIGST_DMP", "RPTZORM_DMP_DIS", false},
        {&entry::kStockOutKind, "RPTIGST_DMP", "RPTZORM_DMP_DIS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 6, {}, QStringLiteral("IGST"));
        store(*c.kind, 2, 6, {}, QStringLiteral("SGST"));
        for (const auto& [number, layout] : {std::pair{1, c.igst}, std::pair{2, c.sgst}}) {
            const std::optional<BillPrint> p =
                printedOn(*c.kind, number, 4, PrintRoute::Reprint, 3);
            ASSERT_TRUE(p);
            EXPECT_EQ(layoutName(p), QString::fromLatin1(layout));
            QStringList items;
            QStringList captions;  // the carried total's caption stands in the last tax column
            for (int r = 0; r < p->lines.rowCount(); ++r) {
                items << p->lines.value(r, QStringLiteral("ITEM")).toString();
                captions << p->lines.value(r, QStringLiteral("SGST_AMOUNT")).toString();
            }
            EXPECT_EQ(items.count(QStringLiteral("Pen")), 6) << layout;
            EXPECT_EQ(captions.contains(QString::fromLatin1(kCarriedForward)), c.carried) << layout;
        }
    }
}

TEST_F(KindPrintForms, TheFootLinesAddThePartysPreviousBalanceExceptOnThePurchase)
{
    // A customer who owes the shop 1,000.00, or a supplier the shop owes 1,000.00, from the
    // opening balance; the entry's foot lines under "PREVIOUS BALANCE IN BILL" call its own amount
    // "Current Bill Amount" and add that balance, then the grand total. The purchase's have no
    // such lines: its net line stays "NET AMOUNT".
    const struct {
        const entry::DocKind* kind;
        const char* party;
        bool supplier;
        const char* previous;  // null: no previous balance printed
    } cases[] = {
        {&entry::kSaleKind, "Mohan Stores", false, "1,000.00"},
        {&entry::kPurchaseKind, "Lal Traders", true, nullptr},
        {&entry::kSalesReturnKind, "Sita Stores", false, "1,000.00"},
        {&entry::kPurchaseReturnKind, "Ram Traders", true, "1,000.00"},
        {&entry::kStockInKind, "Shyam Traders", true, "1,000.00"},
        {&entry::kStockOutKind, "Gita Stores", false, "1,000.00"},
    };
    test::settings().D_prv_bal_show = 1;
    test::settings().d_rpt_due_pt = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        test::addAccount(
            books.file, QString::fromLatin1(c.party), c.supplier ? 0 : 1000, c.supplier ? 1000 : 0,
            c.supplier ? QStringLiteral("Sundry Creditors") : QStringLiteral("Sundry Debtors"),
            QStringLiteral("D"));
        entry::Document doc = test::kindBill(
            *c.kind, 1,
            {test::saleLine(QStringLiteral("Pen"), 1, 10, 5, 0, "B1", test::saleTypeOf(*c.kind))});
        doc.party.name = QString::fromLatin1(c.party);
        const entry::SaveResult saved = test::storeAs(*c.kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const StoredBillInput stored = storedBillInput(test::storedSource(), *c.kind, 1);
        ASSERT_TRUE(stored.input) << stored.message.toStdString();
        QStringList foot;
        for (const FootLine& f : footLines(*stored.input))
            foot << f.caption.trimmed() + u'=' + f.value.trimmed();
        const std::string printed = foot.join(u'|').toStdString();
        if (!c.previous) {
            EXPECT_TRUE(foot.value(1).startsWith(QStringLiteral("NET AMOUNT="))) << printed;
            EXPECT_EQ(foot.size(), 2) << printed;
            continue;
        }
        EXPECT_TRUE(foot.value(1).startsWith(QStringLiteral("Current Bill Amount="))) << printed;
        EXPECT_EQ(foot.value(2),
                  QStringLiteral("Previous Dues=") + QString::fromLatin1(c.previous));
        EXPECT_TRUE(foot.value(3).startsWith(QStringLiteral("Grand Total="))) << printed;
        EXPECT_EQ(foot.size(), 4) << printed;
    }
}

TEST_F(KindPrintForms, TheItemCodeStandsForTheNameInTheLineSetsThatPrintIt)
{
    // "IITEM CODE PRINT" on: the sale's, the sales return's and the purchase return's line sets
    // print the line's item code where its name would stand (the returns store no code with
    // their lines, so a stored return prints the empty code); the purchase's, the stock journal
    // in's and the stock out's print the name whatever the setting.
    const struct {
        const entry::DocKind* kind;
        const char* item;
    } cases[] = {
        {&entry::kSaleKind, "P-01"},    {&entry::kPurchaseKind, "Pen"},
        {&entry::kSalesReturnKind, ""}, {&entry::kPurchaseReturnKind, ""},
        {&entry::kStockInKind, "Pen"},  {&entry::kStockOutKind, "Pen"},
    };
    test::settings().D_ITEM_CODE_PRINT = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 2);
        EXPECT_EQ(printedItems(*c.kind, 1), QStringList(2, QString::fromLatin1(c.item)));
    }
}

TEST_F(KindPrintForms, ThePageByPagePrintsWriteTheirBillHeadFieldsByEachKindsRule)
{
    // A long bill paid in CASH, the bill information off (D_BILL_INFO_SHOW 0, no order number)
    // and "PAY MODE" the tenth field's caption: a page that writes its fields by the setting
    // leaves the tenth empty; one that writes them always shows the caption over the payment
    // mode; one that writes none keeps the layout's own. The purchase has no page-by-page prints;
    // the D pages are the sale's and the sales return's.
    enum Head { BySettings, Always, LayoutsOwn };
    const struct {
        const entry::DocKind* kind;
        Head igstG;                 // RPTIGST_G page by page
        Head sgstG;                 // RPTZORMW_DIS
        std::optional<Head> sgstD;  // RPTZORMW_DIS_D
    } cases[] = {
        {&entry::kSaleKind, BySettings, BySettings, BySettings},
        {&entry::kSalesReturnKind, LayoutsOwn, Always, Always},
        {&entry::kPurchaseReturnKind, LayoutsOwn, LayoutsOwn, std::nullopt},
        {&entry::kStockInKind, LayoutsOwn, LayoutsOwn, std::nullopt},
        {&entry::kStockOutKind, BySettings, BySettings, std::nullopt},
    };
    test::settings().D_BILL_INFO_SHOW = 0;
    test::settings().D_OD_NO_P = 0;
    test::settings().D_bl_OTH_FLD10 = QStringLiteral("PAY MODE");
    test::settings().D_ST_AD_SALE = 0;
    test::settings().RPT_NO = 4;
    test::settings().dbDl = 2;
    const auto tenth = [](const BillPrint& p) {
        const Control* caption = p.layout.control(QStringLiteral("LBL_BL_HD10_C"));
        const Control* value = p.layout.control(QStringLiteral("LBLBHD10"));
        EXPECT_TRUE(caption && value) << p.layout.layout().name.toStdString();
        return caption && value ? caption->caption + u'|' + value->caption : QString();
    };
    const auto expected = [&](Head head, const char* layout) {
        if (head == BySettings)
            return QStringLiteral("|");
        if (head == Always)
            return QStringLiteral("PAY MODE|CASH");
        return tenth(openBillPrint(QString::fromLatin1(layout)));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 3, {}, QStringLiteral("IGST"), 10);
        store(*c.kind, 2, 3, {}, QStringLiteral("SGST"), 10);
        const StoredBillInput igst = storedBillInput(test::storedSource(), *c.kind, 1);
        const StoredBillInput sgst = storedBillInput(test::storedSource(), *c.kind, 2);
        ASSERT_TRUE(igst.input && sgst.input);
        const BillPrint igstG =
            PRT_IGST_PG_G(*igst.input, invoiceFrame(*igst.input, InvoiceStyle::kG));
        EXPECT_EQ(igstG.layout.layout().name, QStringLiteral("RPTIGST_G"));
        EXPECT_EQ(tenth(igstG), expected(c.igstG, "RPTIGST_G"));
        const std::optional<BillPrint> sgstG = saleBillPrint(*sgst.input, PrintRoute::Reprint);
        ASSERT_TRUE(sgstG);
        EXPECT_EQ(sgstG->layout.layout().name, QStringLiteral("RPTZORMW_DIS"));
        EXPECT_EQ(tenth(*sgstG), expected(c.sgstG, "RPTZORMW_DIS"));
        if (c.sgstD) {
            const BillPrint sgstD = PRT_SGST_PG_D(*sgst.input);
            EXPECT_EQ(sgstD.layout.layout().name, QStringLiteral("RPTZORMW_DIS_D"));
            EXPECT_EQ(tenth(sgstD), expected(*c.sgstD, "RPTZORMW_DIS_D"));
        }
    }
}

TEST_F(KindPrintForms, ThePageByPageGPrintsShowThePartyByEachKindsRule)
{
    // A long bill to a party with a second address line, a licence number, a mobile and a GSTIN:
    // most page-by-page G prints show its name and two address lines alone, the layout keeping
    // its LBLPHD4 and LBLPHD5; the purchase return's IGST pages show the licence number, the
    // mobile and the GSTIN there, as its one-page IGST print does. The purchase has no
    // page-by-page prints.
    const struct {
        const entry::DocKind* kind;
        bool igstAsOnePage;  // RPTIGST_G page by page
    } cases[] = {
        {&entry::kSaleKind, false},          {&entry::kSalesReturnKind, false},
        {&entry::kPurchaseReturnKind, true}, {&entry::kStockInKind, false},
        {&entry::kStockOutKind, false},
    };
    test::settings().D_ST_AD_SALE = 0;
    test::settings().RPT_NO = 4;
    test::settings().dbDl = 2;
    const auto partyLines = [](const BillPrint& p) {
        QStringList lines;
        for (const char* name : {"LBLPHD1", "LBLPHD2", "LBLPHD3", "LBLPHD4", "LBLPHD5"}) {
            const Control* c = p.layout.control(QString::fromLatin1(name));
            lines << (c ? c->caption : QStringLiteral("(none)"));
        }
        return lines;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        for (const qint64 number : {1, 2}) {
            std::vector<entry::Line> lines;
            const QString type = number == 1 ? QStringLiteral("IGST") : QStringLiteral("SGST");
            for (int n = 0; n < 3; ++n)
                lines.push_back(test::saleLine(QStringLiteral("Pen"), 1, 10, 5, 0, "B1", type));
            entry::Document doc = test::kindBill(*c.kind, number, std::move(lines));
            doc.header.saleType = type;
            doc.party.address = {QStringLiteral("12 MARKET ROAD"), QStringLiteral("NEAR BUS STAND"),
                                 QString()};
            doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
            doc.party.PARTY_MOBILE = QStringLiteral("9876543210");
            doc.party.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
            ASSERT_TRUE(test::storeAs(*c.kind, doc).saved);
        }
        const StoredBillInput igst = storedBillInput(test::storedSource(), *c.kind, 1);
        const StoredBillInput sgst = storedBillInput(test::storedSource(), *c.kind, 2);
        ASSERT_TRUE(igst.input && sgst.input);
        const QString name = test::partyOf(*c.kind);
        const QStringList own = partyLines(openBillPrint(QStringLiteral("RPTIGST_G")));
        const QStringList nameAndAddress = {name, QStringLiteral("12 MARKET ROAD"),
                                            QStringLiteral("NEAR BUS STAND"), own[3], own[4]};
        const QStringList numbers = {name, QStringLiteral("12 MARKET ROAD"),
                                     QStringLiteral("DL-20B-123"), QStringLiteral("9876543210"),
                                     QStringLiteral("29ABCDE1234F1Z5")};
        EXPECT_EQ(
            partyLines(PRT_IGST_PG_G(*igst.input, invoiceFrame(*igst.input, InvoiceStyle::kG))),
            c.igstAsOnePage ? numbers : nameAndAddress);
        const std::optional<BillPrint> sgstG = saleBillPrint(*sgst.input, PrintRoute::Reprint);
        ASSERT_TRUE(sgstG);
        const QStringList ownSgst = partyLines(openBillPrint(QStringLiteral("RPTZORMW_DIS")));
        EXPECT_EQ(partyLines(*sgstG),
                  (QStringList{name, QStringLiteral("12 MARKET ROAD"),
                               QStringLiteral("NEAR BUS STAND"), ownSgst[3], ownSgst[4]}));
    }
}

TEST_F(KindPrintForms, TheWideInvoicesHiddenTotalsRowHoldsEachKindsFigures)
{
    // A bill of 1,000.00 taxed 12 % (60.00 CGST and SGST, or 120.00 IGST), no discount, on each
    // wide invoice its kind prints: the hidden totals row's discount, gross, column total and SGST
    // total. "own": the layout's stored caption, the fill leaving it; "0": the discount as a plain
    // number; "": the discount's empty amount text; null: not checked.
    struct Row {
        qint16 format;
        bool layoutG;  // else layout 1 (format 8 is layout D on either)
        bool igst;
        const char* layout;
        std::array<const char*, 4> totals;  // LBL_DIS_TOT, LBL_G_TOT, LBLSBV, LBL_SGST_TOT
    };
    constexpr const char* own = kOwn;
    constexpr const char* gross = "1,000.00";
    constexpr const char* sgst = "60.00";
    const auto onePage = [&](bool taxTotals, bool plainOnIgst) {
        return std::vector<Row>{
            {4,
             false,
             true,
             "RPTIGST",
             {plainOnIgst ? "0" : "", gross, gross, taxTotals ? nullptr : own}},
            {4, false, false, "RPTZORM_DMP", {"", gross, gross, taxTotals ? sgst : own}},
        };
    };
    const auto layoutG = [&](bool format3TaxTotals) {
        std::vector<Row> rows = {
            {4, true, true, "RPTIGST_G", {"", gross, own, own}},
            {4, true, false, "RPTZORMW", {"", gross, gross, own}},
        };
        if (format3TaxTotals)
            rows.push_back({3, true, false, "RPTZORMW", {"0", gross, gross, sgst}});
        return rows;
    };
    const auto layoutD = [&](const char* wide, std::array<const char*, 4> igst,
                             std::array<const char*, 4> sgstBill) {
        return std::vector<Row>{{8, false, true, "RPTIGST_D", igst},
                                {8, false, false, wide, sgstBill}};
    };
    const auto join = [](std::initializer_list<std::vector<Row>> parts) {
        std::vector<Row> rows;
        for (const std::vector<Row>& p : parts)
            rows.insert(rows.end(), p.begin(), p.end());
        return rows;
    };
    const std::array<const char*, 4> dGross = {"", gross, gross, own};
    const struct {
        const entry::DocKind* kind;
        std::vector<Row> prints;
    } cases[] = {
        {&entry::kSaleKind,
         join({onePage(false, false), layoutG(false), layoutD("RPTZORMW_D", dGross, dGross)})},
        // Every format on layout 1: the tax totals written, RPTIGST's discount a plain number.
        {&entry::kPurchaseKind, onePage(true, true)},
        {&entry::kSalesReturnKind,
         join({onePage(false, false), layoutG(true), layoutD("RPTZORMW_D", dGross, dGross)})},
        {&entry::kPurchaseReturnKind,
         join({onePage(false, false), layoutG(true),
               layoutD("RPTZORMW_D", {"", gross, own, own}, {"0", own, gross, own})})},
        {&entry::kStockInKind,
         join({onePage(false, false), layoutG(false),
               layoutD("RPTZORMW_D", {"", own, own, own}, {"", own, own, own})})},
        {&entry::kStockOutKind,
         join({onePage(false, false), layoutG(false),
               layoutD("RPTEST", {"", gross, own, own}, {"0", own, gross, sgst})})},
    };
    constexpr const char* kLabels[] = {"LBL_DIS_TOT", "LBL_G_TOT", "LBLSBV", "LBL_SGST_TOT"};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        for (const qint64 number : {1, 2}) {
            const QString type = number == 1 ? QStringLiteral("IGST") : QStringLiteral("SGST");
            entry::Document doc =
                test::kindBill(*c.kind, number,
                               {test::saleLine(QStringLiteral("Pen"), 10, 100, 12, 0, "B1", type)});
            doc.header.saleType = type;
            const entry::SaveResult saved = test::storeAs(*c.kind, doc);
            ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        }
        for (const Row& r : c.prints) {
            SCOPED_TRACE(r.layout);
            SCOPED_TRACE(r.format);
            const std::optional<BillPrint> p =
                printedOn(*c.kind, r.igst ? 1 : 2, r.format, PrintRoute::Reprint, 20, r.layoutG);
            ASSERT_TRUE(p);
            ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
            expectLabels(*p, kLabels, r.totals);
        }
    }
}

TEST_F(KindPrintForms, TheWideInvoicesPrintThePartysNumbersInEachKindsForm)
{
    // A party with a second address line, a licence number, a mobile and a GSTIN, on each
    // one-page wide invoice its kind prints: LBLPHD3 to LBLPHD5 under the name and first address
    // line, and the GSTIN and mobile labels beside the address. "own": the layout's stored
    // caption, the fill leaving it.
    constexpr const char* own = kOwn;
    constexpr const char* address2 = "NEAR BUS STAND";
    constexpr const char* licence = "DL-20B-123";
    constexpr const char* mobile = "9876543210";
    constexpr const char* gstin = "29ABCDE1234F1Z5";
    constexpr const char* gstinLine = "GSTIN : 29ABCDE1234F1Z5";
    struct Row {
        qint16 format;
        bool layoutG;  // else layout 1 (format 8 is layout D on either)
        bool igst;
        const char* layout;
        std::array<const char*, 5> party;  // LBLPHD3, LBLPHD4, LBLPHD5, LBL_P_GSTN, LBL_P_MOB
    };
    // Family 1's two: the GSTIN and mobile after their captions, or bare.
    const auto family1 = [&](const char* mobileLine, bool bare, bool mobileUnderAddress) {
        const char* gstinText = bare ? gstin : gstinLine;
        const char* mobileText = bare ? mobile : mobileLine;
        return std::vector<Row>{
            {4, false, true, "RPTIGST",
             mobileUnderAddress
                 ? std::array<const char*, 5>{address2, mobile, own, own, own}
                 : std::array<const char*, 5>{address2, own, own, gstinText, mobileText}},
            {4, false, false, "RPTZORM_DMP", {address2, own, own, gstinText, mobileText}},
        };
    };
    // Layouts G and D: the licence, mobile and GSTIN bare on the IGST and G invoices, or the
    // licence alone or after the second address line with the captioned mobile and GSTIN; on
    // the CGST/SGST D invoice the second address line, the licence alone or after a blank.
    const auto layoutsGAndD = [&](const char* mobileLine, bool bare, const char* wideD,
                                  bool licenceAloneOnD) {
        const std::array<const char*, 5> g =
            bare ? std::array<const char*, 5>{licence, mobile, gstin, own, own}
                 : std::array<const char*, 5>{licence, mobileLine, gstinLine, own, own};
        return std::vector<Row>{
            {4, true, true, "RPTIGST_G", g},
            {4, true, false, "RPTZORMW", g},
            {8, false, true, "RPTIGST_D", g},
            {8,
             false,
             false,
             wideD,
             {address2, licenceAloneOnD ? licence : " DL-20B-123", gstinLine, own, own}},
        };
    };
    const auto join = [](std::vector<Row> a, const std::vector<Row>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    constexpr const char* saleMobile = "Ph. No. : 9876543210";
    constexpr const char* returnMobile = "Ph. No.  : 9876543210";
    const struct {
        const entry::DocKind* kind;
        std::vector<Row> prints;
    } cases[] = {
        {&entry::kSaleKind, join(family1(saleMobile, false, false),
                                 layoutsGAndD(saleMobile, false, "RPTZORMW_D", false))},
        {&entry::kPurchaseKind, family1(saleMobile, true, true)},
        {&entry::kSalesReturnKind, join(family1(returnMobile, false, false),
                                        layoutsGAndD(returnMobile, false, "RPTZORMW_D", false))},
        {&entry::kPurchaseReturnKind, join(family1(saleMobile, true, false),
                                           layoutsGAndD(saleMobile, true, "RPTZORMW_D", false))},
        {&entry::kStockInKind, join(family1(saleMobile, true, false),
                                    layoutsGAndD(saleMobile, true, "RPTZORMW_D", true))},
        {&entry::kStockOutKind, join(family1(returnMobile, false, false),
                                     layoutsGAndD(returnMobile, false, "RPTEST", true))},
    };
    constexpr const char* kLabels[] = {"LBLPHD3", "LBLPHD4", "LBLPHD5", "LBL_P_GSTN", "LBL_P_MOB"};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        for (const qint64 number : {1, 2}) {
            const QString type = number == 1 ? QStringLiteral("IGST") : QStringLiteral("SGST");
            entry::Document doc = test::kindBill(
                *c.kind, number, {test::saleLine(QStringLiteral("Pen"), 1, 10, 5, 0, "B1", type)});
            doc.header.saleType = type;
            doc.party.address = {QStringLiteral("12 MARKET ROAD"), QString::fromLatin1(address2),
                                 QString()};
            doc.party.PARTY_DL_NO = QString::fromLatin1(licence);
            doc.party.PARTY_MOBILE = QString::fromLatin1(mobile);
            doc.party.PARTY_GSTIN = QString::fromLatin1(gstin);
            const entry::SaveResult saved = test::storeAs(*c.kind, doc);
            ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        }
        for (const Row& r : c.prints) {
            SCOPED_TRACE(r.layout);
            SCOPED_TRACE(r.format);
            const std::optional<BillPrint> p =
                printedOn(*c.kind, r.igst ? 1 : 2, r.format, PrintRoute::Reprint, 20, r.layoutG);
            ASSERT_TRUE(p);
            ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
            expectLabels(*p, kLabels, r.party);
        }
    }
}

}  // namespace
