/*
 * Sorts the keys of a party name box and finds the account behind a name. A window passes Enter to
 * partyEnter and, on LookUp, gives the list's entry and the typed text to findParty. The list mark
 * in the shell context carries state from one Enter to the next and outlives the window.
 */
#include "ui/entry/party_box.h"

#include "engine/base/session.h"
#include "engine/entry/type_ahead.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/shell_context.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

void configurePartyPick(PickBox* pick)
{
    pick->setSearch(PickBox::Search::Contains);
    pick->setMiss(PickBox::Miss::CutTrimmed);
    pick->setBackspace(PickBox::Backspace::CutTrimmed);
    pick->setDownStepsIn(true);
    pick->setListKeys(PickBox::ListKeys::ReportTyped);
}

bool typeOthersName(PickBox* pick, QKeyEvent* key, entry::Party& party, QLineEdit* firstAddress)
{
    QString name = pick->text();
    if (isEntryKey(key, entry::EntryKey::Enter)) {
        FocusPaint::paint(pick->box(), Qt::white);
        firstAddress->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Backspace is tested first because its own text is not printable and would fall through to
    // false.
    if (key->key() == Qt::Key_Backspace)
        name = entry::cutTrimmed(name);
    else if (const QString t = key->text(); t.size() == 1 && t.at(0).isPrint())
        name += t;
    else
        return false;
    pick->setText(name);
    party.kind = entry::PartyKind::Others;
    party.name = name;
    return true;
}

PartyEnter partyEnter(PickBox* pick, bool& listOpenedByEnter)
{
    FocusPaint::paint(pick->box(), Qt::white);
    const bool empty = pick->box()->text().isEmpty();
    // With the mark set, a filled box stands and an empty one is looked up; with it clear, a
    // filled box is looked up and an empty one opens the list.
    if (!empty && listOpenedByEnter)
        return PartyEnter::Stands;
    if (empty && !listOpenedByEnter) {
        pick->showList();
        pick->highlight(0);
        listOpenedByEnter = true;
        return PartyEnter::OpenList;
    }
    return PartyEnter::LookUp;
}

db::Result<std::optional<FoundParty>> findParty(const QString& listEntry, const QString& typed)
{
    for (const bool byEntry : {true, false}) {
        const QString& name = byEntry ? listEntry : typed;
        if (name.isEmpty())
            continue;
        const auto found = masters::loadAccount(ui::currentBooks(), name);
        // A failed read ends the search at once; only an entry that names no account falls through
        // to the typed text.
        if (!found) {
            tellUnreadable(masters::kAccountUnreadable, found.failure());
            return found.failure();
        }
        if (*found)
            return std::optional(FoundParty{(*found)->row, byEntry});
    }
    return std::optional<FoundParty>();
}

void entryWindowClosing()
{
    // Left set, the next Enter on an empty box would look up instead of opening the list.
    shellContext().marks().PICK_LIST_OPEN = false;
}

}  // namespace lekha::ui
