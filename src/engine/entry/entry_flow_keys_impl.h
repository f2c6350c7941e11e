// The flow's header keys: the moves between the boxes, the date box's check and its leaving,
// the number box left. For the files that instantiate the flow, as entry_flow_impl.h.
#pragma once

#include "engine/entry/entry_flow.h"

#include "engine/entry/entry_flow_doc.h"
#include "engine/entry/header_flow.h"

namespace lekha::entry {

using namespace flow_doc;

// ---------------------------------------------------------------------------------------------
// the header keys

template <class Doc>
const HeaderStep* EntryFlowOf<Doc>::step(EntryField box) const
{
    for (const HeaderStep& s : m_choices.header)
        if (s.field == box)
            return &s;
    return nullptr;
}

template <class Doc>
void EntryFlowOf<Doc>::go(EntryField to)
{
    if (to == EntryField::None)
        return;
    // A locked number box opens for the way back to a stored document's number.
    if (to == EntryField::Number)
        m_host.setEnabled(EntryField::Number, true);
    // Up comes into the address lines at the last.
    m_host.focus(to, to == EntryField::Addresses ? m_host.addressLines() - 1 : 0);
}

template <class Doc>
bool EntryFlowOf<Doc>::key(EntryField box, EntryKey key, int line)
{
    m_host.takeScreen();
    switch (box) {
        case EntryField::Number:
            return numberKey(key);
        case EntryField::Date:
            return dateKey(key);
        case EntryField::Addresses:
            return addressKey(key, line);
        case EntryField::Footer:
            // Esc in a box under the grid, where the window passes it on, is the number box's.
            return key.kind == EntryKey::Escape && numberKey(key);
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

template <class Doc>
bool EntryFlowOf<Doc>::addressKey(EntryKey key, int line)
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

template <class Doc>
void EntryFlowOf<Doc>::takeDate()
{
    dateOf(m_doc) = QDate::fromString(m_host.text(EntryField::Date), kDateForm);
}

template <class Doc>
bool EntryFlowOf<Doc>::dateStands()
{
    takeDate();
    QString refusal;
    switch (m_choices.dateCheck) {
        case DateCheck::InBooksYear: {
            const db::Books year = m_store.books();
            refusal = dateRefusal(dateOf(m_doc), year.from(), year.to());
            break;
        }
        case DateCheck::RealDate:
            if (!dateOf(m_doc).isValid())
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

template <class Doc>
EntryField EntryFlowOf<Doc>::afterDate() const
{
    const HeaderStep* s = step(EntryField::Date);
    EntryField to = s ? s->enter : EntryField::Items;
    // A fixed field passes the focus on, to one itself passed over when fixed.
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const FixedField& f : m_choices.fixed) {
            if (f.field == to && fixedName(f.setting, m_context.settings())) {
                to = f.skippedTo;
                skipped = true;
            }
        }
    }
    return to;
}

template <class Doc>
void EntryFlowOf<Doc>::dateOn()
{
    if (!dateStands())
        return;  // the box keeps the focus
    go(m_numberUnlocked ? EntryField::Number : afterDate());
}

template <class Doc>
bool EntryFlowOf<Doc>::dateKey(EntryKey key)
{
    switch (key.kind) {
        case EntryKey::Enter:
            dateOn();
            return true;
        case EntryKey::Escape:
            switch (m_choices.dateEsc) {
                case DateEsc::Closes:
                    closeNow();
                    return true;
                case DateEsc::AsksToQuit:
                    // The date box's second Esc routine: the lists only, nothing asked.
                    if (!quit())
                        m_host.hideOpenList();
                    return true;
                case DateEsc::Nothing:
                    return false;
            }
            return false;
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

template <class Doc>
void EntryFlowOf<Doc>::left(EntryField box)
{
    m_host.takeScreen();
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
        if (boxOf(typed).number != numberOf(m_doc))
            m_host.setText(EntryField::Number, validNumber(numberOf(m_doc))
                                                   ? QString::number(numberOf(m_doc))
                                                   : QString());
        return;
    }
    // Passing through the box leaves the document shown as it stands, changes and all.
    if (const BoxNumber shown = boxOf(typed); m_choices.numberLeft == NumberBoxLeft::Recalls &&
                                              shown.ask == BoxNumber::Document &&
                                              shown.number == numberOf(m_doc))
        return;
    readNumber(typed, true);
}

}  // namespace lekha::entry
