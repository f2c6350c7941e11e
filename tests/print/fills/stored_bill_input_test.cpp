// The print snapshot of a stored sale bill, as the save's print and REPRINT take it.
#include "print/fills/stored_bill_input.h"
#include "engine/entry/doc_kinds.h"

#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/fills/foot_lines.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "support/stored_source.h"
#include "support/test_settings.h"

#include "support/qt_print.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_masters.h"
#include "support/two_years.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Takes the document by value and hands back the worked-out copy, so a saleBill() can be wrapped
// in place inside a save call. It works by the sale's rules alone; the tests that run over several
// kinds go through storeAs instead.
entry::Document priced(entry::Document doc)
{
    entry::calculate(doc, entry::kSaleKind);
    return doc;
}

// The tests that loop over these store the same bill number once per kind in one set of books, so
// they also rely on each kind keeping its own run of numbers.
const entry::DocKind* const kKinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                        &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                        &entry::kStockInKind,     &entry::kStockOutKind};

// `doc` worked out and saved by `kind`'s store.
void storeAs(const entry::DocKind& kind, entry::Document doc)
{
    // Each line is priced by the rules of the kind being stored, with the header's sale type,
    // before calculate works out the document from its lines. A document without lines passes
    // straight through to calculate.
    for (entry::Line& l : doc.lines)
        entry::priceLine(l, entry::pricingRules(kind, doc.header.saleType, 0));
    // A result that tests true means the document could not be worked out, and nothing is saved
    // then. An ASSERT here leaves only this helper: the calling test goes on and stops at its own
    // check that the bill was found.
    ASSERT_FALSE(entry::calculate(doc, kind));
    const entry::SaveResult saved =
        entry::DocumentStore(kind, test::programContext()).save(doc, test::kSaleTime);
    ASSERT_TRUE(saved.saved) << entry::kindWindowName(kind) << ": " << saved.message.toStdString();
}

// A sundry row that adds a fixed amount to the bill: absolute("FREIGHT", 20) prints as "Add
// FREIGHT" with 20.00 beside it.
entry::SundryRow absolute(const char* name, double amount)
{
    entry::SundryRow s;
    s.sun_name = QString::fromLatin1(name);
    s.sun_amt = amount;
    s.sun_type = QString::fromLatin1(entry::kAdditive);
    s.sun_ef = QStringLiteral("Absolute");
    return s;
}

// The foot lines as "caption=value", captions and values trimmed.
QStringList footOf(const PrintInput& in)
{
    QStringList foot;
    // Trimming takes off the padding around the captions and values, so a test compares plain text
    // such as "NET AMOUNT=250.00".
    for (const FootLine& f : footLines(in))
        foot << f.caption.trimmed() + u'=' + f.value.trimmed();
    return foot;
}

}  // namespace

