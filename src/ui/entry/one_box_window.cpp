#include "ui/entry/one_box_window.h"

#include "engine/base/session.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/totals.h"
#include "engine/masters/account.h"
#include "print/fills/sale_bill_print.h"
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
#include "ui/kit/row_colour.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace lekha::ui {

namespace {

}  // namespace

bool OneBoxWindow::takesOrders() const
{
    return m_kind.orders.table != nullptr;
}

OneBoxWindow::OneBoxWindow(const entry::OneBoxFrame& frame, QWidget* parent)
    : QWidget(parent),
      m_frame(frame),
      m_kind(frame.kind),
      m_caller(frame.caller),
      m_host(new DocumentHost(this, m_kind, *entry::entryChoicesNamed(m_kind.texts.windowName))),
      m_doc(m_host->document())
{
    setObjectName(QString::fromLatin1(m_kind.texts.windowName));
    setWindowTitle(QString::fromLatin1(m_frame.caption));
    paintWindowColour(this, colourOf(m_frame.colour));
    sizeFrame(this, pxSize(m_frame.width, 11000));
    build();
    wireHeader();
    wirePayment();
    m_sundries = new SundryPanel(
        this, m_sundryArea, m_doc,
        {[this] { recalculate(); },
         [this] { (m_partyBill ? m_partyBill : m_payMode)->setFocus(Qt::OtherFocusReason); },
         [this] { return quit(); }, [this] { return m_barcode->isChecked(); },
         m_frame.sundryCaller ? m_frame.sundryCaller : m_caller, m_frame.sundryNames, false,
         m_frame.sundryDeleteMovesTexts, m_frame.sundryValueKey, m_frame.sundrySumsEnd,
         m_frame.absoluteSundryAmount, [this] { return m_itemGrid->keys().rowEntryOk(); },
         m_frame.sundryEscKeptShowsNames, [this](bool found) { m_lastSearchFound = found; }});
    // The item lines are the one item grid on the frame's kind.
    m_itemGrid = new ItemGrid(
        this, m_itemArea, m_doc, m_kind,
        {[this] { recalculate(); }, [this] { leaveItems(); }, [this] { return quit(); },
         [this](int row, QChar c) { m_serials->open(row, c); },
         [this] { m_address[2]->setFocus(Qt::OtherFocusReason); }});
    m_serials = new SerialFrame(
        this, {[this] { return m_itemArea.later->serialFrame(m_frame.serialHint); }, m_items},
        m_doc, m_kind,
        {[this] {
             m_itemGrid->showRows();
             recalculate();
         },
         [this](int row, int col) { m_itemGrid->returnTo(row, col); }});
    using entry::EntryField;
    DocumentHost::Controls controls{*m_billNo, *m_date, *m_name, *m_items, m_reprint, m_delete};
    if (m_message)
        controls.message.emplace(
            DocumentHost::Controls::MessageBox{*m_message, *m_mobile, *m_send, *m_clearSms});
    controls.header = {{m_code, codeField()},
                       {m_type, EntryField::Type},
                       {m_name, EntryField::Party},
                       {m_address[0], EntryField::Addresses, 0},
                       {m_address[1], EntryField::Addresses, 1},
                       {m_address[2], EntryField::Addresses, 2}};
    controls.whitenedOnKeys = m_code;
    m_host->attach(
        std::move(controls),
        {.showDocument = [this](bool stored) { showDocument(stored); },
         .clearForNext = [this](std::span<const EntryField> keeps) { clearFields(keeps); },
         .orderTaken = [this](int loaded) { m_itemGrid->orderTaken(loaded); }},
        {.toItems = [this] { goItems(); },
         .hideOpenList = [this] { hideOpenList(); },
         .lookUp = [this](EntryField) { codeEnter(); },
         .openMaster = [this](EntryField) { openAccountMaster(); }});
    load();
    followTabOrder();
    onActivation(this, [this] { activated(); });
}

OneBoxWindow::~OneBoxWindow() = default;

void OneBoxWindow::takeHandedOver(qint64 number)
{
    // A window opened for a stored document starts in the box that names it.
    m_host->flow().open(number);
}

void OneBoxWindow::endHandOver()
{
    m_host->flow().endHandOver();
}

void OneBoxWindow::reloadOnFocus()
{
    if (!active())
        return;
    FocusPaint::paint(m_billNo, Qt::white);
    m_host->flow().reload();
    if (m_kind.focusReload == entry::FocusReload::PaidWithDecimals && m_doc.stored)
        showStoredPaid(format::GroupedForm::Grid);
    if (m_kind.focusReload == entry::FocusReload::OwnCellForms &&
        m_doc.state != entry::DocState::New) {
        entry::showAsReloaded(m_doc);
        m_itemGrid->showRows();
    }
}

