// The figures of the order slip, the claim receipt and the fee receipt in the forms their layouts
// and prints give them: each document saved through its store, printed by the route its window
// takes (the stored document on its layout), and read back label by label and cell by cell.
#include "print/engine/fonts.h"
#include "print/engine/paginator.h"
#include "print/fills/note_print.h"
#include "print/fills/order_slip.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/voucher_receipt_print.h"
#include "printed_labels.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include "engine/entry/fee_bill_store.h"
#include "engine/vouchers/voucher_store.h"
#include "support/found.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

using namespace lekha;
using namespace lekha::print;

namespace {

using Labels = std::map<QString, QString>;

// What the detail text box `control` drew in each record, by the record's row.
std::map<int, QString> cells(const PageDocument& doc, const char* control)
{
    std::map<int, QString> drawn;
    for (const Page& page : doc.pages)
        for (const DrawOp& op : page.ops)
            if (const auto* t = std::get_if<TextOp>(&op);
                t && t->origin.section == SectionRole::Detail &&
                t->origin.control.compare(QLatin1String(control), Qt::CaseInsensitive) == 0)
                drawn[t->origin.row] += t->text;
    return drawn;
}

// Each label named reads back its text from the print (a label left empty prints nothing).
void expectLabels(const PageDocument& doc, const Labels& labels)
{
    const std::map<QString, QString> printed = test::printedLabels(doc);
    for (const auto& [name, text] : labels) {
        const auto read = printed.find(name);
        EXPECT_EQ(read != printed.end() ? read->second : QString(), text.simplified())
            << name.toStdString();
    }
}

class SlipFormsSweep : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok());
        test::session().COMP_N = QStringLiteral("SMILE DENTAL LAB");
        test::session().CADD2 = QStringLiteral("12 MG ROAD");
        test::session().CADD3 = QStringLiteral("MYSURU");
    }

    // The windows' prints of stored documents, as their save and their REPRINT make them: the
    // document read back from its store and filled into its layout.
    static PageDocument printedSlip(const entry::OrderKind& kind, qint64 number)
    {
        const std::optional<entry::StoredOrder> stored =
            test::found(entry::OrderStore(kind, test::workingBooks()).load(number));
        EXPECT_TRUE(stored.has_value());
        const OrderSlip slip = fillOrderSlip(
            stored->order, kind, CompanyLines::fromSession(test::session(), test::settings()));
        return paginate(slip.layout, slip.records);
    }
    static PageDocument printedFeeBill(qint64 number)
    {
        test::RecordingOutput out;
        EXPECT_EQ(previewStoredFeeBill(test::workingBooks(), number, out), QString());
        return out.previewed.empty() ? PageDocument() : out.previewed.front();
    }
    // The receipt on its layout, a note on its own.
    static PageDocument printedVoucher(vouchers::VoucherKindId kind, qint64 number)
    {
        const db::Result<vouchers::LoadResult> stored = vouchers::VoucherStore(kind, test::workingBooks()).load(number);
        const db::Result<NumberWords> words = NumberWords::load(test::workingBooks());
        if (!stored || !stored->found || !words) {
            ADD_FAILURE() << "voucher " << number << " not read";
            return {};
        }
        if (kind == vouchers::VoucherKindId::Receipt) {
            const ReceiptPrint p = fillReceipt(
                stored->voucher,
                {test::session().COMP_N, test::session().CADD2, test::session().CADD3}, *words);
            return paginate(p.layout, p.records);
        }
        const NotePrint p = fillNote(stored->voucher, *words);
        return paginate(p.layout, p.records);
    }

    // A note to MEHTA & CO of a line of SHORTAGE for each amount, against REBATE, its three note
    // lines RATE, DIFF and NOTE, saved by its store.
    void saveNote(vouchers::VoucherKindId kind, qint64 number, const std::vector<double>& amounts,
                  std::optional<double> received = std::nullopt)
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        if (!accountsAdded) {
            test::addAccounts(books.file, {{"REBATE", "Expence(Indirect)"},
                                           {"MEHTA & CO", "Sundry Creditors"},
                                           {"CASH", "Cash in Hands"}});
            accountsAdded = true;
        }
        vouchers::Voucher v = test::makeVoucher(kind, number, QDate(2024, 6, 10), {});
        for (double amount : amounts)
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("SHORTAGE"), amount, 101));
        v.receipt.party = QStringLiteral("MEHTA & CO");
        v.receipt.address1 = QStringLiteral("MG ROAD");
        v.receipt.address3 = QStringLiteral("MYSURU");
        v.receipt.payMode = QStringLiteral("REBATE");
        v.receipt.bank = QStringLiteral("RATE");
        v.receipt.chequeNo = QStringLiteral("DIFF");
        v.receipt.bankDate = QStringLiteral("NOTE");
        v.receipt.received = received;
        const vouchers::StoreResult saved = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }

    test::SaleBooks books;
    bool accountsAdded = false;
};

