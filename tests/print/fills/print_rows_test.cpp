// The rows, lines and blocks of the invoices, each kind's print read back from a document saved
// through its store: how far a page is filled, what a non-stock or untaxed line shows, the small
// bill's address and "For" lines, and the page-by-page D prints' footer and bill head.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/paginator.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/made_masters.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

using Route = std::function<std::optional<BillPrint>(const PrintInput&)>;

class PrintRows : public test::BillFillTest {
protected:
    test::SaleBooks books;

    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        books.batch(QStringLiteral("Pen"), QStringLiteral("B9"), 100000);
        // A service the shop bills without stock.
        test::MadeProduct carriage =
            test::madeProduct(QStringLiteral("CR1"), QStringLiteral("Carriage"));
        carriage.stockItem = QStringLiteral("N");
        test::addProduct(carriage);
    }

    static entry::Line pen(double tax = 12, const char* type = "SGST")
    {
        return test::saleLine("Pen", 1, 50, tax, 5, "B9", QString::fromLatin1(type));
    }

    // `lines` saved as document `number` of `kind` with `notes` notes and `sundries` sundries,
    // read back as its prints read it.
    PrintInput stored(const entry::DocKind& kind, qint64 number, const char* type,
                      std::vector<entry::Line> lines, int notes = 0, int sundries = 0)
    {
        entry::Document doc = test::saleBill(number, std::move(lines), QString::fromLatin1(type));
        doc.party.address[1] = QStringLiteral("Near Temple");
        for (int n = 0; n < notes; ++n)
            doc.notes.lines[n] = QStringLiteral("NOTE %1").arg(n + 1);
        for (int n = 0; n < sundries; ++n)
            doc.sundries.push_back(sundry("FREIGHT", 0, "", 10, true));
        doc.payments = {{QStringLiteral("CASH"), 10, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(kind, doc);
        EXPECT_TRUE(saved.saved) << saved.message.toStdString();
        StoredBillInput read = storedBillInput(test::storedSource(), kind, number);
        EXPECT_TRUE(read.input) << read.message.toStdString();
        PrintInput in = read.input.value_or(PrintInput{});
        in.company.comp_N = QStringLiteral("GANESH TRADERS");
        in.pictureFolder = books.file.folder();
        in.settings.D_PG_BT_AD = 0;
        return in;
    }
    static std::vector<entry::Line> pens(int count, const char* type)
    {
        return std::vector<entry::Line>(count, pen(12, type));
    }
    static BillPrint printed(const Route& route, const PrintInput& in)
    {
        std::optional<BillPrint> p = route(in);
        EXPECT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
        return p ? std::move(*p) : BillPrint{};
    }
    static QString field(const BillPrint& p, int row, const char* name)
    {
        return p.lines.value(row, QString::fromLatin1(name)).toString();
    }
};

Route layout1()
{
    return [](const PrintInput& in) { return PRT1(in); };
}

TEST_F(PrintRows, TheLastPageIsFilledUpByTheRowsItsLayoutCounts)
{
    // The notes (and the return heading) print after the lines but count in no fill: the
    // purchase's RPTIGST fills while its count is not above dbDl, its RPTZORMW and the return's
    // while the count is below their page; the return's IGST bill of dbDl rows goes page by page.
    const struct {
        const char* what;
        const entry::DocKind* kind;
        const char* type;
        qint16 format;
        int lines, notes;
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        int blanks;
    } cases[] = {
        {"purchase, 5 rows", &entry::kPurchaseKind, "IGST", 1, 5, 2, 20, 0, 0, "RPTIGST", 16},
        {"purchase, 21 rows", &entry::kPurchaseKind, "IGST", 3, 21, 1, 20, 0, 0, "RPTIGST", 0},
        {"purchase, L 24", &entry::kPurchaseKind, "SGST", 3, 10, 2, 30, 1440, 240, "RPTZORMW", 14},
        {"purchase, L 26", &entry::kPurchaseKind, "SGST", 3, 10, 0, 30, 1000, 240, "RPTZORMW", 16},
        {"return, 3 rows", &entry::kSalesReturnKind, "IGST", 1, 3, 2, 20, 0, 0, "RPTIGST", 17},
        {"return, 19 rows", &entry::kSalesReturnKind, "IGST", 1, 19, 3, 20, 0, 0, "RPTIGST", 1},
        {"return, 20 rows", &entry::kSalesReturnKind, "IGST", 1, 20, 1, 20, 0, 0, "RPTIGST_DMP", 0},
        {"return, L 27", &entry::kSalesReturnKind, "SGST", 3, 10, 2, 30, 720, 240, "RPTZORMW", 17},
        {"return, L 15.5", &entry::kSalesReturnKind, "SGST", 3, 10, 1, 15.5, 0, 0, "RPTZORMW", 6},
        {"return, L below", &entry::kSalesReturnKind, "SGST", 3, 30, 2, 30, 720, 240, "RPTZORMW",
         0},
    };
    qint64 number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintInput in = stored(*c.kind, ++number, c.type, pens(c.lines, c.type), c.notes);
        in.settings.RPT_NO = c.format;
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        for (int twice = 0; twice < 2; ++twice) {
            const BillPrint p = printed(layout1(), in);
            EXPECT_EQ(layoutName(p), QString::fromLatin1(c.layout));
            EXPECT_EQ(p.lines.rowCount(), c.lines + c.notes + c.blanks);
            // The notes follow the lines; the blank rows come after them.
            if (c.notes > 0) {
                EXPECT_EQ(field(p, c.lines, "ITEM"), u"NOTE 1");
            }
        }
    }
}

