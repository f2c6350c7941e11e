#pragma once

// The label tables' company, party, expected label blocks and the check itself: every label of a
// print's page header, and of its report footer where the row gives it, read back from a document
// saved through its store with a full company and party.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "invoice_checks.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace lekha::print::labels {

using Labels = std::map<QString, QString>;
using Route = std::function<std::optional<BillPrint>(const PrintInput&)>;

// The purchase-side terms as the start-up makes them: the payee line with the company's name,
// and the three fixed lines.
inline const QString kPayeeLine =
    QStringLiteral("1)  Please pay by A/C Payee Cheque   only in favour of  GANESH TRADERS");
inline const QString kTermLine2 = QStringLiteral(
    "2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be "
    "charged till the date of realization of the payment.");
inline const QString kTermLine3 = QStringLiteral(
    "3)  Warranty of all items are covered by the principles or by their authorized "
    "service centres. We don't have any legal or financial liability for the same.");
inline const QString kTermLine4 =
    QStringLiteral("4)  Goods once sold cannot be exchanged or taken back");

// The company: six address lines (the fourth with blanks around it), e-mail, licence, GSTIN, the
// year's terms (the third empty).
inline CompanyLines fullCompany()
{
    CompanyLines c;
    c.comp_N = QStringLiteral("GANESH TRADERS");
    c.CADD2 = QStringLiteral("12 MG ROAD");
    c.CADD3 = QStringLiteral("KOTTAYAM");
    c.CADD4 = QStringLiteral(" NEAR BUS STAND ");
    c.CADD5 = QStringLiteral("Ph. No. : 0481-2222");
    c.CADD6 = QStringLiteral("Email : shop@example.in");
    c.CADD7 = QStringLiteral("PAN AAAPG1234C");
    c.CADD8 = QStringLiteral("32AAAPG1234C1Z5");
    c.CADD9 = QStringLiteral("SBI 0001");
    c.CADD10 = QStringLiteral("TIN 3200");
    c.CMP_DIST_STATE = QStringLiteral("KERALA");
    c.D_INV_SER = QStringLiteral("A/ ");
    c.TAX_NO_LABEL = QStringLiteral("TIN NO");
    c.BANK_LABEL = QStringLiteral("BANK");
    c.D_TM1 = QStringLiteral("1. Goods once sold will not be taken back");
    c.D_TM2 = QStringLiteral("2. Interest @ 18% after 30 days");
    c.D_TM3 = QString();
    c.D_TM4 = QStringLiteral("4. E & O E");
    c.PAYEE_LINE = kPayeeLine;
    c.TERM_LINE2 = kTermLine2;
    c.TERM_LINE3 = kTermLine3;
    c.TERM_LINE4 = kTermLine4;
    return c;
}

inline const QString kName = QStringLiteral("GANESH TRADERS");
inline const QString kLine2 = QStringLiteral("12 MG ROAD");
inline const QString kLine3 = QStringLiteral("KOTTAYAM");
inline const QString kPhone = QStringLiteral("Ph. No. : 0481-2222");
inline const QString kEmail = QStringLiteral("Email : shop@example.in");
inline const QString kState = QStringLiteral("KERALA");
inline const QString kGstinLine = QStringLiteral("GSTIN NO : 32AAAPG1234C1Z5");
inline const QString kPrintName = QStringLiteral("RAVI STORES (P) LTD");
inline const QString kAddress1 = QStringLiteral("12 Market Road");
inline const QString kAddress2 = QStringLiteral("Near Temple");
inline const QString kLicence = QStringLiteral("DL-777");
inline const QString kMobile = QStringLiteral("9876543210");
inline const QString kPartyGstin = QStringLiteral("29AAACR1111A1Z1");

