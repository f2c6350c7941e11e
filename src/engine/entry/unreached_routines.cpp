/*
 * Looks up names and codes in TBL and runs an item search one keystroke at a time. The two lookups
 * hand a read failure on to the caller. The search keeps its progress in the caller's
 * ItemListSearch, so the same object must come back with each key: a miss falls back on what the
 * last match left there.
 */
#include "engine/entry/unreached_routines.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/bill_footer.h"

#include <QSqlQuery>

#include <algorithm>

namespace lekha::entry {

db::Result<QString> TABLE_NO_CHECK(const db::Books& books, qint64 number)
{
    // Where several rows share a number, the one with the lowest rowid gives the name.
    const db::Result<std::optional<QString>> found =
        db::firstText(QStringLiteral("SELECT TBL_NAME FROM %1 WHERE TBL_NO = ? ORDER BY rowid")
                          .arg(db::quoted(QStringLiteral("TBL"))),
                      {number}, books.db());
    if (!found)
        return found.failure();
    return found->value_or(QString());
}

db::Result<QStringList> TBLREF(const db::Books& books)
{
    return db::firstColumnTexts(
        "The payment types",
        QStringLiteral("SELECT TBL_NO FROM %1 WHERE TBL_NO IS NOT NULL ORDER BY TBL_NO")
            .arg(db::quoted(QStringLiteral("TBL"))),
        {}, books.db());
}

ItemListStep ITSEL(ItemListSearch& s, int scol, const QRect& gridTwips, const QRect& cellTwips,
                   const QStringList& entries, int keyCode)
{
    ItemListStep step;
    if (scol != 1)
        return step;
    step.list = ListPlace{gridTwips.left() + cellTwips.left(),
                          gridTwips.top() + cellTwips.top() + 300, cellTwips.width()};
    const auto trimmedLength = [&s] { return int(format::trimBlanks(s.XX).size()); };
    if (keyCode == 8) {
        // L3 is the length before the cut: "AB " gives 2, and XX becomes "A".
        s.L3 = trimmedLength();
        s.XX = s.L3 > 0 ? s.XX.left(s.L3 - 1) : QString();
        s.XXX = s.XX;
        s.L2 = s.L3;
        return step;
    }
    s.XX += QChar(keyCode);
    const QString sought = format::withoutTrailingBlanks(s.XX).toString().toLower();
    s.L1 = int(sought.size());
    for (int i = 1; i < entries.size(); ++i) {
        if (entries[i].toLower().left(s.L1) == sought) {
            step.selected = i;
            s.XXX = s.XX.left(s.L1);
            s.L2 = s.L1;
            s.I1 = i;
            s.KK = 0;
            s.CHFI = 1;
            return step;
        }
        s.CHFI = 0;
    }
    // No entry goes on with the text: the last match stays highlighted.
    step.selected = s.I1;
    s.L3 = trimmedLength();
    // CHFI is 0 here once entries were compared; with fewer than two entries the loop never runs
    // and it keeps the earlier key's value.
    if (s.CHFI == 0 && s.L3 > 0) {
        // After "RA" matched, a failing "RAX" has L3 = 3 and goes back to "RA".
        s.XX = s.XX.left(s.L3 - 1);
        s.XXX = s.XX;
        s.L2 = s.L3;
        step.focusEditor = true;
    } else {
        s.XX = s.XXX;
    }
    step.editorText = s.XX;
    return step;
}

}  // namespace lekha::entry
