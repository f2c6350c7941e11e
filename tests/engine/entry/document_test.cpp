/*
 * Pins down how a bill held in memory counts its rows, deletes a line, clears itself for the next
 * bill and compares itself with a stored copy, and how sale types and typed document numbers are
 * read. The bill keeps its rows in plain vectors that may hold blank rows or more rows than the
 * grid, so the counts and not the vector sizes decide what belongs to it. Small helpers turn lists
 * of item names into bills and back, which lets a test state the rows before and after as short
 * lists.
 */
#include "engine/entry/document.h"
#include "engine/base/sale_type.h"
#include "engine/entry/doc_kind.h"

#include <gtest/gtest.h>

#include <functional>

#include <vector>

using namespace lekha::entry;

namespace {

// Only the item is set. The other fields keep their defaults, so a line stands or falls here by
// its name alone.
Line line(const char* item)
{
    Line l;
    l.ITEM = QString::fromLatin1(item);
    return l;
}

// Empty names are pushed as rows like the others, which is how a test gets a gap in the middle of
// a bill.
Document withLines(const std::vector<const char*>& items)
{
    Document doc;
    for (const char* item : items)
        doc.lines.push_back(line(item));
    return doc;
}

// Reads the raw rows and not lineCount(), so blank rows and whatever lies below them show up in a
// comparison.
std::vector<QString> items(const Document& doc)
{
    std::vector<QString> out;
    for (const Line& l : doc.lines)
        out.push_back(l.ITEM);
    return out;
}

std::vector<QString> texts(const std::vector<const char*>& items)
{
    std::vector<QString> out;
    for (const char* item : items)
        out.push_back(QString::fromLatin1(item));
    return out;
}

}  // namespace

// The first four letters must be IGST in capitals: "IGS" is too short, and "igst sale" fails on
// its case. Whatever does not match, the empty type included, falls to CGST and SGST.
TEST(SaleType, OnlyAnExactIgstPrefixMakesAnIgstBill)
{
    const std::vector<std::pair<const char*, TaxPath>> cases = {
        {"IGST-TAXINCL.", TaxPath::Igst},     {"IGST SALE", TaxPath::Igst},
        {"igst sale", TaxPath::CgstSgst},     {"IgST", TaxPath::CgstSgst},
        {"SGST-TAXINCL.", TaxPath::CgstSgst}, {"STOCK TRANSFER", TaxPath::CgstSgst},
        {"IGS", TaxPath::CgstSgst},           {"", TaxPath::CgstSgst}};
    for (const auto& [type, path] : cases)
        EXPECT_EQ(taxPath(QString::fromLatin1(type)), path) << type;
    // The headings come as a pair. IGST is one tax, so its second heading is empty, and a reader
    // of the pair must expect that.
    EXPECT_EQ(taxHeadings(TaxPath::Igst).first, u"IGST");
    EXPECT_TRUE(taxHeadings(TaxPath::Igst).second.isEmpty());
    EXPECT_EQ(taxHeadings(TaxPath::CgstSgst).second, u"SGST");
}

// The whole text is compared, case and closing full stop included: "IGST-TAXINCL" without the stop
// counts as a price before tax.
TEST(SaleType, OnlyTheTwoTaxInclusiveTypesIncludeTheTax)
{
    EXPECT_TRUE(pricesIncludeTax(QStringLiteral("IGST-TAXINCL.")));
    EXPECT_TRUE(pricesIncludeTax(QStringLiteral("SGST-TAXINCL.")));
    EXPECT_FALSE(pricesIncludeTax(QStringLiteral("igst-taxincl.")));
    EXPECT_FALSE(pricesIncludeTax(QStringLiteral("IGST-TAXINCL")));
}

// For lines, sundries and payments alike the count stops at the first row that is not filled. "E"
// stands below the empty row, so the count is 3 although the vector holds five rows.
TEST(Document, ItsLinesEndAtTheFirstLineWithoutAnItem)
{
    Document doc = withLines({"A", "B", "C", "", "E"});
    EXPECT_EQ(doc.lineCount(), 3);
    doc.sundries.resize(3);
    doc.sundries[0].sun_name = QStringLiteral("FREIGHT");
    doc.sundries[2].sun_name = QStringLiteral("PACKING");
    EXPECT_EQ(doc.sundryCount(), 1);
    doc.payments.resize(3);
    doc.payments[0] = {QStringLiteral("CASH IN HAND"), 100, QStringLiteral("Cash in Hands")};
    // A name of blanks ends the payments even with an amount beside it, so the complete BANK row
    // below is not counted. An item name of one blank, by contrast, still makes a line when a line
    // is deleted.
    doc.payments[1] = {QStringLiteral("  "), 50, QString()};
    doc.payments[2] = {QStringLiteral("BANK"), 50, QStringLiteral("Bank Accounts")};
    EXPECT_EQ(doc.paymentCount(), 1);
    doc.payments[1] = {QStringLiteral("HDFC"), 0, QStringLiteral("Bank Accounts")};
    EXPECT_EQ(doc.paymentCount(), 1);  // a row of nothing ends the payments too
}