// A line of an order or a claim: its quantity and its M R P (tooth) cell, and the forms the
// slip prints them in.
struct SlipLine {
    double qty;
    const char* tooth;
    const char* printedQty;
    const char* printedTooth;
};

struct SlipRow {
    const char* what;
    const entry::OrderKind* kind;
    std::vector<SlipLine> lines;
    Labels labels;  // the page header's and the report footer's
};

TEST_F(SlipFormsSweep, EveryFigureOfTheOrderSlipAndTheClaimReceiptPrintsInItsForm)
{
    const Labels heading = {{"LBLHD1", "SMILE DENTAL LAB"},
                            {"LBLHD2", "12 MG ROAD"},
                            {"LBLHD3", "MYSURU"},
                            {"lblwt", "Ravi Kumar"},
                            {"lbldt", "15/06/2024"}};
    auto with = [&heading](Labels more) {
        for (const auto& [name, text] : heading)
            more.emplace(name, text);
        return more;
    };
    // "#,##0": whole and grouped in threes; a claim's text columns print as typed, blank as
    // blank.
    const std::vector<SlipLine> figures = {{1250, "1250", "1,250", "1,250"},
                                           {2.4, "", "2", ""},
                                           {123456, "36", "123,456", "36"},
                                           {0.4, "12.6", "0", "13"},
                                           {1, "", "1", ""}};
    const std::vector<SlipRow> rows = {
        {"order slip (RPTKOT)", &entry::kOrderKind, figures,
         with({{"lblst", "ORDER SLIP"}, {"lblkot", "42"}})},
        {"claim receipt (RPTKOT_WR)",
         &entry::kClaimKind,
         {{1200, "", "1,200", ""}, {2.4, "", "2", ""}, {123456, "", "123,456", ""}},
         with({{"lblst", "WARRANTY/REPLACEMENT RECEIPT"},
               {"lblkot", "42"},
               {"LBLFOR", "SMILE DENTAL LAB"}})},
    };
    for (const SlipRow& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<test::OrderItem> items;
        for (const SlipLine& l : r.lines)
            items.push_back({"CROWN", l.qty, 10, std::nullopt, l.tooth});
        test::storeOrder(*r.kind, {42, QDate(2024, 6, 15), QStringLiteral("Ravi Kumar")}, items);
        const PageDocument doc = printedSlip(*r.kind, 42);
        expectLabels(doc, r.labels);
        const std::map<int, QString> sl = cells(doc, "Text1");
        const std::map<int, QString> qty = cells(doc, "Text3");
        const std::map<int, QString> tooth = cells(doc, "Text4");
        ASSERT_EQ(qty.size(), r.lines.size());
        for (int n = 0; n < int(r.lines.size()); ++n) {
            SCOPED_TRACE("line " + std::to_string(n + 1));
            EXPECT_EQ(sl.count(n) ? sl.at(n) : QString(), QString::number(n + 1));
            EXPECT_EQ(qty.count(n) ? qty.at(n) : QString(),
                      QString::fromLatin1(r.lines[size_t(n)].printedQty));
            EXPECT_EQ(tooth.count(n) ? tooth.at(n) : QString(),
                      QString::fromLatin1(r.lines[size_t(n)].printedTooth));
        }
    }
}

