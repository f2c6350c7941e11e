#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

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
    QString m_importBook;  // the workbook last chosen for the import
};

}  // namespace lekha::ui
