#pragma once

// Students and course fees as the school's windows make them: through the student master's and
// the course fee window's saves.

#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace lekha::test {

// A new admission as the student master saves it: the boxes a test leaves out as a clerk leaves
// them, a new student (DAD_TY "N") admitted on the date given (dd/mm/yyyy), born on 01/05/2010
// (the master refuses a blank birth date).
inline school::Student newStudent(const QString& adno, const QString& name, const QString& course,
                                  const QString& admitted = QStringLiteral("01/06/2024"))
{
    school::Student s;
    s.ADNO = adno;
    s.NAME = name;
    s.CLASS = course;
    s.ADATE = admitted;
    s.DBIRTH = QStringLiteral("01/05/2010");
    s.DAD_TY = QStringLiteral("N");
    return s;
}

inline void addStudent(const school::Student& s)
{
    const school::StudentSave saved = school::saveStudent(workingBooks(), s, true);
    EXPECT_TRUE(saved.saved) << s.ADNO.toStdString() << ": " << saved.message.toStdString();
}

inline void addStudent(const QString& adno, const QString& name, const QString& course)
{
    addStudent(newStudent(adno, name, course));
}

// A course's fee heads as the course fee window saves them, in grid order.
inline void addCourseFees(const QString& course, const std::vector<school::FeeRow>& rows)
{
    const QString problem = told(school::saveCourseFees(workingBooks(), course, rows));
    EXPECT_TRUE(problem.isEmpty()) << course.toStdString() << ": " << problem.toStdString();
}

}  // namespace lekha::test