// A fee bill's lines, months x fee, and what it prints: the total and the paid amount in the
// mask "##,###.00" (grouped in threes, nothing before the point below a rupee, no payment
// empty), the words of the net, each line's months in "#,##0" and fee and amount in
// "#,##0.00".
struct FeeRow {
    const char* what;
    std::vector<entry::FeeLine> lines;
    double payment;
    Labels labels;
    std::vector<std::array<const char*, 4>> printedLines;  // serial, months, fee, amount
};

TEST_F(SlipFormsSweep, EveryFigureOfTheFeeReceiptPrintsInItsForm)
{
    const std::vector<FeeRow> rows = {
        {"a term and a year",
         {{"TUITION FEE", {2024, 4, 15}, {2024, 6, 30}, "", 3, 500, 1500},
          {"ANNUAL FEE", {2024, 4, 15}, {2025, 3, 31}, "Y", 12, 6000, 6000}},
         1500,
         {{"lbltot", "7,500.00"},
          {"lblpayment", "1,500.00"},
          {"lblnump", "Rupees Seven Thousand Five Hundred only."},
          {"lblkot", "1"},
          {"lbldt", "15/04/2024"},
          {"lbLN", "Ravi Stores"},
          {"lblpaymod", "CASH"},
          {"LBLBI", "Bill No."}},
         {{"1", "3", "500.00", "1,500.00"}, {"2", "12", "6,000.00", "6,000.00"}}},
        {"a lakh and more in paise, nothing paid",
         {{"BUILDING FUND", {2024, 4, 15}, {2024, 4, 30}, "", 1, 123456.5, 123456.5}},
         0,
         {{"lbltot", "123,456.50"}, {"lblpayment", ""}, {"lblpaymod", ""}},
         {{"1", "1", "123,456.50", "123,456.50"}}},
        {"below a rupee",
         {{"LATE FEE", {2024, 4, 15}, {2024, 4, 30}, "", 1, 0.5, 0.5}},
         0.5,
         // The payment is kept in whole rupees, as every bill's money: half a rupee paid
         // reprints as 1.
         {{"lbltot", ".50"}, {"lblpayment", "1.00"}},
         {{"1", "1", "0.50", "0.50"}}},
    };
    qint64 number = 0;
    for (const FeeRow& r : rows) {
        SCOPED_TRACE(r.what);
        entry::FeeBill bill;
        bill.number = ++number;
        bill.date = QDate(2024, 4, 15);
        bill.name = QStringLiteral("Ravi Stores");
        bill.lines = r.lines;
        if (r.payment > 0) {
            bill.payMode = QStringLiteral("CASH");
            bill.payment = r.payment;
        }
        const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(bill);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const PageDocument doc = printedFeeBill(saved.number);
        expectLabels(doc, r.labels);
        const std::map<int, QString> sl = cells(doc, "Text2");
        const std::map<int, QString> months = cells(doc, "Text4");
        const std::map<int, QString> fee = cells(doc, "Text5");
        const std::map<int, QString> amount = cells(doc, "Text6");
        for (int n = 0; n < int(r.printedLines.size()); ++n) {
            SCOPED_TRACE("line " + std::to_string(n + 1));
            const auto& want = r.printedLines[size_t(n)];
            EXPECT_EQ(sl.count(n) ? sl.at(n) : QString(), QString::fromLatin1(want[0]));
            EXPECT_EQ(months.count(n) ? months.at(n) : QString(), QString::fromLatin1(want[1]));
            EXPECT_EQ(fee.count(n) ? fee.at(n) : QString(), QString::fromLatin1(want[2]));
            EXPECT_EQ(amount.count(n) ? amount.at(n) : QString(), QString::fromLatin1(want[3]));
        }
        // Thirteen rows under the lines, the last of them showing only the serial 1.
        const int last = int(r.lines.size()) + 12;
        for (int n = int(r.lines.size()); n <= last; ++n) {
            SCOPED_TRACE("filler row " + std::to_string(n + 1));
            EXPECT_EQ(sl.count(n) ? sl.at(n) : QString(),
                      n == last ? QStringLiteral("1") : QString());
            EXPECT_EQ(amount.count(n) ? amount.at(n) : QString(), QString());
        }
    }
}

