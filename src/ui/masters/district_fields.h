#pragma once

#include "ui/masters/code_master_fields.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace lekha::ui {

class PickBox;

// The district master's state: a state box that always shows what was typed so far and
// completes it from the state list, and the state code, which the pick fills and the user may
// also type.
class DistrictFields : public QObject, public CodeMasterFields {
public:
    explicit DistrictFields(CodeMasterWindow& window);

    void build(QGridLayout* grid, int& row) override;
    void clear(bool keepCode) override;
    void fillFromPick(const masters::PickedRow& picked) override;
    void collect(masters::CodeEntry& entry) const override;
    void showChecked(const masters::CodeEntry&) override {}
    void showLoaded(const masters::CodeEntry& entry) override;
    QWidget* box(masters::Field field) const override;
    CodeMasterFieldControls controls() const override
    {
        return {.state = m_state, .states = m_states, .stateCode = m_stateCode};
    }
    QWidget* afterName() const override;

private:
    void enter();
    bool lookUp();

    CodeMasterWindow& m_window;
    QLineEdit* m_state = nullptr;
    QLineEdit* m_stateCode = nullptr;
    // Its text is the state prefix, which the box shows; its matched prefix is the last
    // accepted prefix.
    PickBox* m_states = nullptr;
};

}  // namespace lekha::ui
