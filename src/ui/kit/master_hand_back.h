#pragma once

#include <QString>

class QWidget;

namespace lekha::ui {

// Which of the product master's unit boxes opened the unit master.
enum class UnitBox { Main, Alternate };

// The window whose F3 opened a code master: the product master takes a new unit, brand name
// or product group back, the account master a new district, an entry window's bill-sundry
// grid a new bill sundry. None for every other opener.
enum class CodeMasterCaller { None, ProductMaster, AccountMaster, BillSundryGrid };

// Implemented by a window that opens a code master to add an entry it needs (the product
// master's unit, brand and group boxes, the entry windows' bill-sundry grids, the account
// master's district box) and passed to CodeMasterWindow::open. When the master's SAVE has
// stored a new entry for the window that opened it, it calls the one method of its kind and
// closes.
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
