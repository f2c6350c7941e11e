#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::masters {

// The nine short code lists, each kept by its own master window of one design.
enum class CodeMaster {
    SaleType,
    PaymentType,
    Brand,
    BrandName,
    Unit,
    ProductGroup,
    BillSundry,
    District,
    State,
};

// What a master's boxes hold, as typed. Only the fields of the master's table matter.
enum class Field {
    Code,
    Name,
    Zero,       // a column every written row gets 0 in
    Type,       // SU_TYPE
    Effect,     // SU_EF
    Amount,     // SU_AMT, the typed text as one number (grouping commas allowed)
    Primary,    // DFTY
    Under,      // DPNAME
    StateCode,  // WR_NO of a district
    StateName,  // WR_NAME of a district
};

struct CodeEntry {
    QString code;
    QString name;
    QString type;
    QString effect;
    QString amount;
    QString primary;
    QString under;
    QString stateCode;
    QString stateName;

    QString& operator[](Field f);
    const QString& operator[](Field f) const;
};

struct Column {
    const char* name;
    Field field;
};

// A further check on a box the master has beyond code and name, in the order they run.
struct ExtraCheck {
    Field field;
    const char* emptyMessage;  // nullptr: an empty box gets one blank instead
};

struct CodeMasterConfig {
    CodeMaster kind;
    const char* window;  // the window's name, as the menu opens it
    const char* caption;
    const char* table;  // base name
    bool yearTable;     // year-prefixed
    const char* codeColumn;
    const char* nameColumn;
    std::vector<Column> columns;  // stored order: the order of the insert
    std::vector<Field> updated;   // what UPDATE writes, by code
    const char* searchTag;        // the search tag whose table FIND lists
    const char* duplicateName;    // SAVE's refusal of a stored name; nullptr: names may repeat
    bool uniqueCodes;             // a code that a row has already is refused on SAVE
    bool checksCode;              // an empty code box is refused
    const char* emptyCode;
    // An empty name box, or one of blanks only, is refused with this message: no entry of a
    // code master is stored without a name.
    const char* emptyName;
    Field emptyNameFocus;       // where the focus goes when the name is refused
    bool emptyNameInformation;  // that message carries the information icon
    std::vector<ExtraCheck> extraChecks;
};

const std::vector<CodeMasterConfig>& codeMasters();
const CodeMasterConfig& config(CodeMaster kind);

// The quoted table name for the working year.
QString tableOf(const db::Books& books, const CodeMasterConfig& c);
// The table name as the window keeps it in its hidden box: "4CCAT", "WR_MAST".
QString plainTableName(const db::Books& books, const CodeMasterConfig& c);

// The result of an operation: what happened and the text the window shows (may be empty).
enum class Outcome {
    Done,       // saved, updated or deleted
    Kept,       // group update of the group's own name: the boxes keep what they show
    Duplicate,  // refused: the name (or code) is stored already
    NotFound,   // nothing to act on, nothing shown
    Refused,    // a check failed
    Failed,     // the data file refused; message is "ERROR" and the description
};

struct [[nodiscard]] Result {
    Outcome outcome = Outcome::Done;
    QString message;
    Field focus = Field::Name;  // Refused: the box the focus goes to, where that box is shown
    bool information = false;   // Refused: shown with the information icon
};

// The checks before SAVE, UPDATE and DELETE. They may change the entry: an empty name or
// under group becomes one blank, a negative default value "0"; the window shows it again.
Result checkFields(CodeMaster kind, CodeEntry& entry);

// The next code to propose: the largest stored code plus one, 1 for an empty table; the failure
// when the codes cannot be read.
db::Result<qint64> nextCode(const db::Books& books, CodeMaster kind);
inline constexpr char kCodeMasterUnreadable[] = "THE MASTER COULD NOT BE READ";

// SAVE: the name refused when it is stored already (letter case not counting) where the
// master refuses repeats, the code refused where codes are unique, then one row inserted.
// The entry has passed checkFields.
Result save(const db::Books& books, CodeMaster kind, const CodeEntry& entry);

// UPDATE of the rows with the entry's code: "DATA UPDATED", also when no row has it.
Result update(const db::Books& books, CodeMaster kind, const CodeEntry& entry);

// DELETE of the rows with the entry's code: "DATA DELETED", also when no row has it.
Result remove(const db::Books& books, CodeMaster kind, const CodeEntry& entry);

// The row a typed code names. Done: `found` holds it; NotFound; Failed with the message.
struct Loaded {
    Result result;
    CodeEntry found;
};
Loaded loadByCode(const db::Books& books, CodeMaster kind, const QString& codeText);

// The product group's UPDATE acts on the group the window last had picked, by its stored name
// and code: "DATA UPDATED" (renamed), "GROUP UPDATED SUCCESSFULLY" (Kept: its own name) or
// "FEE NAME ALREADY EXSIST" (another group has the name).
Result updateGroup(const db::Books& books, const CodeEntry& entry, const QString& pickedName,
                   const QString& pickedCode);

// The product group's DELETE, by name: NotFound (nothing shown) when no group has it.
Result removeGroup(const db::Books& books, const CodeEntry& entry);

// Every stored name, in name order (for the windows' own lists); the failure (heading
// kCodeMasterUnreadable) when the master cannot be read.
db::Result<QStringList> allNames(const db::Books& books, CodeMaster kind);

// The first row whose name equals `name`, letter case not counting; code and name as stored.
// The failure when the table cannot be read.
db::Result<std::optional<CodeEntry>> findByName(const db::Books& books, CodeMaster kind,
                                                const QString& name);

// A number as the boxes show it: plain decimal digits, no grouping, no trailing zeros.
QString plainNumber(double value);

// A stored value as the boxes and lists show it: a null is empty, a fractional column's value
// is a plain number (plainNumber), anything else its text.
QString textOf(const QVariant& value);

}  // namespace lekha::masters
