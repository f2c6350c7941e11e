// Bills the entry kinds saved, recalled in the bill edit windows and saved unchanged: every row
// of the data file stays as it was, and the print shows the stored net.
#include "engine/base/format.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/fills/bill_edit_print.h"
#include "print/pdf_words.h"
#include "support/process_books.h"
#include "support/recording_output.h"
#include "support/settled_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lekha;
using namespace lekha::entry;

namespace {

constexpr qint64 kNumber = 5;

// Every row of every table of the data file, as text, sorted: a rewrite puts a bill's rows
// after the ones written since, so the stored order is no part of what must stay.
QStringList everyRow(test::TestDataFile& file)
{
    QStringList rows;
    for (const QString& table :
         test::queryRows(file.db(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                   "'table' ORDER BY name")))
        rows += test::queryRows(
            file.db(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table), {}, table);
    rows.sort();
    return rows;
}

// The rows one list has and the other lacks, for the failure's message.
std::string difference(const QStringList& before, const QStringList& after)
{
    QStringList said;
    for (const QString& row : before)
        if (!after.contains(row))
            said << QStringLiteral("- ") + row;
    for (const QString& row : after)
        if (!before.contains(row))
            said << QStringLiteral("+ ") + row;
    return said.join(u'\n').toStdString();
}

struct ResaveBooks : test::SettledBooks {
    const DocKind* kind = nullptr;

    QString party() const
    {
        return QString::fromLatin1(
            entry::kindId(*kind) == DocKindId::SalesReturn ? test::kCustomer : test::kSupplier);
    }
    // A line priced as the kind's entry window prices it.
    Line line(const char* item, double qty, double price, double tax, double discount = 0) const
    {
        Line l = test::saleLine(QString::fromLatin1(item), qty, price, tax, discount);
        priceLine(l, pricingRules(*kind, QStringLiteral("SGST"), 0));
        return l;
    }
    Document bill(std::vector<Line> lines) const
    {
        Document d = test::saleBill(kNumber, std::move(lines));
        d.party.name = party();
        return d;
    }
    // A serial of Pen that the kind can take: a new one for a purchase, one sold for a
    // sales return, one bought for a purchase return.
    void serialFor(const QString& number)
    {
        if (entry::kindId(*kind) == DocKindId::SalesReturn)
            serial(QStringLiteral("Pen"), number, 4);
        else if (entry::kindId(*kind) == DocKindId::PurchaseReturn)
            serial(QStringLiteral("Pen"), number);
    }
    QString storedNet()
    {
        return format::threesMaskText(
            file.scalar(QStringLiteral("SELECT NET_AMOUNT FROM %1 WHERE BILL_NO = ?")
                            .arg(db::yt(QString::fromLatin1(entry::kindHeaderTable(*kind)))),
                        {kNumber})
                .toDouble());
    }
};

SundryRow deducting(double percent)
{
    SundryRow s;
    s.sun_name = QStringLiteral("Trade Discount");
    s.sun_per = percent;
    s.mark = QStringLiteral("%");
    s.sun_type = QStringLiteral("Substractive");
    s.sun_ef = QStringLiteral("Percentage");
    return s;
}

struct Case {
    const char* what;
    std::function<Document(ResaveBooks&)> bill;
    bool settled = false;  // a voucher pays part of it (a purchase only)
};

const Case kCases[] = {
    {"a zero line in the middle",
     [](ResaveBooks& b) {
         return b.bill(
             {b.line("Pen", 10, 40, 5), b.line("Book", 5, 0, 0), b.line("Ink", 5, 90, 5)});
     }},
    {"a deducting percentage sundry",
     [](ResaveBooks& b) {
         Document d = b.bill({b.line("Pen", 10, 100, 18)});
         d.sundries = {deducting(10)};
         return d;
     }},
    {"an additive fixed sundry",
     [](ResaveBooks& b) {
         Document d = b.bill({b.line("Pen", 3, 40, 5)});
         d.sundries = {test::freight(25)};
         return d;
     }},
    {"tax with paise", [](ResaveBooks& b) { return b.bill({b.line("Pen", 3, 37.45, 12)}); }},
    {"a line discount", [](ResaveBooks& b) { return b.bill({b.line("Pen", 10, 40, 5, 10)}); }},
    {"free quantity",
     [](ResaveBooks& b) {
         Line l = b.line("Pen", 10, 40, 5);
         l.FREE_QTY = 2;
         return b.bill({l});
     }},
    {"serials",
     [](ResaveBooks& b) {
         b.serialFor(QStringLiteral("SN1"));
         b.serialFor(QStringLiteral("SN2"));
         Line l = b.line("Pen", 2, 40, 5);
         l.serials = {QStringLiteral("SN1"), QStringLiteral("SN2")};
         l.P_SL_NO = true;
         return b.bill({l, b.line("Ink", 1, 60, 12)});
     }},
    {"a part-settled bill with a payment",
     [](ResaveBooks& b) {
         Document d = b.bill({b.line("Pen", 20, 50, 5)});
         d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")}};
         return d;
     },
     true},
};

}  // namespace

