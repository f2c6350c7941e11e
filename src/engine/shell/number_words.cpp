/*
 * Fills an array indexed by the number itself from the table's rows; a failed read returns no
 * array at all.
 */
#include "engine/shell/number_words.h"

#include "engine/db/rows.h"

namespace lekha::shell {

db::Result<NumberWords> NumberWords::load(const db::Books& books)
{
    NumberWords words;
    db::Rows r(books.db(), QStringLiteral("SELECT num1, num2 FROM num"));
    while (r.next()) {
        const qint64 n = r.valueInteger(0);
        // The array has 100 places, so 100 or -1 would write outside it.
        if (n >= 1 && n <= 99)
            words.word[size_t(n)] = r.valueText(1);
    }
    if (!r.ok())
        return db::failureOf(QStringLiteral("The words of the numbers"), r.failure());
    return words;
}

}  // namespace lekha::shell
