// The payroll windows' layouts put every heading, figure, total, named label and fixed text where
// the layouts are described: the pay slip, the salary sheet, the four month statements and the
// two bonus statements, each printed as its window fills it from a saved month, read back from the
// filled layout and from the page it draws. A fixed text is found by its words, a figure by its
// field, a label the window sets by its name, an installation's text by its place.
#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/pay_prints.h"
#include "engine/editions/payroll/returns/esi_half_year.h"
#include "label_places.h"
#include "print/fills/payroll_print.h"
#include "support/payroll_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <deque>
#include <span>
#include <string>
#include <vector>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;
using namespace lekha::payroll;

namespace {

// A row of a layout's description: what it shows (as describedName reads it) and its place (-1
// where the description gives none).
struct Described {
    // describedName looks only among this section's controls, so one caption can serve twice: the
    // bonus rows use "Total" for a column heading in the page header and again for the label in
    // the report footer.
    SectionRole section;
    // The pointer is not owned, so its text must outlive the row. An unmarked text has to equal
    // the caption exactly, letter case and blanks included ("BANK " is not "BANK"), while names
    // and fields after "=", "#" and "+" match in any case.
    const char* what;
    // Left and top do two jobs: they pick the nearest control when several match, and they are
    // then the values compared. A -1 drops out of both, while 0 is a real position and is checked.
    // A row marked "@" must give its top, as only labels at exactly that top are considered.
    int left, top, width, height;
};

// The two bonus statements: a column's heading, its field, its left in bonusrpt and in RPTBN2,
// its width, and whether it has a sum.
struct BonusColumn {
    // The heading text, or "=" and a name for a label that is found by its name rather than its
    // words.
    const char* heading;
    const char* field;
    // The two layouts order the months differently: March stands first in bonusrpt (3168, before
    // April at 4032) and after February in RPTBN2 (13392, after 12528). The width holds for both.
    int left, leftAprilToMarch, width;
    bool sum;
};
constexpr BonusColumn kBonusColumns[] = {
    {"Emp_Code", "emp_code", 288, 432, 432, false},
    {"Employee_name", "emp_name", 864, 1008, 2160, false},
    {"March", "mar_net", 3168, 13392, 720, true},
    {"April", "ap_net", 4032, 3312, 864, true},
    {"May", "my_net", 5040, 4320, 720, true},
    {"June", "jun_net", 5904, 5184, 720, true},
    {"July", "jul_net", 6768, 6048, 720, true},
    {"August", "aug_net", 7632, 6912, 720, true},
    {"Sept", "sep_net", 8640, 7920, 720, true},
    {"Oct", "oct_net", 9504, 8784, 720, true},
    {"Nov.", "nov_net", 10368, 9648, 720, true},
    {"DEc.", "dec_net", 11232, 10512, 864, true},
    {"Jan", "jan_net", 12240, 11520, 864, true},
    {"Feb", "feb_net", 13248, 12528, 720, true},
    {"Total", "total_net", 14112, 14256, 1008, true},
    {"=lblbnd", "bonus_amt", 15264, 15408, 1434, true},
};

// Turns the flag into the description of one bonus layout. A summed column gives three rows; May,
// for example, gives a heading at 5040, 1152, the figure "#my_net" at 5040, 0 and the total
// "+my_net" at 5040, 144, with 4320 as the left of all three when aprilToMarch is set.
// payroll::bonusRows is another function, which supplies the records to print.
std::vector<Described> bonusRows(bool aprilToMarch)
{
    // The rows keep bare pointers into these strings. Static storage lets them outlive the call,
    // and a deque leaves its elements where they are when one is added at the end; a vector would
    // move its strings as it grew and leave earlier rows pointing at freed or changed text.
    // Nothing is removed, so rows from an earlier call stay valid too.
    static std::deque<std::string> marked;
    // The left edge shared by the two heading labels, which is also that of the first column: 432
    // or 288.
    const int L = aprilToMarch ? 432 : 288;
    std::vector<Described> rows = {
        {PH, "=lbl1", L, 144, 16422, 285},
        {PH, "=lbl2", L, 576, aprilToMarch ? 16410 : 16416, 300},
        {RF, "Total", aprilToMarch ? 1728 : 1584, 144, 1152, -1},
    };
    for (const BonusColumn& c : kBonusColumns) {
        const int left = aprilToMarch ? c.leftAprilToMarch : c.left;
        // Captions are compared with regard to case and the two layouts spell this one
        // differently, so the table's "DEc." serves bonusrpt and is swapped for "Dec." in RPTBN2.
        // Without the swap the heading would be reported missing there.
        const char* heading = aprilToMarch && !qstrcmp(c.heading, "DEc.") ? "Dec." : c.heading;
        // The heading found by name, lblbnd, is 300 high; those found by their caption are 288.
        rows.push_back({PH, heading, left, 1152, c.width, heading[0] == '=' ? 300 : 288});
        marked.push_back("#" + std::string(c.field));
        // A figure shares its heading's left and stands at the top of the detail section. Its
        // width and height are not described, so they are not compared.
        rows.push_back({DT, marked.back().c_str(), left, 0, -1, -1});
        // The employee's code and name have no total in the report footer.
        if (!c.sum)
            continue;
        marked.push_back("+" + std::string(c.field));
        rows.push_back({RF, marked.back().c_str(), left, 144, -1, -1});
    }
    return rows;
}

// The month statements: the heading lines, the heading row, the figures under it, the totals
// and the three signature captions (the installation's words, found by their row).
constexpr Described kBankSchedule[] = {
    {PH, "=LBLHD1", 144, 288, 8061, -1},
    {PH, "=LBLMONTH", 144, 720, 8061, -1},
    {PH, "=lblsc", 144, 1008, 8064, 432},
    {PH, "SL.No.", 144, 1584, -1, -1},
    {PH, "Name of Employee", 864, 1584, 3312, -1},
    {PH, "Bank A/c No.", 4320, 1584, 2304, -1},
    {PH, "NET AMOUNT", 6912, 1584, 1149, -1},
    {DT, "#emp_code", -1, 0, 585, 150},
    {DT, "#emp_name", -1, 0, -1, 150},
    {DT, "#insurance_number", 4320, 0, -1, 288},
    {DT, "#net_amount", 6912, 0, -1, 288},
    {RF, "Total", 720, 0, 1005, -1},
    {RF, "+net_amount", 6912, 0, -1, -1},
    {RF, "@", 144, 1008, 1584, -1},
    {RF, "@", 2592, 1008, 1728, -1},
    {RF, "@", 5328, 1008, 2592, -1},
};
// The signature captions share the top 1008, so only their lefts tell them apart. For the row at
// 3168, a label standing there has distance 0 and the one at 288 has 2880, so the nearer is taken.
constexpr Described kBankLoan[] = {
    {PH, "=LBLHD1", 0, 576, 8640, -1},
    {PH, "=LBLMONTH", 0, 1008, 8640, -1},
    {PH, "=lblsc", 0, 1440, 8064, 432},
    {PH, "SL.No.", 576, 2016, -1, -1},
    {PH, "Name of Employee", 1296, 2016, 2310, -1},
    {PH, "Bank A/c No.", 3888, 2016, 2160, -1},
    {PH, "Bank Loan Deducted", 6336, 2016, 2304, -1},
    {DT, "#emp_code", -1, 0, 585, 150},
    {DT, "#emp_name", -1, 0, -1, 150},
    {DT, "#insurance_number", 3888, 0, -1, 144},
    {DT, "#LOAN_DEDUCT", 6336, 0, -1, 144},
    {RF, "TOTAL", 576, 0, 1152, -1},
    {RF, "+LOAN_DEDUCT", 6336, 0, -1, -1},
    {RF, "@", 288, 1008, 1584, -1},
    {RF, "@", 3168, 1008, 1728, -1},
    {RF, "@", 6192, 1008, 2592, -1},
};
// The GLI figure starts left of its heading but ends level with it: 7200 + 720 and 7344 + 576 both
// make 7920. Its total takes the heading's left, so the three rows of this column do not share one
// value.
constexpr Described kProvidentFund[] = {
    {PH, "=LBLHD1", 288, 432, 8640, -1},
    {PH, "=LBLMONTH", 288, 864, 8643, -1},
    {PH, "=lblsc", 288, 1296, 8064, 432},
    {PH, "SL.No.", 432, 2160, -1, -1},
    {PH, "Name of Employee", 1152, 2160, 2301, -1},
    {PH, "CPF/GPF A/C", 3600, 2160, 1440, -1},
    {PH, "GPF", 5328, 2160, 720, -1},
    {PH, "CPF", 6336, 2160, 720, -1},
    {PH, "GLI", 7344, 2160, 576, -1},
    {PH, "TOTAL", 8208, 2160, 720, -1},
    {DT, "#emp_code", -1, 0, 585, 150},
    {DT, "#emp_name", -1, 0, -1, 150},
    {DT, "#ACCOUNT_NUMBER", 3600, 0, -1, 144},
    {DT, "#EPF_CONTRI", 5328, 0, -1, 144},
    {DT, "#EMP_CONTRI", 6336, 0, -1, 144},
    {DT, "#LIC", 7200, 0, 720, 144},
    {DT, "#PENF", 8208, 0, -1, 144},
    {RF, "TOTAL", 3600, 0, 1008, -1},
    {RF, "+EPF_CONTRI", 5328, 0, -1, -1},
    {RF, "+EMP_CONTRI", 6336, 0, -1, -1},
    {RF, "+LIC", 7344, 0, -1, -1},
    {RF, "+PENF", 8208, 0, -1, -1},
    {RF, "@", 288, 1008, 1584, -1},
    {RF, "@", 3024, 1008, 1728, -1},
    {RF, "@", 6048, 1008, 2592, -1},
};
// Captions are held here as the layout spells them, since a corrected spelling would no longer
// find its label. The signature captions stand at 1152 in this statement, not at 1008 as in the
// other three, and "@" finds nothing at any other top.
constexpr Described kIncomeTax[] = {
    {PH, "=LBLHD1", 144, 288, 8640, -1},
    {PH, "=LBLMONTH", 144, 720, 8640, -1},
    {PH, "=lblsc", 144, 1008, 8064, 432},
    {PH, "SL.No.", 576, 1584, -1, -1},
    {PH, "Name of Employee", 1440, 1584, 2310, -1},
    {PH, "Income Tax Deuction", 4464, 1584, 2016, -1},
    {DT, "#emp_code", -1, 0, 585, 150},
    {DT, "#emp_name", -1, 0, -1, 150},
    {DT, "#INCOME_TAX", 4464, 0, -1, 144},
    {RF, "TOTAL", 576, 0, 1152, -1},
    {RF, "+INCOME_TAX", 4464, 0, -1, -1},
    {RF, "@", 288, 1152, 1584, -1},
    {RF, "@", 2736, 1152, 1152, -1},
    {RF, "@", 4464, 1152, 2592, -1},
};

// The salary sheet: a column's heading, its left, width and height, and its field.
struct SheetColumn {
    const char* heading;
    // Width and height are the heading's alone; the figure and the total take only the left from
    // here.
    int left, width, height;
    const char* field;
    bool sum;
};
// Trailing blanks in a heading such as "CPF LOAN " are part of the match. The fields may be in any
// case for the lookup, but emp_code and emp_name must stay in lower case, because sheetRows
// compares them exactly when it chooses a figure's height.
constexpr SheetColumn kSheetColumns[] = {
    {"Sl.No.", 576, 297, 429, "emp_code", false},
    {"Name of Employee", 1008, 1725, 288, "emp_name", false},
    {"BASIC", 2880, 876, 288, "total", true},
    {"CLA/DA", 3888, 720, 288, "DAAR_AMT", true},
    {"W.A.", 4752, 432, 300, "SPECIAL", true},
    {"M.A.", 5328, 432, 300, "MEDICAL", true},
    {"C.A.", 5904, 432, 288, "TA", true},
    {"H.R.A", 6480, 720, 288, "HRA_AMT", true},
    {"I.R.", 7200, 432, 288, "IN_ARIEAR", true},
    {"CONV.", 7776, 576, 288, "ATNAM", true},
    {"PRV. SL DUE", 8496, 720, 432, "PRV_DUE", true},
    {"GROSS", 9360, 717, 288, "GRAND_TOTAL", true},
    {"GPF", 10224, 576, 288, "EPF_CONTRI", true},
    {"CPF", 10800, 576, 288, "EMP_CONTRI", true},
    {"GLI", 11376, 432, 288, "LIC", true},
    {"H.R", 11952, 432, 288, "GIC", true},
    {"W.T.", 12528, 432, 288, "WT", true},
    {"PAY ADV", 13104, 720, 288, "ADV_DEDUCT", true},
    {"FEST ADV.", 13968, 576, 432, "FE_AD", true},
    {"CPF LOAN ", 14688, 576, 432, "ME_AD", true},
    {"I TAX", 15408, 720, 432, "INCOME_TAX", true},
    {"OTHERS", 16128, 576, 288, "OTHER_ADJUST", true},
    {"BANK ", 16848, 576, 288, "LOAN_DEDUCT", true},
    {"TOTAL DEDUCT", 17568, 720, 432, "TOTAL_DEDUCT", true},
    {"NET AMOUNT", 18432, 1008, 432, "NET_AMOUNT", true},
};
// The caption after "^" must begin with precisely this run of dashes and spaced letters. It starts
// at 10224, the left of the GPF column. The second heading line and the month line have no
// described left, so a shift of theirs sideways on the filled layout is not noticed.
constexpr Described kSheetFixed[] = {
    {PH, "=LBLHD1", 0, 144, 19452, -1},
    {PH, "=LBLHD2", -1, 432, 19440, -1},
    {PH, "=LBLMONTH", -1, 720, 19452, -1},
    {PH, "=LBLSC", 288, 1008, 9072, -1},
    {PH, "^--------------------------------D E D U C T I O N S", 10224, 1152, 8640, -1},
    {RF, "Total", 720, 144, 864, -1},
    {RF, "@", 432, 1296, 2448, -1},
    {RF, "@", 5616, 1296, 2880, -1},
    {RF, "@", 12672, 1296, 2880, -1},
};

// Expands each column into its heading, figure and, where it has one, total. BASIC gives a heading
// at 2880, 1584 sized 876 by 288, "#total" at 2880, 0 with height 144, and "+total" at 2880, 144.
std::vector<Described> sheetRows()
{
    // Static, and a deque, for the same reason as in bonusRows: the rows returned point into these
    // strings.
    static std::deque<std::string> marked;
    // The order of the rows does not matter, as PlaceCheck goes through them once per section and
    // picks out those that belong to it.
    std::vector<Described> rows(std::begin(kSheetFixed), std::end(kSheetFixed));
    for (const SheetColumn& c : kSheetColumns) {
        rows.push_back({PH, c.heading, c.left, 1584, c.width, c.height});
        // The code and the name are text boxes 150 high, the amounts 144. The comparison is
        // sensitive to case, so "EMP_CODE" in the table would make the expected height 144.
        const bool codeOrName = !qstrcmp(c.field, "emp_code") || !qstrcmp(c.field, "emp_name");
        marked.push_back("#" + std::string(c.field));
        rows.push_back({DT, marked.back().c_str(), c.left, 0, -1, codeOrName ? 150 : 144});
        if (!c.sum)
            continue;
        marked.push_back("+" + std::string(c.field));
        rows.push_back({RF, marked.back().c_str(), c.left, 144, -1, -1});
    }
    return rows;
}

// The pay slip: its heading, the officer's line, the box of account heads, the pay lines with
// their amounts and the foot of the slip.
constexpr Described kPaySlip[] = {
    {PH, "@", 432, 0, 1296, -1},
    {PH, "^Under Rs.", 432, 288, 5328, -1},
    {PH, "^Rs.", 5904, 288, 5328, -1},
    {PH, "@", 432, 720, 10800, 432},
    {PH, "@", 432, 1296, 10800, -1},
    {PH, "^Bank Sl. No.", 432, 1728, 2592, -1},
    {PH, "^Bill No.", 6480, 1728, 1728, -1},
    {PH, "^& Date.", 8208, 1728, 1872, -1},
    {PH, "^Bank A/c No. .", 6480, 2016, 3600, -1},
    {PH, "Note :", 432, 2592, 576, -1},
    {PH,
     "University accepts no responsibility of any fraud or misappropration in respect of "
     "money  or cheques or bill made",
     1008, 2592, 9072, -1},
    {PH, "over to a messenger.", 432, 2880, 3024, -1},
    {DT, "Name & Designation of the officer Sri/Dr. ", 432, 0, 3168, -1},
    {DT, "#emp_name", 3888, 0, 2304, -1},
    {DT, "Designation", 6480, 0, 1008, -1},
    {DT, "#DESIGN", 7776, 0, 2160, -1},
    {DT, "Bill Register", 576, 432, -1, -1},
    {DT, "Audit No.", 576, 720, -1, -1},
    {DT, "@", 1872, 432, -1, -1},
    {DT, "Sub. Head", 1872, 720, -1, -1},
    {DT, "Unite", 1872, 1008, -1, -1},
    {DT, "Minor Head", 5760, 720, -1, -1},
    {DT, "Voucher No.", 7488, 720, -1, -1},
    {DT, "^Received  for the month of .", 576, 1440, 2592, -1},
    {DT, "#smonth", 3312, 1440, 1152, -1},
    {DT, "#SYEAR", 4608, 1440, 864, -1},
    {DT, "Monthly Rate", 7488, 1440, -1, -1},
    {DT, "Amount", 8928, 1440, -1, -1},
    {DT, "Passed & Pay Rs. ", 864, 10368, -1, -1},
    {DT, "#NET_AMOUNT", 2448, -1, 1728, -1},
    {DT, "^P.O. .", 1440, 10944, -1, -1},
    {DT, "^C.L.A.", 1440, 11232, -1, -1},
    {DT, "^H.R.A.", 1440, 11520, -1, -1},
    {DT, "^O.A.", 1440, 11808, -1, -1},
    {DT, "@", 864, 11232, -1, -1},
    {DT, "@", 3888, 11232, -1, -1},
    {DT, "Received Payment", 5616, 10512, -1, -1},
    {DT, "Signature", -1, 11088, -1, -1},
    {DT, "ISSUED", -1, 11376, -1, -1},
    {DT, "^Cheque No.", -1, 11808, -1, -1},
    {DT, "^Dated.", -1, 12096, -1, -1},
    {DT, "@", 8208, 12384, -1, -1},
    {DT, "STAMP", 9072, 10656, -1, 144},
    {DT, "Rs.  1/-", 9072, 10944, -1, -1},
};
// A pay line: its top, its caption and width, its amount's field (none for a caption alone).
struct PayLine {
    // Shared by the caption and its amount, which keeps the two on one line of the slip.
    int top;
    const char* caption;
    int width;
    // Must not be null, because paySlipRows reads its first character to see whether the line has
    // an amount.
    const char* field;
};
// The numbers are part of the captions and keep "15.Total Deduction" and "24. Total Deduction"
// apart. GROSS and the line below it are only 144 apart in top, less than a caption's height of
// 288, but they do not collide: GROSS starts at 7488, and the other ends at 720 + 4464 = 5184.
constexpr PayLine kPayLines[] = {
    {2160, "1.  Basic Pay", 4608, "basic"},
    {2448, "2.   50 % of Basic/ D.A", 4608, "da_amt"},
    {2736, "3.   Total Basic ", 4608, "total"},
    {3024, "4.  D.A/ C.L.A", 4608, "daar_amt"},
    {3312, "5.  Compensatory Allowance ( I.R)", 4608, "in_ariear"},
    {3600, "6.  House Rent Allowance", 4608, "hra_amt"},
    {3888, "7.  Medical Allowance", 4608, "medical"},
    {4176, "8.  Other Allowance", 4608, "OTHER_ALOWANCE"},
    {4464, "9.  Conveyance Allowance", 4608, "ATNAM"},
    {4752, "10  Previous Salary Dues", 4608, "PRV_DUE"},
    {5184, "GROSS", 1008, "GRAND_TOTAL"},
    {5328, "Less Fund Deduction as Follow", 4464, ""},
    {5616, "11. General Provident Fund (G. P. F.) A/c No.", 3600, "EPF_CONTRI"},
    {5904, "12. Contributory Provident Fund (C.P.F) A/c No.", 3888, "EMP_CONTRI"},
    {6192, "13. G.L.I.", 3888, "LIC"},
    {6480, "14  Recovery of  G.P.F/C.P.F Loan", 3888, ""},
    {6768, "15.Total Deduction", 3456, ""},
    {7200, "Recoveries of deatiled below", 3024, ""},
    {7632, "16. Income Tax", 3312, "INCOME_TAX"},
    {7920, "17. House Rent", 3312, "GIC"},
    {8208, "18. Water Tax", 3312, "WT"},
    {8496, "19. Festival  Advance", 3312, "FE_AD"},
    {8784, "20. CPF Loan Deduction", 3312, "ME_AD"},
    {9072, "21. Adv Pay to other", 3312, "ADV_DEDUCT"},
    {9360, "22. Bank Loan Recovery", 3312, "LOAN_DEDUCT"},
    {9648, "23. Other Recoveries", 3312, "OTHER_ADJUST"},
    {9936, "24. Total Deduction", 3312, "TOTAL_DEDUCT"},
};

// Joins the slip's single labels with its pay lines. "1.  Basic Pay" gives a caption at 720, 2160
// sized 4608 by 288 and the amount "#basic" at 8928, 2160 with width 720.
std::vector<Described> paySlipRows()
{
    // Owns the marked field names that the returned rows point to, so it has to outlive this call
    // and must not move its elements.
    static std::deque<std::string> marked;
    std::vector<Described> rows(std::begin(kPaySlip), std::end(kPaySlip));
    for (const PayLine& p : kPayLines) {
        // GROSS alone stands to the right, close before the amounts: it ends at 7488 + 1008 = 8496
        // and the amount column starts at 8928.
        rows.push_back(
            {DT, p.caption, !qstrcmp(p.caption, "GROSS") ? 7488 : 720, p.top, p.width, 288});
        if (!*p.field)
            continue;
        marked.push_back("#" + std::string(p.field));
        rows.push_back({DT, marked.back().c_str(), 8928, p.top, 720, -1});
    }
    return rows;
}

// The ESI return's front page: every figure beside its label, the fixed texts in reading order.
constexpr Described kEsiFrontPage[] = {
    {DT, "#comp_code", 9504, 144, 1152, -1},
    {DT, "#fact_name", 4896, 2304, 4035, -1},
    {DT, "#employer_name", 4608, 2592, 1866, -1},
    {DT, "#employer_desig", 7632, 2592, 1731, -1},
    {DT, "#rd_add", 11664, 2592, 1872, -1},
    {DT, "#perf", 2448, 2880, 1296, -1},
    {DT, "#perto", 4752, 2880, 1728, -1},
    {DT, "#tcontri", 3600, 5184, 2736, -1},
    {DT, "#employer_share", 3600, 5616, 1725, -1},
    {DT, "#employee_share", 10656, 5616, 1872, -1},
    {DT, "#date1", 1584, 6768, 1008, -1},
    {DT, "#amount1", 4176, 6768, 864, -1},
    {DT, "#date2", 9792, 6768, 864, -1},
    {DT, "#amount2", 11808, 6768, 1296, -1},
    {DT, "#date3", 1584, 7200, 1008, -1},
    {DT, "#amount3", 4176, 7200, 864, -1},
    {DT, "#date4", 9792, 7200, 855, -1},
    {DT, "#amount4", 11808, 7200, 1305, -1},
    {DT, "#date5", 1584, 7632, 1008, -1},
    {DT, "#amount5", 4176, 7632, 864, -1},
    {DT, "#date6", 9792, 7632, 864, -1},
    {DT, "#amount6", 11808, 7632, 1296, -1},
    {DT, "#dtcontri", 11808, 8208, 1296, -1},
    {DT, "QUADRUPLICATE", 864, 144, -1, -1},
    {DT, "FORM-6", 4896, 144, -1, -1},
    {DT, "Employer's Code No.", 7632, 144, -1, -1},
    {DT, "Employee's  State Insurance Corporation", 2448, 432, -1, 435},
    {DT, "^RETURN OF  CONTRIBUTIONS ", 2880, 864, -1, -1},
    {DT, "Name and Address of the factory or establishment  ", 144, 2304, -1, -1},
    {DT, "Particulars of the Principal Employers :     Name ", 144, 2592, -1, -1},
    {DT, "Designation ", 6624, 2592, -1, -1},
    {DT, "Residential Address", 9648, 2592, -1, -1},
    {DT, "Period:-                  From", 144, 2880, -1, -1},
    {DT, "to", 4032, 2880, -1, -1},
    {DT, "^I furnish below the details", 2304, 3600, -1, -1},
    {DT, "^every employee employed directly", 864, -1, -1, -1},
    {DT, "^the factory/establishment or purchase", 864, -1, -1, -1},
    {DT, "^the contribution in respect of", 864, -1, -1, -1},
    {DT, "og contributions vide challans detailed below:-", 144, 4752, -1, -1},
    {DT, "Total contribution amounting to Rs.", 144, 5184, -1, -1},
    {DT, "Employer's share", 144, 5616, -1, -1},
    {DT, "Employee's share(Total of column 6 of the Return)", 6192, 5616, -1, 444},
    {DT, "paid as under  :-", 144, 6192, -1, -1},
    {DT, "1. Challan dated", 144, 6768, -1, -1},
    {DT, "2.  Challan dated ", 8352, 6768, -1, -1},
    {DT, "3. Challan dated", 144, 7200, -1, -1},
    {DT, "4. Challan dated", 8352, 7200, -1, -1},
    {DT, "5. Challan dated", 144, 7632, -1, -1},
    {DT, "6. Challan dated", 8352, 7632, -1, -1},
    {DT, "for Rs.", 2880, 6768, -1, -1},
    {DT, "for Rs.", 10944, 6768, -1, -1},
    {DT, "for Rs.", 2880, 7200, -1, -1},
    {DT, "for Rs.", 10944, 7200, -1, -1},
    {DT, "for Rs.", 2880, 7632, -1, -1},
    {DT, "for Rs.", 10944, 7632, -1, -1},
    {DT, "Place", 864, 8208, -1, -1},
    {DT, "Total Rs.", 9216, 8208, -1, -1},
    {DT, "Date", 864, 8784, -1, -1},
    {DT, ".................................", 11808, 8784, -1, -1},
    {DT, "Designation", 9216, 9216, -1, -1},
    {DT, "............................", 11808, 9216, -1, -1},
    {DT, "Important Instructions", 144, 9504, -1, -1},
    {DT, "^1.  Information to be given in ", 144, 9936, -1, -1},
    {DT, "^(i)  If any I. P. is appointed", 432, -1, -1, -1},
    {DT, "^(iv) In case there is change", -1, 11088, -1, -1},
    {DT, "^2.  Please indicate Insurance Number", 144, 11520, -1, -1},
    {DT, "^3.  Figure in Column 4, 5 & 6", 144, -1, -1, -1},
    {DT, "^4.  Invariabls strike", 144, -1, -1, -1},
    {DT, "^5.  No over-writing", 144, -1, -1, -1},
    {DT, "^6.  Every page of this return", 144, -1, -1, -1},
    {DT, "^7.  Daily Wages ", 144, 12960, -1, -1},
};
// The ESI return's details list: the headings and the column numbers over a column each, its
// figures and the two totals.
constexpr Described kEsiDetails[] = {
    {PH, "Sl. No.", 432, 144, 720, 285},
    {PH, "Insurance Number", 1296, 144, 1725, 285},
    {PH, "Name of Insured   person", 3168, 144, 3030, 285},
    {PH, "No of days for which wages paid", 6480, 144, 1155, 285},
    {PH, "Total amount of wages paid", 7776, 144, 1155, 285},
    {PH, "Employees contribution deducted", 9216, 144, 1740, 285},
    {PH, "Average daily wages  (5 /4)", 11088, 144, 1440, 285},
    {PH, "Whether still continues working and drawing wages within the insurable wageslling", 12672,
     144, 2160, 285},
    {PH, "Remarks", 15120, 144, 2595, 285},
    {PH, "1", 432, 1008, -1, -1},
    {PH, "2", 1872, 1008, -1, -1},
    {PH, "3", 4176, 1008, -1, -1},
    {PH, "4", 6912, 1008, -1, -1},
    {PH, "5", 8496, 1008, -1, -1},
    {PH, "6", 10080, 1008, -1, -1},
    {PH, "7", 11808, 1008, -1, -1},
    {PH, "7A", 13248, 1008, -1, -1},
    {PH, "8", 15552, 1008, -1, -1},
    {DT, "#tin", 432, 0, 435, -1},
    {DT, "#insurance_number", 1296, 0, 1584, -1},
    {DT, "#emp_name", 3168, 0, 3030, -1},
    {DT, "#work_total", 6480, 0, 1005, -1},
    {DT, "#total_total", 7776, 0, 1155, -1},
    {DT, "#employee_total", 9216, 0, 1584, -1},
    {DT, "#avg_work", 11088, 0, 1296, -1},
    {RF, "Total", 288, 144, -1, -1},
    {RF, "+total_total", 7776, 144, 1152, -1},
    {RF, "+employee_total", 9216, 144, 1584, -1},
    {RF, "Signature", 15408, 864, -1, -1},
};

// GoogleTest builds a new fixture for each test, so each starts with its own data file and an
// empty store of names, and what one test saves in its file is not carried over through these
// members.
class LabelPlacesPayLayouts : public ::testing::Test {
protected:
    test::TestDataFile file;
    // A deque, because adding a name must not move the earlier ones: a short string keeps its
    // characters inside itself, so moving it would break the pointer a row already holds.
    std::deque<std::string> names;  // keeps the resolved names alive for the rows

