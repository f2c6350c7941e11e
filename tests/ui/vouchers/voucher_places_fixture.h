#pragma once

// The voucher and note windows opened from the menu for the tables of their controls' places,
// sizes, colours and shown states (support/control_places.h), with the differences found and
// left for a mend.

#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/typed_controls.h"
#include "support/window_places.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/kit/window_openers.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven; "name" only the control's name differs. A mend
// takes its row off.
inline constexpr KnownDifference kVoucherKnown[] = {
    {"journal", "List1", "left", "unseen: the hidden list's stored place; it shows under the cell"},
    {"journal", "List1", "top", "unseen: the hidden list's stored place; it shows under the cell"},
    {"journal", "List1", "width",
     "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "left", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "top", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "List1", "width", "unseen: the hidden list's stored place; it shows under the cell"},
    {"contra", "Text2", "left", "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "top", "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "width",
     "unseen: the hidden editor's stored place; it opens over the cell"},
    {"contra", "Text2", "height",
     "unseen: the hidden editor's stored place; it opens over the cell"},
    {"receipt", "Label4(0)", "exists", "name: the NAME caption is named Label4"},
    {"debit note", "List1", "left",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"debit note", "List1", "top",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"debit note", "List1", "width",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "List1", "left",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "List1", "top",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "List1", "width",
     "unseen: the hidden list's stored place; it shows beside a cell"},
    {"credit note", "Label4(0)", "exists", "name: the NAME caption is named Label4"},
    {"payment on a handed number", "MF3", "shown",
     "b: kept hidden on a handed number; shown, the empty grid would cover the recalled lines' "
     "narration and clearing dates"},
};

inline const QDate kDay(2024, 6, 10);

inline constexpr std::initializer_list<const char*> kVoucherHeadings = {
    "SL",        "D/C",         "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO",
    "NARRATION", "CLEARING DT."};
inline constexpr std::initializer_list<const char*> kDuesHeadings = {"SL", "DATE", "BILL NO",
                                                                     "BILL AMOUNT", "DUES"};
inline const std::vector<std::pair<int, int>> kDuesWidths = {
    {0, 500}, {1, 1200}, {2, 1200}, {3, 2000}, {4, 2000}};
inline const std::vector<std::pair<int, int>> kLineWidths = {{0, 500}, {1, 6000}, {2, 1500}};

class VoucherPlacesTest : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    VoucherPlacesTest()
    {
        addPartyVoucherMasters(file);
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    // The window as the menu opens it, activated.
    PlaceCheck opened(const char* menuName, vouchers::VoucherKindId kind, const char* name)
    {
        EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(menuName)));
        ui::VoucherWindow* w = ui::VoucherWindow::find(kind);
        EXPECT_NE(w, nullptr);
        activate(w);
        return PlaceCheck(w, name, kVoucherKnown);
    }
    ui::Grid* grid(const char* name) const { return find<ui::Grid>(name); }

    // A label that the design gives right-aligned.
    void rightAligned(PlaceCheck& check, const char* name)
    {
        auto* l = qobject_cast<QLabel*>(check.control(name));
        if (!l)
            return;
        check.compare(name, QStringLiteral("alignment"), bool(l->alignment() & Qt::AlignRight),
                      QStringLiteral("right"),
                      QStringLiteral("flags %1").arg(int(l->alignment()), 0, 16));
    }
    // A control the design stores below the window's lower edge, out of sight.
    void belowTheWindow(PlaceCheck& check, const char* name, int topTwips)
    {
        QWidget* w = check.control(name);
        if (!w)
            return;
        const QRect r = placeInWindow(w);
        check.compare(name, QStringLiteral("below the window"),
                      !w->isVisibleTo(window) || r.top() >= window->height(),
                      (topTwips == kAny ? QStringLiteral("at a top")
                                        : QStringLiteral("at top ") + twipsText(topTwips)) +
                          QStringLiteral(", under the window's %1 px").arg(window->height()),
                      pixelsText(r.top()));
    }
    // A debit line taking the supplier with a purchase bill that owes: the dues grid fills.
    void takeSupplierWithDues()
    {
        grid("MF2")->setCurrentCell(1, 1);
        grid("MF2")->setFocus();
        keys(QStringLiteral("D\nmo\n"));
    }
};

}  // namespace lekha::test
