// The salary statement's two layouts put each column heading, its figure and its total where
// the statement's layouts are described: each heading by its text, each figure by its field and
// each total by the field it adds, read back from the filled layout and from the page it draws.
#include "engine/editions/payroll/pay_book.h"
#include "label_places.h"
#include "print/fills/payroll_print.h"
#include "support/payroll_rows.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;
using namespace lekha::payroll;

namespace {

// A column: its heading's text, left, width and height; its figure's field, left and width; its
// total's left and width (-1: none).
struct Column {
    const char* heading;
    int headingLeft, headingWidth, headingHeight;
    // An empty string marks a column that has a heading and nothing else, as Signature does. The
    // check stops at it before reading the figure's or the total's numbers, so those stay -1.
    const char* field;
    int left, width;
    // A sumLeft below 0 leaves the total out, and sumWidth is then not read. Name of Employee
    // gives a heading and a figure but no total.
    int sumLeft, sumWidth;
};

// The statement without the ESI columns. A text can head more than one column, such as Basic at
// 6048 and again at 8208, so the left edge is needed to tell them apart. A figure need not start
// under its heading: net_amount stands at 19728, its heading at 19584.
constexpr Column kPayrpt[] = {
    {"SL.No.", 0, 585, 285, "emp_code", 144, 585, -1, -1},
    {"Name of Employee", 720, 2445, 285, "emp_name", 720, 2439, -1, -1},
    {"Designation", 3312, 2595, 285, "design", 3312, 2448, -1, -1},
    {"Basic", 6048, 864, 288, "basic", 6048, 870, -1, -1},
    {"Days", 7200, 864, 288, "work_day", 7200, 870, -1, -1},
    {"Basic", 8208, 729, 285, "current_basic", 8208, 732, 8208, 723},
    {"DA", 9072, 717, 285, "da_amt", 9072, 720, 9072, 729},
    {"DA_Ariear", 9936, 861, 285, "DAAR_AMT", 9936, 864, 9936, 864},
    {"IN_Ariear", 10944, 720, 288, "in_aRIEAR", 10944, 726, 10944, 720},
    {"Total", 11808, 576, 285, "total", 11808, 576, 11808, 585},
    {"Medical Allow.", 12528, 576, 285, "medical", 12528, 576, 12528, 576},
    {"HRA", 13248, 420, 285, "hra_amt", 13248, 435, 13248, 435},
    {"PF Employer contri(12%) up to 6500", 13824, 876, 300, "pf_employer", 13824, 855, 13824, 858},
    {"Grand total", 14832, 579, 285, "Grand_total", 14832, 588, 14832, 576},
    {"Employer", 15552, 714, 288, "epf_employer", 15552, 714, 15552, 720},
    {"Employee", 16416, 864, 285, "epf_employe", 16416, 852, 16416, 864},
    {"Total", 17424, 570, 285, "epf_contri", 17424, 570, 17424, 576},
    {"Iincome Tax", 18144, 579, 285, "income_tax", 18144, 570, 18144, 576},
    {"Other adjust", 18864, 579, 285, "other_adjust", 18864, 579, 18864, 579},
    {"Net_amount", 19584, 1002, 285, "net_amount", 19728, 867, 19728, 858},
    {"Signature", 20880, 1008, 285, "", -1, -1, -1, -1},
};
// The statement with ESI: the same columns at their own positions plus four more,
// esi_employer_share, esi_demployer_share, esi_employee_share and esi_contri. ESI Employer Share
// heads two of them, at 14688 and 18864, over different fields.
constexpr Column kPayrptEs[] = {
    {"SL.No.", 144, 585, 285, "emp_code", 144, 585, -1, -1},
    {"Name of Employee", 864, 2445, 285, "emp_name", 864, 2439, -1, -1},
    {"Designation", 3456, 2595, 285, "design", 3456, 2448, -1, -1},
    {"Basic", 6192, 864, 288, "basic", 6192, 855, -1, -1},
    {"Days", 7200, 720, 288, "work_day", 7200, 720, -1, -1},
    {"Basic", 8064, 720, 285, "current_basic", 8064, 720, 8064, 720},
    {"DA", 8928, 717, 285, "da_amt", 8928, 720, 8928, 735},
    {"DA_Ariear", 9792, 861, 285, "DAAR_AMT", 9792, 864, 9792, 855},
    {"IN_Ariear", 10800, 720, 288, "in_aRIEAR", 10800, 726, 10800, 720},
    {"Total", 11664, 576, 285, "total", 11664, 576, 11664, 585},
    {"Medical Allow.", 12384, 576, 285, "medical", 12384, 576, 12384, 570},
    {"HRA", 13104, 420, 285, "hra_amt", 13104, 435, 13104, 435},
    {"PF Employer contri(12%) up to 6500", 13680, 876, 300, "pf_employer", 13680, 855, 13680, 855},
    {"ESI Employer Share", 14688, 870, 300, "esi_employer_share", 14688, 720, 14688, 720},
    {"Grand total", 15552, 579, 285, "Grand_total", 15552, 588, 15552, 585},
    {"Employer", 16272, 714, 288, "epf_employer", 16272, 714, 16272, 720},
    {"Employee", 17136, 864, 285, "epf_employe", 17136, 852, 17136, 855},
    {"Total", 18144, 570, 285, "epf_contri", 18144, 570, 18144, 570},
    {"ESI Employer Share", 18864, 864, 288, "esi_demployer_share", 18864, 720, 18864, 720},
    {"ESI Employee Share", 19872, 864, 288, "esi_employee_share", 19872, 855, 19872, 855},
    {"Total", 20880, 720, 288, "esi_contri", 20880, 720, 20880, 720},
    {"Iincome Tax", 21744, 579, 285, "income_tax", 21744, 570, 21744, 570},
    {"Other adjust", 22464, 579, 285, "other_adjust", 22464, 579, 22464, 585},
    {"Net_amount", 23184, 1002, 285, "net_amount", 23328, 867, 23328, 855},
    {"Signature", 24480, 1008, 285, "", -1, -1, -1, -1},
};

// The labels of the statement that carry fixed texts or the month, by their text or name.
struct Fixed {
    SectionRole section;
    // Only a leading "=" marks a name. "Total Rs =" ends with the sign and is still looked up as a
    // caption.
    const char* text;  // the caption, or the name where it starts with "="
    int left, top, width, height;
};
// The month and the year go by label name because their text comes from the fill and not from the
// layout.
constexpr Fixed kPayrptFixed[] = {
    {PH, "SALARY STATEMENT FOR THE MONTH OF ", 4896, 0, 4035, -1},
    {PH, "=lblmonth", 9072, 0, 1158, 300},
    {PH, "=lblyr", 10224, 0, 570, -1},
    {PH, "D   E  D   U  C  T  I   O  N  S ", 15552, 864, 3855, -1},
    {PH, "P  f  -  C  o  n  t  r  i  b  u  t  i  o n", 15552, 1296, 3500, -1},
    {RF, "Total Rs =", 3312, 288, 2016, 288},
};
// Beside its extra ESI caption, this layout has the deduction captions 144 lower than the other
// one, 1008 against 864 and 1440 against 1296. The column headings move down by the same amount,
// from 1728 to 1872.
constexpr Fixed kPayrptEsFixed[] = {
    {PH, "SALARY STATEMENT FOR THE MONTH OF ", 5040, 0, 4035, -1},
    {PH, "=lblmonth", 9216, 0, 1170, 300},
    {PH, "=lblyr", 10368, 0, 570, -1},
    {PH, "D   E  D   U  C  T  I   O  N  S ", 16272, 1008, 3855, -1},
    {PH, "P  f  -  C  o  n  t  r  i  b  u  t  i  o n", 16272, 1440, 2492, -1},
    {PH, "E S I - C o n t r i b u t i o n", 17568, 1440, 2736, 288},
    {RF, "Total Rs =", 3312, 288, 2025, 285},
};

class LabelPlacesPayroll : public ::testing::Test {
protected:
    test::TestDataFile file;
    // A deque leaves its elements in place when it grows at the end. In a vector, growth would
    // move the strings and leave earlier c_str() pointers dangling. It is not cleared between the
    // two checks of a test.
    std::deque<std::string> names;  // keeps the resolved names alive for the rows

