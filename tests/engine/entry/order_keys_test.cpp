// The order grid's keys and the order's own rules without a window: line amounts, totals and
// the SMS pieces, with a stand-in window holding the order and a small product list.
#include "engine/entry/order_keys.h"
#include "engine/entry/order.h"
#include "searching_host.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace lekha::entry;

namespace {

// The MRP of 99 differs from the prices the tests pass in, so a cell that reads 99 after a pick
// got it from D_MRP and not from PRICE. Tax 5, unit NOS and HSN 9021 are the same for each
// product.
ProductForLine product(const char* code, const char* name, double price)
{
    ProductForLine p;
    p.SG_CODE = QString::fromLatin1(code);
    p.SG_NAME = QString::fromLatin1(name);
    p.PRICE = price;
    p.TAX = 5;
    p.DUN = QStringLiteral("NOS");
    p.DHSN = QStringLiteral("9021");
    p.D_MRP = 99;
    return p;
}

// Stands in for the order window behind OrderKeys: it keeps the order in memory, answers searches
// from the products given, and turns totals, saving, deleting and the product master into log
// entries the tests can compare. Cell edits and picks go through the real order functions, so
// amounts and SMS pieces follow the engine's own rules.
class FakeOrderWindow : public lekha::test::SearchingHost {
public:
    // Held by reference, so the kind passed in must outlive the window.
    const OrderKind& kind;
    Order order;
    std::vector<ProductForLine> products;
    QString message;  // the SMS message box
    QStringList told;
    QStringList log;

