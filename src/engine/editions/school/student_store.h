#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::school {

// A student as the student master shows it: every member is the text of its box, the dates as
// the date boxes show them (dd/mm/yyyy), members named after their columns of AGEN and AGENO.
struct Student {
    // AGEN
    QString ADNO;
    QString ADATE;
    QString ROLL;
    QString CLASS;  // present class, the course
    QString SECTION;
    QString NAME;
    QString FNAME;
    QString ADD1;
    QString ADD2;
    QString DCAST_CATEG;
    QString DBIRTH;
    QString MNAME;
    QString DTC;
    QString DTCN;
    QString DTCDT;
    QString TRUNCK;
    QString TRUNCKDT;
    QString CLASSP;  // class admitted
    QString HFD;
    QString DFCATEG;
    QString DAD_TY;  // N for a new student, O for an old one
    QString Dbrem;   // bus facility
    QString DREASON;
    QString DSEX;
    QString DAL_ADNO;
    QString DMBN;
    QString Dhouners;
    QString Dhounper;
    QString Dpg;
    QString Dpgper;
    QString SUB_TAKEN;
    QString dspcat;  // the bus stop
    // AGENO
    QString ADD3;
    QString ADD4;
    QString DTEL;
    QString DFAX;
    QString DEMAIL;
    QString DCP;
    QString DFOCU;
    QString DMOCU;
    QString DBRS;
    QString DREM;
    QString DPTH;
};

inline constexpr char kStudentEntryType[] = "STUDENT";

inline constexpr char kAdmissionNoBlank[] = "Admission No is Blank";
inline constexpr char kAdmissionDateBlank[] = "Admission Date is blank ";
inline constexpr char kAdmissionDateInvalid[] =
    "Invalid Admission Date Entered, Please Enter Again.";
inline constexpr char kBirthDateBlank[] = "Date of Birth is blank, Please Enter It.";
inline constexpr char kBirthDateInvalid[] = "Invalid Birth Date Entered, Please Enter Again.";
inline constexpr char kRollInvalid[] = "ROLL NO IS NOT A NUMBER";
inline constexpr char kPresentClassBlank[] = "PRESENT CLASS IS BLANK";
inline constexpr char kStudentNameBlank[] = "STUDENT NAME IS BLANK";
inline constexpr char kHonoursBlank[] = "HOUNERS SUBJECT IS BLANK";
inline constexpr char kHonoursPercent[] = "HOUNERS % IS BLANK OR  <0";
inline constexpr char kAdmissionStored[] = "ADMISSION NO ALREADY EXIST";
inline constexpr char kStudentHasPostings[] =
    "YOU CAN NOT DELETE ADMISSION NO FIRST DELETE ALL TRANSACTION BY THIS ADMISSION NO";
inline constexpr char kStudentDeleted[] = "ADDMISSION NO DELETED SUCCESSFULY";
inline constexpr char kAdmissionNotFound[] = "ADMISSION NO NOT FOUND";
// Leaving the admission number box of a recall empty, and Enter in it.
inline constexpr char kRecallNoBlank[] = "ADMISSION NO IS BLANK";
inline constexpr char kAdmissionNoInvalid[] = "Invalid Admission No, Please Enter Again.";

// One warning of the check, with the objectName of the box it is about.
struct StudentWarning {
    QString text;
    const char* box = "";
};
struct [[nodiscard]] StudentCheck {
    std::vector<StudentWarning> warnings;
    bool ready = true;  // false when a warning refuses the save
};

// Fills the blank boxes the store writes as a blank or "0" and warns, in the window's order.
// A blank admission number, admission date, present class or name, a date that is no date and
// a roll that is no number refuse the save; the honours warnings do not.
StudentCheck prepareStudent(Student& s);

struct [[nodiscard]] StudentSave {
    bool saved = false;
    QString message;  // why nothing was saved
};

// One transaction: the student's AGEN and AGENO rows and its account are written, the account
// through the account master's writer. A new admission whose number is stored is refused; a
// loaded student's rows are replaced. A loaded student renamed keeps the account of its earlier
// name as it stands, postings and all, and gets an account under the new one; a name another
// account holds is refused. Runs prepareStudent first; nothing changes on a refusal.
StudentSave saveStudent(const db::Books& books, Student s, bool isNew);

// The stored student, its dates shown as dd/mm/yyyy; none when the number is not stored.
db::Result<std::optional<Student>> loadStudent(const db::Books& books, const QString& adno);

// What the student master finds under a number: its admission row (AGEN) and its further
// details (AGENO), either of which may be stored without the other. `student` holds the values
// of the rows found, the admission number as stored.
struct StoredStudent {
    bool admitted = false;  // the AGEN row is stored
    bool further = false;   // the AGENO row is stored
    Student student;
};
db::Result<StoredStudent> storedStudent(const db::Books& books, const QString& adno);
// The members the further details row (AGENO) holds, the admission number included.
const std::vector<QString Student::*>& furtherDetails();
// What a window tells above the reason when a student cannot be read.
inline constexpr char kStudentUnreadable[] = "THE STUDENT COULD NOT BE READ";

// The highest leading number of the stored admission numbers plus one (1 for the first).
db::Result<qint64> nextAdmissionNumber(const db::Books& books);

// A school's data file: the working year holds at least one student.
db::Result<bool> hasStudents(const db::Books& books);
inline constexpr char kStudentsUnreadable[] = "THE STUDENTS COULD NOT BE READ";

// Removes the student's rows and its account in one transaction, unless its name has postings.
// Returns the text to show (kStudentDeleted on success).
struct [[nodiscard]] StudentDelete {
    bool deleted = false;
    QString message;
};
StudentDelete deleteStudent(const db::Books& books, const QString& adno);

// The student list: one row per student of the working year, by name: NAME, ADNO, FNAME,
// CLASSP, SECTION, ROLL and SUB_TAKEN as stored. With a subject, only the students whose
// SUB_TAKEN is that whole text (letter case ignored). The failure (heading kStudentsUnreadable)
// when the students cannot be read.
inline constexpr int kStudentListRows = 1999;
db::Result<std::vector<QStringList>> studentListRows(const db::Books& books,
                                                     const QString& subject = {});

// What a bill's code box takes from the student of admission number `adno`: the name and the
// first two address lines of its AGEN row, the third of its AGENO row, each only when that row
// is stored (a student may have either without the other).
struct StudentAddress {
    std::optional<QString> NAME;  // with ADD1 and ADD2: set when the AGEN row is stored
    QString ADD1;
    QString ADD2;
    std::optional<QString> ADD3;  // set when the AGENO row is stored
};
db::Result<StudentAddress> studentAddress(const db::Books& books, const QString& adno);

}  // namespace lekha::school
// NOLINTEND(readability-identifier-naming)