bool OneBoxWindow::active() const
{
    return m_host->flow().showsStored();
}

void OneBoxWindow::setPrintOutput(print::PrintOutput* output)
{
    m_host->setPrintOutput(output);
}

print::PrintOutput& OneBoxWindow::printOutput() const
{
    print::PrintOutput* output = m_host->printOutput();
    return output ? *output : print::programOutput();
}

QString OneBoxWindow::totalShown() const
{
    return m_summary.total->text();
}

QString OneBoxWindow::paidShown() const
{
    return m_paid->text();
}

OneBoxWindow::Controls OneBoxWindow::controls() const
{
    const EntryControls shared{m_billNo,
                               m_date,
                               m_code,
                               m_type,
                               m_typeBox->pick()->list(),
                               m_party,
                               m_suppliers->list(),
                               m_sms,
                               m_reprint,
                               m_delete,
                               m_itemArea,
                               m_itemArea.products->list(),
                               m_itemArea.later->earlierLinesMade(),
                               m_itemArea.later->serialFrameMade(),
                               m_summary,
                               m_sundryArea,
                               m_payMode,
                               m_payModes->list(),
                               m_paid,
                               m_dues};
    return {shared, m_numberCaption, m_typeCaption,     m_deleteHelp,
            m_help, m_partyBill,     m_partyBillCaption};
}

