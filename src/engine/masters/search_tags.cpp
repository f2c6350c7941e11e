/*
 * Maps a caller's tag to a master table, lists one column of that table and turns a chosen text
 * back into a full row. A caller finds its tag with searchTag, shows what searchList returns and
 * passes the chosen text to pickRow. Both reads run the same statement, so they share one order,
 * but the pick queries the table afresh and sees changes made since the list was shown.
 */
#include "engine/masters/search_tags.h"

#include "engine/base/format.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/masters/code_master.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <type_traits>

namespace lekha::masters {

namespace {

using format::latin;

// Entries are filled by position: tag, table, whether the table name comes from the books, listed
// column, then pairs of target member and source column. The listed column has to be a real column
// of its table, as it also does the sorting. A member has no fixed meaning across tags:
// PICKED_AMOUNT takes PRICE under FRMSC but WR_NO under FRMWTM.
std::vector<SearchTag> buildTags()
{
    return {
        {"FRMSC",
         "SCHEEM",
         true,
         "SG_NAME",
         {{&PickedRow::PICKED_CODE, "SG_CODE"},
          {&PickedRow::PICKED_NAME, "SG_NAME"},
          {&PickedRow::PICKED_FIELD3, "GR_NAME"},
          {&PickedRow::PICKED_FIELD4, "DUN"},
          {&PickedRow::PICKED_FIELD5, "DBRAND"},
          {&PickedRow::PICKED_AMOUNT, "PRICE"},
          {&PickedRow::PICKED_TAX, "TAX"},
          {&PickedRow::PICKED_DISC_PER, "SDISP"},
          {&PickedRow::PICKED_REORDER, "DRDL"},
          {&PickedRow::PICKED_OP_BAL, "OP_BAL"},
          {&PickedRow::PICKED_CNV_FACTOR, "DCNVF"},
          {&PickedRow::PICKED_ALT_OP_BAL, "DALT_OP_BAL"},
          {&PickedRow::PICKED_FIELD6, "DAUN"},
          {&PickedRow::PICKED_FIELD7, "DCNV_TY"},
          {&PickedRow::PICKED_OP_AMOUNT, "DOP_AMT"},
          {&PickedRow::DHSN, "DHSN"},
          {&PickedRow::PICKED_MRP, "D_MRP"}}},
        // A group comes back with its name as the code and its code as the name.
        {"FRMFNA",
         "FEEN",
         true,
         "FEENAME",
         {{&PickedRow::PICKED_CODE, "FEENAME"},
          {&PickedRow::PICKED_FIELD6, "DFTY"},
          {&PickedRow::PICKED_FIELD7, "DPNAME"},
          {&PickedRow::PICKED_NAME, "FN_CODE"}}},
        {"FRMWR",
         "WR_MAST",
         false,
         "WR_NAME",
         {{&PickedRow::PICKED_CODE, "WR_NO"}, {&PickedRow::PICKED_NAME, "WR_NAME"}}},
        {"FRMWTM",
         "WTM",
         false,
         "WT_NAME",
         {{&PickedRow::PICKED_CODE, "WT_NO"},
          {&PickedRow::PICKED_NAME, "WT_NAME"},
          {&PickedRow::PICKED_AMOUNT, "WR_NO"},
          {&PickedRow::PICKED_FIELD4, "WR_NAME"}}},
        {"FRMGM",
         "BRAND",
         false,
         "GR_NAME",
         {{&PickedRow::PICKED_CODE, "GR_CODE"}, {&PickedRow::PICKED_NAME, "GR_NAME"}}},
        {"FRMCLA",
         "TBL",
         false,
         "TBL_NAME",
         {{&PickedRow::PICKED_CODE, "TBL_NO"}, {&PickedRow::PICKED_NAME, "TBL_NAME"}}},
        {"FRMFCAT",
         "FCAT",
         true,
         "FC_NAME",
         {{&PickedRow::PICKED_CODE, "FC_NO"}, {&PickedRow::PICKED_NAME, "FC_NAME"}}},
        {"FRMCAT",
         "CCAT",
         true,
         "CC_NAME",
         {{&PickedRow::PICKED_CODE, "CC_NO"}, {&PickedRow::PICKED_NAME, "CC_NAME"}}},
        {"FRMSUBA",
         "SUBM",
         true,
         "SU_NAME",
         {{&PickedRow::PICKED_CODE, "SU_NO"},
          {&PickedRow::PICKED_NAME, "SU_NAME"},
          {&PickedRow::PICKED_FIELD3, "SU_TYPE"},
          {&PickedRow::PICKED_FIELD4, "SU_EF"},
          {&PickedRow::PICKED_AMOUNT, "SU_AMT"}}},
        {"FRMUNM",
         "SAMPS",
         true,
         "UN_NAME",
         {{&PickedRow::PICKED_CODE, "UN_NO"}, {&PickedRow::PICKED_NAME, "UN_NAME"}}},
    };
}

QString tableName(const db::Books& books, const SearchTag& tag)
{
    // books.table() supplies the name for tags marked yearTable; the others use the literal name,
    // quoted.
    return tag.yearTable ? books.table(latin(tag.table)) : db::quoted(latin(tag.table));
}

// The type of the target member, not that of the database value, picks the conversion, so a new
// PickedRow field of one of the three types needs only an entry in the tag table. A field of a
// fourth type needs the variant extended and a branch here, or it would fall into the qint16 one.
// For that branch, 2.5 gives 2, 3.5 gives 4, and 40000, above 32767, gives 0.
void put(const PickField& f, const QVariant& v, PickedRow& g)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(g.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                g.*member = textOf(v);
            else if constexpr (std::is_same_v<T, double>)
                g.*member = v.isNull() ? 0.0 : v.toDouble();
            else
                // The nearest whole number, halves to the even one; a value that does not fit
                // gives 0, never what an earlier pick left.
                g.*member = v.isNull() ? qint16(0) : shell::toInt16(v.toDouble()).value_or(0);
        },
        f.member);
}

