#include "ui/entry/document_flow.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/bill_sms.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/shell/rights.h"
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
#include <QTime>
#include <QWidget>

namespace lekha::ui {

DocumentFlow::DocumentFlow(QWidget* window, Controls controls, entry::Document& doc,
                           const entry::DocKind& kind, const entry::EntryQuestions& questions,
                           WindowSide side)
    : QObject(window),
      m_window(window),
      m_controls(std::move(controls)),
      m_doc(doc),
      m_kind(kind),
      m_asks(questions),
      m_side(std::move(side))
{
    if (m_controls.reprint)
        connect(m_controls.reprint, &QPushButton::clicked, this, &DocumentFlow::reprint);
    if (m_controls.remove)
        connect(m_controls.remove, &QPushButton::clicked, this, &DocumentFlow::remove);
    if (m_controls.message) {
        connect(&m_controls.message->send, &QPushButton::clicked, this, &DocumentFlow::sendMessage);
        connect(&m_controls.message->clear, &QPushButton::clicked, this,
                &DocumentFlow::clearMessage);
    }
}

qint64 DocumentFlow::typedNumber() const
{
    return entry::parseNumber(m_controls.number.text());
}

void DocumentFlow::drawNextNumber()
{
    QString shown;
    if (m_edit) {
        const entry::EditNumber next = entry::nextEditNumber(ui::currentBooks(), *m_edit);
        if (!next.message.isEmpty())
            tell(next.message);
        m_doc.header.number = next.number;
        shown = QString::number(next.number);
    } else {
        const db::Result<qint64> next = entry::nextDocumentNumber(
            ui::currentBooks(), m_kind.lineTable, m_kind.numberColumn, m_kind.headerTable);
        if (!next)
            tellUnreadable(entry::kNumbersUnreadable, next.failure());
        m_doc.header.number = next.value_or(0);
        if (next)
            shown = QString::number(*next);
    }
    m_controls.number.setText(shown);
    m_controls.number.setEnabled(false);
}

bool DocumentFlow::mayLeaveYear(const QString& label)
{
    return m_doc.state == entry::DocState::New || !hasUnsavedChanges() ||
           ask(QString::fromLatin1(kLeaveForYear) + label);
}

void DocumentFlow::followYear()
{
    const db::Books books = ui::currentBooks();
    const QDate date = entry::dateInYear(QDate::currentDate(), books.from(), books.to());
    m_doc.header.date = date;
    m_controls.date.clearDate();
    m_controls.date.setDateText(date.toString(QStringLiteral("dd/MM/yyyy")));
    // The stored one stays in its own year as stored: saved here it would go into this year's
    // tables under its number, over this year's document of that number.
    if (m_doc.state != entry::DocState::New) {
        m_storedShown = false;
        m_side.startNewBill();
        return;
    }
    drawNextNumber();
    // What was typed stays as unsaved as it was: only the number and the date are new.
    m_shown.header.number = m_doc.header.number;
    m_shown.header.date = date;
}

void DocumentFlow::save()
{
    if (!ask(QString::fromLatin1(m_edit ? m_edit->saveQuestion : m_asks.save))) {
        m_controls.date.setFocus(Qt::OtherFocusReason);
        return;
    }
    // A serial taken off a line's list leaves its quantity shown until the next serial recounts
    // it: what is stored is the count.
    entry::Document shown = underShownNumber();
    entry::countSerialLines(shown, m_kind, settings().D_TAX_AFD);
    // Asked before the one step that stores it all, and only of what can be stored.
    const bool post =
        m_edit || !m_asks.post ||
        (settings().D_CH_RM > 0 && shown.header.date.isValid() &&
         entry::validNumber(shown.header.number) && shown.state != entry::DocState::Cancelled &&
         ask(QString::fromLatin1(m_asks.post)));
    // Refused or failed: nothing stored, the bill stays on the screen to be put right.
    const entry::SaveResult saved = m_edit
                                        ? entry::saveEditedBill(ui::currentBooks(), *m_edit, shown)
                                        : entry::DocumentStore(m_kind, ui::currentBooks())
                                              .save(shown, QTime::currentTime(), post);
    if (!saved.saved) {
        tell(saved.message);
        return;
    }
    if (!saved.message.isEmpty())
        tell(saved.message);

    // Only a window with a message box messages the party.
    const config::Settings& s = settings();
    const qint64 number = saved.document.header.number;
    if (const auto text = entry::billSmsText(saved.document, session().COMP_N, s.D_AUTO_SMS,
                                             s.D_SMS_PROD, m_kind);
        text && m_controls.message) {
        m_controls.message->text.setText(*text);
        const QString& mobile = saved.document.party.smsMobile;
        if (s.D_AUTO_SMS >= 1 && exchange::sendsTo(mobile, smsNumberForm())) {
            if (m_asks.smsAnsweredBeforePrint) {
                sendThenFinish(mobile, *text, saved.document);
                return;
            }
            sendLater(mobile, *text);
        }
    }
    finishSave(number);
}

entry::Document DocumentFlow::underShownNumber() const
{
    // A number typed over the bill and not loaded, one nothing was stored under, is the one
    // the user sees: the bill goes there as a new one, so that the store never lets it replace
    // a document stored there meanwhile; a box that names no number stores it nowhere.
    entry::Document doc = m_doc;
    const entry::BoxNumber box = entry::boxNumber(numberReading(), m_controls.number.text());
    const qint64 shown = box.ask == entry::BoxNumber::Document ? box.number : 0;
    if (shown != doc.header.number) {
        doc.header.number = shown;
        if (doc.state == entry::DocState::Loaded)
            doc.state = entry::DocState::New;
    }
    return doc;
}

void DocumentFlow::finishSave(qint64 number)
{
    if (m_edit) {
        if (ask(QString::fromLatin1(m_edit->printQuestion)))
            printStored(number, print::PrintRoute::Save);
    } else if (m_asks.print && ask(QString::fromLatin1(m_asks.print))) {
        printStored(number, print::PrintRoute::Save);
    }
    m_storedShown = false;
    m_side.startNewBill();
}

void DocumentFlow::sendThenFinish(const QString& mobile, const QString& text,
                                  const entry::Document& saved)
{
    // The window waits for the answer, within the gateway's time-out, without holding the
    // rest of the program; the answer is told before the print question. A send that fails
    // ends the save there: told, and the saved document left on the screen.
    auto answered = [this, saved](const exchange::SmsResult& r) {
        m_window->setEnabled(true);
        if (!r.message.isEmpty())
            tell(r.message);
        // A window closed meanwhile keeps its saved document and asks nothing more.
        if (!m_window->isVisible())
            return;
        if (r.outcome == exchange::SmsResult::Failed)
            showStored(saved);
        else
            finishSave(saved.header.number);
    };
    m_window->setEnabled(false);
    exchange::SmsGateway().sendLater(mobile, text, this, answered, smsNumberForm());
}

void DocumentFlow::showStored(entry::Document stored)
{
    m_doc = std::move(stored);
    m_storedShown = true;
    m_side.showDocument(true);
    entriesShown();
}

void DocumentFlow::printStored(qint64 number, print::PrintRoute route)
{
    // The bill as stored, never the screen: what was not saved does not print.
    if (m_edit) {
        const QString error =
            m_output ? print::printEditedBill(ui::currentBooks(), *m_edit, number, *m_output)
                     : print::printEditedBill(ui::currentBooks(), *m_edit, number);
        if (!error.isEmpty())
            tell(error);
        return;
    }
    const print::SaleBillPrinted printed = print::printStoredBill(
        ui::currentBooks(), m_kind, number, m_output ? *m_output : print::programOutput(), route);
    if (!printed.error.isEmpty())
        tell(printed.error);
    // The preview keeps its own copy while the window clears for the next document.
    if (printed.readsHandShake && entry::takeBillPrintState()) {
        m_storedShown = false;
        m_side.startNewBill();
    }
}

void DocumentFlow::recall(const QString& typed, bool leaving)
{
    const entry::BoxNumber box = entry::boxNumber(numberReading(), typed);
    // Passing through the box leaves the document shown as it stands, changes and all.
    const bool shown = leaving && box.ask == entry::BoxNumber::Document &&
                       m_doc.state != entry::DocState::New && m_doc.header.number == box.number;
    if (!shown)
        readBox(typed, box, leaving);
    // Enter leaves the number box for the date box, whether or not a document came back.
    if (!leaving)
        m_controls.date.setFocus(Qt::OtherFocusReason);
}

void DocumentFlow::reload(const QString& typed)
{
    readBox(typed, entry::boxNumber(numberReading(), typed), true,
            m_edit ? nullptr : m_kind.texts.reloadNotFoundMessage);
}

entry::NumberBoxReading DocumentFlow::numberReading() const
{
    if (m_edit)
        return m_edit->numberBox;
    if (m_handedOver && m_kind.handedOverNumberBox)
        return *m_kind.handedOverNumberBox;
    return m_kind.numberBox;
}

void DocumentFlow::readBox(const QString& typed, const entry::BoxNumber& box, bool keepFocus,
                           const char* notFound)
{
    if (box.ask == entry::BoxNumber::Document) {
        if (!open(box.number, notFound, keepFocus))
            nameShownAgain();
    } else if (box.ask == entry::BoxNumber::NotFound &&
               mayDropChanges(hasUnsavedChanges(), typed.trimmed())) {
        // The box goes on showing what was typed, never a stored document's number.
        if (!notFound)
            notFound = m_edit ? m_edit->notFoundMessage : m_kind.texts.notFoundMessage;
        emptyFor(box.number, QString::fromLatin1(notFound), typed);
    }
}

void DocumentFlow::nameShownAgain()
{
    // A number nothing is stored under stays, the number the document is saved under as a new
    // one.
    const entry::BoxNumber box = entry::boxNumber(numberReading(), m_controls.number.text());
    if (box.ask != entry::BoxNumber::Document || box.number == m_doc.header.number ||
        !entry::DocumentStore(m_kind, ui::currentBooks()).exists(box.number))
        return;
    m_controls.number.setText(
        entry::validNumber(m_doc.header.number) ? QString::number(m_doc.header.number) : QString());
}

void DocumentFlow::emptyFor(qint64 number, const QString& notFound, const QString& boxText)
{
    tell(notFound);
    // What stays on the screen is what a save would store: nothing of the other document.
    m_doc.clearForNumber(number);
    m_side.showDocument(false);
    if (!boxText.isNull())
        m_controls.number.setText(boxText);
    entriesShown();
}

bool DocumentFlow::open(qint64 number, const char* notFound, bool keepFocus)
{
    if (!mayDropChanges(hasUnsavedChanges(), QString::number(number)))
        return false;
    entry::LoadResult loaded = m_edit
                                   ? entry::recallForEdit(ui::currentBooks(), *m_edit, number)
                                   : entry::DocumentStore(m_kind, ui::currentBooks()).load(number);
    if (!loaded.found) {
        // A bill read in part is never shown: nothing of it stays to be saved over it.
        emptyFor(number,
                 notFound && !loaded.unreadable ? QString::fromLatin1(notFound) : loaded.message);
        return false;
    }
    if (!loaded.message.isEmpty())
        tell(loaded.message);  // cancelled: shown, and the save refuses it
    if (m_side.clearForRecall)
        m_side.clearForRecall();
    showStored(std::move(loaded.document));
    if (!keepFocus)
        m_controls.date.setFocus(Qt::OtherFocusReason);
    return true;
}

void DocumentFlow::openHandedOver(qint64 number)
{
    m_handedOver = true;
    QLineEdit& box = m_controls.number;
    const QString shown = box.text();
    const bool enabled = box.isEnabled();
    box.setEnabled(true);
    box.setText(QString::number(number));
    // Still on the screen after a No: the box goes on naming it, so a REPRINT or DELETE
    // never reaches the other bill.
    if (!open(number, m_edit ? nullptr : m_asks.handedOverNotFound) && hasUnsavedChanges()) {
        box.setText(shown);
        box.setEnabled(enabled);
    }
}

void DocumentFlow::reprint()
{
    const qint64 number = typedNumber();
    if (!entry::validNumber(number)) {
        tell(m_edit ? QString::fromLatin1(print::kBillNotSaved) : print::notStoredMessage(m_kind));
        return;
    }
    printStored(number, print::PrintRoute::Reprint);
}

void DocumentFlow::remove()
{
    if (!shell::mayDeleteDocuments(session().USER_TYPE)) {
        tell(QString::fromLatin1(entry::kDeleteRefused));
        return;
    }
    // The bill a delete takes is on the screen as stored and named in the question: a number
    // typed over after a recall never takes another bill unseen.
    const qint64 number = typedNumber();
    // No number in the box: the question is still asked, and nothing follows either answer.
    if (!entry::validNumber(number)) {
        ask(QString::fromLatin1(m_asks.remove));
        return;
    }
    const entry::LoadResult stored = entry::DocumentStore(m_kind, ui::currentBooks()).load(number);
    if (!stored.found) {
        tell(stored.message);
        return;
    }
    const bool onScreen = m_doc.state != entry::DocState::New && m_doc.header.number == number;
    if ((!onScreen && !open(number)) || !ask(entry::questionNaming(m_asks.remove, stored.document)))
        return;
    const entry::StoreResult removed =
        entry::DocumentStore(m_kind, ui::currentBooks()).remove(number, session().USER_TYPE);
    tell(removed.message);
    if (removed.done) {
        m_storedShown = false;
        m_side.startNewBill();
    }
}

void DocumentFlow::takeOrder(const QString& typed)
{
    const entry::OrderLoad order = entry::loadOrder(ui::currentBooks(), typed, m_kind,
                                                    m_doc.header.saleType, settings().D_TAX_AFD);
    switch (order.status) {
        case entry::OrderLoad::NoNumber:
            m_doc.header.fromOrder = false;
            m_controls.party.setFocus(Qt::OtherFocusReason);
            return;
        case entry::OrderLoad::Billed:
        case entry::OrderLoad::Unreadable:
            m_doc.header.fromOrder = false;
            tell(order.message);
            return;
        case entry::OrderLoad::NotFound:
            m_doc.header.fromOrder = false;
            tell(order.message);
            break;
        case entry::OrderLoad::Loaded:
            entry::takeOrder(m_doc, order);
            break;
    }
    m_side.showDocument(false);
    m_controls.items.setFocus(Qt::OtherFocusReason);
    if (m_side.orderTaken)
        m_side.orderTaken(order.status == entry::OrderLoad::Loaded ? int(order.lines.size()) : 0);
}

exchange::NumberForm DocumentFlow::smsNumberForm() const
{
    return m_asks.smsNumberAsItStands ? exchange::NumberForm::Trimmed
                                      : exchange::NumberForm::WithCountryCode;
}

void DocumentFlow::sendLater(const QString& mobile, const QString& text)
{
    // The counter goes on with the next bill; the answer is told when it comes.
    exchange::SmsGateway().sendLater(
        mobile, text, this,
        [](const exchange::SmsResult& r) {
            if (!r.message.isEmpty())
                tell(r.message);
        },
        smsNumberForm());
}

void DocumentFlow::sendMessage()
{
    // Wired only where the window has a message box.
    const QString mobile = m_controls.message->mobile.text();
    if (!exchange::sendsTo(mobile, smsNumberForm())) {
        tell(QString::fromLatin1(exchange::kNoValidMobile));
        return;
    }
    sendLater(mobile, m_controls.message->text.text());
}

void DocumentFlow::clearMessage()
{
    QLineEdit& box = m_controls.message->text;
    box.clear();
    box.setFocus(Qt::OtherFocusReason);
}

}  // namespace lekha::ui
