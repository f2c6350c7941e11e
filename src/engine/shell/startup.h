#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class QSqlDatabase;
class QSqlRecord;

namespace lekha::shell {

struct Globals;

// The main window's caption.
QString mainWindowCaption();

// The fixed print texts and switches, set before anything is read from the data file.
void setStartValues(Globals& g);

// The whole start-up over the open connection: the start values, the working year (the highest
// year code), the settings row, the working year's company row and the screen row. Nothing is
// reported: a closed connection, a missing table, row or column, a null or an unreadable value
// leaves the values concerned as they were.
void runStartUp(QSqlDatabase& db, Globals& g);

// The highest year code of the year table; none when the table is empty or unreadable.
std::optional<qint16> highestYearCode(QSqlDatabase& db);

// Whether the company's phone and e-mail lines get their captions ("Ph. No. : ", "Email : ")
// in front: the start-up and the year selection put them there, the company save keeps the
// lines as typed.
enum class PhoneLines { Captioned, AsStored };

// The one reader of a year row into the year and company globals, for the start-up, the year
// selection, the company save and the restore. A null or missing text column gives an empty
// text; a null or unreadable year or date leaves its global as it was. The payee line and the
// tax-id caption are made afresh from what was read.
void readYearRecord(const QSqlRecord& row, Globals& g, PhoneLines phones);

// Reads the year row of `yearCode` by readYearRecord. Returns false, changing nothing, when
// there is no such row.
bool readYearRow(QSqlDatabase& db, qint16 yearCode, Globals& g,
                 PhoneLines phones = PhoneLines::Captioned);

// Makes `yearCode` the working year and reads its year row; for the windows that change the
// working year after the start (year selection, restore).
bool loadWorkingYear(QSqlDatabase& db, qint16 yearCode, Globals& g);

// What the start-up does with the settings it has read.
bool showsGstReport(const Globals& g);     // the GST REPORT menu item
bool showsWarranty(const Globals& g);      // the WARRANTY menu
bool opensReorderList(const Globals& g);   // the reorder list at start
bool opensReminderList(const Globals& g);  // the reminder list, once after any login

}  // namespace lekha::shell