    // A failed assertion here also keeps the test body from running, so no layout is checked
    // against a month that was never saved.
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::masterRow(file, 1, "Asha Rao", {{"pfr", 1}, {"esr", 1}});
        // The amounts themselves are never compared. They matter only through what gets drawn: a
        // figure that draws no text is still checked on the filled layout, but its place on the
        // page is skipped.
        test::savedPayRow(file, 1, "2024", "January",
                          {{"EMP_NAME", "Asha Rao"},
                           {"DESIGN", "Clerk"},
                           {"EPF_CONTRI", 111},
                           {"NET_AMOUNT", 1000}});
    }
    // Reads the books anew at each call, so it returns what has been saved up to then.
    PayRecords january() const
    {
        return payRows(test::workingBooks(), {"2024", "January", {}, " ", std::nullopt});
    }

    // Works in two steps: describedName turns every described row into the name of a control, then
    // PlaceCheck compares the control of that name with the same row's numbers. Where nothing
    // matches, the name becomes a text such as "(none: Total)", which no control bears, so the row
    // is reported as missing instead of being passed over.
    void check(const PayrollPrint& p, std::span<const Described> described, PlaceCheck& places)
    {
        // Leaves only this helper, not the test: a print that could not be filled fails once, and
        // the layouts after it are still checked.
        ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        const Layout& l = p.layout.layout();
        std::vector<LabelPlace> rows;
        for (const Described& d : described) {
            names.push_back(describedName(l, d.section, d.what, d.left, d.top).toStdString());
            // The look is left at its default, Black, so every described label is also expected to
            // be visible and in black ink.
            rows.push_back({d.section, names.back().c_str(), d.left, d.top, d.width, d.height});
        }
        // The kind is a pointer into a temporary byte array that lives until the end of this
        // statement, hence for the whole call. Put into a variable first, the Who would point to
        // freed text. The format 0 and the route only label the messages here, as both tests pass
        // an empty list of known differences.
        places.check(p.layout, p.records, rows, {l.name.toLatin1().constData(), 0, "print"});
    }
};

}  // namespace