    FakeOrderWindow(const OrderKind& k, std::vector<ProductForLine> list)
        : kind(k), products(std::move(list))
    {
        // The loop reads the products member because the list parameter has been moved from by
        // now. Each product adds two entries, name then code: the default products give CROWN, 7,
        // 7, CAP at indexes 0 to 3.
        for (const auto& p : products)
            entries << p.SG_NAME << p.SG_CODE;
    }
    // Rows count from 1, and a row past the end is created together with blank rows before it.
    // Growing can move the lines, so a returned reference holds only until a call with a higher
    // row. Row 0 is not allowed.
    OrderLine& line(int row)
    {
        if (order.lines.size() < size_t(row))
            order.lines.resize(size_t(row));
        return order.lines[size_t(row - 1)];
    }
    // Answers without creating the row, unlike line(). The size test must come first because it
    // guards the index.
    bool described(int row) const override
    {
        return order.lines.size() >= size_t(row) && !order.lines[size_t(row - 1)].ITEM.isEmpty();
    }
    // Finds the highlighted entry's product by code first and by name only if no code matches,
    // then fills the row. With no match it returns false before line() is reached, so no row is
    // created.
    lekha::db::Result<bool> takeProduct(int row) override
    {
        // A highlight outside the entries gives an empty string here rather than a bad index.
        const QString entry = entries.value(highlight);
        const ProductForLine* found = nullptr;
        for (const auto& p : products)
            if (p.SG_CODE == entry)
                found = &p;
        for (const auto& p : products)
            if (!found && p.SG_NAME == entry)
                found = &p;
        if (found)
            takeOrderProduct(line(row), *found, kind.pickTakesMrp);
        return found != nullptr;
    }
    // Grid columns count from 1 while gridColumns counts from 0. The typing function called here
    // takes no kind, so the same overload serves the order and the claim.
    std::optional<QString> takeCell(int row, int col, const QString& text) override
    {
        typeOrderCell(line(row), kind.gridColumns[size_t(col - 1)], text);
        return std::nullopt;
    }
    // Adds the piece each time it is called, with no check for a row already added; finishing one
    // row twice therefore leaves its piece in the message twice.
    void lineEntered(int row) override
    {
        const OrderLine& l = line(row);
        message = appendSmsPiece(message, row, orderSmsPiece(l.ITEM, l.QTY, l.unit, l.shade));
    }
    void recalculate() override { log << QStringLiteral("total"); }
    void openProductMaster(int row) override { log << QStringLiteral("master %1").arg(row); }
    void save() override { log << QStringLiteral("save"); }
    void deleteLine(int row) override { log << QStringLiteral("delete %1").arg(row); }
    void tell(const QString& m) override { told << m; }
};

struct Keys {
    // Must be declared before keys: members are built in declaration order, and keys is
    // constructed from this host.
    FakeOrderWindow host;
    OrderKeys keys;
    explicit Keys(std::vector<ProductForLine> list = {product("7", "CROWN", 12.5),
                                                      product("CAP", "7", 40)},
                  const OrderKind& kind = kOrderKind)
        : host(kind, std::move(list)), keys(host, kind)
    {
    }
    void press(ItemKey::Kind k) { keys.key(keys.focus(), {k, QChar()}); }
    // Plays the part of the text box: a character that key() does not take is appended to the
    // editor text. The focus is read again for each character, since an earlier one may have
    // opened the editor.
    void type(const QString& text)
    {
        for (QChar c : text)
            if (!keys.key(keys.focus(), ItemKey::character(c)))
                keys.setEditorText(keys.editorText() + c);
    }
};

TEST(OrderLines, APickedPriceMakesTheAmountAndTheQuantityRoundsItWhole)
{
    Keys k;
    k.type("CR");
    EXPECT_TRUE(k.keys.editorShown());
    EXPECT_TRUE(k.keys.listShown());
    EXPECT_EQ(k.keys.editorText(), "CR");
    k.press(ItemKey::Enter);
    const OrderLine& l = k.host.order.lines.at(0);
    EXPECT_EQ(orderCellText(l, OrderColumn::Quantity), "1");
    EXPECT_EQ(orderCellText(l, OrderColumn::Rate), "12.5");
    EXPECT_EQ(orderCellText(l, OrderColumn::Amount), "12.5");
    EXPECT_EQ(l.toothNo, "99") << "the pick puts the MRP into the M R P cell";
    EXPECT_EQ(k.keys.col(), 2);
    EXPECT_FALSE(k.keys.editorShown());

    k.press(ItemKey::Enter);  // M R P
    k.type("A2");
    k.press(ItemKey::Enter);  // SERIAL NO: the shade
    k.type("1");
    k.press(ItemKey::Enter);  // the quantity finishes the line
    // Typing the quantity works the amount out afresh: 1 x 12.5 + 0.1 is 12.6, which becomes 13.
    // The pick alone had left it at 12.5.
    EXPECT_EQ(orderCellText(k.host.order.lines[0], OrderColumn::Amount), "13");
    EXPECT_EQ(k.host.order.lines[0].shade, "A2");
    EXPECT_EQ(k.keys.row(), 2);
    EXPECT_EQ(k.keys.col(), 1);
    EXPECT_EQ(k.host.message, "CROWN-1 NOS SHADE A2");
}

TEST(OrderLines, TheAmountIsQuantityTimesRatePlusATenthMadeWhole)
{
    // The product is of the single-precision quantity and rate: 10.4 is 10.3999996 there, so
    // 1 x 10.4 + 0.1 stays below the half.
    const struct {
        double qty, rate, amount;
    } cases[] = {{1, 12.5, 13}, {3, 12.5, 38}, {1, 150, 150}, {1, 0.4, 1},
                 {1, 10.4, 10}, {2, 10.4, 21}, {0, 10, 0},    {2, 0, 0}};
    // Traced: 3 x 12.5 + 0.1 is 37.6 and gives 38; 1 x 0.4 + 0.1 just reaches the half and gives
    // 1; 0 x 10 + 0.1 gives 0, so the added tenth never bills an empty quantity.
    for (const auto& c : cases)
        EXPECT_EQ(orderLineAmount(c.qty, c.rate), c.amount) << c.qty << " x " << c.rate;
    OrderLine l;
    typeOrderCell(l, OrderColumn::Rate, QStringLiteral("99.5"));
    // The number at the start of the text counts and the rest is dropped: 2 x 99.5 + 0.1 is 199.1,
    // made 199. Text with no number, as typed next, counts as 0 and clears the amount though the
    // rate stays.
    typeOrderCell(l, OrderColumn::Quantity, QStringLiteral("2 pcs"));
    EXPECT_EQ(l.QTY, 2);
    EXPECT_EQ(l.AMOUNT, 199);
    typeOrderCell(l, OrderColumn::Quantity, QStringLiteral("pcs"));
    EXPECT_EQ(l.AMOUNT, 0);
}

TEST(OrderLines, AnEntryThatIsOneProductsCodeAndAnothersNameTakesTheCode)
{
    Keys k;  // "7" is CROWN's code and the name of the product coded CAP
    k.type("7");
    // Index 1 is CROWN's code and index 2 is the other product's name, both reading 7. The entry's
    // text alone cannot tell them apart, so the product depends on codes being tried before names.
    EXPECT_EQ(k.host.highlight, 1);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.order.lines.at(0).ITEM, "CROWN");
}

