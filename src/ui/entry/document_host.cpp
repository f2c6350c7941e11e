/*
 * Connects an entry window's boxes and buttons to the entry flow, which holds the document and
 * calls back here to draw, clear, print and message. The constructor picks the store and builds
 * the flow; attach() has to follow before a button, a message or an order is handled, because the
 * controls are known only from then on. After a save the flow calls messageSaved(), whose answer
 * either lets it go on at once or makes it wait for messageAnswered(). Prints go by the stored
 * bill's number, and an edit mode, where given, replaces the kind's store and print.
 */
#include "ui/entry/document_host.h"
#include "engine/base/program_values.h"
#include "ui/kit/shell_context.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/bill_sms.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/header_flow.h"
#include "exchange/sms/sms_gateway.h"
#include "print/fills/bill_edit_print.h"
#include "print/fills/invoice_style.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"
#include "ui/kit/year_follower.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace lekha::ui {

using entry::EntryField;

DocumentHost::DocumentHost(QWidget* window, const entry::DocKind& kind,
                           const entry::EntryChoices& choices, const entry::EditMode* edit)
    : BoxHostOf(window), m_kind(kind), m_choices(choices), m_edit(edit)
{
    // The flow is built on *m_store, so the store comes first. The header declares m_store before
    // m_flow for the same reason: members are destroyed in reverse, so the flow goes before the
    // store it uses.
    if (m_edit)
        m_store = std::make_unique<entry::EditEntryStore>(*m_edit, ui::shellContext());
    else
        m_store = std::make_unique<entry::KindEntryStore>(m_kind, ui::shellContext());
    // In edit mode the flow gets no kind, though m_kind stays set here and still shapes the
    // message text. The window's side is empty until attach(), so a drawing or clearing callback
    // must not be reached before then.
    m_flow = std::make_unique<entry::EntryFlow>(m_choices, m_edit ? nullptr : &m_kind, *this, *this,
                                                *m_store, *this, ui::shellContext());
}

void DocumentHost::attach(Controls controls, WindowSide side, Own own)
{
    // Controls has reference members and so cannot be assigned; emplace() builds it in place.
    // `controls` is moved from here on, so the code below reads m_controls.
    m_controls.emplace(std::move(controls));
    m_side = std::move(side);
    KeyRoute keys{.takesDate = true};
    // The last value is true only for the box named in whitenedOnKeys; with none named, no header
    // box gets it.
    for (const HeaderBox& b : m_controls->header)
        keys.more.push_back({b.box, b.field, b.line, b.box == m_controls->whitenedOnKeys});
    attachBoxes({m_controls->number, m_controls->date, m_controls->header}, std::move(own), *m_flow,
                std::move(keys));
    if (m_controls->reprint)
        connect(m_controls->reprint, &QPushButton::clicked, this, [this] { m_flow->reprint(); });
    if (m_controls->remove)
        connect(m_controls->remove, &QPushButton::clicked, this, [this] { m_flow->remove(); });
    if (m_controls->message) {
        connect(&m_controls->message->send, &QPushButton::clicked, this,
                &DocumentHost::sendMessage);
        connect(&m_controls->message->clear, &QPushButton::clicked, this,
                &DocumentHost::clearMessage);
    }
}

DocumentHost::~DocumentHost() = default;

// ---------------------------------------------------------------------------------------------
// prints and the party's message

entry::EntryPrinted DocumentHost::print(qint64 number, Why why)
{
    // The bill as stored, never the screen: what was not saved does not print.
    if (m_edit) {
        // Without an output of its own the call leaves the choice to printEditedBill's default.
        const QString error =
            m_output ? print::printEditedBill(shellStoredSource(), *m_edit, number, *m_output)
                     : print::printEditedBill(shellStoredSource(), *m_edit, number);
        return {error, false};
    }
    const print::SaleBillPrinted printed = print::printStoredBill(
        shellStoredSource(), m_kind, number, m_output ? *m_output : print::programOutput(),
        why == Why::Save ? print::PrintRoute::Save : print::PrintRoute::Reprint);
    return {printed.error, printed.readsHandShake};
}

QString DocumentHost::notStored() const
{
    return m_edit ? QString::fromLatin1(print::kBillNotSaved) : print::notStoredMessage(m_kind);
}

