#include "engine/entry/entry_flow.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/header_flow.h"

#include <algorithm>

namespace lekha::entry {

namespace {

const QString kDateForm = QStringLiteral("dd/MM/yyyy");

bool keeps(std::span<const EntryField> kept, EntryField field)
{
    return std::find(kept.begin(), kept.end(), field) != kept.end();
}

}  // namespace

EntryFlow::EntryFlow(const EntryChoices& choices, const DocKind* ownKind, Document& doc,
                     EntryHost& host, Questions& questions, EntryStore& store,
                     EntryPrinter& printer)
    : m_choices(choices),
      m_ownKind(ownKind),
      m_doc(doc),
      m_host(host),
      m_questions(questions),
      m_store(store),
      m_printer(printer)
{
}

// ---------------------------------------------------------------------------------------------
// the number box

NumberBoxReading EntryFlow::reading() const
{
    if (m_handedOver && m_ownKind && m_ownKind->handedOverNumberBox)
        return *m_ownKind->handedOverNumberBox;
    return m_choices.reading;
}

BoxNumber EntryFlow::boxOf(const QString& text) const
{
    return entry::boxNumber(reading(), text);
}

bool EntryFlow::mayDropChanges(const QString& number)
{
    return !hasUnsavedChanges() || m_questions.ask(QString::fromLatin1(kDropChanges) + number);
}

void EntryFlow::readNumber(const QString& typed, bool keepFocus, const char* notFound)
{
    const BoxNumber box = boxOf(typed);
    if (box.ask == BoxNumber::Document) {
        if (!openNumber(box.number, notFound, keepFocus))
            nameShownAgain();
        return;
    }
    if (box.ask != BoxNumber::NotFound || !mayDropChanges(typed.trimmed()))
        return;
    const QString text = QString::fromLatin1(notFound ? notFound : m_choices.notFound.text);
    if (m_choices.notFound.leaves == NotFoundLeaves::WindowKept) {
        if (!text.isEmpty())
            m_questions.tell(text);
        return;
    }
    // The box goes on showing what was typed, never a stored document's number.
    emptyFor(box.number, text, typed);
}

bool EntryFlow::openNumber(qint64 number, const char* notFound, bool keepFocus)
{
    if (!mayDropChanges(QString::number(number)))
        return false;
    LoadResult loaded = m_store.load(number);
    if (!loaded.found) {
        // A document read in part is never shown: nothing of it stays to be saved over it.
        const QString text =
            notFound && !loaded.unreadable ? QString::fromLatin1(notFound) : loaded.message;
        if (m_choices.notFound.leaves == NotFoundLeaves::WindowKept)
            m_questions.tell(text);
        else
            emptyFor(number, text);
        return false;
    }
    if (!loaded.message.isEmpty())
        m_questions.tell(loaded.message);  // cancelled: shown, and the save refuses it
    m_host.clearForRecall();
    showStored(std::move(loaded.document));
    if (!keepFocus)
        m_host.focus(EntryField::Date, 0);
    return true;
}

void EntryFlow::emptyFor(qint64 number, const QString& notFound, const QString& boxText)
{
    if (!notFound.isEmpty())
        m_questions.tell(notFound);
    // What stays on the screen is what a save would store: nothing of the other document.
    m_doc.clearForNumber(number);
    m_host.showDocument(false);
    if (!boxText.isNull())
        m_host.setText(EntryField::Number, boxText);
    entriesShown();
}

void EntryFlow::showStored(Document stored)
{
    m_doc = std::move(stored);
    m_storedShown = true;
    m_host.showDocument(true);
    entriesShown();
}

void EntryFlow::nameShownAgain()
{
    // A number nothing is stored under stays: the number the document is saved under as a new
    // one.
    const BoxNumber box = boxOf(m_host.text(EntryField::Number));
    if (box.ask != BoxNumber::Document || box.number == m_doc.header.number ||
        !m_store.exists(box.number))
        return;
    m_host.setText(EntryField::Number, validNumber(m_doc.header.number)
                                           ? QString::number(m_doc.header.number)
                                           : QString());
}

bool EntryFlow::numberKey(EntryKey key)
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

void EntryFlow::reload()
{
    readNumber(m_host.text(EntryField::Number), true,
               m_ownKind ? m_ownKind->texts.reloadNotFoundMessage : nullptr);
}

void EntryFlow::open(qint64 number)
{
    if (m_choices.handOver == HandOver::None)
        return;
    m_handedOver = true;
    const QString shown = m_host.text(EntryField::Number);
    const bool enabled = m_host.isEnabled(EntryField::Number);
    m_host.setEnabled(EntryField::Number, true);
    m_host.setText(EntryField::Number, QString::number(number));
    if (m_choices.handOver == HandOver::LoadedOnLeaving) {
        m_host.focus(EntryField::Number, 0);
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

// ---------------------------------------------------------------------------------------------
// a new document

void EntryFlow::drawNextNumber()
{
    const NextNumber next = m_store.nextNumber();
    if (!next.message.isEmpty()) {
        if (next.failure)
            m_questions.tellFailure(next.message);
        else
            m_questions.tell(next.message);
    }
    m_doc.header.number = next.number;
    m_host.setText(EntryField::Number, next.failure ? QString() : QString::number(next.number));
    m_host.setEnabled(EntryField::Number,
                      m_choices.numberBoxForNext != NewNumberBox::DisabledFocusInDate);
}

void EntryFlow::newDocument()
{
    const QDate date = m_doc.header.date;
    const QString type = m_doc.header.saleType;
    m_doc.clearForNext();
    if (keeps(m_choices.clearingKeeps, EntryField::Date))
        m_doc.header.date = date;
    if (keeps(m_choices.clearingKeeps, EntryField::Type))
        m_doc.header.saleType = type;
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

bool EntryFlow::mayLeaveYear(const QString& question)
{
    return m_doc.state == DocState::New || !hasUnsavedChanges() || m_questions.ask(question);
}

void EntryFlow::followYear(const QDate& date)
{
    m_doc.header.date = date;
    m_host.setText(EntryField::Date, date.toString(kDateForm));
    // The stored one stays in its own year as stored: saved here it would go into this year's
    // tables under its number, over this year's document of that number.
    if (m_doc.state != DocState::New) {
        newDocument();
        return;
    }
    drawNextNumber();
    // What was typed stays as unsaved as it was: only the number and the date are new.
    m_shown.header.number = m_doc.header.number;
    m_shown.header.date = date;
}

// ---------------------------------------------------------------------------------------------
// the save, the prints, the delete, the quit question

Document EntryFlow::underShownNumber() const
{
    // A number typed over the document and not loaded, one nothing was stored under, is the
    // one the user sees: the document goes there as a new one, so that the store never lets
    // it replace a document stored there meanwhile; a box that names no number stores it
    // nowhere.
    Document doc = m_doc;
    const BoxNumber box = boxOf(m_host.text(EntryField::Number));
    const qint64 shown = box.ask == BoxNumber::Document ? box.number : 0;
    if (shown != doc.header.number) {
        doc.header.number = shown;
        if (doc.state == DocState::Loaded)
            doc.state = DocState::New;
    }
    return doc;
}

void EntryFlow::save()
{
    if (m_choices.afterSave == AfterSave::NoSave)
        return;
    if (m_choices.afterSave == AfterSave::StoredChangedThenNext) {
        changeStored();
        return;
    }
    if (!m_questions.ask(QString::fromLatin1(m_choices.questions.save))) {
        m_host.focus(EntryField::Date, 0);
        return;
    }
    const Document shown = underShownNumber();
    // Asked before the one step that stores it all, and only of what can be stored.
    const char* postQuestion = m_choices.questions.post;
    const bool post =
        !postQuestion || (settings().D_CH_RM > 0 && shown.header.date.isValid() &&
                          validNumber(shown.header.number) && shown.state != DocState::Cancelled &&
                          m_questions.ask(QString::fromLatin1(postQuestion)));
    // Refused or failed: nothing stored, the document stays on the screen to be put right.
    const SaveResult saved = m_store.save(shown, post);
    if (!saved.saved) {
        m_questions.tell(saved.message);
        return;
    }
    if (!saved.message.isEmpty())
        m_questions.tell(saved.message);
    if (m_host.messageSaved(saved.document) == SavedMessage::Waits) {
        m_waiting = saved.document;
        return;
    }
    finishSave(saved.document);
}

void EntryFlow::messageAnswered(bool failed)
{
    if (!m_waiting)
        return;
    Document saved = std::move(*m_waiting);
    m_waiting.reset();
    // A send that failed ends the save there: the saved document on the screen.
    if (failed)
        showStored(std::move(saved));
    else
        finishSave(saved);
}

void EntryFlow::finishSave(const Document& saved)
{
    bool asked = m_choices.savePrint == SavePrint::Asked;
    if (m_choices.savePrint == SavePrint::AskedWhenPriced)
        asked = std::any_of(saved.lines.begin(), saved.lines.end(),
                            [](const Line& l) { return l.AMOUNT > 0; });
    bool cleared = false;
    if (asked && m_choices.questions.print &&
        m_questions.ask(QString::fromLatin1(m_choices.questions.print)))
        cleared = printStored(saved.header.number, EntryPrinter::Why::Save);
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

bool EntryFlow::printStored(qint64 number, EntryPrinter::Why why)
{
    // The document as stored, never the screen: what was not saved does not print.
    const EntryPrinted printed = m_printer.print(number, why);
    if (!printed.error.isEmpty())
        m_questions.tell(printed.error);
    // The preview keeps its own copy while the window clears for the next document.
    if (printed.readsHandShake && takeBillPrintState()) {
        newDocument();
        return true;
    }
    return false;
}

void EntryFlow::reprint()
{
    if (m_choices.reprint == ReprintClearing::NoReprint)
        return;
    // A box that keeps what was typed may name another document than the one shown: the one
    // shown prints, as stored.
    const qint64 number = m_choices.numberLeft != NumberBoxLeft::Kept
                              ? parseNumber(m_host.text(EntryField::Number))
                          : m_doc.state == DocState::New ? 0
                                                         : m_doc.header.number;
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
                !printed.error.isEmpty())
                m_questions.tell(printed.error);
            if (m_choices.reprint == ReprintClearing::ClearsForNext)
                newDocument();
            break;
        case ReprintClearing::NoReprint:
            break;
    }
}

std::optional<Document> EntryFlow::storedOnScreen(qint64 number)
{
    const LoadResult stored = m_store.load(number);
    if (!stored.found) {
        m_questions.tell(stored.message);
        return std::nullopt;
    }
    const bool onScreen = m_doc.state != DocState::New && m_doc.header.number == number;
    if (!onScreen && !openNumber(number, nullptr, false))
        return std::nullopt;
    return stored.document;
}

void EntryFlow::changeStored()
{
    // The document the change takes is the one the box names, on the screen as stored and
    // named in the question: a number typed over after a recall never takes another unseen.
    const qint64 number = parseNumber(m_host.text(EntryField::Number));
    if (!validNumber(number))
        return;
    const std::optional<Document> stored = storedOnScreen(number);
    if (!stored || !m_questions.ask(questionNaming(m_choices.questions.save, *stored)))
        return;
    const SaveResult changed = m_store.save(*stored, false);
    m_questions.tell(changed.message);
    if (changed.saved)
        finishSave(changed.document);
}

void EntryFlow::remove()
{
    const RemoveChoice& way = m_choices.remove;
    if (way.way == Removal::None)
        return;
    const QString& userType = session().USER_TYPE;
    if (way.way == Removal::AskedByNameWithRight && !(way.right && way.right(userType))) {
        m_questions.tell(QString::fromLatin1(way.refusal));
        return;
    }
    // The document a delete takes is on the screen as stored and named in the question: a
    // number typed over after a recall never takes another document unseen.
    const qint64 number = parseNumber(m_host.text(EntryField::Number));
    // No number in the box: the question is still asked, and nothing follows either answer.
    if (!validNumber(number)) {
        m_questions.ask(QString::fromLatin1(m_choices.questions.remove));
        return;
    }
    const std::optional<Document> stored = storedOnScreen(number);
    if (!stored || !m_questions.ask(questionNaming(m_choices.questions.remove, *stored)))
        return;
    const StoreResult removed = m_store.remove(number, userType);
    m_questions.tell(removed.message);
    if (removed.done)
        newDocument();
}

void EntryFlow::closeNow()
{
    m_storedShown = false;
    m_host.close();
}

bool EntryFlow::askToQuit()
{
    if (!m_questions.ask(QString::fromLatin1(kQuitQuestion)))
        return false;
    m_storedShown = false;
    m_host.close();
    return true;
}

bool EntryFlow::quit()
{
    m_host.hideOpenList();
    if (askToQuit())
        return true;
    // The window stays as it was: its number box, typed over, names no other stored document.
    nameShownAgain();
    return false;
}

// ---------------------------------------------------------------------------------------------
// the header keys

const HeaderStep* EntryFlow::step(EntryField box) const
{
    for (const HeaderStep& s : m_choices.header)
        if (s.field == box)
            return &s;
    return nullptr;
}

void EntryFlow::go(EntryField to)
{
    if (to == EntryField::None)
        return;
    // A locked number box opens for the way back to a stored document's number.
    if (to == EntryField::Number)
        m_host.setEnabled(EntryField::Number, true);
    // Up comes into the address lines at the last.
    m_host.focus(to, to == EntryField::Addresses ? m_host.addressLines() - 1 : 0);
}

bool EntryFlow::key(EntryField box, EntryKey key, int line)
{
    switch (box) {
        case EntryField::Number:
            return numberKey(key);
        case EntryField::Date:
            return dateKey(key);
        case EntryField::Addresses:
            return addressKey(key, line);
        default:
            break;
    }
    const HeaderStep* s = step(box);
    switch (key.kind) {
        case EntryKey::Enter:
            if (box != EntryField::Order && box != EntryField::Code)
                return false;
            m_host.lookUp(box);
            return true;
        case EntryKey::Up:
            if (!s || s->up == EntryField::None)
                return false;
            go(s->up);
            return true;
        case EntryKey::Down:
            // Down in the order box undoes the Up that led there.
            if (box != EntryField::Order)
                return false;
            for (const HeaderStep& from : m_choices.header) {
                if (from.up == EntryField::Order) {
                    go(from.field);
                    return true;
                }
            }
            return false;
        case EntryKey::F2:
            if (box != EntryField::Party)
                return false;
            m_host.focus(EntryField::Items, 0);
            return true;
        case EntryKey::F3:
            if (box != EntryField::Party)
                return false;
            m_host.openMaster(box);
            return true;
        case EntryKey::Escape:
        case EntryKey::F11:
            return false;
    }
    return false;
}

bool EntryFlow::addressKey(EntryKey key, int line)
{
    const HeaderStep* s = step(EntryField::Addresses);
    if (key.kind == EntryKey::Up) {
        // A window whose address lines lead nowhere back leaves Up in every line alone.
        if (!s || s->up == EntryField::None)
            return false;
        if (line > 0)
            m_host.focus(EntryField::Addresses, line - 1);
        else
            go(s->up);
        return true;
    }
    if (key.kind != EntryKey::Enter)
        return false;
    if (line + 1 < m_host.addressLines()) {
        m_host.focus(EntryField::Addresses, line + 1);
        return true;
    }
    const EntryField to = s ? s->enter : EntryField::Items;
    if (to != EntryField::Items || !m_host.opensBillInformation())
        m_host.focus(to, 0);
    return true;
}

void EntryFlow::takeDate()
{
    m_doc.header.date = QDate::fromString(m_host.text(EntryField::Date), kDateForm);
}

bool EntryFlow::dateStands()
{
    takeDate();
    QString refusal;
    switch (m_choices.dateCheck) {
        case DateCheck::InBooksYear: {
            const db::Books year = m_store.books();
            refusal = dateRefusal(m_doc.header.date, year.from(), year.to());
            break;
        }
        case DateCheck::RealDate:
            if (!m_doc.header.date.isValid())
                refusal = QString::fromLatin1(kDateNotCorrect);
            break;
        case DateCheck::None:
            break;
    }
    if (refusal.isEmpty())
        return true;
    m_questions.tell(refusal);
    return false;
}

EntryField EntryFlow::afterDate() const
{
    const HeaderStep* s = step(EntryField::Date);
    EntryField to = s ? s->enter : EntryField::Items;
    // A fixed field passes the focus on, to one itself passed over when fixed.
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const FixedField& f : m_choices.fixed) {
            if (f.field == to && fixedName(f.setting)) {
                to = f.skippedTo;
                skipped = true;
            }
        }
    }
    return to;
}

void EntryFlow::dateOn()
{
    if (!dateStands())
        return;  // the box keeps the focus
    go(m_numberUnlocked ? EntryField::Number : afterDate());
}

bool EntryFlow::dateKey(EntryKey key)
{
    switch (key.kind) {
        case EntryKey::Enter:
            dateOn();
            return true;
        case EntryKey::Escape:
            // Where the number box closes at once, so does the date box beside it.
            if (m_choices.numberEsc == NumberBoxEsc::Closes) {
                closeNow();
                return true;
            }
            // The date box's second Esc routine: the lists only, nothing asked.
            if (!quit())
                m_host.hideOpenList();
            return true;
        case EntryKey::Up:
        case EntryKey::F2:
        case EntryKey::F11:
            if (m_choices.dateUp == DateUp::Nothing)
                return false;
            if (m_choices.dateUp == DateUp::LocksNumberBox) {
                if (key.kind != EntryKey::Up)
                    return false;
                m_host.setEnabled(EntryField::Number, false);
                return true;
            }
            // The way back to the number, to recall a stored document there.
            go(EntryField::Number);
            if (m_choices.dateUp == DateUp::MovesThenOnAsLeft) {
                // The date box, left so, still sends the focus on; the number box it passed
                // through reads what it holds, as when the user leaves it.
                left(EntryField::Date);
                left(EntryField::Number);
            }
            return true;
        case EntryKey::Down:
        case EntryKey::F3:
            return false;
    }
    return false;
}

void EntryFlow::left(EntryField box)
{
    if (box == EntryField::Date) {
        if (!dateStands()) {
            m_host.focusBack(EntryField::Date);
            return;
        }
        if (m_choices.dateLeft == DateLeft::MovesOnAsEnter)
            go(m_numberUnlocked ? EntryField::Number : afterDate());
        return;
    }
    if (box != EntryField::Number)
        return;
    if (m_choices.numberLeft == NumberBoxLeft::Kept)
        return;
    const QString typed = m_host.text(EntryField::Number);
    if (m_choices.numberLeft == NumberBoxLeft::ShownNumberBack) {
        if (boxOf(typed).number != m_doc.header.number)
            m_host.setText(EntryField::Number, validNumber(m_doc.header.number)
                                                   ? QString::number(m_doc.header.number)
                                                   : QString());
        return;
    }
    // Passing through the box leaves the document shown as it stands, changes and all.
    if (const BoxNumber shown = boxOf(typed);
        shown.ask == BoxNumber::Document && shown.number == m_doc.header.number)
        return;
    readNumber(typed, true);
}

}  // namespace lekha::entry