// The vectors themselves are not cut. Three rows too many stay in doc.lines, and the count stops
// at the limit, so code that walks the rows must go by the count.
TEST(Document, NoMoreLinesThanTheGridHoldsArePartOfIt)
{
    Document doc;
    doc.lines.assign(Document::kMaxLines + 3, line("A"));
    EXPECT_EQ(doc.lineCount(), Document::kMaxLines);
    doc.payments.assign(7, PaymentRow{QStringLiteral("CASH IN HAND"), 10, QString()});
    EXPECT_EQ(doc.paymentCount(), Document::kMaxPayments);
}

// The index counts from 0. Rows below move up as far as the next empty row and no further:
// deleting index 1 of 1, 2, 3, blank, 5, 6 moves 3 up and leaves its old row blank, so 5 and 6
// keep their places. With no empty row below, the vector gets one row shorter instead. An index
// past the end changes nothing.
TEST(Document, DeletingALineClosesTheGapUpToTheNextEmptyRow)
{
    struct Case {
        std::vector<const char*> before;
        int index;
        std::vector<const char*> after;
    };
    const std::vector<Case> cases = {
        {{"1", "2", "3", "4", "5"}, 2, {"1", "2", "4", "5"}},
        {{"1", "2", "3"}, 2, {"1", "2"}},  // the last line is cleared where it stands
        {{"1"}, 0, {}},
        {{"1", "2", "3", "", "5", "6"}, 1, {"1", "3", "", "", "5", "6"}},
        {{"1", "2", "3", "", "5", "6"},
         3,
         {"1", "2", "3", "5", "6"}},       // an empty row closes the gap
        {{"1", " ", "3"}, 0, {" ", "3"}},  // a blank name is a line
        {{"1", "2"}, 5, {"1", "2"}},
    };
    for (const Case& c : cases) {
        Document doc = withLines(c.before);
        deleteLine(doc, c.index);
        EXPECT_EQ(items(doc), texts(c.after)) << c.index;
    }
}

TEST(Document, DeletingALineOfAFullBillMovesEveryLineBelowUp)
{
    // The byte arrays own the digits that the pointers in before and after refer to, so names must
    // outlive both and is filled before the first pointer is taken.
    std::vector<QByteArray> names;
    for (int i = 1; i <= Document::kMaxLines; ++i)
        names.push_back(QByteArray::number(i));
    std::vector<const char*> before;
    for (const QByteArray& n : names)
        before.push_back(n.constData());
    Document doc = withLines(before);
    deleteLine(doc, 9);  // grid row 10
    std::vector<const char*> after = before;
    // The expected list is one row shorter than the grid: the last row counts as blank because it
    // is no longer in the vector, not because an empty line was put there.
    after.erase(after.begin() + 9);
    EXPECT_EQ(items(doc), texts(after)) << "rows 11 to 104 moved up, row 104 blank";
    EXPECT_EQ(doc.lineCount(), Document::kMaxLines - 1);
}

// The fields set here are ones the name comparison in the other deletion tests would miss.
// Comparing the whole line catches a deletion that moves the item but leaves its quantities or
// flags behind.
TEST(Document, DeletingALineMovesEveryValueWithIt)
{
    Document doc = withLines({"A", "B"});
    doc.lines[1].FREE_QTY = 2;
    doc.lines[1].QTY_2ND = 3;
    doc.lines[1].QTY_SIN = true;
    const Line moved = doc.lines[1];
    deleteLine(doc, 0);
    // An assertion that stops the test, since the next check reads the first line and must not do
    // so on an empty vector.
    ASSERT_EQ(doc.lines.size(), 1U);
    EXPECT_EQ(doc.lines[0], moved);
}

// Each part is first given something other than its default, so a part that the clearing forgets
// shows up. The number goes back to 0, which is no document number, and the state to New.
TEST(Document, ClearingForTheNextBillKeepsOnlyTheBillInformation)
{
    Document doc = withLines({"A"});
    doc.header.number = 7;
    doc.notes.lines[0] = QStringLiteral("note");
    doc.information.values[0] = QStringLiteral("challan 4");
    doc.state = DocState::Loaded;
    doc.clearForNext();
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(doc.header.number, 0);
    EXPECT_TRUE(doc.notes.isEmpty());
    EXPECT_EQ(doc.state, DocState::New);
    EXPECT_EQ(doc.information.values[0], u"challan 4");
}