// A debit or credit note of the lines' amounts, and what it prints: the total in "##,###.00",
// the amount credited as the amount box leaves it on Enter (Indian grouping, ".00" below a lakh,
// none from a lakh on; empty when nothing), the words of the net, the date as its box shows it,
// "Bill No." never, the lines numbered and the rows added to fill the slip blank.
struct NoteRow {
    const char* what;
    vouchers::VoucherKindId kind;
    std::vector<double> amounts;
    std::optional<double> received;
    Labels labels;
    std::vector<const char*> printedAmounts;
};

TEST_F(SlipFormsSweep, EveryFigureOfTheDebitAndCreditNotesPrintsInItsForm)
{
    using vouchers::VoucherKindId;
    const Labels common = {{"lbldt", "10/06/2024"}, {"lbLN", "MEHTA & CO"},
                           {"LBLFN", "MG ROAD"},    {"lblad1", ""},
                           {"LBLAD3", "MYSURU"},    {"lblpaymod", "REBATE"},
                           {"LBLBANK", "RATE"},     {"lblchqdd", "DIFF"},
                           {"LBLBKDT", "NOTE"},     {"LBLBI", ""}};
    auto with = [&common](Labels more) {
        for (const auto& [name, text] : common)
            more.emplace(name, text);
        return more;
    };
    std::vector<NoteRow> rows;
    for (const VoucherKindId kind : {VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        const bool debit = kind == VoucherKindId::DebitNote;
        const char* which = debit ? "debit note" : "credit note";
        rows.push_back({which,
                        kind,
                        {250, 1000},
                        std::nullopt,
                        with({{"lbltot", "1,250.00"},
                              {"lblpayment", "1,250.00"},
                              {"lblnump", "Rupees One Thousand Two Hundred Fifty only."}}),
                        {"250.00", "1,000.00"}});
        rows.push_back({which,
                        kind,
                        {123456},
                        std::nullopt,
                        with({{"lbltot", "123,456.00"},
                              {"lblpayment", "1,23,456"},
                              {"lblnump",
                               "Rupees One lakh Twenty Three Thousand Four Hundred Fifty Six "
                               "only."}}),
                        {"1,23,456.00"}});
        rows.push_back({which,
                        kind,
                        {750},
                        0,
                        with({{"lbltot", "750.00"},
                              {"lblpayment", ""},
                              {"lblnump", "Rupees Seven Hundred Fifty only."}}),
                        {"750.00"}});
        // The amount credited is made whole half away from zero, as every bill's money.
        rows.push_back({which,
                        kind,
                        {1250.5},
                        std::nullopt,
                        with({{"lbltot", "1,250.50"}, {"lblpayment", "1,251.00"}}),
                        {"1,250.50"}});
    }
    qint64 number = 7;
    for (const NoteRow& r : rows) {
        SCOPED_TRACE(std::string(r.what) + " of " + std::to_string(r.amounts.front()));
        saveNote(r.kind, ++number, r.amounts, r.received);
        const PageDocument doc = printedVoucher(r.kind, number);
        Labels labels = r.labels;
        labels["lblkot"] = QString::number(number);
        expectLabels(doc, labels);
        const std::map<int, QString> sl = cells(doc, "Text2");
        const std::map<int, QString> amount = cells(doc, "Text6");
        for (int n = 0; n < 14; ++n) {
            SCOPED_TRACE("row " + std::to_string(n + 1));
            const bool line = n < int(r.printedAmounts.size());
            EXPECT_EQ(sl.count(n) ? sl.at(n) : QString(),
                      line ? QString::number(n + 1) : QString());
            EXPECT_EQ(amount.count(n) ? amount.at(n) : QString(),
                      line ? QString::fromLatin1(r.printedAmounts[size_t(n)]) : QString());
        }
    }
}

// A receipt of an amount, and its amount line: the amount box as the payment leaves it (Indian
// grouping, ".00" below a lakh, none from a lakh on), " ( ",
// the words of the net (a two-digit amount's words after a blank of their own) and ")"; the
// date as its box shows it; the payment mode where no cheque is given.
TEST_F(SlipFormsSweep, EveryFigureOfTheReceiptPrintsInItsForm)
{
    using vouchers::VoucherKindId;
    saveNote(VoucherKindId::DebitNote, 1, {1});  // the period and the accounts
    const struct {
        double amount;
        const char* amountLine;
    } rows[] = {
        {1250, "1,250.00 ( One Thousand Two Hundred Fifty)"},
        {123456, "1,23,456 ( One lakh Twenty Three Thousand Four Hundred Fifty Six)"},
        {45, "45.00 (  Forty Five)"},
        {750, "750.00 ( Seven Hundred Fifty)"},
    };
    qint64 number = 40;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.amount));
        vouchers::Voucher v =
            test::makeVoucher(VoucherKindId::Receipt, ++number, QDate(2024, 6, 10),
                              {vouchers::receiptLine(QStringLiteral("CASH"), r.amount, 0)});
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.address1 = QStringLiteral("MG ROAD");
        v.receipt.payMode = QStringLiteral("CASH");
        const vouchers::StoreResult saved = vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        const PageDocument doc = printedVoucher(VoucherKindId::Receipt, v.number);
        for (const auto& [control, text] : {std::pair{"Text3", QString::number(v.number)},
                                            {"Text1", QStringLiteral("10/06/2024")},
                                            {"text4", QStringLiteral("Ravi Stores")},
                                            {"Text2", QStringLiteral("MG ROAD")},
                                            {"Text5", QString::fromLatin1(r.amountLine)},
                                            {"Text8", QStringLiteral("CASH")},
                                            {"Text7", QStringLiteral("SMILE DENTAL LAB")},
                                            {"lblhd2", QStringLiteral("SMILE DENTAL LAB")}}) {
            const std::map<int, QString> drawn = cells(doc, control);
            EXPECT_EQ(drawn.count(0) ? drawn.at(0) : QString(), text) << control;
        }
    }
}