void OneBoxWindow::build()
{
    // The header line, each caption on its box's left with room for the longest a kind has.
    m_billNo = make<QLineEdit>(this, "txtkot", 1400, 100, 1100, 300);
    m_numberCaption = label(this, "Label1", m_frame.numberCaption, 120, 100, 1260, m_billNo);
    m_date = make<DateBox>(this, "txtdt", 3100, 100, 1500, 300);
    label(this, "Label2", "Date", 2600, 100, 480, m_date);
    m_code = make<QLineEdit>(this, "TXTCODE", 5650, 100, 1600, 300);
    label(this, "Label11", m_frame.codeCaption, 4700, 100, 930, m_code);
    const QRect& typePlace = m_frame.typePlace;
    const QRect& typeCaptionPlace = m_frame.typeCaptionPlace;
    m_type = make<QLineEdit>(this, "txtclp", typePlace.left(), typePlace.top(), typePlace.width(),
                             typePlace.height());
    m_typeCaption = label(this, "Label22", m_frame.typeCaption, typeCaptionPlace.left(),
                          typeCaptionPlace.top(), typeCaptionPlace.width(), m_type);
    m_typeBox = new TypeBox(m_type, [this](const QString& name, bool headingsFollow) {
        takeType(name, headingsFollow);
    });
    connect(m_typeBox, &TypeBox::takenFromList, this, [this] { m_itemGrid->setListPicked(true); });
    m_typeBox->pick()->setEscTyped(m_frame.escTypedInType);
    m_typeBox->pick()->setHiddenOnLeave(m_frame.typeListKeptOnLeave
                                            ? PickBox::HiddenOnLeave::Never
                                            : PickBox::HiddenOnLeave::BoxAndList);
    // Down steps into the type list only while it shows; a hidden one only moves its highlight.
    m_typeBox->pick()->setDownLeavesHiddenList(true);
    // The type list's arrows are its own: Up on its first entry stays there.
    m_typeBox->pick()->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    if (m_frame.typeRefusedShown)
        m_typeBox->pick()->setMiss(PickBox::Miss::BackToPrefixKeyShown);

    m_party = layPartyArea(this, "Label4_0", "Label4_2");
    const PartyArea& party = m_party;
    m_name = party.name;
    m_suppliers = party.names;
    std::copy(std::begin(party.address), std::end(party.address), m_address);
    m_account = party.account;
    m_others = party.others;

    m_itemArea = layItemArea(this);
    m_items = m_itemArea.grid;
    // The item area's copy of the row delete's help, where the help over the grid is the one.
    if (m_frame.rowDeleteHelp == entry::RowDeleteHelp::OverGridOnly)
        m_itemArea.deleteHelp->hide();
    m_barcode = m_itemArea.barcode;
    m_summary = layTaxSummary(this);
    m_sundryArea = laySundryArea(this);
    // The load moves the sundry grid to 5100 twips from the left.
    m_sundryArea.grid->move(px(5100), m_sundryArea.grid->y());
    label(this, "Label15", "Service Charge", 6000, 5950, 2000)->hide();

    // The payment column: right of the sundry grid, below the help frame; or at the lower left
    // under the items, the sundry grid to its right.
    const bool lowerLeft = m_frame.paymentColumn == entry::PaymentColumn::LeftOfSundries;
    const int captionLeft = lowerLeft ? 120 : 13700;
    const int boxLeft = lowerLeft ? 1700 : 15300;
    const int wideBox = lowerLeft ? 3300 : 4300;
    const int columnTop = lowerLeft ? 6000 : 7650;
    if (m_frame.partyBill) {
        m_partyBill = make<QLineEdit>(this, "TXTCHQDD", boxLeft, columnTop, 3000, 300);
        m_partyBillCaption = label(this, "Label10", m_frame.partyBillCaption, captionLeft,
                                   columnTop, 1550, m_partyBill);
    }
    if (m_frame.messageBox) {
        m_sms = laySmsBoxes(this, 500);
        const SmsBoxes& sms = m_sms;
        m_message = sms.message;
        m_mobile = sms.mobile;
        m_send = sms.send;
        m_clearSms = sms.clear;
    }
    if (m_frame.choiceFrames == entry::ChoiceFrames::None)
        party.codeFrom->hide();
    if (m_frame.choiceFrames != entry::ChoiceFrames::Both)
        m_itemArea.selection->hide();
    // Above the item grid's right end, clear of the message buttons.
    m_deleteHelp = label(this, "Label8", "PRESS F7 TO DELETE ITEMS", 16300, 1100, 3000);
    m_payMode = make<QLineEdit>(this, "TXTPAYMOD", boxLeft, columnTop + 400, wideBox, 300);
    label(this, "Label18", "PAYMENT MODE", captionLeft, columnTop + 400, 1550, m_payMode);
    m_payModes = new PickBox(m_payMode, QStringLiteral("tlist"), 400, nullptr,
                             TextRestore::OnFocusAndChange);
    m_payModes->setHiddenOnLeave(PickBox::HiddenOnLeave::BoxAndList);
    if (m_frame.firstEnterMark != entry::FirstEnterMark::EachBoxOwn) {
        m_typeBox->setOpenedByEnterIn(
            &m_typeOrPayModeListOpened,
            m_frame.firstEnterMark == entry::FirstEnterMark::SharedTillTypeTakenInBox);
        m_payModes->setOpenedByEnterIn(&m_typeOrPayModeListOpened);
    }
    if (m_frame.matchedRow == entry::MatchedRow::SharedByWindow) {
        for (PickBox* box : {m_suppliers, m_itemArea.products, m_payModes, m_typeBox->pick()})
            box->setMatchedRowIn(&m_matchedRow);
    }
    m_paid = make<QLineEdit>(this, "TXTPAYMENT", boxLeft, columnTop + 800, 2000, 300);
    label(this, "Label7", "PAYMENT ", captionLeft, columnTop + 800, 1550, m_paid);
    m_dues = make<QLineEdit>(this, "TXTDUES", boxLeft, columnTop + 1200, 2000, 300);
    label(this, "Label21", "DUES", captionLeft, columnTop + 1200, 1550, m_dues);
    // What is left due is worked out on Enter in the payment box, never typed.
    m_dues->setReadOnly(true);

    m_reprint = button(this, "CMDRP", "REPRINT", 16700, 10300, 1000);
    m_delete = button(this, "Command5", "DELETE", 17750, 10300, 1000);
    // The help frame ends above the party bill or remarks box at 7650.
    m_help = frame(this, "FRAME5", "HELP", 14000, 6000, 5800, 1600);
    const char* lines[][2] = {
        {"Label19", m_frame.sundryHelp},
        {"Label17", "PRESS F3 TO ADD PRODUCT IN ITEM WINDOW"},
        {"Label16", "PRESS F3  TO ADD CLIENT/CUSTOMER IN NAME FIELD"},
        {"Label14", "PRESS F2 FINISH ITEM  AND SWITCH TO BILL SUNDRY"},
        {"Label13", "PRESS F2 FOR PAYMENT MODE FROM  BILL SUNDRY "},
        {"Label9", "PRESS F2 TO SAVE & PRINT IN  PAYMENT MODE "},
    };
    if (m_frame.helpPartyFirst)
        std::swap(lines[0], lines[2]);
    int top = 220;
    for (const auto& [name, caption] : lines) {
        label(m_help, name, caption, 120, top, 5600);
        top += 225;
    }
}

