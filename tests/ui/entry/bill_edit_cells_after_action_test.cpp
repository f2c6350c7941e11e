// Every cell of a bill edit window's item line after each thing the shop does to it, one table
// over the purchase, sales-return and purchase-return edit windows: a product taken through the
// cell editor, the pick list by its name and by its code, the scanner, and again over a line
// that holds a quantity; each figure typed and left by Enter, Tab or a click; a line deleted; a
// stored bill handed over by the register and the window cleared by its save.
//
// Where the window writes another text than its own description does, the row is named in a
// list of known differences (cell_table.h) with the text the window writes today, so the table
// stays green and tells a mender which rows to turn on.
#include "support/test_settings.h"
#include "ui/entry/bill_edit_fixture.h"
#include "ui/entry/cell_table.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lekha::test {
namespace {

enum Mode { PurchaseEdit, SalesReturnEdit, PurchaseReturnEdit, kModes };
const char* const kModeNames[kModes] = {"purchase edit", "sales return edit",
                                        "purchase return edit"};
const entry::EditMode* const kEditModes[kModes] = {&entry::kPurchaseEdit, &entry::kSalesReturnEdit,
                                                   &entry::kPurchaseReturnEdit};
const char* const kPartyKeys[kModes] = {"gu", "ra", "gu"};
const char* const kPartyNames[kModes] = {"GUPTA TRADERS", "RAVI STORES", "GUPTA TRADERS"};

// DESCRIPTION, QTY., RATE, AMOUNT, TAX, SERIAL; nullptr: the description leaves it open.
using Cells = std::array<const char*, 6>;
const Cells kEmpty = {"", "", "", "", "", ""};

// The differences the windows show today, by the action, the mode and the column, each with
// what the window writes and why it differs.
const char* const kWhyHalfUp =
    "ruling: money to whole rupees half away from zero, where the description takes a half to "
    "the even rupee (bill_edit.cpp editLineAmount, money::rupees)";
const KnownCell kKnownTyped[] = {
    {"the editor the click left, Enter in it over QTY.", PurchaseEdit, 4, "113.00", kWhyHalfUp},
    {"the editor the click left, Enter in it over QTY.", SalesReturnEdit, 4, "113.00", kWhyHalfUp},
    {"the editor the click left, Enter in it over QTY.", PurchaseReturnEdit, 4, "113.00",
     kWhyHalfUp},
};
const KnownCell kKnownHandedOver[] = {
    {"cleared by the save", PurchaseEdit, 6, "",
     "ruling: a clearing may empty what its description leaves of the last bill "
     "(bill_edit_mode.cpp clearForNewBill, a new document)"},
};

class BillEditCellsAfterAction : public BillEditEntry {
protected:
    BillEditCellsAfterAction()
    {
        for (auto [code, name, price, tax] :
             {std::tuple{"502", "Dal", 80.0, 5.0}, std::tuple{"701", "Rice", 200.0, 18.0}}) {
            MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
            p.price = price;
            p.tax = tax;
            p.unit = QStringLiteral("KG");
            p.opening = 100;
            addProduct(p);
        }
    }
    void openOn(Mode m)
    {
        masterOpeningsInBatchRows();
        openEdit(*kEditModes[m]);
        takeParty(QString::fromLatin1(kPartyKeys[m]));
        messages->clear();
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 1; c <= 6; ++c)
            out << cell(row, c);
        return out;
    }
    void expectRow(CellTable& t, const std::string& action, Mode m, int row, const Cells& cells)
    {
        for (int c = 1; c <= 6; ++c)
            t.expect(action, m, "row " + std::to_string(row) + " col " + std::to_string(c), c,
                     cells[size_t(c - 1)], cell(row, c));
    }
    void expectCursor(CellTable& t, const std::string& action, Mode m, int row, int col)
    {
        const QByteArray at = QByteArray::number(row) + ',' + QByteArray::number(col);
        t.expect(action, m, "cursor", kCursor, at.constData(),
                 QStringLiteral("%1,%2").arg(items()->row()).arg(items()->col()));
    }
    void expectTold(CellTable& t, const std::string& action, Mode m)
    {
        t.expect(action, m, "told", kTold, "", shown().join(u'|'));
    }
    void typeInto(int row, int col, const QString& text)
    {
        onItems(row, col);
        keys(text);
    }
    void clickCell(int row, int col)
    {
        ui::Grid* g = items();
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    QWidget* editor() const { return editCtl().editor; }
    void intoOpenEditor()
    {
        if (editor()->isVisible()) {
            editor()->setFocus();
            enter();
        }
    }
};

// Rice (code 701, 200, 18 %) by each way into a line: the cell editor Enter opened on the empty
// description, Down into the pick list to its name and to its code, the scanner typing its code
// into the description, and over row 5 where Dal already holds a quantity of 3.
TEST_F(BillEditCellsAfterAction, AProductTakenByEachRouteFillsTheLineAsItsWindowSays)
{
    struct Route {
        const char* name;
        std::function<void(int)> take;
        int cursorCol;
    };
    const Route routes[] = {
        {"the cell editor", [this](int row) { typeInto(row, 1, "\nri\n"); }, 2},
        {"the pick list by the product's name",
         [this](int row) {
             typeInto(row, 1, "\n50");
             key(Qt::Key_Down);
             enter();
         },
         1},
        {"the pick list by the product's code",
         [this](int row) {
             typeInto(row, 1, "\nr");
             key(Qt::Key_Down);
             enter();
         },
         2},
        {"a scanned barcode", [this](int row) { typeInto(row, 1, "701\n"); }, 2},
        {"taken again over a line holding a quantity",
         [this](int row) {
             typeInto(row, 1, "da\n");
             typeInto(row, 2, "3\n");
             typeInto(row, 1, "ri\n");
         },
         2},
    };
    CellTable table({}, kModeNames);
    for (int m = 0; m < kModes; ++m) {
        const Mode mode = Mode(m);
        SCOPED_TRACE(kModeNames[m]);
        openOn(mode);
        int row = 0;
        for (const Route& r : routes) {
            ++row;
            r.take(row);
            // Only the sales return's pick by code brings a quantity of 1 and its amount.
            const bool one = mode == SalesReturnEdit && row == 3;
            expectRow(table, r.name, mode, row,
                      {"Rice", one ? "1" : "0", "200", one ? "200" : "0", "18", ""});
            expectCursor(table, r.name, mode, row, r.cursorCol);
            expectTold(table, r.name, mode);
            messages->clear();
        }
        closeAll();
    }
}

struct Change {
    int col;
    const char* text;
    Mode only = kModes;
};
struct Step {
    const char* name;
    std::function<void()> drive;
    std::vector<Change> changes;
    int cursorRow = 0;  // 0: the step leaves the cursor where it may
    int cursorCol = 0;
};

// Rice taken on row 1, then each figure typed over its cell and left by Enter, by Tab and by a
// click on another cell: the whole line after each step.
TEST_F(BillEditCellsAfterAction, EachFigureTypedAndLeftLeavesTheLineAsItsWindowSays)
{
    const Step steps[] = {
        {"QTY. typed, Enter",
         [this] { typeInto(1, 2, "3\n"); },
         {{2, "3"}, {3, "200.00"}, {4, "600.00"}},
         1,
         3},
        {"RATE typed, Enter",
         [this] { typeInto(1, 3, "12.5\n"); },
         {{2, "3.00"}, {2, "3", SalesReturnEdit}, {3, "12.50"}, {4, "38.00"}},
         1,
         4},
        {"AMOUNT typed, Enter", [this] { typeInto(1, 4, "1234\n"); }, {{4, "1,234.00"}}, 1, 5},
        {"TAX typed, Enter", [this] { typeInto(1, 5, "5\n"); }, {{5, "5"}}, 1, 6},
        {"SERIAL typed, Enter", [this] { typeInto(1, 6, "S1\n"); }, {{6, "S1"}}, 2, 1},
        {"a quantity typed and left by Tab",
         [this] {
             typeInto(1, 2, "7");
             key(Qt::Key_Tab);
         },
         {}},
        {"the editor Tab left, Enter in it",
         [this] { intoOpenEditor(); },
         {{2, "7"}, {3, "12.50"}, {4, "88.00"}}},
        {"a quantity typed and left by a click on another cell",
         [this] {
             typeInto(1, 2, "9");
             clickCell(2, 1);
         },
         {}},
        {"the editor the click left, Enter in it over QTY.",
         [this] {
             onItems(1, 2);
             intoOpenEditor();
         },
         {{2, "9"}, {4, "112.00"}}},
    };
    CellTable table(kKnownTyped, kModeNames);
    for (int m = 0; m < kModes; ++m) {
        const Mode mode = Mode(m);
        SCOPED_TRACE(kModeNames[m]);
        openOn(mode);
        typeInto(1, 1, "\nri\n");
        expectRow(table, "the cell editor", mode, 1, {"Rice", "0", "200", "0", "18", ""});
        for (const Step& s : steps) {
            // The cells the step does not write stay as they were before it.
            std::vector<QByteArray> before;
            for (const QString& t : rowTexts(1))
                before.push_back(t.toUtf8());
            Cells now;
            for (int c = 0; c < 6; ++c)
                now[c] = before[c].constData();
            messages->clear();
            s.drive();
            for (const Change& c : s.changes)
                if (c.only == kModes || c.only == mode)
                    now[c.col - 1] = c.text;
            expectRow(table, s.name, mode, 1, now);
            expectRow(table, s.name, mode, 2, kEmpty);
            if (s.cursorRow)
                expectCursor(table, s.name, mode, s.cursorRow, s.cursorCol);
            expectTold(table, s.name, mode);
        }
        closeAll();
    }
}

// Dal (2 at 80) on row 1 and Rice (3 at 200) on row 2, F7 on row 1: Rice moves up, each cell as
// row 2 showed it, its figures plain in the purchase and sales-return edit windows and as they
// stood in the purchase return's, and row 2 is left empty.
TEST_F(BillEditCellsAfterAction, ALineDeletedMovesTheNextLineUpInTheFormItsWindowSays)
{
    CellTable table({}, kModeNames);
    for (int m = 0; m < kModes; ++m) {
        const Mode mode = Mode(m);
        SCOPED_TRACE(kModeNames[m]);
        openOn(mode);
        typeInto(1, 1, "da\n");
        typeInto(1, 2, "2\n");
        typeInto(2, 1, "ri\n");
        typeInto(2, 2, "3\n");
        // What row 2 showed, QTY., RATE and AMOUNT in plain numbers where the mode moves them so.
        std::vector<QByteArray> before;
        const QStringList shownBefore = rowTexts(2);
        for (int c = 1; c <= 6; ++c) {
            const bool figure = c >= 2 && c <= 4 && mode != PurchaseReturnEdit;
            before.push_back(figure ? plainFigure(shownBefore[c - 1])
                                    : shownBefore[c - 1].toUtf8());
        }
        onItems(1, 1);
        key(Qt::Key_F7);
        Cells moved;
        for (int c = 0; c < 6; ++c)
            moved[size_t(c)] = before[size_t(c)].constData();
        expectRow(table, "F7 on the line above", mode, 1, moved);
        expectRow(table, "F7 on the line above", mode, 2, kEmpty);
        closeAll();
    }
}

// A stored bill of 2 Rice at 200 with the serial text S1, handed over as the register hands it:
// its figures in the recall's forms; then the save clears the line as each window clears it.
TEST_F(BillEditCellsAfterAction, AHandedOverBillShowsItsStoredCellsAndTheSaveClearsThem)
{
    CellTable table(kKnownHandedOver, kModeNames);
    for (int m = 0; m < kModes; ++m) {
        const Mode mode = Mode(m);
        SCOPED_TRACE(kModeNames[m]);
        const entry::EditMode& em = *kEditModes[m];
        entry::Document d = entry::newEditDocument(5, QDate::currentDate(), 0);
        d.party.name = QString::fromLatin1(kPartyNames[m]);
        ASSERT_TRUE(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("701"),
                                           nullptr, &em.kind));
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QStringLiteral("2"), em);
        entry::takeEditCell(d, 1, entry::EditColumn::Serial, QStringLiteral("S1"), em);
        const entry::SaveResult r = entry::saveEditedBill(test::programContext(), em, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        masterOpeningsInBatchRows();
        handOver(em, 5);
        expectRow(table, "handed over", mode, 1, {"Rice", "2.00", "200.00", "400.00", "18", "S1"});
        expectRow(table, "handed over", mode, 2, kEmpty);
        onItems(2, 1);
        pay(QString(), QStringLiteral("0"));
        // The purchase's clearing empties the first five columns and leaves SERIAL as it
        // stood, the purchase return's empties all six; the sales return's leaves SERIAL open.
        const char* serial = mode == PurchaseEdit ? "S1" : mode == SalesReturnEdit ? nullptr : "";
        expectRow(table, "cleared by the save", mode, 1, {"", "", "", "", "", serial});
        closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
