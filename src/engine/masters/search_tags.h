#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <variant>
#include <vector>

namespace lekha::shell {
struct Globals;
}

namespace lekha::masters {

// One field of the pick result and the column of the picked row it receives.
struct PickField {
    using Member =
        std::variant<QString shell::Globals::*, double shell::Globals::*, qint16 shell::Globals::*>;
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
QStringList searchList(const SearchTag& tag, QString* error = nullptr);

// The pick: the first row, in list order, whose listed column equals `chosen` exactly (letter
// case and blanks count). Its columns go into the tag's fields of the pick result; a column
// that holds no value gives an empty text or 0. False when no row matches (deleted or renamed
// since the list was built): nothing is written then.
bool pickRow(const SearchTag& tag, const QString& chosen, shell::Globals& g);

}  // namespace lekha::masters
