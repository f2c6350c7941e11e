#include "ui/entry/sale_window.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/totals.h"
#include "ui/entry/document_host.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/party_box.h"
#include "ui/entry/serial_frame.h"
#include "ui/entry/sundry_panel.h"
#include "ui/entry/type_box.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace lekha::ui {

namespace {

const QColor kWindowColour(220, 255, 255);
const QColor kRecallColour(255, 255, 200);
// F7 in the sundry grid moves the rows below up with their cells' texts as they stood.
constexpr bool kSundryDeleteMovesTexts = true;

}  // namespace

SaleWindow::SaleWindow(QWidget* parent)
    : QWidget(parent),
      m_host(new DocumentHost(this, entry::kSaleKind, entry::kSaleChoices)),
      m_doc(m_host->document())
{
    setObjectName(QStringLiteral("FRMNKOTO"));
    setWindowTitle(QStringLiteral("SALE ENTRY STSTEM"));
    paintWindowColour(this, kWindowColour);
    sizeFrame(this, pxSize(20000, 11000));
    build();
    wireHeader();
    SundryPanel::WindowSide sundrySide{[this] { recalculate(); },
                                       [this] {
                                           m_paymentKeys.setCell(1, 1);
                                           showPaymentEditing();
                                           m_payments->setFocus(Qt::OtherFocusReason);
                                       },
                                       [this] { return quit(); },
                                       [this] { return m_barcode->isChecked(); },
                                       "SALES",
                                       entry::SundryNameGate::AnyRow,
                                       true,
                                       kSundryDeleteMovesTexts,
                                       entry::SundryValueKey::IntoEveryValue};
    // The sale's sundry list never reads the first-Enter mark: its Enter takes at once.
    sundrySide.listEnterTakesAtOnce = true;
    m_sundryPanel = new SundryPanel(this, m_sundryArea, m_doc, std::move(sundrySide));
    wirePayments();
    m_itemGrid =
        new ItemGrid(this, m_itemArea, m_doc, entry::kSaleKind,
                     {[this] { recalculate(); }, [this] { leaveItems(); },
                      [this] { return quit(); }, [this](int row, QChar c) { openSerials(row, c); },
                      [this] { m_address[2]->setFocus(Qt::OtherFocusReason); }});
    // One last match for the window's lists: Down in the customer box starts after a match in
    // the sale type, product, sundry or payment list too.
    for (PickBox* pick : {m_customers, m_saleTypes, m_itemArea.products})
        pick->setMatchedRowIn(&m_matchedRow);
    m_sundryPanel->setMatchedRowIn(&m_matchedRow);
    m_paymentKeys.setMatchedRowIn(&m_matchedRow);
    using entry::EntryField;
    DocumentHost::Controls controls{
        *m_billNo,
        *m_date,
        *m_name,
        *m_items,
        m_reprint,
        m_delete,
        DocumentHost::Controls::MessageBox{*m_message, *m_mobile, *m_send, *m_clearSms}};
    controls.header = {{m_orderNo, EntryField::Order},
                       {m_saleType, EntryField::Type},
                       {m_name, EntryField::Party},
                       {m_address[0], EntryField::Addresses, 0},
                       {m_address[1], EntryField::Addresses, 1},
                       {m_address[2], EntryField::Addresses, 2}};
    m_host->attach(
        std::move(controls),
        {.showDocument = [this](bool stored) { showDocument(stored); },
         .clearForNext = [this](std::span<const EntryField> keeps) { clearFields(keeps); },
         .orderTaken = [this](int loaded) { m_itemGrid->orderTaken(loaded); }},
        {.toItems = [this] { goItems(); },
         .clearForRecall = [this] { clearForRecall(); },
         .hideOpenList = [this] { hideOpenList(); },
         .lookUp = [this](EntryField) { m_host->takeOrder(m_orderNo->text()); },
         .openMaster = [this](EntryField) { openAccountMaster(AccountFor::Customer); },
         .opensBillInformation = [this] { return opensBillInformation(); }});
    m_serials = new SerialFrame(this, {[this] { return m_itemArea.later->serialFrame(); }, m_items},
                                m_doc, entry::kSaleKind,
                                {[this] {
                                     m_itemGrid->showRows();
                                     recalculate();
                                 },
                                 [this](int row, int col) { m_itemGrid->returnTo(row, col); }});
    load();
    onActivation(this, [this] { activated(); });
}

