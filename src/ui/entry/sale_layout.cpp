// The sale window's controls and where they stand.
#include "ui/entry/item_grid.h"
#include "ui/entry/sale_window.h"

#include "ui/entry/type_box.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

// Creates the sale window's widgets at fixed positions and keeps pointers to them in members.
// build() runs the part builders in turn, and that order also decides the Tab order wherever
// setTabOrder does not. The customer, item, tax and sundry areas come back as structs, and some of
// their widgets are copied into members of their own, so two names can reach one widget.
// controls() hands the pointers out as one bundle and follows several of them, so build() must
// have run first.
SaleWindow::Controls SaleWindow::controls() const
{
    // The values are matched to the fields of EntryControls by position, so a field added or moved
    // there needs the same change here. Two neighbours of the same pointer type could be swapped
    // without a compile error.
    const EntryControls shared{m_billNo,
                               m_date,
                               m_orderNo,
                               m_saleType,
                               m_saleTypes->list(),
                               m_party,
                               m_customers->list(),
                               m_sms,
                               m_reprint,
                               m_delete,
                               m_itemArea,
                               m_products,
                               m_itemArea.later->earlierLinesMade(),
                               m_itemArea.later->serialFrameMade(),
                               m_summary,
                               m_sundryArea,
                               m_payModes,
                               m_paymentList,
                               m_paid,
                               m_dues};
    return {shared, m_dueAmount, m_dueSide, m_payments, m_paymentBox, m_payTotal};
}

