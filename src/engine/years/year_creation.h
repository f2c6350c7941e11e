#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace lekha::shell {
struct Session;
}

namespace lekha::years {

inline constexpr const char* kYearCreated = "FINIANCIAL YEAR CREATED SUCCESSFULLY";
inline constexpr const char* kYearLabelExists = "THIS FINANCIAL YEAR ALREADY EXISTS";
inline constexpr const char* kNextYearExists =
    "THE NEXT FINANCIAL YEAR IS ALREADY CREATED. OPEN THE WINDOW AGAIN.";

// The year's label: "start - end", then "( short name )" when the short name holds more than
// blanks; its leading blanks go, its trailing blanks stay.
QString yearLabel(const QString& startText, const QString& endText, const QString& shortName);

// The company lines a new year's row starts with: those of the working context, the phone and
// e-mail lines as the working year stores them (without the captions the start-up puts before
// them), and no invoice series. The failure when the working year's row cannot be read.
struct CompanyLines {
    QString cadd2, cadd3, cadd4, cadd5, cadd6, cadd7, cadd8, cadd9, cadd10;
    QString compN, compLogo, tm1, tm2, tm3, tm4, distState;
};
db::Result<CompanyLines> companyForNewYear(const db::Books& books, const shell::Session& s);

struct NewYear {
    QString startText;  // the date boxes as they read, dd/mm/yyyy
    QString endText;
    QString shortName;
};

struct [[nodiscard]] CreateYearResult {
    bool created = false;
    qint16 code = 0;  // the new year's code when created
    QString message;  // to show either way
};

// Creates the year after `source` (the newest year when the creation window opened): each
// table of the year set under the new code, shaped like the source year's with its keys and
// indexes, with the source's rows where the set says so and empty otherwise, then the new year's
// row. All in one transaction: on any failure nothing is left. A table the new code already
// has is kept as it is. Sets TARGET_YEAR_CODE to the new code after the commit; the working
// year does not change.
CreateYearResult createYear(const db::Books& source, const NewYear& year,
                            const CompanyLines& company);

// Creates under `toTable` each index of `fromTable`, named after the new table.
db::Result<void> copyIndexes(const db::Books& books, const QString& fromTable,
                             const QString& toTable);

}  // namespace lekha::years
