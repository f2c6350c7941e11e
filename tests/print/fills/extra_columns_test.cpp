// The extra item columns' headings, allocated afresh on every print.
#include "print/fills/extra_columns.h"

#include "print/engine/layout_instance.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Switches chosen extra fields on, lets allocateExtraColumns give them the item columns and
// compares the headings that fillExtraColumnHeadings writes. fieldsOn builds the settings and
// headings() runs the two calls on a newly opened layout, so no case sees the captions of another.
// Fields are numbered from 1 and the settings arrays from 0.
BillPrintSettings fieldsOn(std::initializer_list<int> fields, qint16 on = 1)
{
    BillPrintSettings s;
    // The seven fields are all captioned, switched on or not, so a field that takes a column
    // wrongly shows up by its name.
    for (int f = 1; f <= 7; ++f)
        s.D_OTH_FLD[f - 1] = QStringLiteral("F%1").arg(f);
    for (int f : fields)
        s.D_OTH_FLD_P[f - 1] = on;
    return s;
}

QStringList headings(const char* layout, const BillPrintSettings& s,
                     InvoiceStyle::FirstColumn first)
{
    LayoutInstance l = LayoutInstance::open(QString::fromLatin1(layout), nullptr);
    fillExtraColumnHeadings(l, allocateExtraColumns(s), s, first);
    QStringList out;
    for (const char* name : {"LBL_COMP", "LBL_PACK", "LBL_BATCH", "LBL_EXP"})
        out << l.control(QString::fromLatin1(name))->caption;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(l.skipped().empty()) << layout;
    return out;
}

}  // namespace

TEST(ExtraColumns, SwitchedOnFieldsTakeTheFirstFreeSlotsInFieldOrder)
{
    // The first column's heading by each of its three rules: the layout's own always, only
    // while a field takes the column, or the caption of the field that takes it.
    using First = InvoiceStyle::FirstColumn;
    // There are four columns, so with all seven fields on, 1 to 4 are placed and 5 to 7 get none.
    // Gaps close up: 1, 3, 5 and 7 fill the four in that order.
    const struct {
        std::initializer_list<int> on;
        QStringList rest;  // LBL_PACK, LBL_BATCH, LBL_EXP
        const char* stored;
        const char* whenTaken;
        const char* captioned;
    } cases[] = {
        {{}, {"", "", ""}, "Company", "", ""},
        {{1}, {"", "", ""}, "Company", "Company", "F1"},
        {{2}, {"", "", ""}, "Company", "Company", "F2"},
        {{1, 2}, {"F2", "", ""}, "Company", "Company", "F1"},
        {{2, 3}, {"F3", "", ""}, "Company", "Company", "F2"},
        {{1, 3, 5, 7}, {"F3", "F5", "F7"}, "Company", "Company", "F1"},
        {{4, 5, 6, 7}, {"F5", "F6", "F7"}, "Company", "Company", "F4"},
        {{2, 3, 4, 5, 6, 7}, {"F3", "F4", "F5"}, "Company", "Company", "F2"},
        {{1, 2, 3, 4, 5, 6, 7}, {"F2", "F3", "F4"}, "Company", "Company", "F1"},
    };
    for (const auto& c : cases) {
        for (const char* layout : {"RPTIGST", "RPTZORM_DMP"}) {
            // The rule for the first column changes its own heading only; the other three must
            // come out the same under each rule.
            for (const auto& [first, heading] : {std::pair{First::Stored, c.stored},
                                                 std::pair{First::StoredWhenTaken, c.whenTaken},
                                                 std::pair{First::Captioned, c.captioned}})
                EXPECT_EQ(headings(layout, fieldsOn(c.on), first),
                          QStringList{QString::fromLatin1(heading)} + c.rest)
                    << layout << " " << int(first);
        }
    }
}

TEST(ExtraColumns, ASwitchAboveZeroIsOnAndZeroOrLessIsOff)
{
    for (qint16 on : {1, 2, 100})
        EXPECT_EQ(allocateExtraColumns(fieldsOn({3}, on)).field[0], 3) << on;
    // taken() counts the columns from 1, while field[] above is indexed from 0; both lines look at
    // the first column.
    for (qint16 off : {0, -1})
        EXPECT_FALSE(allocateExtraColumns(fieldsOn({3}, off)).taken(1)) << off;
    const ExtraColumns all = allocateExtraColumns(fieldsOn({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(all.field, (std::array<int, 4>{1, 2, 3, 4}));
}
