/*
 * Moves the settings whose editor is Configuration between the rows of RPTSS and SC, the texts of
 * their boxes and the live settings. Column lists filtered from the shared tables decide what is
 * read, converted, written and copied, so the steps of a save agree on their columns. An edit
 * passes through draftConfiguration, which converts the box texts into a copy of the settings, and
 * then storeConfiguration, which writes both rows in one transaction and updates the live settings
 * last. The name lists and lookups read other tables and stand apart from that path.
 */
#include "engine/config/configuration.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QLocale>
#include <QSqlQuery>

#include <cstring>
#include <type_traits>

namespace lekha::config {

namespace {

bool named(const SettingColumn& c, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(c.name, n) == 0)
            return true;
    return false;
}

std::vector<SettingColumn> filtered(const std::vector<SettingColumn>& all, auto keep)
{
    // The order of the source table is kept, and with it the order in which boxes are converted
    // and the first refused one is found.
    std::vector<SettingColumn> out;
    for (const SettingColumn& c : all)
        if (keep(c))
            out.push_back(c);
    return out;
}

// Puts a converted number into a setting of any numeric kind; a whole setting takes it
// rounded half to even, and a value that does not fit leaves the setting as it was.
void putNumber(const SettingColumn& column, double value, Settings& g)
{
    // The visit picks the branch by the member's type: for a qint16, 2.5 becomes 2 and 3.5 becomes
    // 4, while 40000 is above 32767 and changes nothing. A text member matches neither branch and
    // is left alone.
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(g.*member)>;
            if constexpr (std::is_same_v<T, qint16>) {
                if (const auto whole = shell::toInt16(value))
                    g.*member = *whole;
            } else if constexpr (std::is_same_v<T, double>) {
                g.*member = value;
            }
        },
        column.member);
}

void putText(const SettingColumn& column, const QString& text, Settings& g)
{
    // A column whose member is not a text is left alone.
    if (auto* member = std::get_if<QString Settings::*>(&column.member))
        g.** member = text;
}

void copySetting(const SettingColumn& column, const Settings& from, Settings& to)
{
    std::visit([&](auto member) { to.*member = from.*member; }, column.member);
}

// Gives the name as it is stored, not as typed: "cash" finds "Cash". The table and column names
// become part of the statement, so they must be fixed names from the code; only `text` is bound as
// a value.
db::Result<std::optional<QString>> findName(const db::Books& books, const QString& table,
                                            const QString& column, const QString& text)
{
    // NOCASE here as well, so the lookup ignores case whatever the column was declared with.
    return db::firstText(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? COLLATE NOCASE LIMIT 1")
                             .arg(column, books.table(table)),
                         {text}, books.db());
}

db::Result<QStringList> names(const db::Books& books, const char* what, const QString& table,
                              const QString& column)
{
    return db::firstColumnTexts(
        what, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(column, books.table(table)), {},
        books.db());
}

}  // namespace

const std::vector<SettingColumn>& configurationLoadColumns()
{
    // The named columns are loaded whatever their editor is, while storeConfiguration writes only
    // those whose editor is Configuration. A column that must be fresh here but is not edited here
    // belongs in this list and not in the save list.
    static const std::vector<SettingColumn> columns =
        filtered(rptssColumns(), [](const SettingColumn& c) {
            return c.editor == SettingEditor::Configuration ||
                   named(c, {"d_rpt_due_pt", "DCBC", "D_CU_INFO", "D_PRINT_MOD"});
        });
    return columns;
}

const std::vector<SettingColumn>& configurationSaveColumns()
{
    static const std::vector<SettingColumn> columns =
        filtered(rptssColumns(),
                 [](const SettingColumn& c) { return c.editor == SettingEditor::Configuration; });
    return columns;
}

const std::vector<SettingColumn>& screenSaveColumns()
{
    static const std::vector<SettingColumn> columns =
        filtered(scColumns(),
                 [](const SettingColumn& c) { return c.editor == SettingEditor::Configuration; });
    return columns;
}

db::Result<void> reloadConfiguration(const db::Books& books)
{
    QSqlDatabase& db = books.db();
    // Both reads go straight into the live settings, RPTSS first, so a failure at SC is reported
    // after the RPTSS values have been taken over. The SC row uses its save list for loading too.
    if (const db::Result<void> r =
            readRow(db, QStringLiteral("RPTSS"), configurationLoadColumns(), *detail::live);
        !r)
        return db::failureOf(QStringLiteral("The settings row"), r.failure());
    if (const db::Result<void> r =
            readRow(db, QStringLiteral("SC"), screenSaveColumns(), *detail::live);
        !r)
        return db::failureOf(QStringLiteral("The screen row"), r.failure());
    return {};
}

QString settingText(const SettingColumn& column, const Settings& g)
{
    // A fraction is written with the fewest digits that read back as the same double, so 0.1 gives
    // "0.1", and with a point whatever the system's locale.
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(g.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                return g.*member;
            else if constexpr (std::is_same_v<T, qint16>)
                return QString::number(g.*member);
            else
                return QString::number(g.*member, 'g', QLocale::FloatingPointShortest);
        },
        column.member);
}

