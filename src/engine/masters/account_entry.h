#pragma once

#include "engine/masters/account.h"

#include <QString>

#include <optional>

namespace lekha::masters {

// The account master's boxes as they stand, plus the two values the window keeps beside them.
struct AccountEntry {
    QString name;
    QString code;
    QString group;
    QString opBal;  // typed text, read by the amount it begins with (grouping commas allowed)
    QString drCr;
    QString add1;
    QString add2;
    QString district;
    QString state;
    QString tel;
    QString printName;
    QString mobile;
    QString email;
    QString contact;
    QString pan;
    QString gstin;
    QString dlNo;
    QString stateCode;
    QString productGroup;
    QString entryTy;       // the hidden entry-type box: "ACCOUNT" once the window loaded
    QString primaryGroup;  // the group's primary group, stored as UN_GROUP
    QString entryMark = QStringLiteral(" ");  // "A": an account whose name and group stay fixed
};

inline constexpr char kAccountEntryType[] = "ACCOUNT";

inline constexpr char kOpeningBalanceCaption[] = "Op. Bal";

// A box whose text the save refuses, with the message that names it.
struct AccountEntryProblem {
    enum class Box { Name, OpeningBalance } box;
    QString message;
};

// Why the boxes cannot be saved as they stand: a name no name may be, an opening balance that is
// not one amount. Nothing when they can.
std::optional<AccountEntryProblem> entryProblem(const AccountEntry& entry);

// The boxes as the save leaves them: a blank optional box becomes a single blank and an
// opening balance that is not above 0 becomes "0". The name, group,
// Dr/Cr and entry-type boxes stay as they are.
AccountEntry preparedForSave(AccountEntry entry);

// The row a save stores from prepared boxes: the balance goes to the debit column for "D", to
// the credit column for "C" (exact letters) and nowhere for anything else.
Account accountFromEntry(const AccountEntry& prepared);

// The boxes filled from a stored row: blanks trimmed where the window trims them, the balance
// of the stored side as plain text, a null column left empty.
AccountEntry entryFromStored(const StoredAccount& stored);

}  // namespace lekha::masters
