#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::masters {

// The list of products: every product in name order with its HSN code, code, opening stock,
// price and tax, then an empty row and the end row the export stops at.
const QStringList& productListHeadings();     // columns 0 to 6
const std::vector<int>& productListWidths();  // twips, columns 0 to 5; column 6 keeps its own
// Grid rows 1.., each the texts of columns 1 to 6; the failure (heading kProductsUnreadable)
// when the products cannot be read.
db::Result<std::vector<QStringList>> productItemRows(const db::Books& books);
inline constexpr char kProductsUnreadable[] = "THE PRODUCTS COULD NOT BE READ";

// The price list group by group: the working year's product groups in code order, each a row
// with the group's name in the code column, its products (name, code, price) in the numeric
// order of their codes, and an empty row. Grid row 1 stays empty.
const QStringList& productGroupListHeadings();     // columns 0 to 6
const std::vector<int>& productGroupListWidths();  // twips, columns 0 to 4
// Grid rows 1.., texts of columns 1 to 6; the failure when the groups or their products cannot
// be read.
db::Result<std::vector<QStringList>> productGroupRows(const db::Books& books);

}  // namespace lekha::masters
