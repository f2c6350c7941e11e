/*
 * Checks that sixteen tables of the working year, in a newly made data file, store their columns
 * under the names and in the order listed here. The lists in the test are the expected side; the
 * stored side comes from SQLite's own table description, read through the program's open
 * connection, so the TestDataFile has to be alive while columnsOf() runs. Both sides are compared
 * as one text joined with spaces, so a column missing, added, renamed or moved fails the check of
 * its table.
 */
#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Column names of a working-year table in stored order.
QStringList columnsOf(const QString& base)
{
    // Stays empty when the statement fails or the table does not exist, since SQLite answers
    // table_info for an unknown table with no rows; an empty list then fails the comparison.
    QStringList names;
    // table_info gives one row per column in stored order, with the column's name in field 1,
    // after its number.
    QSqlQuery q(db::connection());
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(db::yt(base))))
        while (q.next())
            names << q.value(1).toString();
    return names;
}

}  // namespace

// The saves insert every value without a column list, so a column out of place would put a
// party's mobile number into its GSTIN, or a batch into an expiry date.
TEST(ReturnAndJournalTables, ANewDataFileStoresEveryColumnWhereTheSavesWriteIt)
{
    // This file is also the one db::connection() reads, which columnsOf() relies on.
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    // Each list is the table's full order and is compared with case, so SRR's dad3 and PRR's DAD3
    // are not interchangeable. Tables that look alike differ in places: ST_PUR has BL_REM right
    // after TIN, while ST_RET has D_SPARE2 there and BL_REM after D_HSN_CODE. In DSRR and DPRR the
    // columns from DISCP to DBKDT stand last, which is where SQLite's ALTER TABLE puts an added
    // column. A column added to one of these tables has to be added to its list at the same place.
    const struct {
        const char* base;
        const char* columns;
    } cases[] = {
        {"SRR",
         "BILL_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX DFNAME DAD1 "
         "DCLASS SPARE1 dad3 PH MOB fax EMAIL LST CST TIN bl_rem DIT_SL DBFD_RATE DAfd_rate "
         "DIST_unit D2nd_unit Dsdisp Ddis_amt DTAX_AMT dcnvf dcnv_ty dpr_ex_tx dpr_ex_tx_amt "
         "dQTY_2ND_UN DRATE_2ND_UN RAFD_2ND_UN D_SGST_P D_CGST_P D_SGST_AMT D_CGST_AMT "
         "D_HSN_CODE D_batch D_exp_dt D_MFG_DT D_MRP D_SALE_PR D_PACKING D_mfg D_SCH_DEALS "
         "D_SCH_QTY D_tooth_no D_shade D_SL_NO"},
        {"DSRR",
         "BILL_NO BILL_DT WT_NAME GROSS NET_AMOUNT PAY_MODE PAYMENT DUES BREMARK DTX1_ON "
         "DTX1_PER DTX1_AMT DTX2_ON DTX2_PER DTX2_AMT DTX3_ON DTX3_PER DTX3_AMT DTX11_PER "
         "DTX11_AMT DTX22_PER DTX22_AMT DTX33_PER DTX33_AMT D_SALES_TY D_GSTIN D_OTHER_AMT "
         "D_DISC_TOT TOT_TaX DISCP DISCOUNT TX_PER SV_AMT FRPM FREIGHT NOTES DBANK DBKDT"},
        {"SRSUND", "BILL_NO SUND_DT SUND_PARTY SUND_SL DES1 DES2 DES3 DES4 DES5 DES6"},
        {"DNOTE_SRR", "DNT1 DNT2 DNT3 DNT4 DNT5 DNT6 DNT7 DNT8 DNT9 DNT10 NOTE_DT BILL_NO"},
        {"PRR",
         "BILL_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX DFNAME DAD1 "
         "DCLASS D_PTY_SPARE DAD3 PH MOB FAX EMAIL LST CST TIN BL_REM DIT_SL DBFD_RATE "
         "DAfd_rate DIST_unit D2nd_unit Dsdisp DDIS_AMT DTAX_AMT dcnvf dcnv_ty dpr_ex_tx "
         "dpr_ex_tx_amt dQTY_2ND_UN DRATE_2ND_UN RAFD_2ND_UN D_SGST_P D_CGST_P D_SGST_AMT "
         "D_CGST_AMT D_HSN_CODE D_batch D_exp_dt D_MFG_DT D_MRP D_SALE_PR D_PACKING D_mfg "
         "D_SCH_DEALS D_SCH_QTY D_tooth_no D_shade D_SL_NO"},
        {"DPRR",
         "BILL_NO BILL_DT WT_NAME GROSS NET_AMOUNT PAY_MODE PAYMENT DUES BREMARK DTX1_ON "
         "DTX1_PER DTX1_AMT DTX2_ON DTX2_PER DTX2_AMT DTX3_ON DTX3_PER DTX3_AMT TXP1_PER "
         "TXP1_AMT TXP2_PER TXP2_AMT TXP3_PER TXP3_AMT D_SALES_TY D_GSTIN D_OTHER_AMT "
         "D_DIS_TOT D_TOT_TX DISCP DISCOUNT TX_PER SV_AMT FRPM FREIGHT NOTES DBANK DBKDT"},
        {"PRSUND", "BILL_NO BILL_DT WT_NAME SL DES1 DES2 DES3 DES4 DES5 DES6"},
        {"DNOTE_PRR", "DNT1 DNT2 DNT3 DNT4 DNT5 DNT6 DNT7 DNT8 DNT9 DNT10 BILL_DT BILL_NO"},
        {"ST_PUR",
         "BILL_NO BILL_DT TIME TBL_NO WT_NAME SL ICODE ITEM QTY RATE AMOUNT TAX DFNAME DAD1 "
         "DCLASS D_SPARE1 DAD3 PH MOB FAX EMAIL LST CST TIN BL_REM DIT_SL DBFD_RATE DAfd_rate "
         "DIST_unit D2nd_unit Dsdisp Ddis_amt DTAX_AMT dcnvf dcnv_ty dpr_ex_tx dpr_ex_tx_amt "
         "dQTY_2ND_UN DRATE_2ND_UN RAFD_2ND_UN D_SGST_P D_CGST_P D_SGST_AMT D_CGST_AMT "
         "D_HSN_CODE d_pty_bill D_batch D_exp_dt D_MFG_DT D_MRP D_SALE_PR D_PACKING D_mfg "
         "D_GRID_MRP D_GRID_SLNO D_SL_NO"},
        {"ST_DPUR",
         "BILL_NO BILL_DT WT_NAME GROSS NET_AMOUNT PAY_MODE PAYMENT DUES BREMARK DTX1_ON "
         "DTX1_PER DTX1_AMT DTX2_ON DTX2_PER DTX2_AMT DTX3_ON DTX3_PER DTX3_AMT DTX11_PER "
         "DTX11_AMT DTX22_PER DTX22_AMT DTX33_PER DTX33_AMT d_pty_bill DCLASS LST D_SUND_TOT "
         "D_DIS_TOT TOT_TaX"},
        {"ST_PSUND", "BILL_NO BILL_DT SUN_PARTY SL DES1 DES2 DES3 DES4 DES5 DES6"},
        {"DNOTE_ST_PUR", "DNT1 DNT2 DNT3 DNT4 DNT5 DNT6 DNT7 DNT8 DNT9 DNT10 BILL_DT BILL_NO"},
        {"ST_RET",
         "BILL_NO BILL_DT TIME TBL_NO WT_NAME sl icode item qty RATE amount tax DFNAME DAD1 "
         "DCLASS D_SPARE1 DAD3 ph MOB fax email LST CST TIN D_SPARE2 DIT_SL DBFD_RATE "
         "DAfd_rate DIST_unit D2nd_unit Dsdisp Ddis_amt Dtax_amt dcnvf dcnv_ty dpr_ex_tx "
         "dpr_ex_tx_amt dQTY_2ND_UN DRATE_2ND_UN RAFD_2ND_UN D_SGST_P D_CGST_P D_SGST_AMT "
         "D_CGST_AMT D_HSN_CODE BL_REM D_batch D_exp_dt D_MFG_DT D_MRP D_SALE_PR D_PACKING "
         "D_mfg d_tooth_no d_shade D_OD_NO D_OD_DT D_SL_NO"},
        {"ST_DRET",
         "BILL_NO BILL_DT WT_NAME GROSS NET_AMOUNT PAY_MODE payment dues BREMARK DTX1_ON "
         "DTX1_PER DTX1_AMT DTX2_ON DTX2_PER DTX2_AMT DTX3_ON DTX3_PER DTX3_AMT DTX11_PER "
         "DTX11_AMT DTX22_PER DTX22_AMT DTX33_PER DTX33_AMT d_pty_bill D_SALES_TY D_GSTIN "
         "D_OTHER_AMT TOT_DIS TOT_TaX"},
        {"ST_RETsund", "BILL_NO BILL_DT WT_NAME SL DES1 DES2 DES3 DES4 DES5 DES6"},
        {"DNOTE_ST_RET", "DNT1 DNT2 DNT3 DNT4 DNT5 DNT6 DNT7 DNT8 DNT9 DNT10 BILL_DT BILL_NO"},
    };
    for (const auto& c : cases) {
        // Names the table in a failure below, as the comparison itself shows only the columns.
        SCOPED_TRACE(c.base);
        // For PRSUND the joined text has to hold ten names, from BILL_NO to DES6, with one space
        // between them.
        EXPECT_EQ(columnsOf(QString::fromLatin1(c.base)).join(u' ').toStdString(), c.columns);
    }
}