// Follows one bill from the save through the snapshot to the print rows. The header, time, dues,
// shop and settings are checked on the snapshot first, then the rows PRINTDATA builds from it.
TEST(StoredBillInput, AStoredBillComesWithItsSerialsTimeDuesAndTheShop)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // An earlier bill left unpaid: the party's dues before the bill printed.
    ASSERT_TRUE(books.save(priced(test::saleBill(1, {test::saleLine("Book", 2, 50, 0)}))).saved);
    // Both serials are entered in the books before the bill that sells them is saved.
    books.serial(QStringLiteral("Pen"), QStringLiteral("PN-01"));
    books.serial(QStringLiteral("Pen"), QStringLiteral("PN-02"));
    entry::Line pen = test::saleLine("Pen", 2, 10, 18);
    // The line is marked as carrying serials and names two of them, one for each of the 2 pens
    // sold.
    pen.P_SL_NO = true;
    pen.serials = {QStringLiteral("PN-01"), QStringLiteral("PN-02")};
    entry::Document bill = test::saleBill(2, {pen, test::saleLine("Ink", 1, 30, 18)});
    bill.notes.lines[0] = QStringLiteral("THANK YOU");
    ASSERT_TRUE(books.save(priced(bill)).saved);
    // The shop's name and the print settings are set after both bills are saved, so the snapshot
    // can only have them from the source at the time it is read, not from the stored bill.
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().RPT_NO = 6;
    test::settings().D_SL_HD = QStringLiteral("SL NO:");
    test::settings().DLIPID = 30;

    const StoredBillInput stored = storedBillInput(test::storedSource(), entry::kSaleKind, 2);
    ASSERT_TRUE(stored.input) << stored.message.toStdString();
    const PrintInput& in = *stored.input;
    // Compares addresses: the snapshot points at the shared kind object and holds no copy of it.
    EXPECT_EQ(in.kind, &entry::kSaleKind);
    EXPECT_EQ(in.doc.header.number, 2);
    EXPECT_EQ(in.time, QStringLiteral("10:30:00"));
    EXPECT_EQ(in.company.comp_N, QStringLiteral("SHREE GANESH TRADERS"));
    EXPECT_EQ(in.settings.RPT_NO, 6);
    // Bill 1 is 2 x 50 without tax, so 100 is owed. Bill 2's own amount must not be in this
    // figure.
    EXPECT_DOUBLE_EQ(in.previousDues, 100);
    EXPECT_GT(in.doc.totals.NETTOT, 0);

    const PrintLines lines = PRINTDATA(in);
    QStringList items;
    for (int r = 0; r < lines.rows.rowCount(); ++r)
        items << lines.rows.value(r, QStringLiteral("ITEM")).toString();
    // The serials take a row of their own right under their item, joined by commas after the
    // D_SL_HD heading, and the note comes as the last row after the items.
    EXPECT_EQ(items, QStringList({QStringLiteral("Pen"), QStringLiteral("SL NO:  PN-01, PN-02"),
                                  QStringLiteral("Ink"), QStringLiteral("THANK YOU")}));
    EXPECT_EQ(lines.KP, 3);
}

// The company lines and print settings are the source's: two sources over one bill print two
// shops' heads and formats, neither of them the program's.
TEST(StoredBillInput, TheShopAndFormatAreTheOnesOfTheSourceHandedIn)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    ASSERT_TRUE(books.save(priced(test::saleBill(1, {test::saleLine("Book", 2, 50, 0)}))).saved);
    shell::Session ganesh;
    ganesh.COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    config::Settings sixth;
    sixth.RPT_NO = 6;
    shell::Session laxmi;
    laxmi.COMP_N = QStringLiteral("LAXMI STORES");
    config::Settings fifth;
    fifth.RPT_NO = 5;

    // Both sources hold the same books and ask for the same bill, so what differs between the two
    // snapshots can come only from the session and the settings.
    const StoredBillInput first =
        storedBillInput({test::workingBooks(), ganesh, sixth}, entry::kSaleKind, 1);
    const StoredBillInput second =
        storedBillInput({test::workingBooks(), laxmi, fifth}, entry::kSaleKind, 1);
    // Both snapshots are checked before either is dereferenced below.
    ASSERT_TRUE(first.input && second.input);
    EXPECT_EQ(first.input->company.comp_N, QStringLiteral("SHREE GANESH TRADERS"));
    EXPECT_EQ(first.input->settings.RPT_NO, 6);
    EXPECT_EQ(second.input->company.comp_N, QStringLiteral("LAXMI STORES"));
    EXPECT_EQ(second.input->settings.RPT_NO, 5);
}

