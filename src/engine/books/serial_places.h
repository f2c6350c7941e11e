#pragma once

#include "engine/db/books.h"

#include <QString>

namespace lekha::books {

// A serial row (SCHEEM_SL) keeps, for each kind of document that moved the serial, its number
// and date columns; the movements (SL_MOVE) name the kind by its number column.
struct SerialMark {
    const char* number;
    const char* date;
    bool inward;
    const char* words;  // how a refusal names such a document, before its number
};

// The number and date columns of the documents a serial row names, in the order a serial
// lived them before movements were kept: brought in, sold, brought back, sent away.
inline constexpr SerialMark kSerialMarks[] = {
    {"P_BILL_NO", "P_DT", true, "PURCHASE BILL NO "},
    {"J_IN_NO", "J_DT", true, "STOCK JOURNAL NO "},
    {"S_BILL_NO", "S_DT", false, "SALE BILL NO "},
    {"SR_BILL_NO", "SR_DT", true, "SALES RETURN NO "},
    {"PR_BILL_NO", "PR_DT", false, "PURCHASE RETURN NO "},
    {"J_OUT_NO", "J_OUT_DT", false, "BREAKAGE/EXPIRY NO "}};

// Where each serial is now, for many serials as one statement, for the reports: the columns SL_NO,
// SG_NAME, MV_KIND, DOC_NO, MV_DT, MV_IN of every serial that `where` (a condition on SL_NO
// and SG_NAME; empty: all) selects. The condition's values are bound twice, in this order.
QString serialPlacesSql(const db::Books& books, const QString& where = {});

}  // namespace lekha::books
