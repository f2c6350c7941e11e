// The debit and credit notes' window: the receipt's panels in the notes' places and captions.
// The mobile number, the party's balance and the dues box stay hidden; the three boxes below
// the grid are free note lines.
#include "ui/vouchers/voucher_window.h"

#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

namespace {

// Named because each is used twice: to place the box, and to work out how far its list lies from
// it.
const QRect kNameTwips(2520, 720, 6855, 372);
const QRect kPayModeTwips(6240, 5760, 2175, 372);

// Takes a rectangle still in twips; one that has been through pxRect() would be scaled twice.
QRect pxOf(const QRect& twips)
{
    return pxRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

// Moves and relabels widgets that already exist and creates none, so it has to run after
// buildReceipt(), whose places it overrides. The pick boxes must exist too if their lists are to
// be placed, because a null one is passed over.
void VoucherWindow::placeNote()
{
    const Captions& c = m_captions;
    const QRect grid = m_look.gridTwips;
    const QRect dues = m_look.duesTwips;
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    // The date caption ends at 4320 + 615 = 4935, so dateLeftTwips has to be larger than that; the
    // notes use 5160 and 5040.
    const Place places[] = {
        {c.number, pxRect(240, 315, 2055, 375)},
        {m_number, pxRect(2520, 200, 1335, 372)},
        {c.date, pxRect(4320, 315, 615, 375)},
        {m_date, pxRect(m_look.dateLeftTwips, 200, 1575, 405)},
        {c.name, pxRect(240, 820, 1335, 255)},
        {m_name, pxOf(kNameTwips)},
        {c.address, pxRect(240, 1320, 1695, 255)},
        {m_address[0], pxRect(2520, 1150, 6855, 372)},
        {m_address[1], pxRect(2520, 1600, 6855, 375)},
        {m_address[2], pxRect(2520, 2040, 6855, 375)},
        {m_grid, pxRect(grid.x(), grid.y(), grid.width(), grid.height())},
        {m_dues, pxRect(dues.x(), dues.y(), dues.width(), dues.height())},
        {c.total, pxRect(6120, 5400, 1335, 255)},
        {m_lineTotal, pxRect(8520, 5280, 1575, 375)},
        {c.payMode, pxRect(4815, 5880, 1215, 615)},
        {m_payMode, pxOf(kPayModeTwips)},
        {m_payment, pxRect(8520, 5760, 1575, 372)},
        {c.bank, pxRect(360, 5880, 975, 255)},
        {c.cheque, pxRect(360, 6480, 1335, 255)},
        {c.bankDate, pxRect(360, 7080, 1455, 255)},
        {m_bank, pxRect(1800, 5760, 2895, 375)},
        {m_cheque, pxRect(1800, 6360, 2895, 375)},
        {m_bankDate, pxRect(1800, 6960, 2895, 375)},
    };
    for (const Place& p : places) {
        // A widget this window does not have is null and is skipped.
        if (p.widget)
            p.widget->setGeometry(p.rect);
    }
    m_lineTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Narrower than its caption and two lines high: the caption breaks onto its second line.
    if (c.payMode)
        c.payMode->setWordWrap(true);
    // Only the captions change. The boxes keep their receipt members, so collectReceipt() stores
    // the first note line in the header's bank, the second in chequeNo and the third in bankDate,
    // and showReceipt() reads them back from there.
    const std::pair<QLabel*, const char*> captions[] = {
        {c.bank, "NOTE 1"},
        {c.cheque, m_look.secondNoteCaption},
        {c.bankDate, "NOTE 3"},
    };
    for (const auto& [l, caption] : captions) {
        if (l)
            l->setText(QString::fromLatin1(caption));
    }
    // Hidden rather than deleted, because clearReceipt(), showReceipt() and showParty() still
    // write to these boxes. The casts give the braced list the single element type it needs.
    for (QWidget* hidden : {static_cast<QWidget*>(m_mobile), static_cast<QWidget*>(m_balance),
                            static_cast<QWidget*>(m_balanceSide),
                            static_cast<QWidget*>(m_receiptDues), static_cast<QWidget*>(c.mobile),
                            static_cast<QWidget*>(c.balance), static_cast<QWidget*>(c.receiptDues)})
        if (hidden)
            hidden->hide();
    if (c.payMode && !m_look.payModeCaptioned)
        c.payMode->hide();
    // The lists where the window stores them, from their boxes' places above.
    struct List {
        PickBox* pick;
        QRect box;
        std::optional<QRect> at;
    };
    // Both rectangles stay in twips here, unlike the widget places above.
    const List lists[] = {{m_parties, kNameTwips, m_look.partyListTwips},
                          {m_payModes, kPayModeTwips, m_look.payModeListTwips}};
    for (const auto& [pick, box, at] : lists) {
        // Without a stored place the list keeps the position and size its pick box gives it.
        if (!pick || !at)
            continue;
        // The list's place is given relative to its box. A payment mode list stored with its top
        // at 6132 gets 6132 - 5760 = 372, which is the box's height, so it starts right under the
        // box. Since the offset is worked out from the box, moving the box's constant leaves the
        // list where the look puts it.
        pick->setListTop(at->top() - box.top());
        pick->setListLeft(at->left() - box.left());
        pick->setListSize(at->width(), at->height());
    }
}

}  // namespace lekha::ui
