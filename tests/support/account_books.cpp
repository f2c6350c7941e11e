#include "support/account_books.h"

#include "engine/db/database.h"
#include "support/test_data_file.h"

namespace lekha::test {

void seedAccountBooks(TestDataFile& file, const QString& name, int year)
{
    auto t = [year](const char* base) { return db::yt(QString::fromLatin1(base), year); };
    file.exec(
        QStringLiteral("INSERT INTO %1 (P_NAME, add1, D_MOB) VALUES (?, 'old', '1')").arg(t("KOT")),
        {name});
    for (const char* lines : {"SALES", "PUR", "PURCHASE", "SRR", "PRR", "ST_PUR", "ST_RET"})
        file.exec(QStringLiteral("INSERT INTO %1 (WT_NAME, DFNAME, MOB, LST) VALUES (?, 'old', "
                                 "'1', 'old')")
                      .arg(t(lines)),
                  {name});
    for (const char* vouchers : {"PAYMENT", "JOURNAL", "CONTRA"})
        file.exec(QStringLiteral("INSERT INTO %1 (ac_name, debit) VALUES (?, 10)").arg(t(vouchers)),
                  {name});
    file.exec(QStringLiteral("INSERT INTO %1 (WT_NAME, DFNAME, D_TBL_P_NAME) VALUES (?, 'kept', ?)")
                  .arg(t("RECEIVE")),
              {name, name});
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, ac_name1) VALUES (?, 'CASH')").arg(t("LEDGER")),
              {name});
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, ac_name1) VALUES ('CASH', ?)").arg(t("LEDGER")),
              {name});
    for (const char* notes : {"CR_NOTE", "DR_NOTE"})
        file.exec(
            QStringLiteral("INSERT INTO %1 (WT_NAME, DFNAME) VALUES (?, 'old')").arg(t(notes)),
            {name});
    for (const char* headers :
         {"DSALE", "DPUR", "DSRR", "DPRR", "ST_DPUR", "ST_DRET", "DREC", "CR_NT", "DR_NT"})
        file.exec(
            QStringLiteral("INSERT INTO %1 (WT_NAME, PAY_MODE) VALUES (?, ?)").arg(t(headers)),
            {name, name});
    for (const char* sundries : {"SUND", "ST_PSUND"})
        file.exec(QStringLiteral("INSERT INTO %1 (SUN_PARTY) VALUES (?)").arg(t(sundries)), {name});
    file.exec(QStringLiteral("INSERT INTO %1 (SUND_PARTY) VALUES (?)").arg(t("SRSUND")), {name});
    for (const char* sundries : {"PSUND", "PRSUND", "ST_RETsund"})
        file.exec(QStringLiteral("INSERT INTO %1 (WT_NAME) VALUES (?)").arg(t(sundries)), {name});
    file.exec(QStringLiteral("INSERT INTO %1 (P_NAME) VALUES (?)").arg(t("KOT_WR")), {name});
}

const QStringList& accountBookPlaces()
{
    static const QStringList places = {
        "KOT.P_NAME",         "PURCHASE.WT_NAME",  "SALES.WT_NAME",        "PUR.WT_NAME",
        "SRR.WT_NAME",        "PRR.WT_NAME",       "ST_PUR.WT_NAME",       "ST_RET.WT_NAME",
        "PAYMENT.ac_name",    "JOURNAL.ac_name",   "CONTRA.ac_name",       "RECEIVE.WT_NAME",
        "LEDGER.NAME",        "LEDGER.ac_name1",   "CR_NOTE.WT_NAME",      "DR_NOTE.WT_NAME",
        "DSALE.WT_NAME",      "DPUR.WT_NAME",      "DSRR.WT_NAME",         "DPRR.WT_NAME",
        "ST_DPUR.WT_NAME",    "ST_DRET.WT_NAME",   "DREC.WT_NAME",         "CR_NT.WT_NAME",
        "DR_NT.WT_NAME",      "DSALE.PAY_MODE",    "DPUR.PAY_MODE",        "DSRR.PAY_MODE",
        "DPRR.PAY_MODE",      "ST_DPUR.PAY_MODE",  "ST_DRET.PAY_MODE",     "DREC.PAY_MODE",
        "CR_NT.PAY_MODE",     "DR_NT.PAY_MODE",    "RECEIVE.D_TBL_P_NAME", "SUND.SUN_PARTY",
        "PSUND.WT_NAME",      "SRSUND.SUND_PARTY", "PRSUND.WT_NAME",       "ST_PSUND.SUN_PARTY",
        "ST_RETsund.WT_NAME", "KOT_WR.P_NAME",
    };
    return places;
}

int rowsNaming(TestDataFile& file, const QString& place, const QString& name, int year)
{
    const QStringList p = place.split(u'.');
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                    .arg(db::yt(p[0], year), p[1]),
                {name})
        .toInt();
}

}  // namespace lekha::test
