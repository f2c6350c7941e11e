#pragma once

#include "ui/masters/code_master_fields.h"

#include <QObject>

class QLabel;
class QLineEdit;

namespace lekha::ui {

class PickBox;

// The product group master's further boxes: the primary-group flag (hidden, "Y" for every new
// group), the under-group box with its type-ahead over the group list, shown once FIND has
// brought a group back, and the group the window last had picked, which its UPDATE acts on.
class GroupFields : public QObject, public CodeMasterFields {
public:
    explicit GroupFields(CodeMasterWindow& window);

    void build(QGridLayout* grid, int& row) override;
    void clear(bool keepCode) override;
    void fillFromPick(const masters::PickedRow& picked) override;
    void collect(masters::CodeEntry& entry) const override;
    void showChecked(const masters::CodeEntry& entry) override;
    void showLoaded(const masters::CodeEntry&) override {}
    QWidget* box(masters::Field field) const override;
    CodeMasterFieldControls controls() const override
    {
        return {.primary = m_primary, .under = m_under, .groups = m_groups};
    }
    void nameEntered(const QString& name) override;
    QList<QWidget*> quitWidgets() const override;
    std::optional<masters::Result> update(const masters::CodeEntry& entry) override;
    std::optional<masters::Result> remove(const masters::CodeEntry& entry) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterInBox();
    void enterInList();

    CodeMasterWindow& m_window;
    QLabel* m_primaryLabel = nullptr;
    QLineEdit* m_primary = nullptr;
    QLabel* m_underLabel = nullptr;
    QLineEdit* m_under = nullptr;
    PickBox* m_groups = nullptr;
    // The group FIND brought back, as stored: UPDATE renames that row and no other.
    QString m_pickedName;
    QString m_pickedCode;
};

}  // namespace lekha::ui