// A bill printed again from another year's books is that year's bill, with that year's dues
// before it, whichever year the session works in.
TEST(StoredBillInput, ABillIsPrintedFromTheBooksOfTheYearAskedFor)
{
    // Both years hold a sale bill 1, Ink last year and Book this year, while bill 2 exists in this
    // year alone. A read from the wrong year therefore shows up as a wrong item or as a bill that
    // should not be found.
    test::TwoYears y;
    entry::DocumentStore lastSales(entry::kSaleKind, y.last);
    ASSERT_TRUE(
        lastSales
            .save(priced(test::saleBill(1, {test::saleLine("Ink", 1, 30, 0)})), test::kSaleTime)
            .saved);
    entry::DocumentStore thisSales(entry::kSaleKind, y.current);
    for (auto [number, item, qty, price] :
         {std::tuple{1, "Book", 2, 50}, std::tuple{2, "Pen", 1, 10}}) {
        entry::Document bill = test::saleBill(number, {test::saleLine(item, qty, price, 0)});
        // The date is moved to a day of this year before the bill is worked out and saved in this
        // year's books.
        bill.header.date = test::kYear5Day;
        const entry::SaveResult saved = thisSales.save(priced(bill), test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }

    const StoredBillInput thisYear =
        storedBillInput(test::storedSource(y.current), entry::kSaleKind, 2);
    ASSERT_TRUE(thisYear.input) << thisYear.message.toStdString();
    ASSERT_EQ(thisYear.input->doc.lineCount(), 1);
    EXPECT_EQ(thisYear.input->doc.lines[0].ITEM, QStringLiteral("Pen"));
    EXPECT_EQ(thisYear.input->doc.header.date, test::kYear5Day);
    // Bill 1 of this year is 2 x 50 = 100. Neither last year's 30 for Ink nor this bill's own 10
    // is counted.
    EXPECT_DOUBLE_EQ(thisYear.input->previousDues, 100) << "this year's bill 1 left unpaid";
    // The snapshot carries the books it was read from, and they must be those of the year asked
    // for.
    ASSERT_TRUE(thisYear.input->books);
    EXPECT_EQ(thisYear.input->books->yearCode(), 5);

    const StoredBillInput lastYear =
        storedBillInput(test::storedSource(y.last), entry::kSaleKind, 1);
    ASSERT_TRUE(lastYear.input) << lastYear.message.toStdString();
    EXPECT_EQ(lastYear.input->doc.lines[0].ITEM, QStringLiteral("Ink"));
    EXPECT_DOUBLE_EQ(lastYear.input->previousDues, 0);
    // Number 2 is taken in this year's books, so the refusal shows that the lookup stays in the
    // year handed in and does not fall back on another.
    EXPECT_EQ(storedBillInput(test::storedSource(y.last), entry::kSaleKind, 2).message,
              QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"))
        << "last year has no bill 2";
}

TEST(StoredBillInput, ANumberWithoutABillIsRefusedWithTheReprintMessage)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // 7 is a usable number that no bill here has; 0 and -1 lie below the numbers the tests save
    // under. All three must end in the same message and no snapshot.
    for (qint64 number : {7, 0, -1}) {
        const StoredBillInput stored =
            storedBillInput(test::storedSource(), entry::kSaleKind, number);
        EXPECT_FALSE(stored.input);
        EXPECT_EQ(stored.message,
                  QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"));
    }
}

TEST(StoredBillInput, ReprintPrintsTheStoredBillOrSaysItIsNotSaved)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    ASSERT_TRUE(books.save(priced(test::saleBill(1, {test::saleLine("Book", 2, 50, 12)}))).saved);
    test::settings().RPT_NO = 5;
    test::settings().D_RPT_PV = 1;
    // One recorder serves every print of this test, so the sizes checked below are running counts:
    // 1, still 1 after the refusal, then 2 and 3.
    test::RecordingOutput out;
    SaleBillPrinted done = printStoredBill(test::storedSource(), entry::kSaleKind, 1, out);
    EXPECT_TRUE(done.handled);
    EXPECT_EQ(done.error, QString());
    EXPECT_EQ(out.previewed.size(), 1u);

    done = printStoredBill(test::storedSource(), entry::kSaleKind, 2, out);
    // A refused print reports its reason in `error` and sends nothing to the output.
    EXPECT_EQ(done.error, QString::fromLatin1(kBillNotSaved));
    EXPECT_EQ(out.previewed.size(), 1u);

    // The format is changed between calls on the same stored bill; each call takes a new source,
    // so it prints by the settings as they stand then.
    test::settings().RPT_NO = 8;
    done = printStoredBill(test::storedSource(), entry::kSaleKind, 1, out);
    EXPECT_TRUE(done.handled);
    EXPECT_EQ(done.error, QString());
    EXPECT_EQ(out.previewed.size(), 2u);

    // Format 4 with no body rows on its page goes page by page.
    test::settings().RPT_NO = 4;
    test::settings().D_ST_AD_SALE = 0;
    test::settings().dbDl = 0;
    done = printStoredBill(test::storedSource(), entry::kSaleKind, 1, out);
    EXPECT_TRUE(done.handled);
    EXPECT_EQ(done.error, QString());
    EXPECT_EQ(out.previewed.size(), 3u);
}

TEST(StoredBillInput, AReprintOnTheRetailInvoiceCarriesTheBillsTaxLineAndThePartysDues)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    ASSERT_TRUE(books.save(priced(test::saleBill(1, {test::saleLine("Book", 2, 50, 0)}))).saved);
    // 2 x 50 is 100, and 12 % on it is 12, which gives the tax line its "on 100" and the bill its
    // 112.00.
    ASSERT_TRUE(books.save(priced(test::saleBill(2, {test::saleLine("Ink", 2, 50, 12)}))).saved);
    test::settings().RPT_NO = 1;
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_prv_bal_show = 1;
    test::settings().D_RPT_PV = 1;

    const StoredBillInput stored = storedBillInput(test::storedSource(), entry::kSaleKind, 2);
    ASSERT_TRUE(stored.input);
    const std::optional<BillPrint> p = saleBillPrint(*stored.input);
    // An empty result is ruled out before ok() is asked, as the layout is used from here on.
    ASSERT_TRUE(p && p->ok());
    const LayoutInstance& l = p->layout;
    EXPECT_EQ(l.layout().name, QStringLiteral("RPTZOR"));
    EXPECT_EQ(l.control(QStringLiteral("LBLTAX"))->caption,
              QStringLiteral("Sale @ 12 % on 100. GST = 12."));
    QStringList foot;
    for (int n = 1; n <= 4; ++n) {
        foot << l.control(QStringLiteral("LBLSUND%1").arg(n))->caption + u'=' +
                    l.control(QStringLiteral("LBLSUND%1%1").arg(n))->caption;
    }
    // The dues are bill 1's 2 x 50 = 100.00, and the grand total adds them to this bill: 112.00 +
    // 100.00 = 212.00.
    EXPECT_EQ(foot, QStringList({QStringLiteral("Round off (-)=.00"),
                                 QStringLiteral("Current Bill Amount=112.00"),
                                 QStringLiteral("Previous Dues=100.00"),
                                 QStringLiteral("Grand Total=212.00")}));
    test::RecordingOutput out;
    EXPECT_EQ(printStoredBill(test::storedSource(), entry::kSaleKind, 2, out).error, QString());
    EXPECT_EQ(out.previewed.size(), 1u);
}