BoxConversion conversionOf(const SettingColumn& column)
{
    // The named columns are tested before the type, so their rule holds whatever type they have;
    // the switch below decides for the rest.
    if (named(column, {"RPT_NO"}))
        return BoxConversion::ReportType;
    if (named(column, {"D_CH_RM", "D_ST_AD_SALE"}))
        return BoxConversion::Trimmed;
    if (named(column, {"D_LOGO_P", "D_BL_TX_SHOW", "D_Sale_un", "D_LIST_OD", "D_batch_w_s",
                       "D_batch_w_p", "D_ITEM_CODE_PRINT", "D_ITEM_WITH_CODE_PRINT"}))
        return BoxConversion::NotNegative;
    switch (column.type) {
        case SettingType::Text:
            return BoxConversion::Text;
        case SettingType::Number:
            return BoxConversion::Fraction;
        // Whole and single columns go on to Number, which lets a negative value through; a Number
        // column is a Fraction, which draftConfiguration raises to 0.
        case SettingType::Integer:
        case SettingType::Single:
            break;
    }
    return BoxConversion::Number;
}

ConfigurationDraft draftConfiguration(const QHash<QString, QString>& boxTexts,
                                      const Settings& current)
{
    // The draft starts as a copy of the current settings, so a column without a box, or one whose
    // text is refused, keeps its value.
    ConfigurationDraft draft{current, false, {}};
    Settings& g = draft.settings;
    auto convert = [&](const SettingColumn& c) {
        const auto found = boxTexts.constFind(QString::fromLatin1(c.name));
        if (found == boxTexts.cend())
            return;
        const QString& text = *found;
        const BoxConversion conversion = conversionOf(c);
        if (conversion == BoxConversion::Text) {
            putText(c, text.isEmpty() ? QStringLiteral(" ") : text, g);
            return;
        }
        // Every conversion but Text needs a leading number first, so a text without one is refused
        // here before the cases for blank boxes are reached.
        const std::optional<double> leading = shell::trustedLeadingNumber(text);
        if (!leading) {
            // Only the first refused column is kept for the message; the remaining boxes are still
            // converted.
            if (draft.refusedColumn.isEmpty())
                draft.refusedColumn = QString::fromLatin1(c.name);
            return;
        }
        switch (conversion) {
            case BoxConversion::Number:
                putNumber(c, *leading, g);
                break;
            case BoxConversion::NotNegative:
            case BoxConversion::Fraction:
                // A negative number is raised to zero: -5 is stored as 0.
                putNumber(c, qMax(0.0, *leading), g);
                break;
            case BoxConversion::Trimmed:
                // Blank counts as 0, and other text must be a number as a whole. When
                // wholeTextNumber gives none, the setting keeps its value and the column is not
                // refused, although a leading number was found.
                if (text.trimmed().isEmpty())
                    putNumber(c, 0.0, g);
                else if (const auto value = shell::wholeTextNumber(text))
                    putNumber(c, *value, g);
                break;
            case BoxConversion::ReportType:
                // An empty box leaves the report type as it was and only raises the flag;
                // storeConfiguration does not look at it, so acting on it is up to the caller.
                if (text.isEmpty())
                    draft.reportTypeBlank = true;
                else
                    putNumber(c, *leading, g);
                break;
            case BoxConversion::Text:
                break;
        }
    };
    for (const SettingColumn& c : configurationSaveColumns())
        convert(c);
    for (const SettingColumn& c : screenSaveColumns())
        convert(c);
    return draft;
}

db::Result<void> storeConfiguration(const db::Books& books, const ConfigurationDraft& draft)
{
    // Checked before the transaction starts, so one refused box keeps the whole draft from being
    // written.
    if (!draft.refusedColumn.isEmpty())
        return db::Failure{QStringLiteral("The %1 box holds no number.").arg(draft.refusedColumn)};
    QSqlDatabase& db = books.db();
    db::Transaction transaction(db);
    if (!transaction.ok())
        return db::Failure{transaction.error()};
    // Both rows are written before the single commit, so RPTSS is not committed without SC.
    if (const db::Result<void> written =
            writeRow(db, QStringLiteral("RPTSS"), configurationSaveColumns(), draft.settings);
        !written)
        return written;
    if (const db::Result<void> written =
            writeRow(db, QStringLiteral("SC"), screenSaveColumns(), draft.settings);
        !written)
        return written;
    if (!transaction.commit())
        return db::Failure{transaction.error()};
    // Copied column by column and only after the commit. Assigning the whole draft would also put
    // back the other settings as they were when the draft was made, undoing any change since.
    for (const SettingColumn& c : configurationSaveColumns())
        copySetting(c, draft.settings, *detail::live);
    for (const SettingColumn& c : screenSaveColumns())
        copySetting(c, draft.settings, *detail::live);
    return {};
}

// Changes the live setting alone; nothing is written to the books here.
void setFixedParty(FixedParty side, const QString& text)
{
    (side == FixedParty::Sale ? detail::live->d_SALE_N_FIX : detail::live->d_PUR_N_FIX) = text;
}

db::Result<QStringList> accountNames(const db::Books& books)
{
    return names(books, "The accounts", QStringLiteral("ACCOUNT"), QStringLiteral("NAME"));
}

db::Result<QStringList> saleTypeNames(const db::Books& books)
{
    return names(books, "The sale types", QStringLiteral("CCAT"), QStringLiteral("CC_NAME"));
}

db::Result<std::optional<QString>> findAccountName(const db::Books& books, const QString& text)
{
    return findName(books, QStringLiteral("ACCOUNT"), QStringLiteral("NAME"), text);
}

db::Result<std::optional<QString>> findSaleTypeName(const db::Books& books, const QString& text)
{
    return findName(books, QStringLiteral("CCAT"), QStringLiteral("CC_NAME"), text);
}

}  // namespace lekha::config
