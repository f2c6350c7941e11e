#include "engine/masters/search_tags.h"

#include "engine/db/database.h"
#include "engine/masters/code_master.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"
#include "engine/shell/typed_number.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <type_traits>

namespace lekha::masters {

namespace {

using format::latin;

using shell::Globals;

std::vector<SearchTag> buildTags()
{
    return {
        {"FRMSC",
         "SCHEEM",
         true,
         "SG_NAME",
         {{&Globals::PICKED_CODE, "SG_CODE"},
          {&Globals::PICKED_NAME, "SG_NAME"},
          {&Globals::PICKED_FIELD3, "GR_NAME"},
          {&Globals::PICKED_FIELD4, "DUN"},
          {&Globals::PICKED_FIELD5, "DBRAND"},
          {&Globals::PICKED_AMOUNT, "PRICE"},
          {&Globals::PICKED_TAX, "TAX"},
          {&Globals::PICKED_DISC_PER, "SDISP"},
          {&Globals::PICKED_REORDER, "DRDL"},
          {&Globals::PICKED_OP_BAL, "OP_BAL"},
          {&Globals::PICKED_CNV_FACTOR, "DCNVF"},
          {&Globals::PICKED_ALT_OP_BAL, "DALT_OP_BAL"},
          {&Globals::PICKED_FIELD6, "DAUN"},
          {&Globals::PICKED_FIELD7, "DCNV_TY"},
          {&Globals::PICKED_OP_AMOUNT, "DOP_AMT"},
          {&Globals::DHSN, "DHSN"},
          {&Globals::PICKED_MRP, "D_MRP"}}},
        // A group comes back with its name as the code and its code as the name.
        {"FRMFNA",
         "FEEN",
         true,
         "FEENAME",
         {{&Globals::PICKED_CODE, "FEENAME"},
          {&Globals::PICKED_FIELD6, "DFTY"},
          {&Globals::PICKED_FIELD7, "DPNAME"},
          {&Globals::PICKED_NAME, "FN_CODE"}}},
        {"FRMWR",
         "WR_MAST",
         false,
         "WR_NAME",
         {{&Globals::PICKED_CODE, "WR_NO"}, {&Globals::PICKED_NAME, "WR_NAME"}}},
        {"FRMWTM",
         "WTM",
         false,
         "WT_NAME",
         {{&Globals::PICKED_CODE, "WT_NO"},
          {&Globals::PICKED_NAME, "WT_NAME"},
          {&Globals::PICKED_AMOUNT, "WR_NO"},
          {&Globals::PICKED_FIELD4, "WR_NAME"}}},
        {"FRMGM",
         "BRAND",
         false,
         "GR_NAME",
         {{&Globals::PICKED_CODE, "GR_CODE"}, {&Globals::PICKED_NAME, "GR_NAME"}}},
        {"FRMCLA",
         "TBL",
         false,
         "TBL_NAME",
         {{&Globals::PICKED_CODE, "TBL_NO"}, {&Globals::PICKED_NAME, "TBL_NAME"}}},
        {"FRMFCAT",
         "FCAT",
         true,
         "FC_NAME",
         {{&Globals::PICKED_CODE, "FC_NO"}, {&Globals::PICKED_NAME, "FC_NAME"}}},
        {"FRMCAT",
         "CCAT",
         true,
         "CC_NAME",
         {{&Globals::PICKED_CODE, "CC_NO"}, {&Globals::PICKED_NAME, "CC_NAME"}}},
        {"FRMSUBA",
         "SUBM",
         true,
         "SU_NAME",
         {{&Globals::PICKED_CODE, "SU_NO"},
          {&Globals::PICKED_NAME, "SU_NAME"},
          {&Globals::PICKED_FIELD3, "SU_TYPE"},
          {&Globals::PICKED_FIELD4, "SU_EF"},
          {&Globals::PICKED_AMOUNT, "SU_AMT"}}},
        {"FRMUNM",
         "SAMPS",
         true,
         "UN_NAME",
         {{&Globals::PICKED_CODE, "UN_NO"}, {&Globals::PICKED_NAME, "UN_NAME"}}},
    };
}

QString tableName(const SearchTag& tag)
{
    return tag.yearTable ? db::yt(latin(tag.table)) : db::quoted(latin(tag.table));
}

void put(const PickField& f, const QVariant& v, Globals& g)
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

QString listStatement(const SearchTag& tag)
{
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tableName(tag), latin(tag.listed));
}

}  // namespace

const std::vector<SearchTag>& searchTags()
{
    static const std::vector<SearchTag> tags = buildTags();
    return tags;
}

const SearchTag* searchTag(const QString& callerForm)
{
    for (const SearchTag& t : searchTags())
        if (callerForm == latin(t.tag))
            return &t;
    return nullptr;
}

QStringList searchList(const SearchTag& tag, QString* error)
{
    QSqlQuery q(db::connection());
    QStringList names;
    if (!db::run(q, listStatement(tag), {}, error))
        return names;
    const int listed = q.record().indexOf(latin(tag.listed));
    while (q.next())
        names << textOf(q.value(listed));
    return names;
}

bool pickRow(const SearchTag& tag, const QString& chosen, Globals& g)
{
    QSqlQuery q(db::connection());
    if (!db::run(q, listStatement(tag)))
        return false;
    const QSqlRecord record = q.record();
    const int listed = record.indexOf(latin(tag.listed));
    while (q.next()) {
        // Compared here, not in SQL: the name columns ignore letter case, the pick does not.
        if (textOf(q.value(listed)) != chosen)
            continue;
        for (const PickField& f : tag.fields) {
            const int i = record.indexOf(latin(f.column));
            put(f, i >= 0 ? q.value(i) : QVariant(), g);
        }
        return true;
    }
    return false;
}

}  // namespace lekha::masters