SaleWindow::~SaleWindow() = default;

SaleWindow* SaleWindow::open()
{
    return Windows::show<SaleWindow>();
}

SaleWindow* SaleWindow::open(qint64 number)
{
    SaleWindow* w = open();
    // The bill's load leaves the focus in the date box, as a recall does.
    w->m_host->flow().open(number);
    return w;
}

void SaleWindow::BILL_NO_UNLOCK()
{
    m_host->flow().unlockNumber();
    m_billNo->setEnabled(true);
    m_billNo->setFocus(Qt::OtherFocusReason);
}

void SaleWindow::setPrintOutput(print::PrintOutput* output)
{
    m_host->setPrintOutput(output);
}

void SaleWindow::openSerials(int row, QChar first)
{
    m_serials->open(row, first);
}

void SaleWindow::load()
{
    m_date->clearDate();
    m_date->setDateText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_host->flow().takeDate();

    fillLists();
    // The sale type the last entry window took, which the box shows; a fixed one replaces it.
    m_saleTypes->setText(entry::entryTypeLeft());

    headEntryGrids(*m_items, *m_sundries);
    // The serial grid's fixed cells take the window's colour, as its frame does.
    setFixedCellColours(m_itemArea, *m_sundries, {QColor(), QColor(), kWindowColour});
    m_payments->numberRows();
    layOut(m_payments, {"SL", "PAYMENT MODE", "AMOUNT"}, {400, 2000, 1500});

    newDocument();

    m_itemGrid->setListPicked(false);
    m_barcode->setChecked(true);
    m_account->setChecked(true);
    (m_billNo->isEnabled() ? static_cast<QWidget*>(m_billNo) : m_date)->setFocus();
}

void SaleWindow::fillLists()
{
    m_typeBox->load();
    // Read when the clerk first types an item: the product frame stands hidden until then.
    m_products->setNamesWhenNeeded(
        [codes = entry::showsProductCodes(shellContext().settings().PD_CODE_V_YN)] {
            return entry::productEntries(ui::currentBooks(), codes);
        });
    m_paymentKeys.setEntries(entry::paymentEntries(ui::currentBooks()));
    m_paymentList->clear();
    m_paymentList->addItems(m_paymentKeys.entries());
    // Read when the clerk first types a name: the list stands hidden until then.
    m_customers->setNamesWhenNeeded([] { return entry::customerEntries(ui::currentBooks()); });
    m_sundryPanel->load();
}

bool SaleWindow::mayLeaveYear()
{
    return m_host->mayLeaveYear();
}

void SaleWindow::followYear()
{
    fillLists();
    m_host->followYear();
}

void SaleWindow::activated()
{
    placeFrame(this, pxRect(1, 1, 20000, 11000));
    m_customers->hideList();
    m_products->hide();
    m_sundryPanel->listHidden();
    m_paymentList->hide();
    m_paymentKeys.listHidden();
}

void SaleWindow::newDocument()
{
    m_host->flow().newDocument();
}

void SaleWindow::clearFields(std::span<const entry::EntryField> keeps)
{
    // The customer goes with the rest of the entry below.
    for (const entry::EntryField box : {entry::EntryField::Order, entry::EntryField::Message})
        if (std::find(keeps.begin(), keeps.end(), box) == keeps.end())
            clearBox(box);
    clearTaxSummary(m_summary);
    clearEntry(Qt::white);

    // The fixed customer and sale type stand on every bill, as on the first.
    const config::Settings& g = shellContext().settings();
    if (g.d_SALE_FIX > 0) {
        m_doc.party.name = g.d_SALE_N_FIX;
        m_customers->setText(g.d_SALE_N_FIX);
    }
    if (g.d_SALE_TY_FIX > 0) {
        m_doc.header.saleType = g.d_SALE_TY_N_FIX;
        m_saleTypes->setText(g.d_SALE_TY_N_FIX);
    } else {
        m_doc.header.saleType = m_saleTypes->text();
    }
}

void SaleWindow::clearForRecall()
{
    m_doc.lines.clear();
    m_doc.sundries.clear();
    m_doc.payments.clear();
    m_doc.totals = entry::Totals();
    m_doc.payment = entry::PaymentTotals();
    clearEntry(kRecallColour);
}