    // A failed assertion here ends the set-up and keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        // The year and month have to stay the same as those the test passes to payRows, which asks
        // for January 2024.
        test::savedPayRow(file, 1, "2024", "January",
                          {{"EMP_NAME", "Asha Rao"}, {"DESIGN", "Clerk"}, {"NET_AMOUNT", 1000}});
    }

    // The print `p`, whose headings stand at `headingTop`.
    void check(const PayrollPrint& p, std::span<const Column> columns, int headingTop,
               std::span<const Fixed> fixed, PlaceCheck& places, const char* who)
    {
        const Layout& l = p.layout.layout();
        std::vector<LabelPlace> rows;
        // Turns a described label into its name in this layout, using the position as well as the
        // text. The returned pointer belongs to the string just stored in names.
        const auto name = [&](SectionRole section, const std::string& what, int left, int top) {
            names.push_back(describedName(l, section, what.c_str(), left, top).toStdString());
            return names.back().c_str();
        };
        // Each column adds one to three rows. For kPayrpt that makes 21 headings, 20 figures and
        // 15 totals, and 62 rows once the six fixed labels are added.
        for (const Column& c : columns) {
            rows.push_back({PH, name(PH, c.heading, c.headingLeft, headingTop), c.headingLeft,
                            headingTop, c.headingWidth, c.headingHeight});
            if (!*c.field)
                continue;
            // The "#" prefix asks for the label showing the field, in the detail section at top 0.
            rows.push_back(
                {DT, name(DT, std::string("#") + c.field, c.left, 0), c.left, 0, c.width, -1});
            if (c.sumLeft < 0)
                continue;
            // The "+" prefix asks for the label that adds up the field. Totals stand at 288 in the
            // report footer, level with the "Total Rs =" caption.
            rows.push_back({RF, name(RF, std::string("+") + c.field, c.sumLeft, 288), c.sumLeft,
                            288, c.sumWidth, -1});
        }
        for (const Fixed& f : fixed)
            rows.push_back({f.section, name(f.section, f.text, f.left, f.top), f.left, f.top,
                            f.width, f.height});
        places.check(p.layout, p.records, rows, {who, 0, "print"});
    }
};

}  // namespace

TEST_F(LabelPlacesPayroll, TheSalaryStatementPlacesEveryColumnAsItsLayoutsAreDescribed)
{
    // Both layouts are filled from this one set of records, so they differ only by the flag given
    // to fillForm3a.
    const PayRecords january =
        payRows(test::workingBooks(), {"2024", "January", {}, " ", std::nullopt});
    PlaceCheck places({});
    // The flag, the two tables and the heading top belong together: false goes with kPayrpt and
    // 1728, true with kPayrptEs and 1872. Mixing them would look labels up at the other layout's
    // positions.
    check(fillForm3a(january, false, "H", "January", "2024"), kPayrpt, 1728, kPayrptFixed, places,
          "salary statement");
    check(fillForm3a(january, true, "H", "January", "2024"), kPayrptEs, 1872, kPayrptEsFixed,
          places, "salary statement with ESI");
    // These counts go into the test's report as properties and do not decide whether it passes.
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}
