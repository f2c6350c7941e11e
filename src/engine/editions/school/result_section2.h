#pragma once

#include "engine/db/books.h"
#include "engine/editions/school/result.h"

#include <QString>

#include <array>
#include <optional>

// The second section of the result card: 30 assessed areas, each a name and a descriptive
// indicator kept once for every student in RESULTM, and a grade typed for the card at hand.
// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::school {

inline constexpr int kSection2Areas = 30;
inline constexpr char kIndicatorMarker[] = "Descriptive Indicator";
inline constexpr char kHeadingGrade[] = "Grade";
inline constexpr char kDescriptionUpdated[] = "DESCRIPTION UPDATED";

// The window's boxes of area m (1 to 30): its name, indicator and grade.
QString areaNameBox(int m);
QString areaIndicatorBox(int m);
QString areaGradeBox(int m);
// The RESULTM columns of area m's name and indicator.
QString areaNameColumn(int m);
QString areaIndicatorColumn(int m);

// The area texts, area m at m - 1. A column without a value reads as none.
struct Section2Row {
    std::array<std::optional<QString>, kSection2Areas> names;
    std::array<std::optional<QString>, kSection2Areas> indicators;
};
// The first row of RESULTM; none when it has no row, the failure when it cannot be read.
db::Result<std::optional<Section2Row>> loadSection2(const db::Books& books);
inline constexpr char kSection2Unreadable[] = "THE SECOND SECTION COULD NOT BE READ";

// One statement writes the 60 texts into every row of RESULTM. Returns kDescriptionUpdated
// after the commit, else why nothing changed.
ResultSave saveSection2(const db::Books& books, const std::array<QString, kSection2Areas>& names,
                        const std::array<QString, kSection2Areas>& indicators);

}  // namespace lekha::school
// NOLINTEND(readability-identifier-naming)