// Enter in the item editor of the order and the claim takes only the product that the keys
// typed name: an empty cell, or keys no entry begins with (SUGAR, a scanned code the list does
// not hold), bills neither the list's first product nor the last match; the cursor goes on to
// the next cell as for any product not found, with no word.
TEST(OrderLines, TheItemEditorTakesOnlyTheProductItsKeysName)
{
    const struct {
        const char* typed;
        // False stands for typing that leaves the list closed; Enter must still find the product
        // from the keys, as the lower-case c does for CROWN.
        bool typingOpensList;
        const char* item;
    } cases[] = {
        {"", true, ""},        {"SUGAR", true, ""},     {"CRX", true, ""},     {"89", false, ""},
        {"CR", true, "CROWN"}, {"CRX<", true, "CROWN"}, {"c", false, "CROWN"},
    };
    for (const OrderKind* kind : {&kOrderKind, &kClaimKind})
        for (const auto& c : cases) {
            Keys k({product("7", "CROWN", 12.5), product("8", "DRILL", 40)}, *kind);
            k.keys.setTypingOpensList(c.typingOpensList);
            const QString typed = QString::fromLatin1(c.typed);  // < is a Backspace
            // An empty cell needs two Enters: this one opens the editor, and the one after the
            // typing loop tries to take a product with nothing typed.
            if (typed.isEmpty())
                k.press(ItemKey::Enter);  // the editor over the empty cell, the list on CROWN
            for (QChar ch : typed) {
                if (ch == u'<')
                    k.press(ItemKey::Backspace);
                else
                    k.type(QString(ch));
            }
            k.press(ItemKey::Enter);
            // A product not found may leave the order without any row, so the first line is read
            // only if there is one.
            const QString item =
                k.host.order.lines.empty() ? QString() : k.host.order.lines[0].ITEM;
            EXPECT_EQ(item, c.item) << kind->windowName << " " << c.typed;
            EXPECT_EQ(k.keys.col(), 2) << kind->windowName << " " << c.typed;
            EXPECT_EQ(k.host.told, QStringList()) << kind->windowName << " " << c.typed;
        }
}

TEST(OrderLines, AnEmptyListSaysTheBarcodeIsNotFound)
{
    Keys k(std::vector<ProductForLine>{});
    k.press(ItemKey::Enter);  // an empty item cell opens the list
    EXPECT_TRUE(k.keys.listShown());
    // Down moves the focus from the editor into the list, and that is what makes the next Enter
    // report the missing barcode; Enter in the editor passes on silently.
    k.press(ItemKey::Down);
    EXPECT_EQ(k.keys.focus(), ItemPlace::ProductList);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.told, QStringList{"BARCODE NOT FOUND"});
    EXPECT_FALSE(k.keys.listShown());
    // Either outcome is accepted: no row made at all, or a row left blank.
    EXPECT_TRUE(k.host.order.lines.empty() || k.host.order.lines[0].isEmpty());
}

TEST(OrderLines, ALineIsNotStartedBelowAnEmptyRow)
{
    Keys k;
    // Creates blank rows 1 to 4 as well, so row 5 is described with gaps above it.
    k.host.line(5).ITEM = QStringLiteral("CROWN");
    // Row 7 has row 6 empty above it, so the cursor drops to 6 and the message names 5, two less
    // than the row tried. Row 5 likewise goes to 4 and names 3, even though row 5 itself is
    // filled. Row 1 has nothing above it, and row 6 follows a described row.
    const struct {
        int row;
        const char* message;  // nullptr: the key is taken on the row
        int rowAfter;
    } cases[] = {
        {7, "INVALID SL.NO5", 6}, {1, nullptr, 1}, {6, nullptr, 6}, {5, "INVALID SL.NO3", 4}};
    for (const auto& c : cases) {
        // Messages and key state are cleared so that one case's refusal or open editor does not
        // reach the next.
        k.host.told.clear();
        k.keys.clear();
        k.keys.setCell(c.row, 1);
        k.type("C");
        EXPECT_EQ(k.host.told, c.message ? QStringList{c.message} : QStringList()) << c.row;
        EXPECT_EQ(k.keys.row(), c.rowAfter) << c.row;
    }
}

TEST(OrderLines, EnterMovesRightUpToTheQuantityAndThenToTheNextRow)
{
    Keys k;
    k.host.line(1).ITEM = QStringLiteral("CROWN");
    k.keys.setCell(1, 1);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.keys.col(), 2) << "a described item cell moves on without the list";
    EXPECT_FALSE(k.keys.listShown());
    for (int col : {5, 6, 10}) {
        k.keys.setCell(1, col);
        k.press(ItemKey::Enter);
        EXPECT_EQ(k.keys.row(), 2) << col;
        EXPECT_EQ(k.keys.col(), 1) << col;
    }
    EXPECT_EQ(k.host.message, QString()) << "only the quantity adds a piece";
    // The loop left the cursor on row 2; it goes back to row 1 so the function keys act on the
    // described line.
    k.keys.setCell(1, 3);
    k.press(ItemKey::F7);
    k.press(ItemKey::F5);
    k.press(ItemKey::F3);
    // The first three log entries come before those of the function keys and are skipped.
    EXPECT_EQ(k.host.log.mid(3), (QStringList{"delete 1", "save", "master 1"}));
}

