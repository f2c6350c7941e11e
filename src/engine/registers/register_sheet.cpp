#include "engine/registers/register_sheet.h"

#include "engine/shell/money.h"

namespace lekha::registers {

QString plainAmount(double amount)
{
    const double paise = money::r2(amount);
    return QString::number(paise == 0 ? 0.0 : paise, 'g', 15);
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
