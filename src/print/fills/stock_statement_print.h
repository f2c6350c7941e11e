#pragma once

#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>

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

// The stock statement printout `rptst`: the company, the report's title and its period over
// the rows, numbered from 1, and the closing rule. Texts are printed whole, however long.
struct StockStatementPrint {
    LayoutInstance layout;
    RecordSet records;
};

StockStatementPrint fillStockStatement(const std::vector<StockPrintRow>& rows,
                                       const QString& company, const QString& title,
                                       const QString& fromText, const QString& toText);

}  // namespace lekha::print