QString listStatement(const db::Books& books, const SearchTag& tag)
{
    // The column name enters the SQL unquoted, so a tag must hold a plain identifier there. The
    // chosen text never becomes part of the statement.
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2")
        .arg(tableName(books, tag), latin(tag.listed));
}

}  // namespace

const std::vector<SearchTag>& searchTags()
{
    // Built at the first call and constant from then on, which keeps the pointers handed out by
    // searchTag valid.
    static const std::vector<SearchTag> tags = buildTags();
    return tags;
}

const SearchTag* searchTag(const QString& callerForm)
{
    // The comparison minds letter case: "frmsc" finds nothing.
    for (const SearchTag& t : searchTags())
        if (callerForm == latin(t.tag))
            return &t;
    return nullptr;
}

QStringList searchList(const db::Books& books, const SearchTag& tag, QString* error)
{
    QSqlQuery q(books.db());
    QStringList names;
    if (!db::run(q, listStatement(books, tag), {}, error))
        return names;
    // Resolved once, before the loop, as the position is the same for every row. A table without
    // this column has already failed in the ORDER BY.
    const int listed = q.record().indexOf(latin(tag.listed));
    while (q.next())
        names << textOf(q.value(listed));
    // A list read in part lists nothing.
    if (!db::allRead(q, error))
        return {};
    return names;
}

db::Result<std::optional<PickedRow>> pickRow(const db::Books& books, const SearchTag& tag,
                                             const QString& chosen)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, listStatement(books, tag), {}, &error))
        return db::Failure{error};
    const QSqlRecord record = q.record();
    const int listed = record.indexOf(latin(tag.listed));
    while (q.next()) {
        // Compared here, not in SQL: the name columns ignore letter case, the pick does not.
        if (textOf(q.value(listed)) != chosen)
            continue;
        // Created anew for the match, so members the tag doesn't name keep their empty or 0
        // defaults.
        PickedRow picked;
        for (const PickField& f : tag.fields) {
            // A column missing from the table gives -1 and then a null value, so its member ends
            // up empty or 0 and the pick still succeeds.
            const int i = record.indexOf(latin(f.column));
            put(f, i >= 0 ? q.value(i) : QVariant(), picked);
        }
        // Ends at the first match. If two rows hold the same listed text, the later one can't be
        // reached through this function, whichever list entry was clicked.
        return std::optional(picked);
    }
    // A row not read may be the one chosen: no "none picked" then.
    if (!db::allRead(q, &error))
        return db::Failure{error};
    // A successful result with nothing in it: every row was read and none matched. Callers have to
    // test for failure first, then for an empty optional.
    return std::optional<PickedRow>();
}

}  // namespace lekha::masters