// The company block of the wide invoices, with its fourth line as the layout's fill makes it.
inline Labels companyBlock(const QString& line4)
{
    return {{"LBLCHD1", kName},  {"LBLCHD2", kLine2}, {"LBLCHD3", kLine3},    {"LBLCHD4", line4},
            {"LBLCHD5", kPhone}, {"LBLCHD6", kState}, {"LBLCHD7", kGstinLine}};
}
inline const QString kTrimmedFourAndEmail =
    QStringLiteral("NEAR BUS STAND Email : shop@example.in");
inline const QString kUntrimmedFourAndEmail =
    QStringLiteral(" NEAR BUS STAND  Email : shop@example.in");

inline Labels partyNameAndAddress()
{
    return {{"LBLPHD1", kPrintName}, {"LBLPHD2", kAddress1}, {"LBLPHD3", kAddress2}};
}

inline const QString kIndustry = QStringLiteral("D.L.NO");

// The party block of family 1's full-width layouts: the name and address lines, and beside them
// the GSTIN, the licence caption with the number, and the mobile, each after its prefix.
inline Labels wideParty(const char* gstinPrefix, const char* mobilePrefix)
{
    Labels l = partyNameAndAddress();
    l["LBL_P_GSTN"] = QString::fromLatin1(gstinPrefix) + kPartyGstin;
    l["LBL_DL"] = kIndustry;
    l["LBL_P_DL"] = kLicence;
    l["LBL_P_MOB"] = QString::fromLatin1(mobilePrefix) + kMobile;
    return l;
}
inline Labels titled(Labels l, const char* title)
{
    l["LBLBLHD"] = QString::fromLatin1(title);
    return l;
}
inline Labels with(Labels l, const char* name, const QString& text)
{
    l[QString::fromLatin1(name)] = text;
    return l;
}

// The ten bill-head fields with D_BILL_INFO_SHOW above 0: the caption settings over no
// information values, the payment mode in the tenth.
inline Labels billInformationFields()
{
    Labels l;
    for (int n = 1; n <= 10; ++n) {
        l[QStringLiteral("LBL_BL_HD%1_C").arg(n)] = QStringLiteral("F%1").arg(n);
        l[QStringLiteral("LBLBHD%1").arg(n)] = n == 10 ? QStringLiteral("CASH") : QString();
    }
    return l;
}

inline const QString kAddressAndPhone = QStringLiteral("NEAR BUS STAND Ph. No. : 0481-2222");
inline const QString kUntrimmedFourAndPhone =
    QStringLiteral(" NEAR BUS STAND   Ph. No. : 0481-2222");

inline Labels joined(std::initializer_list<Labels> parts);

// The one-page G invoices of the returns: the licence number in place of the second address line,
// the mobile and the GSTIN (bare, or after their captions), no bill-head field but format 4's
// CASH or CREDIT; a fourth company line with the phone line in it leaves the fifth the layout's.
inline Labels oneGPage(const char* title, bool bare, const QString& line4, bool paymentWord)
{
    Labels l = joined({companyBlock(line4)});
    if (line4 == kAddressAndPhone)
        l.erase(QStringLiteral("LBLCHD5"));
    l["LBLBLHD"] = QString::fromLatin1(title);
    l["LBLPHD1"] = kPrintName;
    l["LBLPHD2"] = kAddress1;
    l["LBLPHD3"] = kLicence;
    l["LBLPHD4"] = bare ? kMobile : QStringLiteral("Ph. No.  : ") + kMobile;
    l["LBLPHD5"] = bare ? kPartyGstin : QStringLiteral("GSTIN : ") + kPartyGstin;
    if (paymentWord)
        l["LBLBHD4"] = QStringLiteral("CASH");
    return l;
}