// A sundry typed below an empty sundry row prints in its place among the foot lines, and the
// net printed under them counts it, in every kind.
TEST(StoredBillInput, ASundryBelowAnEmptyRowPrintsAndCountsInTheNetInEveryKind)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // With these two settings at 0 the expected foot ends at the net amount, with no dues lines
    // after it.
    test::settings().D_prv_bal_show = 0;
    test::settings().d_rpt_due_pt = 0;
    for (const entry::DocKind* kind : kKinds) {
        entry::Document doc = test::saleBill(1, {test::saleLine("Book", 10, 100, 0)});
        // The `{}` is the empty row between the two charges. The lines come to 10 x 100 = 1,000,
        // and 100 and 20 make it 1,120; work that stopped at the empty row would give 1,100 and
        // lose FREIGHT.
        doc.sundries = {absolute("PACKING", 100), {}, absolute("FREIGHT", 20)};
        storeAs(*kind, doc);
        const StoredBillInput stored = storedBillInput(test::storedSource(), *kind, 1);
        ASSERT_TRUE(stored.input) << entry::kindWindowName(*kind);
        EXPECT_EQ(footOf(*stored.input), QStringList({"Add PACKING=100.00", "Add FREIGHT=20.00",
                                                      "Round off (-)=.00", "NET AMOUNT=1,120.00"}))
            << entry::kindWindowName(*kind);
    }
}