void OneBoxWindow::load()
{
    m_date->clearDate();
    m_date->setDateText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_host->flow().takeDate();

    fillLists();
    if (m_frame.typeLeft == entry::TypeLeft::DocumentsType)
        m_typeBox->restoreOnLeave([this] { return m_doc.header.saleType; });
    headEntryGrids(*m_items, *m_sundryArea.grid, EntryGrids::OneBox, m_frame.serialColumnWidth);
    setFixedCellColours(
        m_itemArea, *m_sundryArea.grid,
        {colourOf(m_frame.linesFixed), colourOf(m_frame.earlierFixed), colourOf(m_frame.colour)});

    if (m_frame.typeAtOpen == entry::TypeAtOpen::LastLeft)
        m_typeBox->pick()->setText(entry::entryTypeLeft());
    newDocument();
    // The window opens with the fixed party, where the kind has such a setting: its name
    // alone, its address and values coming with a pick; the save posts the dues to the account
    // of that name. The clearing after a save or a delete empties it.
    // One whose account cannot be read is told and left out, never taken as a name without an
    // account.
    if (const auto name = entry::fixedName(m_frame.fixedParty, shellContext().settings())) {
        const auto account = masters::loadAccount(ui::currentBooks(), *name);
        if (!account) {
            tellUnreadable(masters::kAccountUnreadable, account.failure());
        } else {
            if (!*account)
                m_doc.party.kind = entry::PartyKind::Others;
            m_doc.party.name = *name;
            showSupplier();
        }
    }
    // The message box opens with its own words; the clearing for the next document empties it.
    if (m_message)
        m_message->setText(QString::fromLatin1(kMessageBoxText));

    m_itemGrid->setListPicked(false);
    m_barcode->setChecked(true);
    m_account->setChecked(true);
    (m_billNo->isEnabled() ? static_cast<QWidget*>(m_billNo) : m_date)->setFocus();
}

void OneBoxWindow::fillLists()
{
    QStringList ownTypes;
    for (const char* type : m_frame.ownTypes)
        ownTypes << QString::fromLatin1(type);
    m_typeBox->load(ownTypes);
    // Both lists are those of the window's opening, or of the year picked since: a product or
    // an account deleted or made elsewhere later is listed as it stood.
    m_itemArea.products->list()->setNames(entry::productEntries(
        ui::currentBooks(), entry::showsProductCodes(shellContext().settings().PD_CODE_V_YN)));
    shell::NameList parties = entry::customerEntries(ui::currentBooks());
    for (const char* name : m_kind.payment.fixedParties)
        parties.append(QString::fromLatin1(name));
    m_suppliers->setNames(parties);
    m_payModes->setItems(entry::paymentEntries(ui::currentBooks()));
    m_sundries->load();
}

bool OneBoxWindow::mayLeaveYear()
{
    return m_host->mayLeaveYear();
}

void OneBoxWindow::followYear()
{
    fillLists();
    m_host->followYear();
}

void OneBoxWindow::followTabOrder()
{
    tabByNames(this, m_frame.tabOrder);
}

void OneBoxWindow::activated()
{
    placeFrame(this, pxRect(1, 1, m_frame.width, 11000));
    m_suppliers->hideList();
    m_itemArea.products->list()->hide();
    m_payModes->hideList();
    m_sundries->listHidden();
}

void OneBoxWindow::newDocument()
{
    m_host->flow().newDocument();
}

void OneBoxWindow::clearFields(std::span<const entry::EntryField> keeps)
{
    // The date and the purchase type stay for the next bill; a new bill is never cancelled.
    for (const entry::EntryField box : {entry::EntryField::Party, codeField()})
        if (std::find(keeps.begin(), keeps.end(), box) == keeps.end())
            clearBox(box);
    shellContext().marks().PICK_LIST_OPEN = false;
    m_typeBox->clear();
    if (m_partyBill)
        m_partyBill->clear();
    if (m_message)
        m_message->clear();
    m_payModes->setText(QString());
    m_payModes->hideList();
    m_payAccount.clear();
    m_payGroup.clear();
    m_paid->clear();
    m_dues->clear();
    clearTaxSummary(m_summary);
    m_summary.subTotal->clear();
    m_summary.netTotal->clear();
    clearFilledRows(m_items, Qt::white);
    m_itemGrid->clear();
    m_sundries->clear();
    m_serials->close();

    // A fixed type stands on every document, as on the first, where the kind has such a
    // setting. It is not taken as a pick takes it: the tax headings stay as they are.
    if (const auto type = entry::fixedName(m_frame.fixedType, shellContext().settings())) {
        m_typeBox->pick()->setText(*type);
        m_doc.header.saleType = *type;
    } else {
        m_doc.header.saleType = m_type->text();
    }
}

