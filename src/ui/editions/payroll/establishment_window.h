#pragma once

#include <QWidget>

class QLineEdit;

namespace lekha::ui {

// The establishment the payroll returns are made for: its name and codes in the payroll
// company file, and the EPF and insurance rates of the data file.
class EstablishmentWindow : public QWidget {
    Q_OBJECT
public:
    explicit EstablishmentWindow(QWidget* parent = nullptr);
    static EstablishmentWindow* open();

    void save();  // SAVE

private:
    void load();

    QLineEdit* m_name;
    QLineEdit* m_code;
    QLineEdit* m_group;
    QLineEdit* m_esiCode;
    QLineEdit* m_epf;
    QLineEdit* m_ins;
};

}  // namespace lekha::ui
