// Where the bill edit windows' footer controls stand: the purchase return's at the twips its
// form gives, each window's as its own form places them beside and below each other, and none
// over another or over the grid.
#include "ui/entry/bill_edit_fixture.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace lekha::test {
namespace {

using Footer = BillEditWindow::Footer;
using Pick = std::function<QWidget*(const Footer&)>;

// The tests open a real window with openEdit, which leaves it in `edit`, and then read
// QWidget::geometry() from the controls of its footer. That rectangle is measured in the parent
// widget, so comparing two of them means something only for controls that share a parent. Which
// controls are visible depends on the keys pressed so far, so a test that looks at the
// payment-mode list has to call showPayModes first.
class BillEditPlaces : public BillEditEntry {
protected:
    // The payment-mode list shown as the first Enter in its empty box shows it.
    void showPayModes()
    {
        // Enter goes to whatever has the focus, so the box must take it first. The ASSERT below
        // leaves only this helper when it fails; the calling test runs on and reports its own
        // mismatches.
        edit->controls().footer.payMode->setFocus();
        enter();
        ASSERT_TRUE(edit->controls().footer.payModes->isVisible());
    }
};

// True when the vertical spans overlap, so controls of different heights or slightly shifted tops
// still count as one row. Left and right play no part; the caller checks those itself.
bool sameRow(const QRect& a, const QRect& b)
{
    // QRect::bottom() is top + height - 1 and the comparison is strict, so sharing a single pixel
    // line is not enough. With `a` at top 10 and height 20 its bottom is 29: a taller `b` starting
    // at 28 is on the same row, one starting at 29 is not.
    return a.top() < b.bottom() && b.top() < a.bottom();
}

TEST_F(BillEditPlaces, ThePurchaseReturnsFooterStandsWhereItsFormPlacesIt)
{
    // Each Pick is a function rather than a pointer because the table is built before the window
    // exists; it is applied to the footer once the window is open.
    const struct {
        const char* control;
        Pick pick;
        int left, top, width, height;  // twips; no width: only the corner is given
        // Checked apart from the place: a hidden control such as TXTTBL or TXTBANK must still
        // stand at its twips.
        bool shown;
    } places[] = {
        {"Label7 \"VAT %\"", [](const Footer& f) { return f.vatCaption; }, 10920, 6000, 855, 255,
         true},
        {"TXTTXP", [](const Footer& f) { return f.vat; }, 12000, 5880, 612, 405, true},
        {"LBLSVAMT", [](const Footer& f) { return f.vatAmount; }, 12720, 5880, 1215, 375, true},
        {"TXTDISP", [](const Footer& f) { return f.discount; }, 12000, 5400, 0, 0, true},
        {"TXTFRPM", [](const Footer& f) { return f.freightSign; }, 12000, 6480, 0, 0, true},
        {"TXTTBL", [](const Footer& f) { return f.table; }, 3120, 8880, 975, 375, false},
        {"Label3 \"TABLE NO\"", [](const Footer& f) { return f.tableCaption; }, 1680, 8880, 1215,
         255, false},
        {"TXTBANK", [](const Footer& f) { return f.bank; }, 1800, 5760, 2895, 375, false},
        {"TXTCHQDD", [](const Footer& f) { return f.cheque; }, 1800, 6360, 2895, 375, true},
        {"TXTBKDT", [](const Footer& f) { return f.bankDate; }, 1800, 6960, 2895, 375, true},
        {"TXTPAYMOD", [](const Footer& f) { return f.payMode; }, 6240, 5760, 2175, 372, true},
        {"TXTPAYMENT", [](const Footer& f) { return f.paid; }, 8520, 5760, 1575, 372, true},
        {"TXTDUES", [](const Footer& f) { return f.dues; }, 8520, 6240, 1575, 375, true},
        {"\"DUES AMOUNT\"", [](const Footer& f) { return f.duesCaption; }, 6240, 6360, 0, 0, true},
        {"tlist, shown", [](const Footer& f) { return f.payModes; }, 6240, 6240, 2175, 1020, true},
    };
    openEdit(entry::kPurchaseReturnEdit);
    window = edit;
    // Must come before the loop, since the last row expects the payment-mode list to be visible.
    showPayModes();
    const Footer f = edit->controls().footer;
    for (const auto& p : places) {
        const QWidget* w = p.pick(f);
        // An ASSERT, because the checks below dereference the pointer.
        ASSERT_NE(w, nullptr) << p.control;
        // TXTDISP, with width 0, is held only to the point (12000, 5400) turned into pixels, and
        // its size may be anything. A row with a width must match in all four values, so its
        // height has to be filled in too.
        if (p.width > 0)
            EXPECT_EQ(w->geometry(), ui::pxRect(p.left, p.top, p.width, p.height)) << p.control;
        else
            EXPECT_EQ(w->pos(), QPoint(ui::px(p.left), ui::px(p.top))) << p.control;
        EXPECT_EQ(w->isVisible(), p.shown) << p.control;
    }
    EXPECT_EQ(f.vatCaption->text(), "VAT %");
    // The buddy is the label's own link to its input box; the geometry checks above would not
    // notice if it pointed to another control.
    EXPECT_EQ(f.vatCaption->buddy(), f.vat);
    EXPECT_EQ(f.tableCaption->text(), "TABLE NO");
    EXPECT_EQ(f.chequeCaption->text(), "PARTY BILL NO");
    EXPECT_EQ(f.payModeCaption->text(), "PAYMENT MODE");
    EXPECT_EQ(f.duesCaption->text(), "DUES AMOUNT");
}

// What each window's form says of its footer's places, one to another: `a` stands right of `b`
// on its row, or below it.
TEST_F(BillEditPlaces, EachWindowsFooterStandsAsItsFormOrdersIt)
{
    // Below allows a gap and any horizontal offset, while UnderAsWide demands that `a` touch `b`
    // from beneath with the same left edge and width.
    enum class Stands { RightOf, Below, UnderAsWide };
    // Rows of one window are kept together because the loop opens a window only when the mode
    // differs from the row before. A row out of its group still works but costs another closing
    // and opening.
    const struct {
        const entry::EditMode* mode;
        const char* says;
        Pick a;
        Stands stands;
        Pick b;
    } cases[] = {
        // The totals one row under another, caption first, the gross total left of the
        // discount on the first row; the payment-mode caption left of its box.
        {&entry::kPurchaseReturnEdit, "Disc % right of lbltot",
         [](const Footer& f) { return f.discountCaption; }, Stands::RightOf,
         [](const Footer& f) { return f.total; }},
        {&entry::kPurchaseReturnEdit, "TXTDISP right of its caption",
         [](const Footer& f) { return f.discount; }, Stands::RightOf,
         [](const Footer& f) { return f.discountCaption; }},
        {&entry::kPurchaseReturnEdit, "LBLDISAMT right of TXTDISP",
         [](const Footer& f) { return f.discountAmount; }, Stands::RightOf,
         [](const Footer& f) { return f.discount; }},
        {&entry::kPurchaseReturnEdit, "TXTTXP below TXTDISP", [](const Footer& f) { return f.vat; },
         Stands::Below, [](const Footer& f) { return f.discount; }},
        {&entry::kPurchaseReturnEdit, "TXTFRPM below TXTTXP",
         [](const Footer& f) { return f.freightSign; }, Stands::Below,
         [](const Footer& f) { return f.vat; }},
        {&entry::kPurchaseReturnEdit, "TXTFREIGHT right of TXTFRPM",
         [](const Footer& f) { return f.freight; }, Stands::RightOf,
         [](const Footer& f) { return f.freightSign; }},
        {&entry::kPurchaseReturnEdit, "LBLNETAMT below TXTFRPM",
         [](const Footer& f) { return f.net; }, Stands::Below,
         [](const Footer& f) { return f.freightSign; }},
        {&entry::kPurchaseReturnEdit, "NET AMOUNT's box right of its caption",
         [](const Footer& f) { return f.net; }, Stands::RightOf,
         [](const Footer& f) { return f.netCaption; }},
        {&entry::kPurchaseReturnEdit, "TXTPAYMOD right of \"PAYMENT MODE\"",
         [](const Footer& f) { return f.payMode; }, Stands::RightOf,
         [](const Footer& f) { return f.payModeCaption; }},
        // The sales return: each amount label beside its box, the freight sign between
        // "FREIGHT" and the freight box, the payment beside the payment mode, the list below.
        {&entry::kSalesReturnEdit, "LBLDISAMT beside TXTDISP",
         [](const Footer& f) { return f.discountAmount; }, Stands::RightOf,
         [](const Footer& f) { return f.discount; }},
        {&entry::kSalesReturnEdit, "LBLSVAMT beside TXTTXP",
         [](const Footer& f) { return f.vatAmount; }, Stands::RightOf,
         [](const Footer& f) { return f.vat; }},
        {&entry::kSalesReturnEdit, "TXTFRPM right of \"FREIGHT\"",
         [](const Footer& f) { return f.freightSign; }, Stands::RightOf,
         [](const Footer& f) { return f.freightCaption; }},
        {&entry::kSalesReturnEdit, "TXTFREIGHT right of TXTFRPM",
         [](const Footer& f) { return f.freight; }, Stands::RightOf,
         [](const Footer& f) { return f.freightSign; }},
        {&entry::kSalesReturnEdit, "TXTPAYMENT right of TXTPAYMOD",
         [](const Footer& f) { return f.paid; }, Stands::RightOf,
         [](const Footer& f) { return f.payMode; }},
        {&entry::kSalesReturnEdit, "tlist below TXTPAYMOD",
         [](const Footer& f) { return f.payModes; }, Stands::Below,
         [](const Footer& f) { return f.payMode; }},
        // The purchase: the freight box with the sign under one caption, the list under the
        // payment-mode box and as wide.
        {&entry::kPurchaseEdit, "TXTFRPM right of \"FREIGHT\"",
         [](const Footer& f) { return f.freightSign; }, Stands::RightOf,
         [](const Footer& f) { return f.freightCaption; }},
        {&entry::kPurchaseEdit, "TXTFREIGHT right of TXTFRPM",
         [](const Footer& f) { return f.freight; }, Stands::RightOf,
         [](const Footer& f) { return f.freightSign; }},
        {&entry::kPurchaseEdit, "tlist under TXTPAYMOD, as wide",
         [](const Footer& f) { return f.payModes; }, Stands::UnderAsWide,
         [](const Footer& f) { return f.payMode; }},
    };
    // Null matches no mode, so the first row always opens its window.
    const entry::EditMode* shown = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + ": " + c.says);
        if (c.mode != shown) {
            ui::Windows::closeAll();
            // With a null receiver this runs all the deferred deletions waiting in the thread, so
            // a closed window that was queued for deletion is gone before the next one opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            openEdit(*c.mode);
            window = edit;
            showPayModes();
            shown = c.mode;
        }
        // The footer is fetched again for each row, as pointers kept from an earlier row could
        // belong to a window already closed.
        const QRect a = c.a(edit->controls().footer)->geometry();
        const QRect b = c.b(edit->controls().footer)->geometry();
        switch (c.stands) {
            case Stands::RightOf:
                // QRect::right() is left + width - 1, so controls that just touch pass: with `b`
                // at left 100 and width 50, right is 149 and `a` may start at 150.
                EXPECT_GT(a.left(), b.right());
                EXPECT_TRUE(sameRow(a, b)) << "on one row";
                break;
            case Stands::Below:
                EXPECT_GT(a.top(), b.bottom());
                break;
            case Stands::UnderAsWide:
                // The + 1 makes the list start on the first pixel line after the box: a box at top
                // 100 and height 25 has bottom 124, so the list must start at 125. A gap of one
                // pixel fails, as does an overlap.
                EXPECT_EQ(a.top(), b.bottom() + 1);
                EXPECT_EQ(a.left(), b.left());
                EXPECT_EQ(a.width(), b.width());
                break;
        }
    }
}