// sameEntries decides whether a bill on screen differs from the stored one. It must see every kind
// of entry listed here, yet ignore figures worked out from them and rows that are not part of the
// bill.
TEST(Document, OnlyWhatTheUserEntersCountsAsAnEdit)
{
    Document shown = withLines({"A", "B"});
    shown.payments = {{"CASH", 10, "Cash in Hands"}};
    const Document stored = shown;
    // Each edit changes one part of a fresh copy, so a part missing from the comparison fails
    // alone and under its own label.
    const std::pair<const char*, std::function<void(Document&)>> cases[] = {
        {"a quantity", [](Document& d) { d.lines[1].QTY = 3; }},
        {"a line", [](Document& d) { d.lines.push_back(d.lines[0]); }},
        {"the customer", [](Document& d) { d.party.name = QStringLiteral("RAVI"); }},
        {"the date", [](Document& d) { d.header.date = QDate(2024, 5, 1); }},
        {"a payment", [](Document& d) { d.payments[0].amount = 5; }},
        {"a note", [](Document& d) { d.notes.lines[2] = QStringLiteral("x"); }},
        {"a sundry", [](Document& d) { d.sundries.push_back({QStringLiteral("Freight")}); }},
    };
    for (const auto& [what, edit] : cases) {
        Document d = stored;
        edit(d);
        EXPECT_FALSE(d.sameEntries(stored)) << what;
    }
    // Three differences that are no edit: a changed total, and two rows beyond lineCount(). "Z"
    // has an item, but the empty row above it ends the bill after "B", so both bills still have
    // the same two lines.
    Document same = stored;
    same.totals.NETTOT = 99;                          // worked out, not entered
    same.lines.push_back(Line());                     // an empty row below the lines
    same.lines.push_back(withLines({"Z"}).lines[0]);  // below the empty row: not part of it
    EXPECT_TRUE(same.sameEntries(stored));
}

// 0 stands for "no number", so a caller needs no separate sign of failure. Blanks around the
// digits are dropped. Numbers beyond 16 and 32 bits are kept whole, while twenty nines do not fit
// in 64 bits and give 0 instead of a wrapped value.
TEST(DocumentNumber, OnlyAWholeNumberAboveZeroIsADocumentNumber)
{
    const std::vector<std::pair<const char*, qint64>> cases = {{"42", 42},
                                                               {" 17 ", 17},
                                                               {"0", 0},
                                                               {"-3", 0},
                                                               {"4.5", 0},
                                                               {"12a", 0},
                                                               {"", 0},
                                                               {"32768", 32768},
                                                               {"9000000000", 9000000000LL},
                                                               {"99999999999999999999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(text)), number) << text;
    EXPECT_FALSE(validNumber(0));
    EXPECT_TRUE(validNumber(1));
}

// Each kind's number box reads its text as its window does: the sale's, the sales return's and
// the purchase return's take a whole number only, the breakage window's the number its text
// begins with, and the purchase's and the stock journal in's look up a text that begins with
// a number but find only a whole one. A number with a fraction is a number above 0 that no
// document carries, in every kind.
TEST(DocumentNumber, EachKindsNumberBoxReadsItsTextAsItsWindowDoes)
{
    using Ask = BoxNumber::Ask;
    // What the box asks for and the number it read. NotFound still carries a number, the whole
    // part of what was typed, so 12.5 gives NotFound with 12.
    struct Reading {
        Ask ask;
        qint64 number;
    };
    constexpr Reading nothing{Ask::Nothing, 0};
    struct Read {
        const char* text;
        // The answers expected for the same text under the three ways of reading it. The loops
        // below match each way with its kinds.
        Reading whole, leading, leadingWhole;
    };
    // "12.0" has no real fraction and asks for document 12. "0.5" is above 0, so it is a number
    // not found, with whole part 0, whereas "0" and "0.00" ask for nothing at all. "12abc" is the
    // text on which all three ways differ.
    const Read cases[] = {
        {"12", {Ask::Document, 12}, {Ask::Document, 12}, {Ask::Document, 12}},
        {" 12 ", {Ask::Document, 12}, {Ask::Document, 12}, {Ask::Document, 12}},
        {"12.0", {Ask::Document, 12}, {Ask::Document, 12}, {Ask::Document, 12}},
        {"12abc", nothing, {Ask::Document, 12}, {Ask::NotFound, 12}},
        {"12.5", {Ask::NotFound, 12}, {Ask::NotFound, 12}, {Ask::NotFound, 12}},
        {"1.5", {Ask::NotFound, 1}, {Ask::NotFound, 1}, {Ask::NotFound, 1}},
        {"0.5", {Ask::NotFound, 0}, {Ask::NotFound, 0}, {Ask::NotFound, 0}},
        {"12.5abc", nothing, {Ask::NotFound, 12}, {Ask::NotFound, 12}},
        {"abc", nothing, nothing, nothing},
        {"0", nothing, nothing, nothing},
        {"0.00", nothing, nothing, nothing},
        {"-5", nothing, nothing, nothing},
        {".", nothing, nothing, nothing},
        {"", nothing, nothing, nothing},
    };
    // The window's name and the text go into the message because one row of the table is checked
    // against six kinds.
    const auto expect = [](const DocKind& kind, const QString& text, const Reading& r) {
        const BoxNumber read = boxNumber(kind, text);
        EXPECT_EQ(read.ask, r.ask) << kind.texts.windowName << " " << text.toStdString();
        EXPECT_EQ(read.number, r.number) << kind.texts.windowName << " " << text.toStdString();
    };
    for (const Read& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        for (const DocKind* kind : {&kSaleKind, &kSalesReturnKind, &kPurchaseReturnKind})
            expect(*kind, text, c.whole);
        expect(kStockOutKind, text, c.leading);
        for (const DocKind* kind : {&kPurchaseKind, &kStockInKind})
            expect(*kind, text, c.leadingWhole);
    }
}