TEST_F(LabelPlacesPayLayouts, EveryPayrollLayoutPlacesItsLabelsAsDescribed)
{
    // With no known differences listed, any mismatch fails at once. An entry added here is let
    // pass only while both its described value and the program's value still match exactly.
    PlaceCheck places({});
    // Read before the 2022 row below is saved, and shared by the slips, the sheet and the four
    // statements.
    const PayRecords month = january();
    check(fillPaySlips(month), paySlipRows(), places);
    // The heading texts can be anything, since the rows find those labels by name and not by their
    // words.
    check(fillSalarySheet(month, "H1", "H2", "T", "S"), sheetRows(), places);
    // Pairs each statement with its own table; a wrong pairing would show up as missing labels and
    // shifted places.
    const std::pair<Statement, std::span<const Described>> statements[] = {
        {Statement::BankSchedule, kBankSchedule},
        {Statement::BankLoan, kBankLoan},
        {Statement::ProvidentFund, kProvidentFund},
        {Statement::IncomeTax, kIncomeTax},
    };
    for (const auto& [statement, rows] : statements)
        check(fillStatement(statement, month, "H", "T", "S"), rows, places);
    test::savedPayRow(file, 1, "2022", "November", {{"current_basic", 100}});
    // The bonus has to be worked out before its rows are read for the two prints. A failure ends
    // the test here, so neither bonus layout is then checked.
    ASSERT_EQ(test::told(calculateBonus(test::workingBooks(), 2022, true, "8.33")), kBonusReady);
    // The same flag must go to the print and to the description. If they disagreed, March would be
    // expected at 3168 where the layout has it at 13392, or the other way round.
    for (const bool aprilToMarch : {false, true})
        check(fillBonusStatement(payroll::bonusRows(test::workingBooks()), aprilToMarch, "H",
                                 bonusTitle(2023), bonusRateText("8.33")),
              bonusRows(aprilToMarch), places);
    // These names are compared with the layout named in each known difference, letter case
    // included, so an entry for a layout not listed here would never be required to show. While
    // the list is empty this call checks nothing.
    places.expectEveryKnownMet(
        {"PAYSLIPRPT", "PAYLRPT", "RPTOT", "RPTLOAN", "RPTLEAVE", "RPTITAX", "bonusrpt", "RPTBN2"});
    // The two counts have different units: compared goes up once per row, differing once per value
    // that is off, so one label wrong in left, top and ink adds 1 to the first and at least 3 to
    // the second.
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}

