#pragma once

#include "engine/books/statement_rows.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::registers {

// A register as its grid shows it: the headings of columns 0 on, and rows 1 on (each row's
// texts are columns 1 on; a bill's row keeps the document it shows). When `error` is set a
// statement failed with that database text and nothing else is to be shown.
struct RegisterSheet {
    QString error;
    QStringList headings;
    books::StatementRows rows;
};

// An amount in a register's cells: rounded to paise, in its shortest form (1180, 1234.5).
QString plainAmount(double amount);

// A quantity in the mask "#,##,###": whole units grouped by threes; nothing for 0.
QString wholeGrouped(double qty);

// A row of `cells` empty texts.
books::StatementRow emptyRow(int cells);

}  // namespace lekha::registers