// A label's font as its layout gives it: the face where it is named, the size in points, and
// bold, italic and underlined (-1: the layout's table does not say).
struct SlipFont {
    const char* control;
    const char* family;
    double size;
    int bold, italic = 0, underline = -1;
};

constexpr const char* kArial = "Arial";
constexpr const char* kTimes = "Times New Roman";

const SlipFont kOrderSlipFonts[] = {
    {"LBLHD1", nullptr, 14.25, 1}, {"LBLHD2", nullptr, 11.25, 0}, {"LBLHD3", nullptr, 11.25, 0},
    {"lblst", nullptr, 12, 1},     {"Label3", nullptr, 9.75, 0},  {"lblwt", nullptr, 9.75, 0},
    {"Label5", nullptr, 9.75, 0},  {"lblkot", nullptr, 9.75, 0},  {"Label9", nullptr, 9.75, 0},
    {"lbldt", nullptr, 9.75, 0},   {"Label8", nullptr, 9.75, 0},  {"Label6", nullptr, 9.75, 0},
    {"Label10", nullptr, 9.75, 0}, {"Label1", nullptr, 9.75, 0},
};
const SlipFont kClaimReceiptFonts[] = {
    {"LBLHD1", kArial, 14.25, 1, 0, 1}, {"LBLHD2", kArial, 11.25, 0, 0, 0},
    {"LBLHD3", kArial, 11.25, 0, 0, 0}, {"lblst", kArial, 12, 1, 0, 1},
    {"Label6", kArial, 9, 0},           {"Label1", kArial, 9, 0},
    {"Label2", kArial, 9, 0},           {"Label4", kArial, 9, 0},
    {"Label7", kArial, 9, 0},           {"LBLFOR", "Calibri", 9.75, 0},
    {"Label29", "Calibri", 9.75, 0},
};
const SlipFont kFeeReceiptFonts[] = {
    {"lbLN", kTimes, 9.75, 0},      {"LBLBI", kTimes, 9.75, 0},   {"lblkot", kTimes, 9.75, 1},
    {"lblpaymod", kTimes, 9.75, 1}, {"lbldt", kTimes, 9.75, 1},   {"Text2", kArial, 9.75, 0},
    {"Text3", kArial, 9.75, 0},     {"Text4", kTimes, 9.75, 0},   {"Text5", kTimes, 9.75, 0},
    {"Text6", kTimes, 9.75, 0},     {"lbltot", kArial, 11.25, 1}, {"lblnump", kArial, 9.75, 1, 1},
    {"lblpayment", kTimes, 12, 1},
};
const SlipFont kNoteFonts[] = {
    {"lblkot", kTimes, 9.75, 1},    {"lbldt", kTimes, 9.75, 1},   {"lbLN", kTimes, 9.75, 0},
    {"lblpaymod", kTimes, 9.75, 1}, {"Text2", kArial, 9.75, 0},   {"Text3", kArial, 9.75, 0},
    {"Text6", kTimes, 9.75, 0},     {"lbltot", kArial, 11.25, 1}, {"lblnump", kArial, 9.75, 1, 1},
    {"lblpayment", kTimes, 12, 1},  {"LBLFN", kArial, 9.75, 0},   {"LBLAD3", kArial, 9.75, 0},
    {"lblchqdd", kTimes, 9.75, 1},  {"LBLBANK", kTimes, 9.75, 1}, {"LBLBKDT", kTimes, 9.75, 1},
};

