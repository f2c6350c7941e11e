#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

// CLEAR DATA: empties the chosen groups of tables of one year, after a question. It works on
// the typed year without making it the working year.
class ClearDataWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClearDataWindow(QWidget* parent = nullptr);
    static ClearDataWindow* open();

    struct Controls {
        QLineEdit& year;          // TEXTB
        QCheckBox& accounts;      // Check1
        QCheckBox& products;      // Check2
        QCheckBox& transactions;  // Check3
        QPushButton& clear;       // Command1 "CLEAR DATA"
    };
    Controls controls() const
    {
        return {*m_year, *m_accounts, *m_products, *m_transactions, *m_clear};
    }

    void clearData();

private:
    QLineEdit* m_year;
    QCheckBox* m_accounts;
    QCheckBox* m_products;
    QCheckBox* m_transactions;
    QPushButton* m_clear;
};

}  // namespace lekha::ui
