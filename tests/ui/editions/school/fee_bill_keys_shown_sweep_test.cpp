// Which lists, cell editors and date boxes each key of the fee bill's walk leaves on screen: the
// fee list and the editor over a fee name cell, the from-date box, the months editor and the
// payment-mode list, each box left by every key.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "support/recording_output.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/master_window_fixture.h"

#include <QLineEdit>

#include <vector>

namespace lekha::test {
namespace {

class FeeBillKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    RecordingOutput printer;

    FeeBillKeysShownSweep()
    {
        EXPECT_EQ(told(school::saveCourseFees(workingBooks(), QStringLiteral("BCA"),
                                              {{"ADMISSION", "N", "1000", "Y", ""},
                                               {"LIBRARY", "N", "200", "M", ""},
                                               {"TUITION", "O", "500", "M", ""}})),
                  QString());
        school::Student s;
        s.ADNO = QStringLiteral("A12");
        s.NAME = QStringLiteral("Ravi Kumar");
        s.ADATE = QStringLiteral("05/03/2024");
        s.CLASS = QStringLiteral("BCA");
        s.DAD_TY = QStringLiteral("N");
        s.DBIRTH = "01/05/2004";
        EXPECT_TRUE(school::saveStudent(workingBooks(), s, true).saved);
    }

    // A fresh fee bill; with `student`, the new student A12 taken, so that the grid holds the
    // course's new heads (ADMISSION, charged once a year, then LIBRARY by the month) and the
    // fee list offers them.
    std::function<QWidget*()> opener(bool student)
    {
        return [this, student] {
            shell::pickListOpen() = false;  // as the program starts
            ui::FeeBillWindow* w = ui::FeeBillWindow::open();
            w->setPrintOutput(&printer);
            if (student) {
                w->controls().code->setText("A12");
                w->studentEntered();
            }
            return static_cast<QWidget*>(w);
        };
    }
};

// The bill number box and the bill date show nothing and close the window on Esc, at once.
// The grid's Enter on an empty fee name cell shows the list under it and the editor over it;
// on a filled one it only moves to the from column. A key typed into a fee name cell shows the
// list and the editor, which stay until an Enter: neither has a handler for losing the focus,
// and the editor's Down only moves into the list. Enter in the editor or the list takes the
// head and the grid, back in the from column, lays the from-date box over it. The from-date box
// is hidden only by its Enter, which, for a head charged once a year, ends the line in the name
// column (nothing shown), and for a monthly head opens the editor over the months cell; Esc in
// it does nothing. The months editor's Enter ends the line. Esc in the grid, the editor, the
// cheque, payment mode, payment, dues, bank and bank date boxes closes the window without a
// question; in the discount and fine boxes it does nothing. The payment-mode list is shown by
// typing, by Enter in the empty box and by Down; hidden by a take, and by losing the focus
// itself.
const WalkedWindow kFeeBill = {
    "fee bill",
    {"List1", "Text2", "txtdt1", "tlist"},
    "TXTCHQDD",
    "TXTDISP",
    rowsOf({
        {"txtkot", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"txtdt", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTCODE", "A12", {"", "", "", "", "", "", nullptr}},
        {"TXTDISP", nullptr, kNone},
        {"TXTTXP", nullptr, kNone},
        {"TXTCHQDD", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTPAYMOD", nullptr, {"tlist", "", "", "", "", "tlist", "(closed)"}},
        {"TXTPAYMOD", "c", {"", "tlist", "tlist", "tlist", "tlist", "tlist", "(closed)"}},
        {"TXTPAYMOD", "c>", {"", "", "", "", "tlist", "tlist", "tlist"}},
        {"TXTPAYMENT", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTDUES", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTBANK", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTBKDT", nullptr, {"", "", "", "", "", "", "(closed)"}},
    }),
};

// The grid of a bill with the student taken: row 1 holds ADMISSION.
const WalkedWindow kFeeGrid = {
    "fee bill grid",
    {"List1", "Text2", "txtdt1", "tlist"},
    "TXTCHQDD",
    "TXTDISP",
    rowsOf({
        {"MF2", nullptr, {"", "", "", "", "", "", "(closed)"}},
        // "a" finds ADMISSION, "l" LIBRARY.
        {"MF2",
         "a",
         {"txtdt1", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "(closed)"}},
        {"MF2",
         "a>",
         {"txtdt1", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        {"MF2", "a\n", {"", "txtdt1", "txtdt1", "txtdt1", "txtdt1", "txtdt1", "txtdt1"}},
        {"MF2", "a\n15042024", {"", "txtdt1", "txtdt1", "txtdt1", "txtdt1", "txtdt1", "txtdt1"}},
        // A key in the from column is ignored; in the fee column it opens the editor with it,
        // which its Enter writes and closes.
        {"MF2", "}3", {"", "", "", "", "", "", "(closed)"}},
        {"MF2", "}}}}}5", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "(closed)"}},
        {"MF2", "l\n15042024\n", {"", "Text2", "Text2", "Text2", "Text2", "Text2", "(closed)"}},
    }),
};

// An empty grid, no student taken: Enter on the empty fee name cell shows the list and the
// editor, as does a key typed there.
const WalkedWindow kEmptyFeeGrid = {
    "fee bill empty grid",
    {"List1", "Text2", "txtdt1", "tlist"},
    "TXTCHQDD",
    "TXTDISP",
    rowsOf({},
           {
               {"MF2", nullptr, Press::Enter, "List1 Text2"},
               {"MF2", nullptr, Press::Tab, ""},
               {"MF2", nullptr, Press::Down, ""},
               {"MF2", nullptr, Press::EscNo, "(closed)"},
               {"MF2", "t", Press::Tab, "List1 Text2"},
           }),
};

const std::vector<KnownShown> kKnown = {
    {"fee bill grid", "MF2", "a>", Press::EscNo, "Text2",
     "b: the ruling: Esc on a list hides it and asks (the list itself takes no Esc)"},
    // The date is left to the window: one that is no date is refused, the box kept open.
    {"fee bill grid", "MF2", "a\n", Press::Enter, "txtdt1", "an empty from date is refused"},
};

TEST_F(FeeBillKeysShownSweep, BoxesOfTheBill)
{
    drive(kFeeBill, kKnown, opener(false));
}

TEST_F(FeeBillKeysShownSweep, ChargesGridWithTheStudentsHeads)
{
    drive(kFeeGrid, kKnown, opener(true));
}

TEST_F(FeeBillKeysShownSweep, EmptyChargesGrid)
{
    drive(kEmptyFeeGrid, kKnown, opener(false));
}

}  // namespace
}  // namespace lekha::test
