#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class Grid;
class PickBox;

// REPORT / LIST OF ACCOUNTS: every account of the working year with its opening balances and
// their totals, narrowed by district and product group, a jump by first letter, and Enter to
// open the account in the account master. Filled again each time it becomes active.
class AccountListWindow : public QWidget {
    Q_OBJECT
public:
    explicit AccountListWindow(QWidget* parent = nullptr);

    static AccountListWindow* open();

    struct Controls {
        QLabel& heading;          // LBLHD1
        QLineEdit& district;      // TXTAD3
        PickBox& districts;       // its list, LIST2
        QLineEdit& state;         // TXTAD4
        QLineEdit& productGroup;  // TXT_P_GROUP
        PickBox& productGroups;   // its list, GLIST
        Grid& grid;               // MF2
        QLabel& debitTotal;       // LBLDBTOT
        QLabel& creditTotal;      // LBLCBTOT
        QPushButton& areaExport;  // Command1 "EXPORT AREA  WISE"
        QPushButton& exportGrid;  // Command2 "EXPORT TO EXCEL"
    };
    Controls controls() const
    {
        return {*m_heading,      *m_district,      *m_districts, *m_state,
                *m_productGroup, *m_productGroups, *m_grid,      *m_debitTotal,
                *m_creditTotal,  *m_areaExport,    *m_export};
    }

    // fill_fieldsS: the whole list, its difference row, end row and totals.
    void fillAll();
    // MB_SEARCH: the accounts of the district and product group in the two boxes.
    void search();

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOutGrid();
    void placeTotals(int debitLeftTwips, int creditLeftTwips);
    // An empty grid and no totals, for a list that could not be read.
    void showNone();
    void writeRow(int row, const QStringList& cells);
    void districtEnter();
    void districtListEnter();
    bool takeDistrict();
    void productGroupEnter();
    void productGroupListEnter();
    bool takeProductGroup();
    void drillDown();

    QLabel* m_heading;
    QLabel* m_heading2;
    QLineEdit* m_district;
    QLineEdit* m_state;
    QLineEdit* m_productGroup;
    PickBox* m_districts;
    PickBox* m_productGroups;
    Grid* m_grid;
    QWidget* m_totals;
    QLabel* m_debitTotal;
    QLabel* m_creditTotal;
    QPushButton* m_areaExport;
    QPushButton* m_export;
};

}  // namespace lekha::ui