void SaleWindow::clearEntry(const QColor& firstEmptyItem)
{
    clearBox(entry::EntryField::Party);
    shellContext().marks().PICK_LIST_OPEN = false;
    m_typeBox->clear();
    m_paymentKeys.clear();
    m_payModes->clear();
    m_paid->clear();
    m_dues->clear();
    m_payTotal->clear();
    m_summary.subTotal->clear();
    m_summary.netTotal->clear();
    clearItemGrid(firstEmptyItem);
    if (m_itemGrid)
        m_itemGrid->clear();
    m_sundryPanel->clear();
    showPayments();
}

void SaleWindow::clearItemGrid(const QColor& firstEmpty)
{
    clearFilledRows(m_items, firstEmpty);
}

void SaleWindow::hideOpenList()
{
    if (m_customers->listShown()) {
        m_customers->hideList();
        m_name->setFocus(Qt::OtherFocusReason);
    } else if (m_products->isVisible()) {
        m_products->hide();
        m_items->setFocus(Qt::OtherFocusReason);
    } else if (m_sundryPanel->hideList()) {
    } else if (m_paymentList->isVisible()) {
        m_paymentList->hide();
        m_paymentKeys.listHidden();
    }
}

bool SaleWindow::quit()
{
    return m_host->flow().quit();
}

void SaleWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    entryWindowClosing();
    QWidget::closeEvent(event);
}

void SaleWindow::goItems()
{
    m_items->setCurrentCell(1, 1);
    m_items->setFocus(Qt::OtherFocusReason);
}

void SaleWindow::leaveItems()
{
    m_items->setCellColour(m_items->row(), m_items->col(), Qt::white);
    if (shellContext().settings().D_BILL_SUNDRY_SALE > 0) {
        m_sundryPanel->enter();
        return;
    }
    m_paymentKeys.setCell(1, 1);
    showPaymentEditing();
    m_payments->setFocus(Qt::OtherFocusReason);
}

void SaleWindow::recalculate()
{
    if (const auto refused =
            entry::recalculate(m_doc, entry::kSaleKind, shellContext().settings().D_TAX_AFD);
        m_refusal.isNew(refused))
        tell(*refused);
    m_sundryPanel->showRows();
    showPayments();
    showTotals();
}

void SaleWindow::showTotals()
{
    showTaxSummary(m_summary, m_doc, entry::SummaryRates::Plain);
}

void SaleWindow::billSundrySaved(const QString& name)
{
    m_sundryPanel->sundrySaved(name);
}

bool SaleWindow::windowKey(QWidget* w, QKeyEvent* key)
{
    // Up leads back from the dues to the paid amount and on to the payment modes.
    if (key->key() == Qt::Key_Up && (w == m_paid || w == m_dues)) {
        (w == m_paid ? m_payModes : m_paid)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!isEntryKey(key, entry::EntryKey::Escape))
        return false;
    // No quitting from these two: the paid box takes only Up, and in the sale-type box Esc is
    // a typed character that begins no type (the list shows, nothing is entered).
    if (w == m_paid)
        return true;
    if (w == m_saleType) {
        m_saleTypes->type(QChar(27));
        return true;
    }
    // The sale-type list is none of the four the Esc routine looks at: it hides itself.
    if (w == m_saleTypes->list()) {
        m_saleTypes->hideList();
        m_host->flow().askToQuit();
        return true;
    }
    const bool fromCustomerList = w == m_customers->list();
    if (quit())
        return true;
    if (fromCustomerList)
        goItems();  // Esc then counts as any other key in the customer list
    return true;
}

bool SaleWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || m_closing)
        return false;
    if (event->type() == QEvent::FocusIn && w == m_items) {
        // The customer and payment lists never stand over the items being typed.
        m_customers->hideList();
        m_paymentList->hide();
        m_paymentKeys.listHidden();
        return false;
    }
    if (event->type() == QEvent::FocusOut && w == m_paymentList) {
        // The payment list never stays behind once it loses the focus.
        if (!m_paymentBox->hasFocus() || !m_paymentKeys.boxShown()) {
            m_paymentList->hide();
            m_paymentKeys.listHidden();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (w == m_payments || w == m_paymentBox || w == m_paymentList)
        return paymentKey(w == m_payments     ? entry::EditPlace::Grid
                          : w == m_paymentBox ? entry::EditPlace::Box
                                              : entry::EditPlace::List,
                          key);
    if (w == m_name && customerKey(key))
        return true;
    return windowKey(w, key);
}

}  // namespace lekha::ui
