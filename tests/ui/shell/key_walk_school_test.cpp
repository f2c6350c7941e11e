// The key walk over the school's fee bill and result entry, and the sale bill cancellation:
// each window from its first box by the keys its design gives, on a file with a student
// admitted and the course's fee heads kept.
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "support/code_masters.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/entry/cancellation_window.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

template <class W>
std::function<QWidget*()> opener()
{
    return [] { return static_cast<QWidget*>(W::open()); };
}

// The fee bill: from the number box, first at the opening, to the date, the student by
// admission number, then the discount, the fine, the cheque and
// the payment mode, whose empty box offers its list; a mode typed is taken.
Walk feeBillWalk()
{
    return {"fee bill",
            opener<ui::FeeBillWindow>(),
            "txtkot",
            {{"\t", "txtdt"},
             {"\n", "TXTCODE"},
             {"A12\n", "TXTDISP"},
             {"\n", "TXTTXP"},
             {"\n", "TXTCHQDD"},
             {"\n", "TXTPAYMOD"},
             {"cas\n", "TXTPAYMENT"}}};
}

// Result entry: Enter in the admission number goes to the marks grid, whose Enter walks every
// column, the grade columns too.
Walk resultGridWalk()
{
    std::vector<Step> steps = {{"A12\n", "MF2 1,1"}};
    for (int col = 2; col <= 21; ++col)
        steps.push_back({"\n", "MF2 1," + std::to_string(col)});
    steps.push_back({"\n", "MF2 2,1"});
    return {"result entry grid", opener<ui::ResultWindow>(), "TXTCODE", steps};
}

// The result's student boxes by Enter, from the admission date (next in the Tab order) to
// SAVE; the two class boxes offer their lists and take a class, the checked boxes are typed.
Walk resultStudentWalk()
{
    std::vector<Step> steps = {{"A12\t", "TXTDTA"}};
    const std::pair<const char*, const char*> chain[] = {
        {"05/03/2024", "TXTCLA"}, {"", "TXTCLA"},     {"", "TXTALTADM"},
        {"", "txtadty"},          {"", "TXTBDT"},     {"", "txtsex"},
        {"", "txtclp"},           {"", "TXTSECTION"},  // the class recalled is confirmed
        {"A", "TXTROLL"},         {"1", "txtname"},   {"MEERA K", "txtfname"},
        {"", "txtmname"},         {"", "Command1"},
    };
    for (const auto& [typed, lands] : chain)
        steps.push_back({std::string(typed) + kEnter, lands});
    return {"result entry student", opener<ui::ResultWindow>(), "TXTCODE", steps};
}

// The cancellation recalls by the bill number and keeps the focus there; Esc closes it.
Walk cancellationWalk()
{
    return {"sale cancellation",
            opener<ui::CancellationWindow>(),
            "txtkot",
            {{"\n", "txtkot"}, {"0\n", "txtkot"}, {"\x1b", kClosed}}};
}

class SchoolKeyWalk : public KeyWalk {
protected:
    SchoolKeyWalk()
    {
        EXPECT_EQ(test::told(school::saveCourseFees(
                      test::workingBooks(), QStringLiteral("BCA"),
                      {{"ADMISSION", "N", "1000", "Y", ""}, {"TUITION", "O", "500", "M", ""}})),
                  QString());
        school::Student s;
        s.ADNO = QStringLiteral("A12");
        s.NAME = QStringLiteral("MEERA K");
        s.ADATE = QStringLiteral("05/03/2024");
        s.CLASS = QStringLiteral("BCA");
        s.DAD_TY = QStringLiteral("N");
        s.DBIRTH = "01/05/2004";
        EXPECT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
        // The class names, kept in the table the payment types share.
        addCoded(masters::CodeMaster::PaymentType, {{3, "BCA"}});
    }
};

TEST_F(SchoolKeyWalk, TheFeeBillLeadsFromTheStudentToThePayment)
{
    walk(feeBillWalk());
}

TEST_F(SchoolKeyWalk, TheResultEntryWalksItsGridAndItsStudentBoxes)
{
    walk(resultGridWalk());
    walk(resultStudentWalk());
}

TEST_F(KeyWalk, TheSaleCancellationKeepsToItsBillNumberAndClosesOnEsc)
{
    walk(cancellationWalk());
}

}  // namespace
}  // namespace lekha::test
