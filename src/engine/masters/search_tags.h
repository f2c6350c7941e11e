#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace lekha::masters {

// The row the search dialog picked, in the fields its tag names; a field the tag does not name
// stays empty or 0.
struct PickedRow {
    QString PICKED_CODE;
    QString PICKED_NAME;
    QString PICKED_FIELD3;
    QString PICKED_FIELD4;
    QString PICKED_FIELD5;
    QString PICKED_FIELD6;
    QString PICKED_FIELD7;
    QString DHSN;
    double PICKED_AMOUNT = 0;
    double PICKED_TAX = 0;
    double PICKED_DISC_PER = 0;
    double PICKED_REORDER = 0;
    double PICKED_OP_BAL = 0;
    double PICKED_CNV_FACTOR = 0;
    double PICKED_OP_AMOUNT = 0;
    double PICKED_MRP = 0;
    qint16 PICKED_ALT_OP_BAL = 0;
};

// One field of the pick result and the column of the picked row it receives.
struct PickField {
    using Member = std::variant<QString PickedRow::*, double PickedRow::*, qint16 PickedRow::*>;
    Member member;
    const char* column;
};

// A caller tag of the search dialog: the master's table, the column it lists (and matches at
// the pick, in that column's order) and what a pick hands back.
struct SearchTag {
    const char* tag;
    const char* table;
    bool yearTable;
    const char* listed;
    std::vector<PickField> fields;
};

const std::vector<SearchTag>& searchTags();
// The tag of that exact text; nullptr for any other (it names no table).
const SearchTag* searchTag(const QString& callerForm);

// The listed column of every row, in the tag's order; one entry per row. `error` receives the
// description when the table cannot be read (the list is then empty).
QStringList searchList(const db::Books& books, const SearchTag& tag, QString* error);

// The pick: the first row, in list order, whose listed column equals `chosen` exactly (letter
// case and blanks count). Its columns go into the tag's fields of the pick result; a column
// that holds no value gives an empty text or 0. None when no row matches (deleted or renamed
// since the list was built); the failure (heading kCodeMasterUnreadable) when the rows cannot
// be read.
db::Result<std::optional<PickedRow>> pickRow(const db::Books& books, const SearchTag& tag,
                                             const QString& chosen);

}  // namespace lekha::masters