entry::SavedMessage DocumentHost::messageSaved(const entry::Document& saved)
{
    // Only a window with a message box messages the party.
    const config::Settings& s = shellContext().settings();
    // No text comes back when this bill is not to be messaged, which is different from an empty
    // one.
    const auto text =
        entry::billSmsText(saved, session().COMP_N, s.D_AUTO_SMS, s.D_SMS_PROD, m_kind);
    if (!text || !m_controls->message)
        return entry::SavedMessage::GoesOn;
    // The text goes into the box before the automatic send is decided. With D_AUTO_SMS at 0
    // nothing is sent here, yet the text is there for SEND SMS.
    m_controls->message->text.setText(*text);
    const QString& mobile = saved.party.smsMobile;
    if (s.D_AUTO_SMS < 1 || !exchange::sendsTo(mobile, smsNumberForm()))
        return entry::SavedMessage::GoesOn;
    if (!m_choices.questions.smsAnsweredBeforePrint) {
        sendLater(mobile, *text);
        return entry::SavedMessage::GoesOn;
    }
    // The window waits for the answer, within the gateway's time-out, without holding the
    // rest of the program; the answer is told before the print question.
    auto answered = [this](const exchange::SmsResult& r) {
        // Enabled first and whatever the outcome, so a failed send cannot leave the window shut.
        m_window->setEnabled(true);
        if (!r.message.isEmpty())
            ui::tell(r.message);
        // A window closed meanwhile keeps its saved document and asks nothing more.
        if (m_window->isVisible())
            m_flow->messageAnswered(r.outcome == exchange::SmsResult::Failed);
    };
    // Shut before the send, since `answered` is what opens it again; in the other order an early
    // answer would be undone.
    m_window->setEnabled(false);
    shellSmsGateway().sendLater(mobile, *text, this, answered, smsNumberForm());
    return entry::SavedMessage::Waits;
}

exchange::NumberForm DocumentHost::smsNumberForm() const
{
    // The same form serves the sendsTo() check and the send itself, so a number is judged as it
    // will go out.
    return m_choices.questions.smsNumberAsItStands ? exchange::NumberForm::Trimmed
                                                   : exchange::NumberForm::WithCountryCode;
}

void DocumentHost::sendLater(const QString& mobile, const QString& text)
{
    // The counter goes on with the next bill; the answer is told when it comes.
    shellSmsGateway().sendLater(
        mobile, text, this,
        [](const exchange::SmsResult& r) {
            if (!r.message.isEmpty())
                ui::tell(r.message);
        },
        smsNumberForm());
}

void DocumentHost::sendMessage()
{
    // Wired only where the window has a message box.
    const QString mobile = m_controls->message->mobile.text();
    // The button works from the boxes as they stand, edits included, and does not look at
    // D_AUTO_SMS; only a number that cannot be sent to stops it.
    if (!exchange::sendsTo(mobile, smsNumberForm())) {
        ui::tell(QString::fromLatin1(exchange::kNoValidMobile));
        return;
    }
    sendLater(mobile, m_controls->message->text.text());
}

void DocumentHost::clearMessage()
{
    QLineEdit& box = m_controls->message->text;
    box.clear();
    box.setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// the year, and the order box

bool DocumentHost::mayLeaveYear()
{
    return m_flow->mayLeaveYear(leaveQuestion(*m_window));
}

void DocumentHost::followYear()
{
    // Read at the time of the call, so that the date is fitted to the year now picked and not to
    // the one left.
    const db::Books books = ui::currentBooks();
    m_flow->followYear(entry::dateInYear(QDate::currentDate(), books.from(), books.to()));
}

void DocumentHost::takeOrder(const QString& typed)
{
    const entry::OrderTaken taken = m_flow->takeOrder(typed);
    if (taken.next == entry::OrderTaken::ToParty) {
        m_controls->party.setFocus(Qt::OtherFocusReason);
    } else if (taken.next == entry::OrderTaken::ToItems) {
        m_controls->items.setFocus(Qt::OtherFocusReason);
        // The focus is on the grid by now, so a callback that moves it has the last word. Any
        // other `next` leaves the focus alone.
        if (m_side.orderTaken)
            m_side.orderTaken(taken.lines);
    }
}

}  // namespace lekha::ui
