// The flow's definitions, for the files that instantiate it over a document type: the entry
// documents here, the vouchers with theirs.
#pragma once

#include "engine/entry/entry_flow.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_flow_doc.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/order_to_bill.h"

#include <algorithm>

namespace lekha::entry {

using namespace flow_doc;

template <class Doc>
EntryFlowOf<Doc>::EntryFlowOf(const EntryChoices& choices, const DocKind* ownKind,
                              EntryHostOf<Doc>& host, Questions& questions,
                              EntryStoreOf<Doc>& store, EntryPrinter& printer, Context context)
    : m_choices(choices),
      m_ownKind(ownKind),
      m_host(host),
      m_questions(questions),
      m_store(store),
      m_printer(printer),
      m_context(std::move(context))
{
}

// ---------------------------------------------------------------------------------------------
// the number box

template <class Doc>
NumberBoxReading EntryFlowOf<Doc>::reading() const
{
    if (m_handedOver && m_ownKind && m_ownKind->handedOverNumberBox)
        return *m_ownKind->handedOverNumberBox;
    return m_choices.reading;
}

template <class Doc>
BoxNumber EntryFlowOf<Doc>::boxOf(const QString& text) const
{
    return entry::boxNumber(reading(), text);
}

template <class Doc>
bool EntryFlowOf<Doc>::mayDropChanges(const QString& number)
{
    // A window that saves nothing of its screen has no work of its own to lose.
    return !savesScreen() || !hasUnsavedChanges() ||
           m_questions.ask(QString::fromLatin1(kDropChanges) + number);
}

template <class Doc>
bool EntryFlowOf<Doc>::mayDropLines()
{
    return !savesScreen() || !hasUnsavedChanges() || !hasLines(m_doc) ||
           m_questions.ask(QString::fromLatin1(kDiscardLines));
}

template <class Doc>
bool EntryFlowOf<Doc>::keptOverNotFound() const
{
    switch (m_choices.notFound.leaves) {
        case NotFoundLeaves::WindowKept:
            return true;
        case NotFoundLeaves::NewKeptStoredEmptied:
            return isNew(m_doc);
        case NotFoundLeaves::EmptiedUnderTyped:
            return false;
    }
    return false;
}

template <class Doc>
bool EntryFlowOf<Doc>::mayDrop(const QString& number)
{
    return m_choices.dropAsked == DropAsked::BeforeLoad ? mayDropChanges(number) : mayDropLines();
}

template <class Doc>
void EntryFlowOf<Doc>::readNumber(const QString& typed, bool keepFocus, const char* notFound)
{
    const BoxNumber box = boxOf(typed);
    if (box.ask == BoxNumber::Document) {
        if (!openNumber(box.number, notFound, keepFocus))
            nameShownAgain();
        return;
    }
    if (box.ask != BoxNumber::NotFound) {
        nameShownAgain();  // no number: nothing read
        return;
    }
    const QString text = QString::fromLatin1(notFound ? notFound : m_choices.notFound.text);
    // A window that stays as it is over a number nothing carries drops nothing there.
    if (keptOverNotFound()) {
        if (!text.isEmpty())
            m_questions.tell(text);
        nameShownAgain();
        return;
    }
    if (!mayDrop(typed.trimmed())) {
        nameShownAgain();
        return;
    }
    // The box goes on showing what was typed, never a stored document's number.
    emptyFor(box.number, text, typed);
}

template <class Doc>
bool EntryFlowOf<Doc>::openNumber(qint64 number, const char* notFound, bool keepFocus,
                                  bool asksOnRecall)
{
    const bool beforeLoad = m_choices.dropAsked == DropAsked::BeforeLoad;
    // A window that stays as it is over a number nothing is stored under drops nothing there.
    const bool drops = beforeLoad && (!keptOverNotFound() || m_store.exists(number));
    if (drops && !mayDropChanges(QString::number(number)))
        return false;
    db::Result<Recall<Doc>> loaded = m_store.load(number);
    const bool unreadable = !loaded;
    // Stored, but kept off the screen by its store (a voucher cancelled): told, and the next new
    // document takes the screen, where the store says so.
    if (!unreadable && !loaded->document && loaded->nextInstead) {
        if (!beforeLoad && !mayDropLines())
            return false;
        m_questions.tell(loaded->message);
        newDocument();
        return false;
    }
    if (unreadable || !loaded->document) {
        // A document read in part is never shown: nothing of it stays to be saved over it.
        const QString text = unreadable ? loaded.error()
                             : notFound ? QString::fromLatin1(notFound)
                                        : loaded->message;
        // Nor does a stored document stay under a number whose read failed, to be saved there.
        if (keptOverNotFound() && !(unreadable && !isNew(m_doc))) {
            if (!text.isEmpty())
                m_questions.tell(text);
            return false;
        }
        // Work on the screen goes for a number nothing is stored under, or whose document cannot
        // be read, only after a Yes, where it was not asked about before the look.
        if (!beforeLoad && !mayDropLines())
            return false;
        emptyFor(number, text);
        return false;
    }
    if (!beforeLoad && !mayDropLines())
        return false;
    if (!loaded->message.isEmpty())
        m_questions.tell(loaded->message);  // cancelled: shown, and the save refuses it
    m_host.clearForRecall();
    showStored(std::move(*loaded->document));
    if (!keepFocus)
        m_host.focus(EntryField::Date, 0);
    if (asksOnRecall && loaded->asksOnRecall)
        askOnRecall(number);
    return true;
}

template <class Doc>
void EntryFlowOf<Doc>::askOnRecall(qint64 number)
{
    const char* question = m_choices.recallQuestion;
    if (!question || !m_questions.ask(QString::fromLatin1(question)))
        return;
    // A window that prints nothing asks its recall question to cancel what it recalled.
    if (m_choices.printGoesTo == PrintGoesTo::Nowhere) {
        if (const StoreResult r = m_store.cancel(number); !r.done && !r.message.isEmpty())
            m_questions.tell(r.message);
        return;
    }
    printStored(number, EntryPrinter::Why::Recall);
}

template <class Doc>
void EntryFlowOf<Doc>::emptyFor(qint64 number, const QString& notFound, const QString& boxText)
{
    if (!notFound.isEmpty())
        m_questions.tell(notFound);
    // What stays on the screen is what a save would store: nothing of the other document, which
    // is no longer the one shown.
    clearForNumber(m_doc, number);
    m_storedShown = false;
    m_host.showDocument(false);
    if (!boxText.isNull())
        m_host.setText(EntryField::Number, boxText);
    entriesShown();
}

template <class Doc>
void EntryFlowOf<Doc>::entriesShown()
{
    m_host.takeScreen();
    m_shown = m_doc;
}

template <class Doc>
void EntryFlowOf<Doc>::showStored(Doc stored)
{
    m_doc = std::move(stored);
    m_storedShown = true;
    m_lastStored = numberOf(m_doc);
    m_host.showDocument(true);
    entriesShown();
}

template <class Doc>
bool EntryFlowOf<Doc>::savesScreen() const
{
    return m_choices.afterSave == AfterSave::NextDocument ||
           m_choices.afterSave == AfterSave::StaysOnStored;
}

template <class Doc>
void EntryFlowOf<Doc>::nameShownAgain()
{
    const BoxNumber box = boxOf(m_host.text(EntryField::Number));
    if (box.ask == BoxNumber::Document && box.number == numberOf(m_doc))
        return;
    // A stored document on the screen is saved under its own number, whatever was typed over
    // it. A new one takes a number nothing is stored under as typed, its number as a new one.
    const bool stored = !isNew(m_doc) && savesScreen();
    if (!stored && (box.ask != BoxNumber::Document || !m_store.exists(box.number)))
        return;
    m_host.setText(EntryField::Number,
                   validNumber(numberOf(m_doc)) ? QString::number(numberOf(m_doc)) : QString());
}

template <class Doc>
bool EntryFlowOf<Doc>::numberKey(EntryKey key)
{
    if (key.kind == EntryKey::Escape) {
        switch (m_choices.numberEsc) {
            case NumberBoxEsc::AsksToQuit:
                quit();
                return true;
            case NumberBoxEsc::Closes:
                closeNow();
                return true;
            case NumberBoxEsc::Nothing:
                return false;
        }
    }
    if (key.kind != EntryKey::Enter)
        return false;
    switch (m_choices.numberEnter) {
        case NumberBoxEnter::OnToDate:
            // On to the date box, whether or not a document came back.
            readNumber(m_host.text(EntryField::Number), false);
            m_host.focus(EntryField::Date, 0);
            return true;
        case NumberBoxEnter::RecallsInPlace:
            readNumber(m_host.text(EntryField::Number), true);
            return true;
        case NumberBoxEnter::Nothing:
            return false;
    }
    return false;
}

template <class Doc>
void EntryFlowOf<Doc>::reload()
{
    m_host.takeScreen();
    readNumber(m_host.text(EntryField::Number), true,
               m_ownKind ? m_ownKind->texts.reloadNotFoundMessage : nullptr);
}

template <class Doc>
void EntryFlowOf<Doc>::open(qint64 number)
{
    if (m_choices.handOver == HandOver::None)
        return;
    m_handedOver = true;
    m_host.takeScreen();
    const QString shown = m_host.text(EntryField::Number);
    const bool enabled = m_host.isEnabled(EntryField::Number);
    m_host.setEnabled(EntryField::Number, true);
    m_host.setText(EntryField::Number, QString::number(number));
    const bool linesShown = m_choices.handOver == HandOver::LoadedOnLeavingLinesShown;
    if (m_choices.handOver == HandOver::LoadedOnLeaving || linesShown) {
        // Work on the screen stays until the box is left, where it is asked about.
        const bool unsaved = hasUnsavedChanges();
        m_host.focus(EntryField::Number, 0);
        if (linesShown && !unsaved)
            showHandedOver(number);
        return;
    }
    const bool stays = m_choices.handOver == HandOver::LoadedOnFocusStays;
    // Still on the screen after a No: the box goes on naming it, so a REPRINT or DELETE never
    // reaches the other document.
    if (!openNumber(number, m_choices.questions.handedOverNotFound, stays) && hasUnsavedChanges()) {
        m_host.setText(EntryField::Number, shown);
        m_host.setEnabled(EntryField::Number, enabled);
        return;
    }
    if (stays)
        m_host.focus(EntryField::Number, 0);
}

template <class Doc>
void EntryFlowOf<Doc>::showHandedOver(qint64 number)
{
    const db::Result<Recall<Doc>> stored = m_store.load(number);
    if (!stored || !stored->document)
        return;
    m_host.showHandedOver(*stored->document);
    // Shown, not typed: nothing of it is work to ask about.
    entriesShown();
}

// ---------------------------------------------------------------------------------------------
// a new document

template <class Doc>
void EntryFlowOf<Doc>::drawNextNumber()
{
    const db::Result<qint64> next = m_store.nextNumber();
    if (!next)
        m_questions.tellFailure(next.error());
    numberOf(m_doc) = next.value_or(0);
    m_host.setText(EntryField::Number, next ? QString::number(*next) : QString());
    m_host.setEnabled(EntryField::Number,
                      m_choices.numberBoxForNext != NewNumberBox::DisabledFocusInDate);
}

template <class Doc>
void EntryFlowOf<Doc>::opened()
{
    m_host.takeScreen();
    drawNextNumber();
    entriesShown();
}

template <class Doc>
void EntryFlowOf<Doc>::newDocument()
{
    // What the row keeps is what the boxes show.
    m_host.takeScreen();
    clearKeeping(m_doc, m_choices.clearingKeeps);
    m_storedShown = false;
    m_host.clearForNext(m_choices.clearingKeeps);
    drawNextNumber();
    entriesShown();
    if (m_host.isShown() && m_choices.numberBoxForNext != NewNumberBox::EnabledFocusStays)
        m_host.focus(m_choices.numberBoxForNext == NewNumberBox::EnabledFocusInNumber
                         ? EntryField::Number
                         : EntryField::Date,
                     0);
}

template <class Doc>
bool EntryFlowOf<Doc>::mayLeaveYear(const QString& question)
{
    m_host.takeScreen();
    return !savesScreen() || !hasUnsavedChanges() || m_questions.ask(question);
}

template <class Doc>
void EntryFlowOf<Doc>::followYear(const QDate& date)
{
    m_host.takeScreen();
    dateOf(m_doc) = date;
    m_host.setText(EntryField::Date, date.toString(kDateForm));
    // A stored one stays in its own year as stored: saved here it would go into this year's
    // tables under its number, over this year's document of that number. Work typed against the
    // other year or file names its masters: it goes, the question answered before.
    m_lastStored = 0;
    if (!isNew(m_doc) || hasUnsavedChanges()) {
        newDocument();
        return;
    }
    drawNextNumber();
    // Nothing typed: only the number and the date are new.
    numberOf(m_shown) = numberOf(m_doc);
    dateOf(m_shown) = date;
}

// ---------------------------------------------------------------------------------------------
// the save, the prints, the delete, the quit question

template <class Doc>
Doc EntryFlowOf<Doc>::underShownNumber() const
{
    // A stored document goes back under its own number, whatever the box was given since.
    // A new one goes under the number the user sees, as a new one, so that the store never lets
    // it replace a document stored there meanwhile; a box that names no number stores it
    // nowhere.
    Doc doc = m_doc;
    if (!isNew(doc))
        return doc;
    const BoxNumber box = boxOf(m_host.text(EntryField::Number));
    const qint64 shown = box.ask == BoxNumber::Document ? box.number : 0;
    numberOf(doc) = shown;
    return doc;
}

template <class Doc>
void EntryFlowOf<Doc>::save()
{
    if (m_choices.afterSave == AfterSave::NoSave)
        return;
    m_host.takeScreen();
    if (m_choices.afterSave == AfterSave::StoredChangedThenNext) {
        changeStored();
        return;
    }
    // A window that saves at once asks nothing first.
    if (m_choices.questions.save &&
        !m_questions.ask(QString::fromLatin1(m_choices.questions.save))) {
        m_host.focus(EntryField::Date, 0);
        return;
    }
    const Doc shown = underShownNumber();
    // Asked before the one step that stores it all, and only of what can be stored.
    const char* postQuestion = m_choices.questions.post;
    const bool post =
        !postQuestion || (m_context.settings().D_CH_RM > 0 && dateOf(shown).isValid() &&
                          validNumber(numberOf(shown)) && !isCancelled(shown) &&
                          m_questions.ask(QString::fromLatin1(postQuestion)));
    // Refused or failed: nothing stored, the document stays on the screen to be put right.
    const db::Result<Stored<Doc>> saved = m_store.save(shown, post);
    if (!saved) {
        m_questions.tell(saved.error());
        return;
    }
    if (!saved->message.isEmpty())
        m_questions.tell(saved->message);
    if (m_host.messageSaved(saved->document) == SavedMessage::Waits) {
        m_waiting = saved->document;
        return;
    }
    finishSave(saved->document);
}

template <class Doc>
void EntryFlowOf<Doc>::messageAnswered(bool failed)
{
    if (!m_waiting)
        return;
    Doc saved = std::move(*m_waiting);
    m_waiting.reset();
    // A send that failed ends the save there: the saved document on the screen.
    if (failed)
        showStored(std::move(saved));
    else
        finishSave(saved);
}

template <class Doc>
void EntryFlowOf<Doc>::finishSave(const Doc& saved)
{
    m_lastStored = numberOf(saved);
    bool asked = m_choices.savePrint == SavePrint::Asked;
    if (m_choices.savePrint == SavePrint::AskedWhenPriced)
        asked = hasPricedLine(saved);
    bool cleared = false;
    if (asked && m_choices.questions.print &&
        m_questions.ask(QString::fromLatin1(m_choices.questions.print)))
        cleared = printStored(numberOf(saved), EntryPrinter::Why::Save);
    switch (m_choices.afterSave) {
        case AfterSave::NextDocument:
        case AfterSave::StoredChangedThenNext:
            if (!cleared)
                newDocument();
            break;
        case AfterSave::StaysOnStored:
            if (!cleared)
                showStored(saved);
            break;
        case AfterSave::NoSave:
            break;
    }
}

template <class Doc>
bool EntryFlowOf<Doc>::printStored(qint64 number, EntryPrinter::Why why)
{
    // The document as stored, never the screen: what was not saved does not print.
    const EntryPrinted printed = m_printer.print(number, why);
    if (!printed.error.isEmpty())
        m_questions.tell(printed.error);
    // The preview keeps its own copy while the window clears for the next document.
    if (printed.readsHandShake && takeBillPrintState(m_context.marks())) {
        newDocument();
        return true;
    }
    return false;
}

template <class Doc>
void EntryFlowOf<Doc>::reprint()
{
    if (m_choices.reprint == ReprintClearing::NoReprint)
        return;
    if (m_choices.reprint == ReprintClearing::StoredUnchanged) {
        if (isNew(m_doc) || hasUnsavedChanges()) {
            m_questions.tell(m_printer.notStored());
            return;
        }
        printStored(numberOf(m_doc), EntryPrinter::Why::Reprint);
        return;
    }
    if (m_choices.reprint == ReprintClearing::LastStoredThenNext) {
        if (!validNumber(m_lastStored) || !printStored(m_lastStored, EntryPrinter::Why::Reprint))
            newDocument();
        m_host.focus(EntryField::Date, 0);
        return;
    }
    // A box that keeps what was typed may name another document than the one shown: the one
    // shown prints, as stored.
    const qint64 number = m_choices.numberLeft != NumberBoxLeft::Kept
                              ? parseNumber(m_host.text(EntryField::Number))
                          : isNew(m_doc) ? 0
                                         : numberOf(m_doc);
    if (!validNumber(number)) {
        m_questions.tell(m_printer.notStored());
        return;
    }
    switch (m_choices.reprint) {
        case ReprintClearing::ByPrintState:
            printStored(number, EntryPrinter::Why::Reprint);
            break;
        case ReprintClearing::Stays:
        case ReprintClearing::ClearsForNext:
            if (const EntryPrinted printed = m_printer.print(number, EntryPrinter::Why::Reprint);
                !printed.error.isEmpty()) {
                // Nothing went to the printer: what the window holds stays, typed work and all.
                m_questions.tell(printed.error);
                break;
            }
            if (m_choices.reprint == ReprintClearing::ClearsForNext)
                newDocument();
            break;
        case ReprintClearing::NoReprint:
        case ReprintClearing::LastStoredThenNext:
        case ReprintClearing::StoredUnchanged:
            break;
    }
}

template <class Doc>
std::optional<Doc> EntryFlowOf<Doc>::storedOnScreen(qint64 number)
{
    const db::Result<Recall<Doc>> stored = m_store.load(number);
    if (!stored || !stored->document) {
        const QString message = stored ? stored->message : stored.error();
        const QString said = message.isEmpty() ? m_store.notStored(number) : message;
        if (!said.isEmpty())
            m_questions.tell(said);
        return std::nullopt;
    }
    const bool onScreen = !isNew(m_doc) && numberOf(m_doc) == number;
    // Shown to be named, not recalled: its recall question is not asked.
    if (!onScreen && !openNumber(number, nullptr, false, false))
        return std::nullopt;
    return stored->document;
}

template <class Doc>
void EntryFlowOf<Doc>::changeStored()
{
    // The document the change takes is the one the box names, on the screen as stored and
    // named in the question: a number typed over after a recall never takes another unseen.
    const qint64 number = parseNumber(m_host.text(EntryField::Number));
    if (!validNumber(number))
        return;
    const std::optional<Doc> stored = storedOnScreen(number);
    if (!stored || !m_questions.ask(questionNaming(m_choices.questions.save, *stored)))
        return;
    const db::Result<Stored<Doc>> changed = m_store.save(*stored, false);
    m_questions.tell(changed ? changed->message : changed.error());
    if (changed)
        finishSave(changed->document);
}

template <class Doc>
void EntryFlowOf<Doc>::remove()
{
    const RemoveChoice& way = m_choices.remove;
    if (way.way == Removal::None)
        return;
    m_host.takeScreen();
    if (way.way == Removal::ShownAsked || way.way == Removal::ShownNumberAsked) {
        removeShown();
        return;
    }
    const QString& userType = m_context.user().USER_TYPE;
    if (way.way == Removal::AskedByNameWithRight && !(way.right && way.right(userType))) {
        m_questions.tell(QString::fromLatin1(way.refusal));
        return;
    }
    // The document a delete takes is on the screen as stored and named in the question: a
    // number typed over after a recall never takes another document unseen.
    const qint64 number = parseNumber(m_host.text(EntryField::Number));
    // No number in the box: the question is still asked, and nothing follows either answer,
    // where the row asks it.
    if (!validNumber(number)) {
        if (way.way != Removal::AskedByNameStillShown)
            m_questions.ask(QString::fromLatin1(m_choices.questions.remove));
        return;
    }
    const std::optional<Doc> stored = storedOnScreen(number);
    if (!stored || !m_questions.ask(questionNaming(m_choices.questions.remove, *stored)))
        return;
    const StoreResult removed = m_store.remove(number, userType);
    m_questions.tell(removed.message);
    if (!removed.done)
        return;
    if (way.way != Removal::AskedByNameStillShown) {
        newDocument();
        return;
    }
    // Shown as it stood, nothing of it typed.
    storedNowhere(m_doc);
    m_storedShown = false;
    entriesShown();
    m_host.afterRemoval();
}

template <class Doc>
void EntryFlowOf<Doc>::cancelNamed()
{
    const StoreResult cancelled = m_store.cancel(parseNumber(m_host.text(EntryField::Number)));
    m_questions.tell(cancelled.message);
    if (cancelled.done)
        newDocument();
}

template <class Doc>
void EntryFlowOf<Doc>::removeShown()
{
    const RemoveChoice& way = m_choices.remove;
    const QString& userType = m_context.user().USER_TYPE;
    if (way.right && !way.right(userType)) {
        m_questions.tell(QString::fromLatin1(way.refusal));
        return;
    }
    // The number box is read whenever it is left: the document shown is the one it named.
    const qint64 number = numberOf(m_doc);
    if (way.way == Removal::ShownNumberAsked && !validNumber(number))
        return;
    if (m_choices.questions.remove &&
        !m_questions.ask(QString::fromLatin1(m_choices.questions.remove)))
        return;
    const StoreResult removed = m_store.remove(number, userType);
    m_questions.tell(removed.message);
    if (removed.done)
        showEmpty(number);
}

template <class Doc>
void EntryFlowOf<Doc>::showEmpty(qint64 number)
{
    // The box names the document on the screen, whatever was typed over it.
    emptyFor(number, {}, QString::number(number));
}

template <class Doc>
void EntryFlowOf<Doc>::closeNow()
{
    m_storedShown = false;
    m_host.close();
}

template <class Doc>
bool EntryFlowOf<Doc>::askToQuit()
{
    if (!m_questions.ask(QString::fromLatin1(kQuitQuestion)))
        return false;
    m_storedShown = false;
    m_host.close();
    return true;
}

template <class Doc>
bool EntryFlowOf<Doc>::mayClose()
{
    switch (m_choices.numberEsc) {
        case NumberBoxEsc::AsksToQuit:
            m_host.hideOpenList();
            if (!m_questions.ask(QString::fromLatin1(kQuitQuestion))) {
                nameShownAgain();
                return false;
            }
            break;
        case NumberBoxEsc::Closes:
        case NumberBoxEsc::Nothing:
            break;
    }
    m_storedShown = false;
    return true;
}

template <class Doc>
bool EntryFlowOf<Doc>::quit()
{
    m_host.hideOpenList();
    if (askToQuit())
        return true;
    // The window stays as it was: its number box, typed over, names no other stored document.
    nameShownAgain();
    return false;
}

}  // namespace lekha::entry