// A bill of a charge alone (a freight bill) is found by REPRINT like any other stored bill.
TEST(StoredBillInput, ADocumentOfSundriesAloneIsReprintedInEveryKind)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    test::settings().RPT_NO = 1;
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_RPT_PV = 1;
    test::settings().D_prv_bal_show = 0;
    test::settings().d_rpt_due_pt = 0;
    test::RecordingOutput out;
    // The number of previews expected so far. It is raised inside the check at the end of each
    // round, because all kinds print into the same recorder.
    size_t previewed = 0;
    for (const entry::DocKind* kind : kKinds) {
        // No item lines at all: the party and the net of 250.00 must come back from a document
        // that has only its sundry.
        entry::Document doc = test::saleBill(2, {});
        doc.sundries = {absolute("FREIGHT INWARD", 250)};
        storeAs(*kind, doc);
        const StoredBillInput stored = storedBillInput(test::storedSource(), *kind, 2);
        ASSERT_TRUE(stored.input) << entry::kindWindowName(*kind) << ": "
                                  << stored.message.toStdString();
        EXPECT_EQ(stored.input->doc.party.name, QStringLiteral("Ravi Stores"));
        EXPECT_EQ(footOf(*stored.input), QStringList({"Add FREIGHT INWARD=250.00",
                                                      "Round off (-)=.00", "NET AMOUNT=250.00"}))
            << entry::kindWindowName(*kind);
        // Prints through the reprint route, after the snapshot alone has been checked, so a
        // failure tells reading the bill apart from printing it.
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), *kind, 2, out, PrintRoute::Reprint);
        EXPECT_EQ(done.error, QString()) << entry::kindWindowName(*kind);
        EXPECT_EQ(out.previewed.size(), ++previewed) << entry::kindWindowName(*kind);
    }
}

// The dues before a bill follow the date and, within a day, the order of saving, not the bill
// number. The amounts 100, 300, 500 and 200 differ so that each sum shows which bills went into
// it.
TEST(StoredBillPreviousDues, AreTheBalanceBeforeTheBillWhateverCameLater)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    test::saveOpening("Ravi Stores", 100);
    // Bill 2 is saved before bill 1 on the same day; bill 3 comes the day after.
    auto bill = [&](qint64 number, double amount, const QDate& date) {
        entry::Document doc = test::saleBill(number, {test::saleLine("Pen", 1, amount, 0)});
        doc.header.date = date;
        ASSERT_TRUE(books.save(doc).saved);
    };
    bill(2, 300, test::kSaleDate);
    bill(1, 500, test::kSaleDate);
    auto previous = [](qint64 number) {
        const StoredBillInput stored =
            storedBillInput(test::storedSource(), entry::kSaleKind, number);
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void and this one returns the dues.
        EXPECT_TRUE(stored.input) << number;
        // -1 stands for a bill not found and equals none of the dues expected below.
        return stored.input ? stored.input->previousDues : -1;
    };
    EXPECT_EQ(previous(2), 100);
    // The opening 100 and bill 2's 300, which was saved earlier the same day although its number
    // is higher.
    EXPECT_EQ(previous(1), 400);
    bill(3, 200, test::kSaleDate.addDays(1));
    EXPECT_EQ(previous(1), 400) << "a later bill changes no earlier one";
    EXPECT_EQ(previous(2), 100);
    // The opening and both bills of the day before: 100 + 300 + 500 = 900, without bill 3's own
    // 200.
    EXPECT_EQ(previous(3), 900);
}