TEST_F(PrintRows, ANonStockLineShowsNoQuantityUnitRateOrDiscountAndAnUntaxedBreakageLineNoRate)
{
    // Each kind's line set as its layouts 1, G and D print it: the product's type decides the
    // returns' columns as it decides the sale's; the breakage entry leaves a rate of 0 empty.
    const struct {
        const char* what;
        const entry::DocKind* kind;
        bool service;  // the non-stock "Carriage" in place of the pen
        double tax;
        const char *qty, *unit;
        bool rate;  // PR_A_F_S holds the line's rate; else it is empty
        const char *discount, *taxRate;
    } cases[] = {
        {"sales return, stock", &entry::kSalesReturnKind, false, 12, "1", "PCS", true, "5", "12"},
        {"sales return, service", &entry::kSalesReturnKind, true, 12, "", "", false, "", "12"},
        {"purchase return, stock", &entry::kPurchaseReturnKind, false, 12, "1", "PCS", true, "5",
         "12"},
        {"purchase return, service", &entry::kPurchaseReturnKind, true, 12, "", "", false, "",
         "12"},
        {"sale, service", &entry::kSaleKind, true, 12, "", "", false, "", "12"},
        {"sale, untaxed", &entry::kSaleKind, false, 0, "1", "PCS", true, "5", "0"},
        {"sales return, untaxed", &entry::kSalesReturnKind, false, 0, "1", "PCS", true, "5", "0"},
        {"breakage, untaxed", &entry::kStockOutKind, false, 0, "1", "PCS", true, "5", ""},
        {"breakage, taxed", &entry::kStockOutKind, false, 12, "1", "PCS", true, "5", "12"},
    };
    const std::pair<const char*, Route> routes[] = {
        {"layout 1", layout1()},
        {"layout G", [](const PrintInput& in) { return PRT_G(in); }},
        {"layout D", [](const PrintInput& in) { return std::optional(PRT_D(in)); }},
    };
    qint64 number = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        entry::Line line = pen(c.tax);
        if (c.service) {
            line.ITEM = QStringLiteral("Carriage");
            line.BATCH.clear();
            line.d_pd_ty = QStringLiteral("N");  // as the product pick sets it
        }
        PrintInput in = stored(*c.kind, ++number, "SGST", {pen(), line});
        for (const auto& [name, route] : routes) {
            SCOPED_TRACE(name);
            const BillPrint p = printed(route, in);
            ASSERT_GE(p.lines.rowCount(), 2);
            EXPECT_EQ(field(p, 1, "ITEM"), c.service ? u"Carriage" : u"Pen");
            EXPECT_EQ(field(p, 1, "QTY"), QString::fromLatin1(c.qty));
            EXPECT_EQ(field(p, 1, "IST_UNIT"), QString::fromLatin1(c.unit));
            EXPECT_EQ(!field(p, 1, "PR_A_F_S").isEmpty(), c.rate);
            EXPECT_EQ(field(p, 1, "SDISP"), QString::fromLatin1(c.discount));
            EXPECT_EQ(field(p, 1, "TAXP"), QString::fromLatin1(c.taxRate));
            // The stock line beside it keeps its figures.
            EXPECT_EQ(field(p, 0, "QTY"), u"1");
            EXPECT_EQ(field(p, 0, "TAXP"), u"12");
        }
    }
}

