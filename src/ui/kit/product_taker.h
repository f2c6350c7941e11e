#pragma once

#include <QString>

namespace lekha::ui {

// Implemented by an entry window (order, sale, purchase, stock journals, returns) that opens
// the product master with F3 from its item box, list or grid to add a product it needs. After
// the save the master hands the product over to the window that asked last, as its F3 named
// the window, and closes.
class ProductTaker {
public:
    virtual ~ProductTaker() = default;

    // The window's data_flex: add the name to its product list List1 and hide the list, hide
    // its PRODUCT frame Frame4 when `hideProductFrame`, look the product up by its name and
    // put it into the current item line.
    virtual void takeProduct(const QString& name, bool hideProductFrame) = 0;
};

}  // namespace lekha::ui
