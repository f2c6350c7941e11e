#pragma once

#include "engine/config/settings.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/db/settings_row.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::config {

// The columns the configuration window reloads when it opens: its own and four that no window
// edits. The extra-panel and backup columns are not touched.
const std::vector<SettingColumn>& configurationLoadColumns();
// The columns its save writes, in stored order: the settings row's and the screen size.
const std::vector<SettingColumn>& configurationSaveColumns();
const std::vector<SettingColumn>& screenSaveColumns();

// The window's open: reads its columns of the settings and screen rows into the live settings;
// a row that cannot be read fails, naming it.
db::Result<void> reloadConfiguration(const db::Books& books);

// A setting as its box shows it: "0", "12", "0.5", or the text as stored.
QString settingText(const SettingColumn& column, const Settings& s);

// How a box's text becomes its setting when the window saves.
// A number box holding no number at all ("five"), or digits split by a blank ("1 2"), is
// refused whatever its class: reading it as 0 or 12 would store what nobody typed.
enum class BoxConversion {
    Number,       // empty is 0, else the leading number (rounded half to even for a whole)
    NotNegative,  // as Number, and below 0 gives 0
    Fraction,     // the leading number with its fraction, below 0 gives 0
    Trimmed,      // the whole trimmed text as a number; a number with more after it
                  // ("5 days") leaves the setting alone
    Text,         // empty is a single space, else the text as typed
    ReportType,   // as Number, but an empty box leaves the setting alone and is reported
};
BoxConversion conversionOf(const SettingColumn& column);

struct ConfigurationDraft {
    Settings settings;             // the current settings with the boxes' values put in
    bool reportTypeBlank = false;  // the report type box was empty and kept its setting
    QString refusedColumn;         // the first column whose box was refused; none stored then
};

// Turns the boxes' texts (by column name) into settings on a copy of `current`. A column
// without a text, and a number that does not fit its setting, keeps its current value.
ConfigurationDraft draftConfiguration(const QHash<QString, QString>& boxTexts,
                                      const Settings& current);

// Writes both rows in one transaction (nothing for a draft with a refused box); only when that
// committed do the saved columns become the live settings, so the program never runs on
// settings the data file does not hold; the failure, the driver's text, when nothing was stored.
db::Result<void> storeConfiguration(const db::Books& books, const ConfigurationDraft& draft);

// The configuration's party boxes change the fixed party with every key typed, before any
// save: the next bill takes the name as it stands in the box. Nothing is stored.
enum class FixedParty { Sale, Purchase };
void setFixedParty(FixedParty side, const QString& text);

// Names for the fixed party and type pick lists of the working year, in name order; the failure
// when the table cannot be read.
db::Result<QStringList> accountNames(const db::Books& books);
db::Result<QStringList> saleTypeNames(const db::Books& books);
inline constexpr char kSaleTypesUnreadable[] = "THE SALE TYPES COULD NOT BE READ";

// The name as the table stores it of the account or sale type called `text`, letter case
// ignored; nothing when there is none, the failure when the table cannot be read.
db::Result<std::optional<QString>> findAccountName(const db::Books& books, const QString& text);
db::Result<std::optional<QString>> findSaleTypeName(const db::Books& books, const QString& text);
inline constexpr const char* kSaleTypeUnreadable = "THE SALE TYPE COULD NOT BE READ";

}  // namespace lekha::config
