#pragma once

#include "engine/entry/document.h"
#include "engine/masters/account.h"

#include <optional>

class QKeyEvent;
class QLineEdit;

namespace lekha::ui {

class PickBox;

// The party name box of an entry window with its account list (wlist), as every kind has it.

// The list follows names that hold the typed text anywhere; a character no name holds with
// the text before it is dropped; the list's other character keys, Backspace among them, are
// reported.
void configurePartyPick(PickBox* pick);

// "Others": a key typed into the name box while the party is typed freely (no list, no
// account). Enter leads to the first address line; a character or Backspace changes the name
// of the document's party. False for the keys it leaves to the box.
bool typeOthersName(PickBox* pick, QKeyEvent* key, entry::Party& party, QLineEdit* firstAddress);

// What Enter in the name box does: the party shown stands (moves on), the list opens on its
// first name, or the highlighted name and then the typed text are looked up, so Enter again
// on the empty box takes the name the open list highlights, its first one untouched.
enum class PartyEnter { Stands, OpenList, LookUp };
PartyEnter partyEnter(PickBox* pick, bool& listOpenedByEnter);

// The account of the highlighted list entry, else of the typed text; `byEntry` says which.
// Accounts that cannot be read are told here: the caller takes nothing in their place.
struct FoundParty {
    masters::Account account;
    bool byEntry = true;
};
db::Result<std::optional<FoundParty>> findParty(const QString& listEntry, const QString& typed);

// An entry window closes: the name boxes' shared list mark is cleared. Its stored document goes
// with its flow; other windows' stay as they are.
void entryWindowClosing();

}  // namespace lekha::ui
