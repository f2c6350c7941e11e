/*
 * Fills the one live Settings object at start-up and keeps its backup location in step with the
 * data file. A load runs in a fixed order: blank object, start values, settings row, screen row,
 * stopping at the first row that fails.
 */
#include "engine/config/settings.h"

#include "engine/db/database.h"
#include "engine/db/settings_row.h"

#include <QSqlDatabase>

namespace lekha::config {

namespace {

// Printed terms; the two blanks after each number are part of the printed forms.
const char* const kTermLine2 =
    "2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be charged till the "
    "date of realization of the payment.";
const char* const kTermLine3 =
    "3)  Warranty of all items are covered by the principles or by their authorized service "
    "centres. We don't have any legal or financial liability for the same.";
const char* const kTermLine4 = "4)  Goods once sold cannot be exchanged or taken back";

}  // namespace

// Sets only the fields named here and leaves the rest of `s` alone, which is why loadSettings
// blanks the object first. No column list names these fields, so the row reads that follow have no
// entry for them.
void setStartValues(Settings& s)
{
    // The payroll institution's headings are installation texts: left empty rather than
    // invented.
    s.PAYROLL_HEADING1.clear();
    s.PAYROLL_HEADING2.clear();
    s.PRINT_ENABLED = true;
    s.GST_MODE = 1;
    s.BANK_LABEL = QStringLiteral("Bank Details : ");
    // Needs GST_MODE set first: with the 1 above the label is "PAN"; placed earlier, this would
    // test whatever `s` held before.
    s.PAN_LABEL = s.GST_MODE > 0 ? QStringLiteral("PAN") : QStringLiteral("Company's PAN ");
    s.TERM_LINE2 = QString::fromLatin1(kTermLine2);
    s.TERM_LINE3 = QString::fromLatin1(kTermLine3);
    s.TERM_LINE4 = QString::fromLatin1(kTermLine4);
    s.DECLARATION_LABEL = QStringLiteral("Declaration :-");
    s.POS_MODE.clear();
}

db::Result<void> loadSettings(QSqlDatabase& db)
{
    // Nothing of the data file read before survives: a restore reads another shop's file.
    Settings& live = *detail::live;
    // Assigned in place, so whoever holds the object's address sees the new values without being
    // told.
    live = Settings{};
    setStartValues(live);
    // With no data file open the start values stand and the load counts as a success.
    if (!db.isOpen())
        return {};
    if (const db::Result<void> r = readRow(db, QStringLiteral("RPTSS"), rptssColumns(), live); !r)
        return db::failureOf(QStringLiteral("The settings row"), r.failure());
    if (const db::Result<void> r = readRow(db, QStringLiteral("SC"), scColumns(), live); !r)
        return db::failureOf(QStringLiteral("The screen row"), r.failure());
    return {};
}

// Asks the data file, not the live settings; a missing row and a null value both come back as
// empty text, apart from a failed read.
db::Result<QString> storedBackupFile(const db::Books& books)
{
    const db::Result<std::optional<QString>> stored =
        db::firstText(QStringLiteral("SELECT D_BKP_FL FROM RPTSS"), {}, books.db());
    if (!stored)
        return db::failureOf(QStringLiteral("The settings row"), stored.failure());
    return stored->value_or(QString());
}

db::Result<void> storeBackupFile(const db::Books& books, const QString& typed)
{
    Settings next;  // the write names this one column only
    const QString trimmed = typed.trimmed();
    next.D_BKP_FL = trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
    // `next` holds defaults in its other fields, so the name list must stay at this one column or
    // the write would put those defaults over stored settings.
    db::Result<void> written = writeRow(books.db(), QStringLiteral("RPTSS"), rptssColumns(), next,
                                        {QStringLiteral("D_BKP_FL")});
    // Only after the write succeeded, so a failed one leaves the live location as it was.
    if (written)
        detail::live->D_BKP_FL = next.D_BKP_FL;
    return written;
}

}  // namespace lekha::config