// The one-page G party block of the sale and the breakage entry: the licence number in place of
// the second address line, the mobile and the GSTIN after their captions; the bill head by the
// settings.
inline Labels gPageWithBillHead(const char* mobilePrefix)
{
    Labels l = joined({companyBlock(kEmail), billInformationFields()});
    l["LBLBLHD"] = QStringLiteral("TAX INVOICE");
    l["LBLPHD1"] = kPrintName;
    l["LBLPHD2"] = kAddress1;
    l["LBLPHD3"] = kLicence;
    l["LBLPHD4"] = QString::fromLatin1(mobilePrefix) + kMobile;
    l["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
    return l;
}
// The purchase's family-1 invoices: the company's lines 2 to 6 as they stand, the name and
// address lines, and the bill's number without the series.
inline Labels purchaseHead(const char* title)
{
    Labels l = titled(
        joined({companyBlock(QStringLiteral(" NEAR BUS STAND ")), partyNameAndAddress()}), title);
    l["LBLCHD6"] = kEmail;
    l["lblkot"] = QStringLiteral("NUMBER");
    return l;
}

// Layout D's one-page invoices: on RPTIGST_D the licence number in place of the second address
// line, the mobile and the GSTIN after their captions; on RPTZORMW_D the second address line, the
// licence number after a blank and the GSTIN line.
inline Labels onePageD(const char* title, bool igst, const char* mobilePrefix)
{
    Labels l = joined({companyBlock(kEmail), billInformationFields()});
    l["LBLBLHD"] = QString::fromLatin1(title);
    l["LBLPHD1"] = kPrintName;
    l["LBLPHD2"] = kAddress1;
    l["LBLPHD3"] = igst ? kLicence : kAddress2;
    l["LBLPHD4"] = igst ? QString::fromLatin1(mobilePrefix) + kMobile : u' ' + kLicence;
    l["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
    return l;
}

// The page-by-page G and D prints: the name and address lines alone, the bill head by the
// settings or none.
inline Labels pages(const QString& line4, const char* title, bool billHead)
{
    Labels l = titled(joined({companyBlock(line4), partyNameAndAddress()}), title);
    return billHead ? joined({l, billInformationFields()}) : l;
}

inline Labels joined(std::initializer_list<Labels> parts)
{
    Labels all;
    for (const Labels& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// RPTZOR (format 1) and RPTZORA5: the company's lines as they stand with CADD7 the seventh, the
// party's name and address lines, the payment mode in the fourth of the cells (the others the
// bill's information values, none here), the phone line as the kind's Part gives it.
inline Labels retailHead(const QString& phone, int cells)
{
    Labels l = joined({companyBlock(QStringLiteral(" NEAR BUS STAND ")), partyNameAndAddress()});
    l["LBLCHD7"] = QStringLiteral("PAN AAAPG1234C");
    l["LBLPHD1"] = QStringLiteral("Ravi Stores");
    l["LBLPHD4"] = phone;
    l["LBLPHD5"] = QString();
    for (int n = 1; n <= cells; ++n)
        l[QStringLiteral("LBLBHD%1").arg(n)] = n == 4 ? QStringLiteral("CASH") : QString();
    return l;
}

// The report footer of the sale's invoices: two lines of 50 at 12 % tax, no discount
// or sundry, the year's terms; the company's tax number and bank line.
inline Labels saleFooter()
{
    Labels l = {{"lblnump", "Rupees One Hundred Twelve only."},
                {"LBLSBV", "100.00"},
                {"LBLTINC", "TIN NO"},
                {"LBLTIN", "TIN 3200"},
                {"LBLCSTC", "BANK"},
                {"LBLCST", "SBI 0001"},
                {"LBLTAX", "Sale @ 12 % on 100. GST = 12."},
                {"LBLSUND1", "Round off (-)"},
                {"LBLSUND11", ".00"},
                {"LBLSUND2", "NET AMOUNT"},
                {"LBLSUND22", "112.00"},
                {"LBLFOR", "FOR GANESH TRADERS"}};
    const CompanyLines c = fullCompany();
    for (const auto& [name, term] : {std::pair{"LBLTM1", c.D_TM1},
                                     {"LBLTM2", c.D_TM2},
                                     {"LBLTM3", c.D_TM3},
                                     {"LBLTM4", c.D_TM4}})
        l[QString::fromLatin1(name)] = term;
    return l;
}
// The purchase's terms: the payee line and the three fixed lines, not the year's terms.
inline Labels withPayeeTerms(Labels l)
{
    l["LBLTM1"] = kPayeeLine;
    l["LBLTM2"] = kTermLine2;
    l["LBLTM3"] = kTermLine3;
    l["LBLTM4"] = kTermLine4;
    return l;
}
// RPTIGST's and RPTZORM_DMP's: the gross amount, no discount, the tax lines, the jurisdiction.
inline Labels wideSaleFooter(bool igst)
{
    Labels l = saleFooter();
    for (const char* gross : {"LBL_G_TOT", "LBL_G_TOT2"})
        l[QString::fromLatin1(gross)] = QStringLiteral("100.00");
    l["LBL_G_TOT_C"] = QStringLiteral("GROSS AMOUNT");
    l["LBL_DIS_AMT"] = QString();
    l["LBL_DIS_TOT"] = QString();
    l["LBLJUR"] = QStringLiteral("Subject to KERALA Jurisdiction");
    l["LBL_TX_CGST_C"] = igst ? QStringLiteral("ADD IGST ") : QStringLiteral("ADD CGST ");
    l["LBL_TX_CGST_V"] = igst ? QStringLiteral("12.00") : QStringLiteral("6.00");
    if (!igst) {
        l["LBL_TX_SGST_C"] = QStringLiteral("ADD SGST");
        l["LBL_TX_SGST_V"] = QStringLiteral("6.00");
    }
    return l;
}
// The one-page G invoices': RPTIGST_G has no hidden totals row.
inline Labels gFooter(bool igst)
{
    Labels l = wideSaleFooter(igst);
    if (igst)
        l.erase(QStringLiteral("LBLSBV"));
    return l;
}
// The page-by-page prints' footer of a bill of 25 lines of 50 at 12 %: the gross amount, no
// discount, the tax lines, and the hidden SGST total where the layout has it (IGST: on layout D
// alone, and zero); layout G's IGST pages have no copy of the taxable total. The dot-matrix
// pages of layout 1 ('M') write both hidden tax totals, the IGST in the first.
inline Labels pagesFooter(bool igst, char layout)
{
    Labels l = wideSaleFooter(igst);
    l["lblnump"] = QStringLiteral("Rupees One Thousand Four Hundred only.");
    for (const char* gross : {"LBL_G_TOT", "LBL_G_TOT2", "LBLSBV"})
        l[QString::fromLatin1(gross)] = QStringLiteral("1,250.00");
    l["LBLTAX"] = QStringLiteral("Sale @ 12 % on 1250. GST = 150.");
    l["LBL_TX_CGST_V"] = igst ? QStringLiteral("150.00") : QStringLiteral("75.00");
    if (!igst)
        l["LBL_TX_SGST_V"] = QStringLiteral("75.00");
    l["LBLSUND22"] = QStringLiteral("1,400.00");
    if (layout == 'M') {
        l["LBL_CGST_TOT"] = igst ? QStringLiteral("150.00") : QStringLiteral("75.00");
        l["LBL_SGST_TOT"] = igst ? QStringLiteral("0.00") : QStringLiteral("75.00");
    } else if (!igst) {
        l["LBL_SGST_TOT"] = QStringLiteral("75.00");
    } else if (layout == 'D') {
        l["LBL_SGST_TOT"] = QStringLiteral("0.00");
    } else {
        l.erase(QStringLiteral("LBLSBV"));
    }
    return l;
}
// RPTZOR's and RPTZORA5's, of every kind: the bank line from CADD9 and the PAN from CADD7 (without
// a caption, as the company has no PAN caption), no declaration; the CGST and SGST lines, so that
// the figures add up to the net, or the half sheet's one tax line; the fixed jurisdiction line with
// the company's district.
inline Labels retailFooter(bool a5)
{
    Labels l = saleFooter();
    l["LBLPANC"] = QString();
    l["LBLPAN"] = QStringLiteral("PAN AAAPG1234C");
    l["LBLSVC"] = QString();
    l["LBLSVN"] = QString();
    l["Label11"] = QStringLiteral("Subject to KERALA Jurisdiction");
    if (a5) {
        l["LBLTXC"] = QStringLiteral("VAT AMOUNT");
        l["LBLTXV"] = QStringLiteral("12.00");
    } else {
        l["LBL_TX_CGST_C"] = QStringLiteral("CGST TAX AMOUNT");
        l["LBL_TX_CGST_V"] = QStringLiteral("6.00");
        l["LBL_TX_SGST_C"] = QStringLiteral("SGST TAX AMOUNT");
        l["LBL_TX_SGST_V"] = QStringLiteral("6.00");
    }
    return l;
}

// The stock journal in's RPTZOR and RPTZORA5 leave Label11 as the layout stores it (empty).
inline Labels journalFooter(const entry::DocKind* kind, Labels footer)
{
    if (kind == &entry::kStockInKind)
        footer["Label11"] = QString();
    return footer;
}

struct Case {
    const char* what;
    const entry::DocKind* kind;
    bool igst;
    qint16 format;
    int lines;
    const char* layout;
    Route route;
    Labels labels;  // the page header's labels the fill writes; every other keeps the layout's
    bool layout1 = false;  // D_ST_AD_SALE: family 1 for the formats that are not 8
    Labels footer{};       // likewise the report footer's; none: the footer is not read
    double tax = 12;       // the lines' tax in per cent
};

class LayoutLabels : public ::testing::Test {
protected:
    test::SaleBooks books;

    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        books.batch(QStringLiteral("Pen"), QStringLiteral("B9"), 100000);  // for every row's sale
    }

    // The document saved through the kind's store, read back from it as the prints read it.
    PrintInput stored(const Case& c, qint64 number)
    {
        std::vector<entry::Line> lines;
        const QString type = c.igst ? QStringLiteral("IGST") : QStringLiteral("SGST");
        for (int n = 0; n < c.lines; ++n)
            lines.push_back(test::saleLine("Pen", 1, 50, c.tax, 0, "B9", type));
        entry::Document doc = test::saleBill(number, std::move(lines), type);
        doc.party.PARTY_FAX = kPrintName;
        doc.party.address = {kAddress1, kAddress2, QStringLiteral("Mysuru")};
        doc.party.PARTY_DL_NO = kLicence;
        doc.party.PARTY_GSTIN = kPartyGstin;
        doc.party.PARTY_MOBILE = kMobile;
        doc.payments = {{QStringLiteral("CASH"), 10, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(*c.kind, doc);
        EXPECT_TRUE(saved.saved) << c.what << " " << saved.message.toStdString();
        StoredBillInput read = storedBillInput(test::storedSource(), *c.kind, number);
        EXPECT_TRUE(read.input) << c.what;
        PrintInput in = read.input.value_or(PrintInput{});
        in.company = fullCompany();
        in.pictureFolder = books.file.folder();
        in.settings.RPT_NO = c.format;
        in.settings.dbDl = 20;
        in.settings.D_PG_BT_AD = 0;
        in.settings.D_BILL_INFO_SHOW = 1;
        in.settings.D_INDS = kIndustry;
        in.settings.D_ST_AD_SALE = c.layout1 ? 1 : 0;
        for (int n = 0; n < 10; ++n)
            in.settings.D_bl_OTH_FLD[n] = QStringLiteral("F%1").arg(n + 1);
        return in;
    }

    // Every row, each as a number of its own.
    void checkAll(const std::vector<Case>& rows)
    {
        qint64 number = 6;
        for (const Case& c : rows)
            check(c, ++number);
    }

    // Prints the row's document as number `number` and reads back every label of its page
    // header, and of its report footer where the row names any.
    void check(Case c, qint64 number)
    {
        SCOPED_TRACE(std::string(c.what) + " on " + c.layout + (c.igst ? ", IGST" : "") +
                     ", format " + std::to_string(c.format));
        // The series before the number loses its trailing blank.
        if (const auto kot = c.labels.find(QStringLiteral("lblkot")); kot != c.labels.end())
            kot->second = QString::number(number);  // the number alone, without the series
        c.labels.insert({QStringLiteral("lblkot"), QStringLiteral("A/%1").arg(number)});
        c.labels.insert({QStringLiteral("lbldt"), QStringLiteral("15/06/2024")});
        const PrintInput in = stored(c, number);
        const std::optional<BillPrint> p = c.route(in);
        ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
        ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout));
        const LayoutInstance fresh = LayoutInstance::open(QString::fromLatin1(c.layout), nullptr);
        for (const Control& stored : fresh.layout().section(SectionRole::PageHeader).controls) {
            if (stored.kind != ControlKind::Label)
                continue;
            const Control* printed = p->layout.control(stored.name);
            ASSERT_NE(printed, nullptr) << stored.name.toStdString();
            auto named = c.labels.find(stored.name);
            // No extra item field is switched on: the fill empties the free heading slots after
            // the first (the first, over the maker, as each layout's row says).
            static const QStringList extraHeadings = {"LBL_PACK", "LBL_BATCH", "LBL_EXP"};
            if (named == c.labels.end() && extraHeadings.contains(stored.name))
                named = c.labels.insert({stored.name, QString()}).first;
            const QString expected = named != c.labels.end() ? named->second : stored.caption;
            EXPECT_EQ(printed->caption, expected)
                << stored.name.toStdString()
                << (named != c.labels.end() ? " (the fill's)" : " (the layout's own)");
        }
        for (const Control& stored : fresh.layout().section(SectionRole::ReportFooter).controls) {
            if (c.footer.empty() || stored.kind != ControlKind::Label)
                continue;
            const auto named = c.footer.find(stored.name);
            EXPECT_EQ(p->layout.control(stored.name)->caption,
                      named != c.footer.end() ? named->second : stored.caption)
                << stored.name.toStdString()
                << (named != c.footer.end() ? " (the fill's)" : " (the layout's own)");
        }
        // Every label the row names is one the layout has.
        for (const Labels* named : {&c.labels, &c.footer})
            for (const auto& [name, text] : *named)
                EXPECT_NE(fresh.control(name), nullptr) << name.toStdString();
    }
};

inline Route viaLayout1()
{
    return [](const PrintInput& in) { return PRT1(in); };
}
// REPRINT's print of the stored document, by its format and D_ST_AD_SALE.
inline Route viaReprint()
{
    return [](const PrintInput& in) { return saleBillPrint(in, PrintRoute::Reprint); };
}
inline Route viaLayoutG()
{
    return [](const PrintInput& in) { return PRT_G(in); };
}
inline Route pagesIgstG()
{
    return [](const PrintInput& in) { return PRT_IGST_PG_G(in, invoiceFrame(in)); };
}
inline Route pagesSgstG()
{
    return [](const PrintInput& in) { return PRT_SGST_PG_G(in, invoiceFrame(in)); };
}
inline Route viaLayoutD()
{
    return [](const PrintInput& in) { return PRT_D(in); };
}
inline Route pagesIgstD()
{
    return [](const PrintInput& in) { return PRT_IGST_PG_D(in); };
}
inline Route pagesSgstD()
{
    return [](const PrintInput& in) { return PRT_SGST_PG_D(in); };
}
// The dot-matrix page-by-page prints of layout 1.
inline Route pagesIgst1()
{
    return [](const PrintInput& in) { return PRT_IGST_PG(in, invoiceFrame(in)); };
}
inline Route pagesSgst1()
{
    return [](const PrintInput& in) { return PRT_SGST_PG(in, invoiceFrame(in)); };
}

}  // namespace lekha::print::labels
