#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QSqlRecord>
#include <QStringList>

using lekha::test::TestDataFile;

namespace {

struct TableLayout {
    const char* table;
    const char* columns;  // in stored order, separated by blanks
};

// Saves insert every column without a column list, so the order below is the stored format.
// The payment's and the receipt's lines keep what they paid on their bills after the columns
// of the format.
const TableLayout kLayouts[] = {
    {"4PAYMENT",
     "BILL_NO BILL_DT ac_NAME debit credit rem sh_nar BL_REM M_VOUCHER dsl DCL_DT SETTLED"},
    {"4RECEIVE",
     "BILL_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX DFNAME DAD1 "
     "D_TBL_P_NAME BREMARK DAD3 D_SALE_BILL D_MOB SETTLED"},
    {"4DREC",
     "BILL_NO BILL_DT TBL_NO TIME WT_NAME gross discp discount sv_amt net_amount noteS PAY_MODE "
     "payment dues BREMARK DBANK DBKDT"},
    {"4JOURNAL", "BILL_NO BILL_DT ac_NAME debit credit rem sh_nar BL_REM M_VOUCHER dsl"},
    {"4CONTRA", "BILL_NO BILL_DT ac_NAME debit credit rem sh_nar BL_REM M_VOUCHER dsl DCL_DT"},
    {"4CR_NOTE",
     "BILL_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX DFNAME DAD1 ADNO "
     "BREMARK DAD3 M_VOUCHER"},
    {"4KOT",
     "KOT_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX BLR BILL_NO D_USER "
     "D_UN D_HSN D_PD_TY P_NAME ADD1 ADD2 ADD3 D_MOB D_EMAIL D_GSTIN D_TOOTH_NO D_SHADE "
     "D_BILL_DT"},
    {"REMIN", "REMI_NO RDATE DES CP DTIME DTIME2 D_MOB D_rep"},
};

}  // namespace

TEST(VoucherTables, ANewDataFileKeepsEachVoucherAndOrderColumnInItsSavedPlace)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    for (const TableLayout& layout : kLayouts) {
        const QSqlRecord record = file.db().record(QString::fromLatin1(layout.table));
        QStringList actual;
        for (int i = 0; i < record.count(); ++i)
            actual << record.fieldName(i);
        EXPECT_EQ(actual.join(u' ').toStdString(), layout.columns) << layout.table;
    }
}
