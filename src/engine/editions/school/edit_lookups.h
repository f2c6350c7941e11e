#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/document.h"

#include <QString>

namespace lekha::entry {

// The tables the code box of the bill edit windows reads, as the SELECTION TYPE chooses them:
// "Barcode" the accounts (the code is an account's name), "Manual" the students (the code is
// an admission number).
enum class CodeTable { Account, Student };

// The party the code box finds, put into the document. An account becomes the party as its row
// stores it. A student's AGEN row gives the party its name (its account, when it has one) and
// the first two address lines, its AGENO row the third; either may be found without the other.
// False when nothing was found; when the rows cannot be read, the failure in the words a window
// shows ("THE ACCOUNT COULD NOT BE READ" over why): the document then keeps its party.
db::Result<bool> takeCodeParty(const db::Books& books, Document& doc, CodeTable table,
                               const QString& code);

// The class (course) box: the bill's DCLASS. A class that changes the tax path splits every
// line's tax afresh by it, so that no line loses its tax.
void takeEditClass(Document& doc, const QString& name);

}  // namespace lekha::entry
