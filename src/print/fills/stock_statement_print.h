#pragma once

#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>

#include <optional>

#include <vector>

namespace lekha::print {

// One printed row of a stock statement or the reorder list: the texts as the grid shows them.
struct StockPrintRow {
    QString item;
    QString unit;
    QString opening;
    QString in;
    QString out;
    QString closing;
};

// The period line under the title, "From  <from> To <to>".
struct StockPrintPeriod {
    QString fromText;
    QString toText;
};

// The stock statement printout `rptst`: the company, the report's title and, where given, its
// period over the rows, numbered from 1, and the closing rule. Texts are printed whole, however
// long. A report whose title names its period (the hub's item stock) gives none, so the period
// is not printed twice.
struct StockStatementPrint {
    LayoutInstance layout;
    RecordSet records;
};

StockStatementPrint fillStockStatement(const std::vector<StockPrintRow>& rows,
                                       const QString& company, const QString& title,
                                       const std::optional<StockPrintPeriod>& period);

}  // namespace lekha::print
