/*
 * Turns amounts and quantities into a register's cell texts and makes its blank rows.
 */
#include "engine/registers/register_sheet.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

#include <cmath>

namespace lekha::registers {

QString plainAmount(double amount)
{
    // Whole paise by integer arithmetic: a register writes tens of thousands of these.
    const double paise = std::round(amount * 100);
    // An amount that is not finite cannot be converted to an integer, so it and very large ones
    // take the general number format.
    if (!std::isfinite(paise) || std::fabs(paise) >= 1e15) {
        const double r = money::r2(amount);
        return QString::number(r == 0 ? 0.0 : r, 'g', 15);
    }
    const qint64 p = qint64(paise);
    // The sign is set aside because -50 / 100 is 0 and would lose it: -50 paise must read -0.5.
    const qint64 a = p < 0 ? -p : p;
    QString text = QString::number(a / 100);
    if (const qint64 f = a % 100)
        text += f % 10 == 0 ? u'.' + QString::number(f / 10)
                            : u'.' + QString::number(f).rightJustified(2, u'0');
    return p < 0 ? u'-' + text : text;
}

QString wholeGrouped(double qty)
{
    // Rounded before the test, so 0.4 also gives an empty text.
    const qint64 whole = qRound64(qty);
    if (whole == 0)
        return {};
    QString text = format::threesMaskText(double(whole));
    text.chop(3);  // ".00"
    return text;
}

books::StatementRow emptyRow(int cells)
{
    books::StatementRow row;
    row.cells.reserve(cells);
    for (int i = 0; i < cells; ++i)
        row.cells << QString();
    return row;
}

}  // namespace lekha::registers
