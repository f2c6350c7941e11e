#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace lekha::ui {

// CLEAR DATA: empties the chosen groups of tables of one year, after a question. It works on
// the typed year without making it the working year.
class ClearDataWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClearDataWindow(QWidget* parent = nullptr);
    static ClearDataWindow* open();

    void clearData();

private:
    QLineEdit* m_year;
    QCheckBox* m_accounts;
    QCheckBox* m_products;
    QCheckBox* m_transactions;
};

}  // namespace lekha::ui
