#pragma once

#include "engine/entry/fee_bill_store.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;
class Grid;
class PickBox;

// The school fee bill: the student by admission number, the course's fee heads for a new or an
// old student as the bill's lines, discount, fine and payment; saved, deleted and printed on the
// fee receipt through the fee bill store.
class FeeBillWindow : public QWidget {
    Q_OBJECT
public:
    explicit FeeBillWindow(QWidget* parent = nullptr);
    static FeeBillWindow* open();

    void numberEntered();   // Enter in txtkot: a stored number is recalled
    bool studentEntered();  // Enter in TXTCODE: the student and the course's heads
    void removeLine(int row);  // F7 in the grid
    void save();
    void deleteBill();
    void reprint();

    const std::vector<entry::FeeLine>& lines() const { return m_lines; }
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    entry::FeeBill bill() const;
    void showStored(const entry::FeeBill& stored);
    void showLines();
    void showFigures();
    void clear();
    bool payModeEntered();
    print::PrintOutput& output() const;

    QLineEdit* m_number;
    DateBox* m_date;
    QLineEdit* m_code;
    QLineEdit* m_name;
    QLineEdit* m_course;
    Grid* m_grid;
    QLabel* m_total;
    QLineEdit* m_discount;
    QLineEdit* m_fine;
    QLineEdit* m_net;
    QLineEdit* m_cheque;
    QLineEdit* m_payModeBox;
    PickBox* m_payMode;
    QLineEdit* m_payment;
    QLineEdit* m_dues;

    std::vector<entry::FeeLine> m_lines;
    QString m_adno;   // the student the lines are for
    bool m_stored = false;  // the bill on show was recalled
    qint64 m_storedNumber = 0;  // and its number
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