void SaleWindow::build()
{
    // Moving one of these calls changes where Tab goes after the address lines, since Qt's default
    // focus chain follows creation order.
    buildHeader();
    buildCustomer();
    buildItems();
    buildTotals();
    buildSundries();
    buildPayments();
    buildButtonsAndHelp();
    // Tab begins with the header and the customer; the sale type follows the address lines,
    // the other controls as they are made.
    QWidget* const order[] = {m_billNo,     m_date,       m_orderNo,   m_name,
                              m_address[0], m_address[1], m_address[2]};
    // Each call links one pair, starting with bill number to date, so seven widgets need six
    // calls. The chain holds only if the pairs are linked from front to back.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SaleWindow::buildHeader()
{
    m_billNo = make<QLineEdit>(this, "txtkot", 900, 100, 1200, 300);
    label(this, "Label1", "Bill No.", 120, 100, 750, m_billNo);
    m_date = make<DateBox>(this, "txtdt", 2800, 100, 1500, 300);
    label(this, "Label2", "Date", 2300, 100, 480, m_date);
    m_orderNo = make<QLineEdit>(this, "TXTCODE", 5400, 100, 1200, 300);
    label(this, "Label3_0", "Order No", 4500, 100, 880, m_orderNo);
    m_saleType = make<QLineEdit>(this, "txtclp", 7900, 100, 3200, 300);
    label(this, "Label5_0", "SALE TYPE", 6800, 100, 1080, m_saleType);
    m_typeBox = new TypeBox(m_saleType, [this](const QString& name, bool) { takeSaleType(name); });
    // The item grid does not exist yet when the header is built. The lambda captures this and
    // reads m_itemGrid only when the signal fires, so the connection can be made now, but nothing
    // may be taken from the list before the constructor has created the grid.
    connect(m_typeBox, &TypeBox::takenFromList, this, [this] { m_itemGrid->setListPicked(true); });
    m_saleTypes = m_typeBox->pick();
}

void SaleWindow::buildCustomer()
{
    m_party = layPartyArea(this, "LABEL60_0", "LABEL51_2");
    const PartyArea& party = m_party;
    m_name = party.name;
    m_customers = party.names;
    // Only the pointers are copied. m_address needs room for as many entries as the area's array
    // holds, because std::copy checks no bounds.
    std::copy(std::begin(party.address), std::end(party.address), m_address);
    m_account = party.account;
    m_others = party.others;

    m_sms = laySmsBoxes(this, 100);
    const SmsBoxes& sms = m_sms;
    m_message = sms.message;
    m_mobile = sms.mobile;
    m_send = sms.send;
    m_clearSms = sms.clear;
    m_dueAmount = make<QLineEdit>(this, "TXTDUE_AMT", 13900, 950, 1500, 300);
    label(this, "Label14", "DUES AMOUNT", 12300, 950, 1550, m_dueAmount);
    m_dueSide = make<QLineEdit>(this, "TXTDRCR", 15500, 950, 700, 300);
    // This box gets no label of its own beside the dues amount, so the accessible name is what
    // tells a screen reader its purpose.
    m_dueSide->setAccessibleName(QStringLiteral("DR/CR"));
}

void SaleWindow::buildItems()
{
    // The earlier sales stand over the help frame, as the sale window designs them.
    m_itemArea = layItemArea(this, QRect(14000, 5640, 5295, 3375));
    m_items = m_itemArea.grid;
    m_products = m_itemArea.products->list();
    m_barcode = m_itemArea.barcode;
}

void SaleWindow::buildTotals()
{
    m_summary = layTaxSummary(this);
    m_taxFirst = m_summary.firstTax;
    m_taxSecond = m_summary.secondTax;
}

void SaleWindow::buildSundries()
{
    m_sundryArea = laySundryArea(this);
    m_sundries = m_sundryArea.grid;
    m_sundryBox = m_sundryArea.box;
    m_sundryList = m_sundryArea.list;
}

void SaleWindow::buildPayments()
{
    // Row 0 holds the headings and column 0 the serial numbers. showPayments fills the rows from 1
    // on, with the name in column 1, the amount in column 2 and the account group in column 3.
    m_payments = Grid::made(6, 4, this);
    m_payments->setObjectName(QStringLiteral("MF10"));
    m_payments->setGeometry(pxRect(120, 6000, 5700, 1900));
    m_payments->setCellColours(kFocusColour, Qt::white);
    // The box and the list start hidden in the corner because they belong to no fixed place:
    // showPaymentEditing passes them to layGridEditor together with the grid and the editing
    // state.
    m_paymentBox = make<QLineEdit>(this, "TEXT10", 0, 0, 1000, 300);
    m_paymentList = make<PickList>(this, "tlist", 0, 0, 2500, 1500);
    m_paymentBox->hide();
    m_paymentList->hide();
    m_payModes = make<QLineEdit>(this, "TXTPAYMOD", 14700, 8050, 4900, 300);
    label(this, "Label18", "PAYMENT MODE", 13100, 8050, 1550, m_payModes);
    m_paid = make<QLineEdit>(this, "TXTPAYMENT", 14700, 8450, 2000, 300);
    label(this, "Label7", "PAYMENT ", 13100, 8450, 1550, m_paid);
    m_dues = make<QLineEdit>(this, "TXTDUES", 14700, 8850, 2000, 300);
    label(this, "Label21", "DUES", 13100, 8850, 1550, m_dues);
    // Worked out by the core from the payment rows; never typed.
    m_paid->setReadOnly(true);
    // Read-only stops typing but not setText, so showPayments can still fill both boxes. They can
    // also still take the focus, which the Up key handling in windowKey relies on.
    m_dues->setReadOnly(true);
    m_payTotal = make<QLabel>(this, "LBL_PAY_TOT", 16900, 8450, 2000, 300);
}

void SaleWindow::buildButtonsAndHelp()
{
    // Both buttons are only stored here; the constructor passes them to DocumentHost. Object names
    // do not follow captions in this row: DELETE is Command5, while CMD_DEL is the ledger button.
    m_reprint = button(this, "CMDRP", "REPRINT", 16700, 10300, 1000);
    m_delete = button(this, "Command5", "DELETE", 17750, 10300, 1000);
    // The party's ledger beside the bill; nothing of the bill is handed over.
    connect(button(this, "CMD_DEL", "LEDGER", 18800, 10300, 1000), &QPushButton::clicked, this,
            [] { WindowOpeners::open(QStringLiteral("FRMBL_RPL")); });
    QGroupBox* help = frame(this, "FRAME5", "HELP", 14000, 6000, 5800, 1900);
    const char* lines[][2] = {
        {"Label16", "PRESS F3  TO ADD CLIENT/CUSTOMER IN NAME FIELD"},
        {"Label15", "PRESS F3 TO ADD PRODUCT IN ITEM WINDOW"},
        {"Label13", "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY "},
        {"Label10", "PRESS F2 TO SAVE & PRINT IN  PAYMENT MODE "},
        {"Label9", "PRESS F2 FOR PAYMENT MODE FROM  BILL SUNDRY "},
        {"Label8", "PRESS F2 FINISH ITEM  AND SWITCH TO BILL SUNDRY"},
    };
    // Positions are relative to the help frame. Six lines at a step of 260 start at 250, 510 and
    // so on to 1550, which stays inside the frame's height of 1900; a seventh would start at 1810
    // and be cut off.
    int top = 250;
    for (const auto& [name, caption] : lines) {
        label(help, name, caption, 120, top, 5600);
        top += 260;
    }
}

}  // namespace lekha::ui