TEST(BillEditResave, AnEntrySavedBillSavedUnchangedKeepsEveryRowAndPrintsItsStoredNet)
{
    for (const EditMode* mode : {&kPurchaseEdit, &kSalesReturnEdit, &kPurchaseReturnEdit}) {
        for (const Case& c : kCases) {
            if (c.settled && entry::kindId(mode->kind) != DocKindId::Purchase)
                continue;  // only sale and purchase bills are settled by vouchers
            SCOPED_TRACE(std::string(mode->caption) + ": " + c.what);
            ResaveBooks b;
            ASSERT_TRUE(b.file.ok());
            b.kind = &mode->kind;
            Document entered = c.bill(b);
            calculate(entered, mode->kind);
            const SaveResult first = b.saveBill(mode->kind, entered);
            ASSERT_TRUE(first.saved) << first.message.toStdString();
            if (c.settled) {
                ASSERT_TRUE(b.pay(1, {{kNumber, 300}}).ok);
            }
            const QStringList before = everyRow(b.file);
            const QString net = b.storedNet();

            db::Result<Recall<Document>> r = recallForEdit(test::workingBooks(), *mode, kNumber);
            ASSERT_TRUE(r && r->document);
            EXPECT_EQ(editFooter(*r->document).LBLNETAMT, net) << "the window shows the stored net";
            const SaveResult again =
                saveEditedBill(test::programContext(), *mode, *r->document, test::kSaleTime);
            ASSERT_TRUE(again.saved) << again.message.toStdString();
            const QStringList after = everyRow(b.file);
            EXPECT_TRUE(after == before) << difference(before, after);

            test::RecordingOutput out;
            ASSERT_EQ(print::printEditedBill(test::storedSource(), *mode, kNumber, out), QString());
            ASSERT_EQ(out.printed.size(), 1u);
            EXPECT_TRUE(test::printsWord(test::printedWords(out.printed[0]), net))
                << net.toStdString();
        }
    }
}

TEST(BillEditResave, TheFooterReckonsItsVatOnTheBaseOfTheGstRows)
{
    ResaveBooks b;
    ASSERT_TRUE(b.file.ok());
    b.kind = &kPurchaseKind;
    // 1,000 at 18 % less a 10 % trade discount: 900 of goods and 162 of GST.
    Document d = b.bill({b.line("Pen", 10, 100, 18)});
    d.sundries = {deducting(10)};
    calculate(d, kPurchaseKind);
    ASSERT_TRUE(b.saveBill(kPurchaseKind, d).saved);
    const db::Result<Recall<Document>> r =
        recallForEdit(test::workingBooks(), kPurchaseEdit, kNumber);
    ASSERT_TRUE(r && r->document);
    EXPECT_FALSE(r->document->footer.has_value()) << "an entry window's bill gets no footer";
    EditFooter shown = editFooter(*r->document);
    EXPECT_EQ(shown.TAX_LINE_LABEL, "Vat on on Rs.900 @18 % Rs.162");
    EXPECT_EQ(shown.NETAMT, 1062);

    // Given a footer, the same bill nets the same in whole rupees.
    Document footed = *r->document;
    footed.footer = BillFooter{};
    calculate(footed, kPurchaseKind);
    shown = editFooter(footed);
    EXPECT_EQ(shown.VAT_TOTAL, 162);
    EXPECT_EQ(shown.NETAMT, 1062);
    EXPECT_EQ(footed.totals.NETTOT, 1062);
}
