/*
 * Moves the extra panel's values between their texts and the RPTSS row, led by the shared column
 * table instead of fields named one by one. One list of names drives both load and save, so the
 * two cover the same columns. A save converts every text into a local Settings before it opens its
 * transaction, so a refused box ends it with the data file untouched.
 */
#include "engine/config/extra_settings.h"

#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/db/settings_row.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::config {

namespace {

// The pointer leads into the static list of rptssColumns, so it stays valid after the return; null
// means no entry has that name.
const SettingColumn* column(const QString& name)
{
    for (const SettingColumn& c : rptssColumns())
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

}  // namespace

QStringList extraSettingColumns()
{
    QStringList names;
    // D_REMI_AUTO is tagged Configuration in the table, so this filter passes over it and the
    // append below does not list it twice.
    for (const SettingColumn& c : rptssColumns())
        if (c.editor == SettingEditor::ExtraPanel)
            names << QString::fromLatin1(c.name);
    // Also kept by the configuration window; the later save wins.
    names << QStringLiteral("D_REMI_AUTO");
    return names;
}

std::optional<QMap<QString, QString>> loadExtraSettings(const db::Books& books, QString* error)
{
    QMap<QString, QString> values;
    const QStringList names = extraSettingColumns();
    for (const QString& name : names)
        values[name] = QString();
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(q, QStringLiteral("SELECT * FROM RPTSS"));
    // Two cases end here: the query failed, or it ran and found no row; only the first has a
    // driver's text to show.
    if (!found || !*found) {
        if (error)
            *error =
                QStringLiteral("The settings could not be read: %1")
                    .arg(found ? QStringLiteral("the settings row is missing.") : found.error());
        return std::nullopt;
    }
    const QSqlRecord record = q.record();
    for (const QString& name : names) {
        const int index = record.indexOf(name);
        if (index >= 0 && !q.value(index).isNull())
            values[name] = q.value(index).toString();
    }
    return values;
}

db::Result<QMap<QString, QString>> saveExtraSettings(const db::Books& books,
                                                     const QMap<QString, QString>& typed)
{
    Settings values;  // a scratch copy: the running settings stay as they are
    QMap<QString, QString> shown;
    for (const QString& name : extraSettingColumns()) {
        // Not null as long as every listed name, D_REMI_AUTO included, has an entry in
        // rptssColumns.
        const SettingColumn* c = column(name);
        // A name absent from `typed` counts as an empty text and blanks its column, so the caller
        // must pass the panel's whole set.
        const QString text = typed.value(name);
        if (c->type == SettingType::Text) {
            const QString value = text.isEmpty() ? QStringLiteral(" ") : text;
            values.*std::get<QString Settings::*>(c->member) = value;
            shown[name] = value;
            continue;
        }
        bool ok = true;
        // An empty text skips toInt and leaves ok true: "" gives 0, " 12 " gives 12, "12a" is
        // refused, and "32768" parses but fails the qint16 range below.
        const int number = text.isEmpty() ? 0 : text.trimmed().toInt(&ok);
        if (!ok || number < -32768 || number > 32767)
            return db::Failure{QStringLiteral("%1 must be a whole number.").arg(name)};
        values.*std::get<qint16 Settings::*>(c->member) = qint16(number);
        shown[name] = QString::number(number);
    }
    QSqlDatabase& db = books.db();
    db::Transaction t(db);
    db::Result<void> written = t.ok() ? writeRow(db, QStringLiteral("RPTSS"), rptssColumns(),
                                                 values, extraSettingColumns())
                                      : db::Failure{t.error()};
    if (written && !t.commit())
        written = db::Failure{t.error()};
    if (!written)
        return db::Failure{QStringLiteral("The settings were not stored: %1").arg(written.error())};
    return shown;
}

}  // namespace lekha::config