TEST_F(PrintRows, TheBreakageAndReturnSmallBillsPrintTheSecondAddressLineAndTheForLine)
{
    const struct {
        const entry::DocKind* kind;
        bool addressAndFor;
    } cases[] = {{&entry::kStockOutKind, true},
                 {&entry::kSalesReturnKind, true},
                 {&entry::kSaleKind, false}};
    qint64 number = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindLineTable(*c.kind));
        PrintInput in = stored(*c.kind, ++number, "SGST", {pen()});
        in.settings.RPT_NO = 3;
        const BillPrint p = printed([](const PrintInput& i) { return saleBillPrint(i); }, in);
        ASSERT_EQ(layoutName(p), u"RPTSALES");
        EXPECT_EQ(shown(p, "lbl_ad2"), c.addressAndFor);
        EXPECT_EQ(shown(p, "LBLFOR"), c.addressAndFor);
        const std::vector<test::PdfWord> words = test::printedWords(paginate(p.layout, p.lines));
        EXPECT_EQ(test::printsWord(words, "Temple"), c.addressAndFor);
        EXPECT_EQ(test::printsWord(words, "For"), c.addressAndFor);
        if (!c.addressAndFor)
            continue;
        // Its own row under the first address line: the mobile and the headings move down.
        EXPECT_EQ(caption(p, "lbl_ad2"), u"Near Temple");
        EXPECT_EQ(caption(p, "LBLFOR"), u"For GANESH TRADERS");
        EXPECT_EQ(top(p, "lbl_ad2"), 3954);
        EXPECT_EQ(top(p, "lbl_mob"), 3954 + 300);
        EXPECT_EQ(top(p, "Label8"), 4301 + 300);
        EXPECT_GT(top(p, "LBLFOR"), top(p, "lblnump"));
    }
}

TEST_F(PrintRows, TheCgstSgstPagesOfLayoutDPlaceTheFourthFootLineAndTheWordsAsTheKindsPrint)
{
    // The sales return keeps the words where the layout has them and its four lines in one run;
    // the sale puts the words in the fourth line's row and that line one row lower.
    const struct {
        const entry::DocKind* kind;
        int sundries;
        std::vector<int> lines;
        int words;  // -1: the layout's own place
    } cases[] = {
        {&entry::kSalesReturnKind, 1, {1800, 2100, 2400, 2700}, -1},
        {&entry::kSalesReturnKind, 0, {1500, 1800, 2100, 2400}, -1},
        {&entry::kSaleKind, 1, {1800, 2100, 2400, 3000}, 2700},
        {&entry::kSaleKind, 0, {1500, 1800, 2100, 2700}, 2400},
    };
    const int storedWords = LayoutInstance::open(QStringLiteral("RPTZORMW_DIS_D"), nullptr)
                                .control(QStringLiteral("lblnump"))
                                ->top;
    qint64 number = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(entry::kindLineTable(*c.kind)) + " " + std::to_string(c.sundries));
        PrintInput in = stored(*c.kind, ++number, "SGST", {pen()}, 0, c.sundries);
        const BillPrint p = PRT_SGST_PG_D(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(test::footTops(p, 4), c.lines);
        EXPECT_EQ(top(p, "lblnump"), c.words < 0 ? storedWords : c.words);
        EXPECT_TRUE(caption(p, "lblnump").startsWith(u"Rupees"));
    }
}

TEST_F(PrintRows, TheReturnsPagesOfLayoutDPrintTheBillHeadWhateverTheSettingSays)
{
    const std::pair<const char*, std::function<BillPrint(const PrintInput&)>> routes[] = {
        {"IGST", [](const PrintInput& in) { return PRT_IGST_PG_D(in); }},
        {"SGST", [](const PrintInput& in) { return PRT_SGST_PG_D(in); }},
    };
    qint64 number = 70;
    for (const auto& [type, route] : routes) {
        for (qint16 show : {0, 1}) {
            SCOPED_TRACE(std::string(type) + " D_BILL_INFO_SHOW " + std::to_string(show));
            PrintInput in = stored(entry::kSalesReturnKind, ++number, type, {pen(12, type)});
            in.settings.D_BILL_INFO_SHOW = show;
            for (int n = 0; n < 10; ++n)
                in.settings.D_bl_OTH_FLD[n] = QStringLiteral("F%1").arg(n + 1);
            const BillPrint p = route(in);
            ASSERT_TRUE(p.ok()) << p.error.toStdString();
            for (int n = 1; n <= 10; ++n) {
                EXPECT_EQ(caption(p, QStringLiteral("LBL_BL_HD%1_C").arg(n).toLatin1().constData()),
                          QStringLiteral("F%1").arg(n))
                    << n;
            }
            EXPECT_EQ(caption(p, "LBLBHD10"), u"CASH");
        }
    }
}

}  // namespace