TEST_F(SlipFormsSweep, EveryLabelOfTheSlipsPrintsInItsLayoutsFont)
{
    test::storeOrder(entry::kOrderKind, {42, QDate(2024, 6, 15), QStringLiteral("Ravi Kumar")},
                     {{"CROWN", 2, 10, std::nullopt, "11"}});
    test::storeOrder(entry::kClaimKind, {42, QDate(2024, 6, 15), QStringLiteral("Ravi Kumar")},
                     {{"CROWN", 2, 10, std::nullopt, "11"}});
    entry::FeeBill bill;
    bill.number = 1;
    bill.date = QDate(2024, 4, 15);
    bill.name = QStringLiteral("Ravi Stores");
    bill.lines = {{"TUITION FEE", {2024, 4, 15}, {2024, 6, 30}, "", 3, 500, 1500}};
    bill.payMode = QStringLiteral("CASH");
    bill.payment = 1500;
    const entry::FeeSaveResult fees = entry::FeeBillStore(test::workingBooks()).save(bill);
    ASSERT_TRUE(fees.saved) << fees.message.toStdString();
    saveNote(vouchers::VoucherKindId::DebitNote, 8, {250, 1000});
    saveNote(vouchers::VoucherKindId::CreditNote, 8, {250, 1000});

    const struct {
        const char* what;
        PageDocument doc;
        std::span<const SlipFont> fonts;
    } prints[] = {
        {"order slip", printedSlip(entry::kOrderKind, 42), kOrderSlipFonts},
        {"claim receipt", printedSlip(entry::kClaimKind, 42), kClaimReceiptFonts},
        {"fee receipt", printedFeeBill(fees.number), kFeeReceiptFonts},
        {"debit note", printedVoucher(vouchers::VoucherKindId::DebitNote, 8), kNoteFonts},
        {"credit note", printedVoucher(vouchers::VoucherKindId::CreditNote, 8), kNoteFonts},
    };
    for (const auto& p : prints) {
        for (const SlipFont& f : p.fonts) {
            SCOPED_TRACE(std::string(p.what) + ": " + f.control);
            const TextOp* drawn = nullptr;
            for (const Page& page : p.doc.pages)
                for (const DrawOp& op : page.ops)
                    if (const auto* t = std::get_if<TextOp>(&op);
                        !drawn && t &&
                        t->origin.control.compare(QLatin1String(f.control), Qt::CaseInsensitive) ==
                            0)
                        drawn = t;
            ASSERT_NE(drawn, nullptr) << "printed nothing";
            if (f.family) {
                EXPECT_EQ(drawn->font.family(), printFamily(QString::fromLatin1(f.family)));
            }
            EXPECT_DOUBLE_EQ(drawn->font.pixelSize() / 20.0, f.size);  // drawn in twips
            EXPECT_EQ(drawn->font.bold(), f.bold == 1);
            EXPECT_EQ(drawn->font.italic(), f.italic == 1);
            if (f.underline >= 0) {
                EXPECT_EQ(drawn->font.underline(), f.underline == 1);
            }
        }
    }
}

}  // namespace
