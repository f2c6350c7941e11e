#pragma once

#include "exchange/xlsx/workbook_reader.h"

#include <QByteArray>

namespace lekha::exchange {

// The first worksheet of the old .xls at `path`, read by the reader process of xls_cells.h. A
// reader that crashes, outlasts kXlsTimeLimitMs or hands back what is not that layout is a
// refusal (kWorkbookUnreadable and the path), as is a file the library refuses; none of it
// reaches this process.
std::optional<Sheet> readXls(const QString& path, QString* error);

// The sheet in what a reader handed back (its output on an exit of xls::kRead); none when it
// is not laid out as xls_cells.h says, to its last byte.
std::optional<Sheet> sheetOfReaderOutput(const QByteArray& out);

// Far beyond what the library needs for any workbook a shop keeps; a hostile file can keep it
// running for most of a minute.
inline constexpr int kXlsTimeLimitMs = 5000;

// What both readers say: a number's text as a sheet gives it, and their refusals.
QString numberText(double value);
QString notAWorkbook(const QString& path);
QString noWorksheet(const QString& path);

}  // namespace lekha::exchange