// No shown control of a footer stands over another, nor over the item grid.
TEST_F(BillEditPlaces, NoFooterControlCoversAnotherOrTheGrid)
{
    for (const auto& [mode, party] : kModeParties) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        const Footer f = edit->controls().footer;
        // The payment-mode list is not among these, and showPayModes is not called here. In the
        // purchase return the open list reaches from 6240 down to 7260 twips at left 6240, and the
        // "DUES AMOUNT" caption starts inside that, at 6240, 6360, so an open list would count as
        // covering it.
        QWidget* const controls[] = {f.totalCaption,
                                     f.total,
                                     f.discountCaption,
                                     f.discount,
                                     f.discountAmount,
                                     f.vatCaption,
                                     f.vat,
                                     f.vatAmount,
                                     f.cstLine,
                                     f.freightCaption,
                                     f.freightSign,
                                     f.freight,
                                     f.vatLine,
                                     f.netCaption,
                                     f.net,
                                     f.chequeCaption,
                                     f.cheque,
                                     f.bankCaption,
                                     f.bank,
                                     f.bankDateCaption,
                                     f.bankDate,
                                     f.payModeCaption,
                                     f.payMode,
                                     f.paidCaption,
                                     f.paid,
                                     f.duesCaption,
                                     f.dues,
                                     f.reprint};
        std::vector<QWidget*> shown;
        // The null test must come first, so that a control the window does not have is skipped
        // like a hidden one.
        for (QWidget* w : controls)
            if (w && w->isVisible())
                shown.push_back(w);
        // Keeps the test from passing on nothing: with few or no visible controls the loops below
        // would have little to compare. At least 20 of the 28 candidates must be shown.
        EXPECT_GE(shown.size(), 20u);
        const QRect grid = items()->geometry();
        for (size_t i = 0; i < shown.size(); ++i) {
            // intersects() needs a shared pixel, so controls may touch the grid or each other edge
            // to edge.
            EXPECT_FALSE(shown[i]->geometry().intersects(grid))
                << qPrintable(shown[i]->objectName());
            // Starting at i + 1 compares each pair once and never a control with itself, which
            // would always intersect. Three controls give the pairs 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << qPrintable(shown[i]->objectName()) << " and "
                    << qPrintable(shown[j]->objectName());
        }
        // Closes this mode's window before the next is opened; the pointers in `f` and `shown`
        // must not be used after this.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
