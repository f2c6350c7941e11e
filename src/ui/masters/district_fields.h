#pragma once

#include "ui/masters/code_master_fields.h"

#include <QObject>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QListWidget;

namespace lekha::ui {
class TextRestore;
}

namespace lekha::ui {

// The district master's state: a state box that always shows what was typed so far and
// completes it from the state list, and the state code, which the pick fills and the user may
// also type.
class DistrictFields : public QObject, public CodeMasterFields {
public:
    explicit DistrictFields(CodeMasterWindow& window);

    void build(QGridLayout* grid, int& row) override;
    void clear(bool keepCode) override;
    void fillFromPick() override;
    void collect(masters::CodeEntry& entry) const override;
    void showChecked(const masters::CodeEntry&) override {}
    void showLoaded(const masters::CodeEntry& entry) override;
    QWidget* box(masters::Field field) const override;
    QWidget* afterName() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setPrefix(const QString& prefix);
    void showList();
    void enter();
    bool lookUp();
    void backspace();
    void typed(QChar ch);
    void listKey(QKeyEvent* k, bool* handled);

    CodeMasterWindow& m_window;
    QLineEdit* m_state = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_stateCode = nullptr;
    TextRestore* m_restore = nullptr;
    QString m_prefix;  // what the state box shows
    QString m_lastAccepted;
    int m_lastMatched = 0;
    bool m_listOffered = false;
};

}  // namespace lekha::ui