TEST(ClaimLines, APickKeepsWhatWasTypedTheQuantityAndTheVerificationCodeFinishTheLine)
{
    ProductForLine crown = product("9", "CROWN", 99.5);
    crown.D_PD_TY = QStringLiteral("S");
    Keys k({crown}, kClaimKind);
    // F3 in the claim's product list opens no window; in the cell editor it opens the master.
    k.press(ItemKey::Enter);
    k.press(ItemKey::Down);
    ASSERT_EQ(k.keys.focus(), ItemPlace::ProductList);
    k.press(ItemKey::F3);
    EXPECT_EQ(k.host.log, QStringList());
    k.press(ItemKey::Escape);
    k.press(ItemKey::Enter);
    k.press(ItemKey::F3);
    EXPECT_EQ(k.host.log, QStringList{"master 1"});
    k.press(ItemKey::Escape);
    // These cells are filled before the pick, so a pick that overwrote one would show in the
    // checks below.
    OrderLine& l = k.host.line(1);
    l.toothNo = QStringLiteral("11");
    l.shade = QStringLiteral("A2");
    l.lab = QStringLiteral("Smile Lab");
    l.warrantyNo = QStringLiteral("W-7");
    l.verificationNo = QStringLiteral("V1");
    // The name entry and the code entry fill the same cells.
    for (const char* typed : {"C", "9"}) {
        // The second round needs both resets: the keys' own state and the host's search are
        // separate, and text left from C would spoil the search for 9.
        k.keys.clear();
        k.host.searchReset();
        k.type(QString::fromLatin1(typed));
        k.press(ItemKey::Enter);
        const OrderLine& after = k.host.order.lines.at(0);
        EXPECT_EQ(after.ITEM, "CROWN") << typed;
        EXPECT_EQ(orderCellText(after, OrderColumn::Amount), "99.5") << typed;
        EXPECT_EQ(after.unit, "NOS") << typed;
        EXPECT_EQ(after.hsn, "9021") << typed;
        const std::pair<OrderColumn, const char*> filled[] = {{OrderColumn::Quantity, "1"},
                                                              {OrderColumn::Rate, "99.5"},
                                                              {OrderColumn::Tax, "5"},
                                                              {OrderColumn::ProductType, "S"}};
        for (const auto& [column, text] : filled)
            EXPECT_EQ(orderCellText(after, column), text) << typed << " column " << int(column);
        EXPECT_EQ(after.toothNo, "11") << "a claim's tooth number is the user's";
        EXPECT_EQ(after.shade, "A2");
        EXPECT_EQ(after.lab, "Smile Lab");
        EXPECT_EQ(after.warrantyNo, "W-7");
        EXPECT_EQ(after.verificationNo, "V1");
        EXPECT_EQ(k.keys.col(), 2) << "the cursor on TOOTH NO.";
    }
    // Column 4 is the claim's quantity. Finishing it in the editor jumps to the next row, while
    // Enter on the grid without an editor, tried further down, only steps right.
    k.keys.setCell(1, 4);
    k.type("1");
    k.press(ItemKey::Enter);  // the quantity finishes the line, as an order's does
    // 1 x 99.5 + 0.1 is 99.6, made 100; until the quantity was typed the amount stood at the
    // picked 99.5.
    EXPECT_EQ(orderCellText(k.host.order.lines[0], OrderColumn::Amount), "100");
    EXPECT_EQ(k.keys.row(), 2);
    EXPECT_EQ(k.keys.col(), 1);
    EXPECT_EQ(k.host.message, "CROWN-1 NOS SHADE A2");
    // The grid's own Enter walks right from the quantity to the verification code, which
    // finishes the line with its piece; the product type goes to the next line without one.
    k.keys.setCell(1, 4);
    for (int col = 4; col < 12; ++col) {
        k.press(ItemKey::Enter);
        EXPECT_EQ(k.keys.row(), 1) << col;
        EXPECT_EQ(k.keys.col(), col + 1) << col;
    }
    EXPECT_EQ(k.host.message, "CROWN-1 NOS SHADE A2") << "the walk adds no piece";
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.keys.row(), 2);
    EXPECT_EQ(k.keys.col(), 1);
    EXPECT_EQ(k.host.message, "CROWN-1 NOS SHADE A2CROWN-1 NOS SHADE A2")
        << "row 1's piece again, without a comma";
    k.keys.setCell(1, 13);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.keys.row(), 2) << "the product type goes to the next line too";
    EXPECT_EQ(k.host.message, "CROWN-1 NOS SHADE A2CROWN-1 NOS SHADE A2");
}

