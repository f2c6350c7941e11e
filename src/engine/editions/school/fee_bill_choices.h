#pragma once

#include "engine/entry/entry_choices.h"

namespace lekha::school {

// The school fee bill's window (FRMFEEBILL): its number box, save, print and DELETE.
extern const entry::EntryChoices kFeeBillChoices;

}  // namespace lekha::school
