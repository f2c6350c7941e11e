#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::years {

// One financial year as the year lists show it.
struct YearEntry {
    qint16 code = 0;
    QString label;  // FFYR.remarks
};

// Every year that has a label, in ascending code order; the failure when the year table cannot
// be read.
db::Result<std::vector<YearEntry>> yearList(const db::Books& books);

// The code of the year whose label equals `label` (letter case ignored, as the column compares);
// of two such years the one with the lower code. None when no year carries the label; the
// failure when the year table cannot be read.
db::Result<std::optional<qint16>> yearCodeOfLabel(const db::Books& books, const QString& label);

// Makes `code` the working year and reloads the whole working context from its year row: the
// phone and e-mail lines as stored (no captions in front), the payee line and the tax-id
// caption made afresh. False, changing nothing, when the year has no row; the failure, changing
// nothing, when it cannot be read.
db::Result<bool> reloadWorkingContext(const db::Books& books, qint16 code);

// Financial Year > Select: the year of `label` becomes the working year. False, changing
// nothing, when no year carries the label; the failure, changing nothing, when the years cannot
// be read.
db::Result<bool> selectWorkingYear(const db::Books& books, const QString& label);

inline constexpr const char* kYearsUnreadable = "THE FINANCIAL YEARS COULD NOT BE READ";

}  // namespace lekha::years
