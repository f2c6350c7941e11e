#pragma once

#include "engine/db/result.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class QSqlDatabase;
class QSqlRecord;

namespace lekha::config {
struct Settings;
}

namespace lekha::shell {

struct Session;

// The main window's caption.
QString mainWindowCaption();

// The company lines a print shows before any year row was read.
void setStartValues(Session& s);

// The whole start-up over the open connection: the settings (their start values, the settings
// row and the screen row), the session's start values, the working year (the highest year
// code) and its company row. A closed connection, a missing row or column, a null or an
// unreadable value leaves the values concerned as they were; settings or a year table that
// cannot be read fail the start-up, naming what could not be read: the program never works on
// start values standing in for the shop's own.
db::Result<void> runStartUp(QSqlDatabase& db);

// The highest year code of the year table; none when the table is empty, the failure when it
// cannot be read.
db::Result<std::optional<qint16>> highestYearCode(QSqlDatabase& db);

// Whether the company's phone and e-mail lines get their captions ("Ph. No. : ", "Email : ")
// in front: the start-up puts them there, the year selection and the company save keep the
// lines as stored.
enum class PhoneLines { Captioned, AsStored };

// The one reader of a year row into the year and company values of `s`, for the start-up, the
// year selection, the company save and the restore. A null or missing text column gives an
// empty text; a null or unreadable date leaves its value as it was. The payee line and the
// tax-id caption are made afresh from what was read, the caption by `settings`' GST_MODE.
void readYearRecord(const QSqlRecord& row, const config::Settings& settings, Session& s,
                    PhoneLines phones);
// The same into the working session, by the program's settings.
void readYearRecord(const QSqlRecord& row, PhoneLines phones);

// Reads the year row of `yearCode` into the working session by readYearRecord. Returns false,
// changing nothing, when there is no such row, and the failure when it cannot be read.
db::Result<bool> readYearRow(QSqlDatabase& db, qint16 yearCode,
                             PhoneLines phones = PhoneLines::Captioned);

// Makes `yearCode` the working year and reads its year row; for the windows that change the
// working year after the start (year selection, restore). A row that cannot be read leaves the
// working year as it was.
db::Result<bool> loadWorkingYear(QSqlDatabase& db, qint16 yearCode,
                                 PhoneLines phones = PhoneLines::Captioned);

// What the start-up does with the settings it has read.
bool showsGstReport(const config::Settings& s);    // the GST REPORT menu item
bool showsWarranty(const config::Settings& s);     // the WARRANTY menu
bool opensReorderList(const config::Settings& s);  // the reorder list at start
// the reminder list, once after any login
bool opensReminderList(const config::Settings& s, const Session& session);

}  // namespace lekha::shell
