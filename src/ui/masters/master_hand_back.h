#pragma once

#include <QString>

class QWidget;

namespace lekha::ui {

// Which of the product master's unit boxes opened the unit master ("UN" in UNIT_CALLER: the
// main unit; anything else: the alternate unit).
enum class UnitBox { Main, Alternate };

// Implemented by a window that opens a code master to add an entry it needs (the product
// master's unit, brand and group boxes, the entry windows' bill-sundry grids, the account
// master's district box) and passed to CodeMasterWindow::open. When the master's SAVE has
// stored a new entry under the caller's tag, it calls the one method of its kind and closes.
// The globals the other windows read are set before the call: BRAND_TEXT, UNIT_TEXT (main
// unit), PRODUCT_GROUP_TEXT, NEW_SUNDRY_NAME and the entry window's ACTIVE_ flag.
class MasterHandBack {
public:
    virtual ~MasterHandBack() = default;

    // The window the entry goes back to; nothing is handed back once it has closed.
    virtual QWidget* handBackWindow() = 0;

    // The product master: append the name to the box's pick list, hide the list, show the
    // name in the box and move the focus on.
    virtual void brandNameSaved(const QString& /*name*/) {}
    virtual void unitSaved(const QString& /*name*/, UnitBox /*box*/) {}
    virtual void productGroupSaved(const QString& /*name*/) {}

    // An entry window's bill-sundry grid (its DATA_FLEX_SN): append the name to its sundry
    // list, hide the list and put the sundry into the row it remembered at F3.
    virtual void billSundrySaved(const QString& /*name*/) {}

    // The account master: append the district to its district list.
    virtual void districtSaved(const QString& /*name*/) {}
};

}  // namespace lekha::ui
