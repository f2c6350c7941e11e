// The sale window's controls and where they stand.
#include "ui/entry/sale_window.h"

#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/shell/window_openers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

namespace {

constexpr int kItemRows = 105;
constexpr int kItemCols = 12;

template <class W>
W* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              QWidget* buddy = nullptr)
{
    auto* l = make<QLabel>(parent, name, left, top, width, 300);
    l->setText(QString::fromLatin1(caption));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height)
{
    auto* f = make<QGroupBox>(parent, name, left, top, width, height);
    f->setTitle(QString::fromLatin1(caption));
    return f;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width)
{
    auto* b = make<QPushButton>(parent, name, left, top, width, 400);
    b->setText(QString::fromLatin1(caption));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

void SaleWindow::build()
{
    buildHeader();
    buildCustomer();
    buildItems();
    buildTotals();
    buildSundries();
    buildPayments();
    buildButtonsAndHelp();
}

void SaleWindow::buildHeader()
{
    m_billNo = make<QLineEdit>(this, "txtkot", 900, 100, 1200, 300);
    label(this, "Label1", "Bill No.", 120, 100, 750, m_billNo);
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("txtdt"));
    m_date->setGeometry(pxRect(2800, 100, 1500, 300));
    label(this, "Label2", "Date", 2300, 100, 480, m_date);
    m_orderNo = make<QLineEdit>(this, "TXTCODE", 5400, 100, 1200, 300);
    label(this, "Label3_0", "Order No", 4500, 100, 880, m_orderNo);
    m_saleType = make<QLineEdit>(this, "txtclp", 7900, 100, 3200, 300);
    label(this, "Label5_0", "SALE TYPE", 6800, 100, 1080, m_saleType);
    m_saleTypes = new PickBox(m_saleType, QStringLiteral("List2"), 550, nullptr,
                              TextRestore::OnFocusAndChange);
}

void SaleWindow::buildCustomer()
{
    m_name = make<QLineEdit>(this, "TXTNAME", 900, 550, 4500, 300);
    label(this, "LABEL60_0", "NAME", 120, 550, 750, m_name);
    m_customers =
        new PickBox(m_name, QStringLiteral("wlist"), -1, nullptr, TextRestore::OnFocusAndChange);
    const int tops[] = {950, 550, 950};
    const int lefts[] = {900, 5600, 5600};
    const char* names[] = {"TXTAD1", "TXtad2", "Txtad3"};
    for (int i = 0; i < 3; ++i)
        m_address[i] = make<QLineEdit>(this, names[i], lefts[i], tops[i], i ? 4000 : 4500, 300);
    label(this, "LABEL51_2", "ADDRESS", 120, 950, 750, m_address[0]);
    QGroupBox* codeFrom = frame(this, "Frame3", "SELECT CODE FROM", 9800, 450, 2200, 850);
    m_account = make<QRadioButton>(codeFrom, "Option3", 120, 250, 1900, 250);
    m_account->setText(QStringLiteral("Account"));
    m_others = make<QRadioButton>(codeFrom, "Option4", 120, 530, 1900, 250);
    m_others->setText(QStringLiteral("Others"));

    m_message = make<QLineEdit>(this, "TXT_MSG", 12300, 100, 4500, 300);
    m_mobile = make<QLineEdit>(this, "TXT_MOB", 17000, 100, 2600, 300);
    button(this, "SEND", "SEND SMS", 17000, 480, 1250);
    button(this, "cmd_clear", "CLEAR MESSAGE BOX", 18300, 480, 1300);
    m_dueAmount = make<QLineEdit>(this, "TXTDUE_AMT", 13900, 950, 1500, 300);
    label(this, "Label14", "DUES AMOUNT", 12300, 950, 1550, m_dueAmount);
    m_dueSide = make<QLineEdit>(this, "TXTDRCR", 15500, 950, 700, 300);
}