TEST_F(LabelPlacesPayLayouts, TheEsiReturnsPagesPlaceTheirLabelsAsDescribed)
{
    // A second employee, with a pay row in May that holds the ESI amounts, joins the one from
    // SetUp, whose January row has none set.
    test::masterRow(file, 2, "Bina Das", {{"esr", 1}, {"INSURANCE_NUMBER", "25"}});
    test::savedPayRow(file, 2, "2024", "May",
                      {{"esr", 1},
                       {"WORK_DAY", 24},
                       {"grand_total", 12345},
                       {"esi_employer", 4.75},
                       {"esi_employee_share", 216.04}});
    std::vector<EsiLine> lines;
    // Must come before both prints: it hands back the lines the front page is made from and
    // rebuilds the register that esiRegisterRows reads for the details. An empty message means
    // success.
    ASSERT_EQ(test::told(rebuildEsiRegister(test::workingBooks(), "2024", true, &lines)), QString());
    EsiFrontInput input;
    input.esiCode = QStringLiteral("ESI-1");
    input.factory = QStringLiteral("Vidya Trust");
    input.employerName = QStringLiteral("R. Menon");
    // Six dates, as many as the description has challan rows, date1 to date6.
    input.dates = {"5-5", "5-6", "5-7", "5-8", "5-9", "5-10"};
    PlaceCheck places({});
    // The caption "for Rs." stands six times on this page, so place decides. For the row at 2880,
    // 7200 the label there has distance 0, the one above at 6768 has 432 and the one to the right
    // at 10944 has 8064. Rows that give only a left, such as those for the instructions, choose by
    // that alone and have just that compared.
    check(fillEsiFrontPage(esiFrontPage(lines, input)), kEsiFrontPage, places);
    // The column numbers are matched as whole captions, so "7" does not take the label "7A".
    check(fillEsiDetails(esiRegisterRows(test::workingBooks())), kEsiDetails, places);
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}
