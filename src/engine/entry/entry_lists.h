#pragma once

#include "engine/base/name_list.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/document.h"
#include "engine/masters/account.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace lekha::entry {

// The pick lists an entry window fills once when it opens, each from one statement over the
// working year's tables. A row whose listed column is null or empty gives no entry. A list that
// cannot be read whole lists nothing, never part of a master as all of it; every save reads
// again the names it takes. The long lists (products, accounts) come as one shared text of
// names.

QStringList saleTypeEntries(const db::Books& books);  // CCAT, by name
// SCHEEM by name; with codes shown, each product's code follows its name as its own entry.
shell::NameList productEntries(const db::Books& books, bool withCodes);
// What a product list with nothing in it says.
inline constexpr char kNoProducts[] = "NO PRODUCT IS MADE YET: ADD ONE FROM Master > PRODUCT > ADD";
// "Y" or "y" in PD_CODE_V_YN shows the codes.
bool showsProductCodes(const QString& setting);
// The staff names of WTM (the district / area master), in name order.
QStringList staffEntries(const db::Books& books);
// What a staff list with nothing in it says.
inline constexpr char kNoStaff[] =
    "NO STAFF IS MADE YET: ADD ONE FROM Master > DISTRICT/AREA > ADD";
// Every account but those of the group "Income(Revenue)"; an account without a group is left
// out as well. By name.
shell::NameList customerEntries(const db::Books& books);
// An entry of two blanks, then the cash and bank accounts in the table's order.
QStringList paymentEntries(const db::Books& books);
QStringList sundryEntries(const db::Books& books);  // SUBM, by name
// What a bill sundry list with nothing in it says.
inline constexpr char kNoSundries[] =
    "NO SUNDRY IS MADE YET: ADD ONE FROM Master > SUNDRY MASTER > ADD";

// A bill sundry of the master, as stored.
struct SundryDefinition {
    QString SU_NAME;
    QString SU_TYPE;    // "Additive" or "Substractive"
    QString SU_EF;      // "Absolute" or "Percentage"
    double SU_AMT = 0;  // the amount of an absolute sundry, the rate of a percentage one
};
// None when the master has no sundry of the name; the failure when it cannot be read.
db::Result<std::optional<SundryDefinition>> findSundry(const db::Books& books, const QString& name);
inline constexpr char kSundriesUnreadable[] = "THE BILL SUNDRIES COULD NOT BE READ";

// A payment account: the list offers the cash and bank accounts; a window that pays a bill
// from them takes only those, or any account of the year its name finds (`AnyGroup`).
struct PaymentAccount {
    QString NAME;
    QString AC_GROUP;
};
enum class PaymentGroups { CashAndBank, AnyGroup };
db::Result<std::optional<PaymentAccount>> findPaymentAccount(
    const db::Books& books, const QString& name, PaymentGroups groups = PaymentGroups::CashAndBank);
inline constexpr char kPaymentAccountUnreadable[] = "THE PAYMENT ACCOUNT COULD NOT BE READ";
// The payment mode a payment box or grid takes: the list's highlighted entry when it is such an
// account, else the typed text as a name, else the first of the listed (in the list's order)
// whose name begins with the typed text ("c" takes CASH). None when nothing was chosen; the
// failure when an account it looks up cannot be read.
db::Result<std::optional<PaymentAccount>> findPaymentMode(
    const db::Books& books, const QString& highlighted, const QString& typed,
    PaymentGroups groups = PaymentGroups::CashAndBank);

// The party of a document as its account stores it, every column of the row; a blank stored
// as a space is nothing. The walk-in account is a walk-in party.
Party partyOf(const masters::Account& account);
// What a stored or handed-over party's name is: an account of the year, the walk-in account, or
// a typed name; no name, as a fresh document leaves it.
db::Result<PartyKind> partyKindOf(const db::Books& books, const QString& name);

// The next number of a document kind: one above the highest number in its line table and,
// given, its header table (a document of bill sundries alone has no line row), 1 for empty
// tables; the failure when they cannot be read.
db::Result<qint64> nextDocumentNumber(const db::Books& books, const char* lineTable,
                                      const char* numberColumn, const char* headerTable = nullptr);
// What a window tells when it cannot draw the next number of a document: it shows none.
inline constexpr char kNumbersUnreadable[] = "THE NEXT NUMBER COULD NOT BE READ";

}  // namespace lekha::entry