void SaleWindow::buildItems()
{
    // The item lines: the grid, its cell editor and the product box are worked by the item
    // entry; the window lays them out and clears them.
    m_items = new Grid(kItemRows, kItemCols, this);
    m_items->setObjectName(QStringLiteral("MF2"));
    m_items->setGeometry(pxRect(120, 1400, 18700, 4500));
    m_items->setCellColours(kFocusColour, Qt::white);
    auto* cellEditor = make<QLineEdit>(this, "Text2", 0, 0, 1000, 300);
    FocusPaint::paint(cellEditor, kFocusColour);
    cellEditor->hide();
    QGroupBox* product = frame(this, "Frame4", "PRODUCT", 3000, 2000, 6000, 3000);
    auto* productBox = make<QLineEdit>(product, "TXT_PRODUCT", 120, 250, 5700, 300);
    auto* products = new PickBox(productBox, QStringLiteral("List1"));
    m_products = products->list();
    product->hide();
    QGroupBox* selection = frame(this, "Frame2", "SELECTION TYPE", 10900, 9300, 2400, 850);
    m_barcode = make<QRadioButton>(selection, "Option1", 120, 250, 1100, 250);
    m_barcode->setText(QStringLiteral("Barcode"));
    auto* manual = make<QRadioButton>(selection, "Option2", 1250, 250, 1100, 250);
    manual->setText(QStringLiteral("Manual"));
    make<QLabel>(this, "LBLSTOCK", 13500, 9300, 2000, 300);
    label(this, "Label12", "PRESS F7 TO DELETE ITEMS", 13500, 9650, 3000);
    auto* earlier = new Grid(6, 6, this);
    earlier->setObjectName(QStringLiteral("MF3"));
    earlier->setGeometry(pxRect(14000, 6000, 5800, 1900));
    earlier->hide();

    QGroupBox* serials = frame(this, "FRAME15", "PRODUCT SERIAL NO ", 9000, 2000, 4200, 3800);
    make<QLineEdit>(serials, "TXT_SL", 120, 250, 3900, 300);
    auto* serialGrid = new Grid(1000, 2, serials);
    serialGrid->setObjectName(QStringLiteral("MF15"));
    serialGrid->setGeometry(pxRect(120, 650, 3900, 2500));
    button(serials, "CMD_SL", "SAVE", 120, 3250, 1200);
    label(serials, "Label17", "PRESS F7 TO DELETE", 1500, 3300, 2500);
    serials->hide();
}

void SaleWindow::buildTotals()
{
    QGroupBox* summary = frame(this, "Frame1", "TAX SUMMERY", 120, 8000, 10500, 2000);
    label(summary, "Label3", "Tax Rate", 120, 250, 1500);
    label(summary, "Label5", "Taxable Amount", 1700, 250, 2000);
    m_taxFirst = label(summary, "Label6", "CGST", 3800, 250, 1500);
    m_taxSecond = label(summary, "Label4_1", "SGST", 5400, 250, 1500);
    const int lefts[] = {120, 1700, 3800, 5400};
    const char* rows[3][4] = {{"LBLTXP1", "LBLTX1_ON", "LBLTX1_AMT", "LBLTX11_AMT"},
                              {"LBLTXP2", "LBLTX2_ON", "LBLTX2_AMT", "LBLTX22_AMT"},
                              {"LBLTXP3", "LBLTX3_ON", "LBLTX3_AMT", "LBLTX33_AMT"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            make<QLabel>(summary, rows[r][c], lefts[c], 550 + 300 * r, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_TX_CP", 120, 1550, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_ON_CP", 1700, 1550, 2000, 300);
    make<QLabel>(summary, "LBL_TOT_TX_AMT1_CP", 3800, 1550, 1500, 300);
    make<QLabel>(summary, "LBL_TOT_TX_AMT2_CP", 5400, 1550, 1500, 300);
    make<QLabel>(summary, "LBLTOT", 7000, 1550, 2000, 300);
    for (const char* name : {"LBLSBTOT", "LBLSBNETTOT"}) {
        auto* total = make<QLabel>(this, name, 10900, name[5] == 'N' ? 8500 : 8050, 2000, 350);
        total->setText(QStringLiteral("TOTAL"));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void SaleWindow::buildSundries()
{
    m_sundries = new Grid(105, 5, this);
    m_sundries->setObjectName(QStringLiteral("MF6"));
    m_sundries->setGeometry(pxRect(6000, 6000, 7800, 1900));
    m_sundries->setCellColours(kFocusColour, Qt::white);
    m_sundryBox = make<QLineEdit>(this, "TEXT6", 0, 0, 1000, 300);
    m_sundryList = make<QListWidget>(this, "SUNDLIST", 0, 0, 3000, 1500);
    for (QWidget* w : {static_cast<QWidget*>(m_sundryBox), static_cast<QWidget*>(m_sundryList)})
        w->hide();
}

void SaleWindow::buildPayments()
{
    m_payments = new Grid(6, 4, this);
    m_payments->setObjectName(QStringLiteral("MF10"));
    m_payments->setGeometry(pxRect(120, 6000, 5700, 1900));
    m_payments->setCellColours(kFocusColour, Qt::white);
    m_paymentBox = make<QLineEdit>(this, "TEXT10", 0, 0, 1000, 300);
    m_paymentList = make<QListWidget>(this, "tlist", 0, 0, 2500, 1500);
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
    m_dues->setReadOnly(true);
    m_payTotal = make<QLabel>(this, "LBL_PAY_TOT", 16900, 8450, 2000, 300);
}

void SaleWindow::buildButtonsAndHelp()
{
    button(this, "CMDRP", "REPRINT", 16700, 10300, 1000);
    button(this, "Command5", "DELETE", 17750, 10300, 1000);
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
    int top = 250;
    for (const auto& [name, caption] : lines) {
        label(help, name, caption, 120, top, 5600);
        top += 260;
    }
}

}  // namespace lekha::ui
