#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/fee_bill.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The fee heads of the school's courses: a course's heads are found by the course name in CCODE
// and always replaced as a whole, in grid order. The course fee window keeps them in the
// template year's FEED (with the template year's fee names) whatever year is being worked in;
// a fee bill takes them from its own year's FEED.
namespace lekha::school {

inline constexpr int kFeeRows = 599;  // entry rows of the fee grid

inline constexpr char kCourseBlank[] = "EXAM NAME IS EMPT";
inline constexpr char kFeeNameNotFound[] = "FEENAME NOT FOUND";
inline constexpr char kFeeCategoryNotFound[] = "FEE CATEGORY NOT FOUND";
// Followed by the row number.
inline constexpr char kFeeRowIncomplete[] = "FEE DETAILS ARE INCOMPLETE IN ROW ";

// One grid row as typed.
// A fee head as a fee bill line takes it: its name, amount and remark ("Y": once a year).
struct FeeHead {
    QString name;
    double amount = 0;
    QString remark;
};

struct FeeRow {
    QString feeName;
    QString oldNew;  // O or N
    QString amount;
    QString mode;  // FEEREM
    QString category;
};

// A row with anything typed in it.
bool feeRowUsed(const FeeRow& row);
// A used row the save writes: it has an amount above zero, a fee mode or a fee category; its
// fee name may be empty (stored as a single blank).
bool feeRowComplete(const FeeRow& row);

// Why the text of an AMOUNT cell is no fee ("12,50", "12 days", "1.005"): one plain number with
// its grouping commas in place and at most paise is. Empty when it is one; an empty cell is 0.
QString feeAmountProblem(const QString& text);

// The sum of the amounts of the rows, each read by the one number reader (0 when not above 0).
double courseFeeTotal(const std::vector<FeeRow>& rows);

// The failure when the master cannot be read (the headings below).
db::Result<QStringList> courseNames(const db::Books& books);  // TBL, by name
db::Result<QStringList> feeNames(const db::Books& books);     // the template year's FEEN, by name
db::Result<QStringList> feeCategoryNames(const db::Books& books);    // the year's FCAT, by name
db::Result<QStringList> casteCategoryNames(const db::Books& books);  // the year's CCAT, by name
// The stored name a name finds: none when the master has no such name, the failure when it
// cannot be read.
using FoundName = db::Result<std::optional<QString>>;
FoundName findFeeName(const db::Books& books, const QString& name);        // the stored FEENAME
FoundName findFeeCategory(const db::Books& books, const QString& name);    // the stored FC_NAME
FoundName findCourse(const db::Books& books, const QString& name);         // the stored TBL_NAME
FoundName findCasteCategory(const db::Books& books, const QString& name);  // the stored CC_NAME
inline constexpr char kFeeNamesUnreadable[] = "THE FEE NAMES COULD NOT BE READ";
inline constexpr char kFeeCategoriesUnreadable[] = "THE FEE CATEGORIES COULD NOT BE READ";
inline constexpr char kCoursesUnreadable[] = "THE COURSES COULD NOT BE READ";
inline constexpr char kCasteCategoriesUnreadable[] = "THE CASTE CATEGORIES COULD NOT BE READ";
// What these lists say when their master holds nothing: the school keeps its courses among the
// payment types, its caste categories among the sale types and its fee categories among the
// brand names.
inline constexpr char kNoCourses[] =
    "NO COURSE IS MADE YET: ADD ONE FROM Master > PAYMENT TYPE > ADD";
inline constexpr char kNoCasteCategories[] =
    "NO CASTE CATEGORY IS MADE YET: ADD ONE FROM Master > SALE TYPE > ADD";
inline constexpr char kNoFeeCategories[] =
    "NO FEE CATEGORY IS MADE YET: ADD ONE FROM Master > BRAND NAME > ADD";

// The course's heads in stored order, as grid rows (amount as plain decimal text).
db::Result<std::vector<FeeRow>> loadCourseFees(const db::Books& books, const QString& course);
inline constexpr const char* kCourseFeesUnreadable = "THE COURSE FEES COULD NOT BE READ";

// Checks every row first: a used row that is not complete or whose amount is no fee refuses
// the save naming its row, and a blank course is refused; then, in one transaction, the course's
// heads are replaced by the used rows; the refusal or the failure when nothing was written.
db::Result<void> saveCourseFees(const db::Books& books, const QString& course,
                                const std::vector<FeeRow>& rows);

// The course's heads for a student of that mark (FP: "N" new, "O" old) as fee lines from
// `from`: a yearly head (FEEREM "Y") for twelve months, any other for one. The failure (heading
// kCourseFeesUnreadable) when the heads cannot be read.
db::Result<std::vector<entry::FeeLine>> proposedFeeLines(const db::Books& books,
                                                         const QString& course,
                                                         const QString& oldNew, const QDate& from);

// The fee heads the fee list offers a student of that course and mark, in the order stored,
// each name once; the failure when the heads cannot be read.
db::Result<QStringList> feeHeadNames(const db::Books& books, const QString& course,
                                     const QString& oldNew);
// The fee head of that name for the course and mark, looked up as the fee list's entry
// stands; none when the course keeps no such head for the mark; the failure when the heads
// cannot be read.
db::Result<std::optional<FeeHead>> feeHeadOf(const db::Books& books, const QString& course,
                                             const QString& oldNew, const QString& name);

}  // namespace lekha::school