void OneBoxWindow::hideOpenList()
{
    PickList* products = m_itemArea.products->list();
    if (m_suppliers->listShown()) {
        m_suppliers->hideList();
        m_name->setFocus(Qt::OtherFocusReason);
    } else if (products->isVisible()) {
        products->hide();
        m_items->setFocus(Qt::OtherFocusReason);
    } else if (m_sundries->hideList()) {
    } else if (m_payModes->listShown()) {
        m_payModes->hideList();
    } else {
        m_typeBox->pick()->hideList();
    }
}

bool OneBoxWindow::quit()
{
    return m_host->flow().quit();
}

void OneBoxWindow::closeEvent(QCloseEvent* event)
{
    m_closing = true;
    entryWindowClosing();
    QWidget::closeEvent(event);
}

void OneBoxWindow::goItems()
{
    m_items->setCurrentCell(1, 1);
    m_items->setFocus(Qt::OtherFocusReason);
}

void OneBoxWindow::leaveItems()
{
    m_items->setCellColour(m_items->row(), m_items->col(), Qt::white);
    m_sundries->enter();
}

void OneBoxWindow::recalculate()
{
    if (const auto refused = entry::recalculate(m_doc, m_kind, shellContext().settings().D_TAX_AFD);
        m_refusal.isNew(refused))
        tell(*refused);
    m_sundries->showRows();
    // The sums caption an IGST bill's columns; only a type taken puts them back to CGST.
    showTaxSummary(m_summary, m_doc, m_frame.summaryRates, true);
}

void OneBoxWindow::showDocument(bool stored)
{
    const entry::Header& h = m_doc.header;
    m_billNo->setText(QString::number(h.number));
    m_date->clearDate();
    if (h.date.isValid())
        m_date->setDateText(h.date.toString(QStringLiteral("dd/MM/yyyy")));
    m_typeBox->pick()->setText(h.saleType);
    if (stored)
        entry::leaveEntryType(h.saleType);
    if (takesOrders())
        m_code->setText(h.orderNumber);
    showSupplier();
    m_itemGrid->clear(stored);
    m_sundries->clear();
    // A recalled supplier stands: Enter in the name box moves on without a look-up, and the
    // sundry names, which share the mark, take at the first Enter.
    shellContext().marks().PICK_LIST_OPEN = stored || !m_doc.party.name.isEmpty();
    if (stored && m_frame.firstEnterMark != entry::FirstEnterMark::EachBoxOwn)
        m_typeOrPayModeListOpened = false;
    recalculate();
    showPayment();
}

bool OneBoxWindow::escape(QWidget* w)
{
    // Esc hides a list and asks; it is never typed into a box as well.
    const bool fromPartyList = w == m_suppliers->list();
    if (w == m_typeBox->pick()->list()) {
        m_typeBox->pick()->hideList();
        m_host->flow().askToQuit();
        return true;
    }
    if (quit())
        return true;
    if (fromPartyList && m_frame.partyEscNo != entry::PartyEscNo::Stays)
        goItems();
    else if (w == m_payMode && m_frame.escTypedInPayMode)
        m_payModes->showList();  // typed: no account matches it
    else if (w == m_name && m_frame.partyEscNo == entry::PartyEscNo::ListToItemsNameShowsList)
        m_suppliers->showList();
    return true;
}

bool OneBoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || m_closing)
        return false;
    if (event->type() == QEvent::FocusIn && w == m_items) {
        // The supplier and payment lists never stand over the items being typed.
        m_suppliers->hideList();
        m_payModes->hideList();
        return false;
    }
    // The payment list goes whenever it loses the focus, to its own box too.
    if (event->type() == QEvent::FocusOut && w == m_payModes->list()) {
        m_payModes->hideList();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEntryKey(key, entry::EntryKey::Escape)) {
        // The type box's own pick types it.
        if (m_frame.escTypedInType && w == m_type)
            return false;
        return escape(w);
    }
    if (w == m_name && supplierKey(key))
        return true;
    return paymentKey(w, key);
}

void OneBoxWindow::billSundrySaved(const QString& name)
{
    m_sundries->sundrySaved(name);
}

}  // namespace lekha::ui
