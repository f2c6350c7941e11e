#pragma once

#include "engine/masters/code_master.h"
#include "engine/masters/search_tags.h"

#include <QList>

#include <memory>
#include <optional>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace lekha::ui {

class CodeMasterWindow;
class PickBox;

// The boxes beyond the code and the name, each none where the master has none.
struct CodeMasterFieldControls {
    QLineEdit* state = nullptr;          // TXT_STATE, the district's
    PickBox* states = nullptr;           // its list, ST_LIST
    QLineEdit* stateCode = nullptr;      // TXT_ST_C
    QLineEdit* primary = nullptr;        // TXTPRY, the group's
    QLineEdit* under = nullptr;          // TXTEXUND
    PickBox* groups = nullptr;           // its list, List2
    QLineEdit* type = nullptr;           // txtsnd_ty, the sundry's
    QListWidget* types = nullptr;        // its list, LISTSUND
    QRadioButton* absolute = nullptr;    // Option1
    QRadioButton* percentage = nullptr;  // Option2
    QLineEdit* amount = nullptr;         // TXTSNDAMT
};

// The boxes a code master has beyond its code and name (the group's flag and under group, the
// sundry's type, effect and default value, the district's state), with their own keys. The
// window calls these at the same steps for every master.
class CodeMasterFields {
public:
    virtual ~CodeMasterFields() = default;

    // Adds the boxes under the name box, from `row` on, and moves `row` past them.
    virtual void build(QGridLayout* grid, int& row) = 0;
    // CLEAR_FIELDS (keepCode false) and CLEAR_FIELDS1 (true): the boxes beyond code and name.
    virtual void clear(bool keepCode) = 0;
    // FILLFIELDS: the fields of the picked row beyond code and name.
    virtual void fillFromPick(const masters::PickedRow& picked) = 0;
    virtual void collect(masters::CodeEntry& entry) const = 0;
    // The boxes the checks changed (a blank, a "0").
    virtual void showChecked(const masters::CodeEntry& entry) = 0;
    // The load by code found a row.
    virtual void showLoaded(const masters::CodeEntry& entry) = 0;
    // Where a check sends the focus; nullptr for a field this master does not have.
    virtual QWidget* box(masters::Field field) const = 0;
    virtual CodeMasterFieldControls controls() const = 0;
    // Where Enter in the name box goes; nullptr: SAVE.
    virtual QWidget* afterName() const { return nullptr; }
    // Enter in the name box, before the focus moves.
    virtual void nameEntered(const QString& /*name*/) {}
    // The boxes and lists on which Esc asks to quit, where the master asks.
    virtual QList<QWidget*> quitWidgets() const { return {}; }
    // A master whose UPDATE or DELETE is not the one by code gives its own result here.
    virtual std::optional<masters::Result> update(const masters::CodeEntry& /*entry*/)
    {
        return std::nullopt;
    }
    virtual std::optional<masters::Result> remove(const masters::CodeEntry& /*entry*/)
    {
        return std::nullopt;
    }
};

// The further boxes of a master; nullptr for a master with a code and a name only.
std::unique_ptr<CodeMasterFields> makeFields(masters::CodeMaster kind, CodeMasterWindow& window);

// Shared looks of the masters' boxes.
void paintBox(QWidget* box);
void paintList(QWidget* list);

}  // namespace lekha::ui
