#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class Grid;

// REPORT / List of Items: every product of the working year in name order, and with "MENU "
// the price list group by group. Enter opens the row's product in the product master; Esc
// closes. Filled again each time it becomes active.
class ProductListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProductListWindow(QWidget* parent = nullptr);

    static ProductListWindow* open();

    struct Controls {
        QLabel& heading;          // LBLHD1
        Grid& grid;               // MF2
        QPushButton& menu;        // Command3 "MENU "
        QPushButton& exportGrid;  // Command2 "EXPORT TO EXCEL"
        QPushButton& import;      // Command4, shows the row boxes
        QGroupBox& excelRows;     // Frame1 "EXCEL ROW  INFO"
        QLineEdit& startRow;      // TXT_S_ROW
        QLineEdit& endRow;        // TXT_E_ROW
        QPushButton& start;       // Command5 "START IMPORTING"
        QPushButton& view;        // Command6 "VIEW ECEL FILE "
    };
    Controls controls() const
    {
        return {*m_heading,   *m_grid,     *m_menu,   *m_export, *m_import,
                *m_excelRows, *m_startRow, *m_endRow, *m_start,  *m_view};
    }

    void fillItems();   // fill_fields
    void fillGroups();  // the "MENU " button

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut(const QStringList& headings, const std::vector<int>& widths);
    void write(const std::vector<QStringList>& rows, int firstRow);
    void drillDown();
    // "START IMPORTING": the two row boxes checked, the workbook chosen, read and imported.
    void importProducts();
    // "VIEW ECEL FILE ": the chosen workbook in the desktop's spreadsheet program.
    void viewImportBook();
    QString chooseImportBook();

    QLabel* m_heading;
    Grid* m_grid;
    QGroupBox* m_excelRows;
    QLineEdit* m_startRow;
    QLineEdit* m_endRow;
    QPushButton* m_menu;
    QPushButton* m_export;
    QPushButton* m_import;
    QPushButton* m_start;
    QPushButton* m_view;
    QString m_importBook;  // the workbook last chosen for the import
};

}  // namespace lekha::ui
