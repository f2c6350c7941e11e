#pragma once

#include "engine/entry/entry_choices.h"

namespace lekha::restaurant {

// The kitchen order ticket's window (FRMKOT) and the table bill's (fmsale).
extern const entry::EntryChoices kKotChoices;
extern const entry::EntryChoices kTableBillChoices;

}  // namespace lekha::restaurant
