#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::shell {

// The administration window's own sign-in: the name and the password exactly as typed, and
// only a "SUADM" or an "ADM" user gets in. It changes no global: the user signing in need not
// be the one logged in.
enum class AdminSignIn {
    SignedIn,
    NameNotFound,   // "USER NAME NOT FOUND"
    WrongPassword,  // "PASSWORD IS NOT CORRECT"
    NotAuthorised,  // "YOU ARE NOT AUTHORISED": any other type, whatever the password
    Unreadable,     // the users table could not be read; `error` says why
};
struct [[nodiscard]] AdminSignInResult {
    AdminSignIn outcome = AdminSignIn::Unreadable;
    QString error;
};
AdminSignInResult adminSignIn(const db::Books& books, const QString& name, const QString& password);

// The message the window shows for an outcome other than SignedIn.
QString adminSignInMessage(const AdminSignInResult& result);

// The report footer text of the first RPT row; nothing when there is no row, the failure when it
// cannot be read.
db::Result<std::optional<QString>> reportFooter(const db::Books& books);
inline constexpr const char* kReportFooterUnreadable = "THE REPORT FOOTER COULD NOT BE READ";

// The month names of MONTHD, in the table's text order; the failure when it cannot be read.
db::Result<QStringList> monthNames(const db::Books& books);
inline constexpr char kMonthsUnreadable[] = "THE MONTHS COULD NOT BE READ";

// The administrator's data deletes. Each runs in one transaction: everything it names is
// emptied or nothing is; the failure says what was not deleted.

// Products, payroll and the payments, receipts and postings of the books' year.
db::Result<void> cleanData(const db::Books& books);
// The salary rows of one month: `year` as typed, `month` as listed, both compared as text.
// payMonthChosen says whether the two name a month at all (a year that reads as a number
// above 0, and a month); when not, deletePay deletes nothing.
bool payMonthChosen(const QString& year, const QString& month);
db::Result<void> deletePay(const db::Books& books, const QString& year, const QString& month);
db::Result<void> deleteSchemes(const db::Books& books);  // the products list the older windows use
db::Result<void> deleteGroups(const db::Books& books);   // the account groups
db::Result<void> deleteVouchers(
    const db::Books& books);  // payments, receipts and postings of its year

}  // namespace lekha::shell