TEST(OrderSms, PiecesJoinWithACommaFromTheSecondRow)
{
    const QString crown = orderSmsPiece("CROWN", 2, "NOS", "A2");
    EXPECT_EQ(crown, "CROWN-2 NOS SHADE A2");
    const QString one = appendSmsPiece(QString(), 1, crown);
    // The row number decides the comma, not whether the message already has text. An empty shade
    // still leaves the word SHADE and its trailing space in the piece.
    EXPECT_EQ(appendSmsPiece(one, 2, "CAP-1 NOS SHADE "), "CROWN-2 NOS SHADE A2, CAP-1 NOS SHADE ");
}

TEST(OrderTotals, TheTotalCountsLinesAboveZeroAndTheTaxIsOnTheTaxedLines)
{
    Order o;
    for (double amount : {100.0, 0.0, -20.0}) {
        OrderLine l;
        l.ITEM = QStringLiteral("X");
        l.AMOUNT = amount;
        l.TAX = 5;
        o.lines.push_back(l);
    }
    EXPECT_EQ(orderTotals(o, 0, 0).TOT, 100);
    // Discount and tax are both percentages of the 100, the tax being taken before the discount:
    // 100 - 10 + 5 is 95, and a full discount still leaves the tax of 5. A negative discount
    // counts as 0. With a tax argument of 0 the lines' own TAX of 5 adds nothing.
    const struct {
        double disc, tax, DISPAM, vatam, net;
    } cases[] = {{0, 0, 0, 0, 100}, {10, 5, 10, 5, 95}, {100, 5, 100, 5, 5}, {-5, 0, 0, 0, 100}};
    for (const auto& c : cases) {
        const OrderTotals t = orderTotals(o, c.disc, c.tax);
        EXPECT_EQ(t.DISPAM, c.DISPAM) << c.disc;
        EXPECT_EQ(t.vatam, c.vatam) << c.disc;
        EXPECT_EQ(t.net, c.net) << c.disc;
    }
}

// The line set's total: the amounts above 0, the discount typed, and the texts of its boxes.
TEST(LineSetTotal, CountsAmountsAboveZeroAndShowsTheTotalAndTheNetInTheirMasks)
{
    const struct {
        std::vector<double> amounts;
        const char* discount;
        // The tax percentage and the amount it applies to, which need not be the total: 5 on 400
        // is 20, so the last case nets 1000 - 100 + 20 = 920.
        double vatp, vaton;
        double TOT, DISP, DISPAM;
        const char *total, *tax, *net;
    } cases[] = {
        {{100, 0, -20}, "", 0, 0, 100, 0, 0, "100.00", "0", "100.00"},
        {{100, 0, -20}, "10", 0, 0, 100, 10, 10, "100.00", "0", "90.00"},
        {{100}, "-5", 0, 0, 100, 0, 0, "100.00", "0", "100.00"},
        {{100}, "abc", 0, 0, 100, 0, 0, "100.00", "0", "100.00"},
        {{1234.5}, "", 0, 0, 1234.5, 0, 0, "1,234.50", "0", "1,234.00"},
        {{1235.5}, "", 0, 0, 1235.5, 0, 0, "1,235.50", "0", "1,236.00"},
        {{0.4}, "", 0, 0, 0.4, 0, 0, ".40", "0", ".00"},
        {{1000}, "10", 5, 400, 1000, 10, 100, "1,000.00", "5", "920.00"},
    };
    // The total keeps its paise while the net is made whole with halves going to the even number:
    // 1234.5 gives 1,234 and 1235.5 gives 1,236, without the tenth that line amounts add. Discount
    // text that is empty, negative or not a number counts as 0. The masks show no zero before the
    // point, hence .40 and .00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.net);
        const LineSetTotal t =
            lineSetTotal(c.amounts, QString::fromLatin1(c.discount), c.vatp, c.vaton);
        EXPECT_EQ(t.TOT, c.TOT);
        EXPECT_EQ(t.DISP, c.DISP);
        EXPECT_EQ(t.DISPAM, c.DISPAM);
        EXPECT_EQ(t.totalText, c.total);
        EXPECT_EQ(t.taxText, c.tax);
        EXPECT_EQ(t.netText, c.net);
    }
}

}  // namespace
