#pragma once

#include "engine/books/ledger.h"
#include "engine/db/books.h"
#include "engine/db/rows.h"

#include <QString>
#include <QVariantList>

#include <optional>

class QSqlRecord;

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::masters {

// One row of the year's ACCOUNT table, members in the stored column order. Every writer sends
// all 23 values in this order, since the table is written without a column list.
struct Account {
    QString NAME;
    QString CODE;
    QString AC_GROUP;
    double OP_BAL = 0;
    QString ADC;
    QString add1;
    QString add2;
    QString add3;  // district
    QString add4;  // state
    QString tel;
    QString fax;  // print name
    QString mobile;
    QString email;
    QString cp;
    QString it_PAN;
    QString lst;  // GSTIN
    QString cst;  // drug-licence number
    QString TIN;  // state code
    QString ENTRY_TY;
    QString UN_GROUP;
    double OP_BAL_CR = 0;
    QString D_EN_TYPE;
    QString d_prd_group;

    // The 23 values in stored order, amounts as numbers.
    QVariantList values() const;
};

// What the account master reads back of a stored row: the columns as stored, a null text as
// an absent value, so that a window leaves its box as cleared.
struct StoredAccount {
    Account row;
    bool opBalNull = false;
    bool opBalCrNull = false;
    bool entryTypeNull = false;
};

std::optional<StoredAccount> accountFromRecord(const QSqlRecord& record);

// The account of that name in the working year; none when there is no such row. The name is
// compared as the data file compares names (letter case ignored).
db::Result<std::optional<StoredAccount>> loadAccount(const db::Books& books, const QString& name);

// What a window tells above the reason when an account cannot be read.
inline constexpr char kAccountUnreadable[] = "THE ACCOUNT COULD NOT BE READ";

// Whether a typed name is free for the account now called `ownName` (empty for a new account):
// Own when the row found is that account (its exact stored name), Taken when another row bears
// the name, letter case ignored.
enum class NameStatus { Free, Own, Taken };
db::Result<NameStatus> nameStatus(const db::Books& books, const QString& name,
                                  const QString& ownName);

// Texts the save and the delete may give back; the window shows them as they stand.
inline constexpr char kNameBlank[] = "MASTER NAME IS BLANK";
inline constexpr char kNameTaken[] = "NAME ALREADY EXIST";
inline constexpr char kNameCaption[] = "Name";  // the name box's label

// Saves the row. With an empty oldName it is a new account. Otherwise the row stored under
// oldName is replaced and the name and contact details are carried into the working year's
// documents, vouchers and postings that bear the old name. All of it is one transaction:
// nothing changes when any statement fails. A blank name or a name another account bears is
// refused; the refusal or the failure is the text to show.
db::Result<void> saveAccount(const db::Books& books, const Account& row, const QString& oldName);

// The writing step of saveAccount, inside the caller's transaction, for a save that writes
// other rows with the account: the name check and the carry into the year's documents, no
// transaction of its own; the refusal or the failure is the text to show.
db::Result<void> writeAccount(const db::Books& books, const Account& row, const QString& oldName);

// Removes the account of that name and entry type unless the working year's LEDGER has a
// posting under the name.
enum class DeleteOutcome { Deleted, HasPostings, Failed };
struct [[nodiscard]] DeleteResult {
    DeleteOutcome outcome = DeleteOutcome::Failed;
    QString error;  // the driver's text when Failed
};
DeleteResult deleteAccount(const db::Books& books, const QString& name, const QString& entryType);

// The group of the year's account of that name; none when the master holds no such account.
// Names compare as the data file compares them (letter case ignored).
db::Result<std::optional<QString>> accountGroup(const db::Books& books, const QString& name);

// The same for account after account through one prepared statement, as a voucher checks the
// account of every line.
class AccountGroups {
public:
    explicit AccountGroups(const db::Books& books);
    db::Result<std::optional<QString>> of(const QString& name);
    // The groups found so far, by the name looked up, as books::writePostings takes them.
    const books::ReadGroups& found() const { return m_found; }

private:
    db::Books m_books;  // the statement below holds its connection
    db::Repeated m_find;
    books::ReadGroups m_found;
};

// Money is received and paid only through the year's cash and bank accounts.
inline constexpr char kCashGroup[] = "Cash in Hands";
inline constexpr char kBankGroup[] = "Bank Accounts";
bool isCashOrBankGroup(const QString& group);
db::Result<bool> isCashOrBankAccount(const db::Books& books, const QString& name);

inline constexpr char kHasPostings[] =
    "YOU CAN NOT DELETE ACCOUNT FIRST DELETE ALL TRANSACTION BY THIS ACCOUNT";
inline constexpr char kDeleted[] = "ACCOUNT DELETED SUCCESSFULY";

}  // namespace lekha::masters
// NOLINTEND(readability-identifier-naming)
