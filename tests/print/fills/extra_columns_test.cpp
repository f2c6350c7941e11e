// The extra item columns' headings, allocated afresh on every print.
#include "print/fills/extra_columns.h"

#include "print/engine/layout_instance.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

BillPrintSettings fieldsOn(std::initializer_list<int> fields, qint16 on = 1)
{
    BillPrintSettings s;
    for (int f = 1; f <= 7; ++f)
        s.D_OTH_FLD[f - 1] = QStringLiteral("F%1").arg(f);
    for (int f : fields)
        s.D_OTH_FLD_P[f - 1] = on;
    return s;
}

QStringList headings(const char* layout, const BillPrintSettings& s)
{
    LayoutInstance l = LayoutInstance::open(QString::fromLatin1(layout));
    fillExtraColumnHeadings(l, allocateExtraColumns(s), s);
    QStringList out;
    for (const QString& name : extraColumnHeadings())
        out << l.control(name)->caption;
    EXPECT_TRUE(l.skipped().empty()) << layout;
    return out;
}

}  // namespace

TEST(ExtraColumns, SwitchedOnFieldsTakeTheFirstFreeSlotsInFieldOrder)
{
    const struct {
        std::initializer_list<int> on;
        QStringList headings;  // LBL_COMP, LBL_PACK, LBL_BATCH, LBL_EXP
    } cases[] = {
        {{}, {"", "", "", ""}},
        {{1}, {"Company", "", "", ""}},
        {{2}, {"F2", "", "", ""}},
        {{1, 2}, {"Company", "F2", "", ""}},
        {{2, 3}, {"F2", "F3", "", ""}},
        {{1, 3, 5, 7}, {"Company", "F3", "F5", "F7"}},
        {{4, 5, 6, 7}, {"F4", "F5", "F6", "F7"}},
        {{2, 3, 4, 5, 6, 7}, {"F2", "F3", "F4", "F5"}},
        {{1, 2, 3, 4, 5, 6, 7}, {"Company", "F2", "F3", "F4"}},
    };
    for (const auto& c : cases) {
        for (const char* layout : {"RPTIGST", "RPTZORM_DMP"})
            EXPECT_EQ(headings(layout, fieldsOn(c.on)), c.headings) << layout;
    }
}

TEST(ExtraColumns, ASwitchAboveZeroIsOnAndZeroOrLessIsOff)
{
    for (qint16 on : {1, 2, 100})
        EXPECT_EQ(allocateExtraColumns(fieldsOn({3}, on)).field[0], 3) << on;
    for (qint16 off : {0, -1})
        EXPECT_FALSE(allocateExtraColumns(fieldsOn({3}, off)).taken(1)) << off;
    const ExtraColumns all = allocateExtraColumns(fieldsOn({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(all.field, (std::array<int, 4>{1, 2, 3, 4}));
}
