#pragma once

#include "engine/editions/school/charge_grid_keys.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/fee_bill_store.h"

#include "ui/kit/year_follower.h"

#include "engine/entry/entry_choices.h"

#include <QWidget>

#include <span>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;
class FeeBillHost;
class Grid;
class PickBox;

// The school fee bill: the student by admission number, the course's fee heads for a new or an
// old student as the bill's lines, discount, fine and payment; saved, deleted and printed on the
// fee receipt through the fee bill store.
class FeeBillWindow : public QWidget, public YearFollower {
    Q_OBJECT
public:
    // Every control of the window, by the name it carries.
    struct Controls {
        QLineEdit* number = nullptr;      // txtkot
        DateBox* date = nullptr;          // txtdt
        QLineEdit* code = nullptr;        // TXTCODE, the admission number
        QLineEdit* name = nullptr;        // TXTNAME
        QLineEdit* course = nullptr;      // txtclp
        Grid* grid = nullptr;             // MF2, the charges
        QLabel* total = nullptr;          // lbltot
        QLineEdit* discount = nullptr;    // TXTDISP
        QLineEdit* fine = nullptr;        // TXTTXP
        QLineEdit* net = nullptr;         // TXTNET
        QLineEdit* cheque = nullptr;      // TXTCHQDD
        QLineEdit* payModeBox = nullptr;  // TXTPAYMOD
        PickBox* payMode = nullptr;       // its pick of the cash and bank accounts
        QLineEdit* payment = nullptr;     // TXTPAYMENT
        QLineEdit* dues = nullptr;        // TXTDUES
        QLineEdit* bank = nullptr;        // TXTBANK
        QLineEdit* bankDate = nullptr;    // TXTBKDT
        QLineEdit* editor = nullptr;      // Text2, over the current cell
        QListWidget* fees = nullptr;      // List1, the fee heads under the fee name cell
        DateBox* fromBox = nullptr;       // txtdt1, over the from cell
        QPushButton* save = nullptr;      // Command1 "SAVE"
        QPushButton* remove = nullptr;    // Command2 "DELETE"
        QPushButton* reprint = nullptr;   // Command3 "REPRINT"
        QPushButton* exit = nullptr;      // Command4 "EXIT"
    };

    explicit FeeBillWindow(QWidget* parent = nullptr);
    static FeeBillWindow* open();

    bool studentEntered();     // Enter in TXTCODE: the student and the course's heads
    void removeLine(int row);  // F7 in the grid
    // SAVE once the window's own checks pass, DELETE and REPRINT: through the flow.
    void save();
    void deleteBill();
    void reprint();

    const Controls& controls() const { return m_c; }
    const std::vector<entry::FeeLine>& lines() const { return m_lines; }
    void setPrintOutput(print::PrintOutput* output);

    // YearFollower: the payment modes and fee heads read again from the year picked, the bill
    // moved to it.
    bool mayLeaveYear() override;
    void followYear() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes as a bill, under the number and in the state of the bill the flow holds.
    entry::FeeBill bill() const;
    // The flow's bill drawn into the boxes and the grid.
    void showDocument(bool stored);
    void clearForNext(std::span<const entry::EntryField> keeps);
    void showLines();
    // The charges grid: a fee head of the student's course typed or picked into a line, its
    // from date and months.
    bool chargeKey(entry::EditPlace where, QKeyEvent* key);
    void takeFee(int row, const QString& name);
    void fromDateEntered();
    void takeMonths(int row, const QString& typed);
    // A to date, FM, fee or total typed into its cell; a to date that is no date is refused.
    void takeCell(int row, int col, const QString& typed);
    void showCharges();
    // F3: the product master; a product saved there goes into the current row once the grid
    // takes the focus again on a fee name cell.
    void askProduct();
    void productSaved(const QString& name);
    void fillProduct();
    void offerFees(const QString& course, const QString& oldNew);
    void showFigures();
    // SUNCAL: the discount, fine and payment taken; the total shown in its mask, a discount
    // not above 0 as "0".
    void countFigures();
    // DISCOUNT %, FINE and PAYMENT take one plain number, grouping commas in place: why the
    // box's text is none (empty when it is one), and the refusal told with the focus kept there.
    QString figureProblem(QLineEdit* box) const;
    bool figureTaken(QLineEdit* box);

    // The flow with the bill on the screen, made first.
    FeeBillHost* m_host;
    entry::FeeBill& m_doc;
    Controls m_c;
    school::ChargeGridKeys m_keys;

    std::vector<entry::FeeLine> m_lines;
    QString m_lastRemark;  // FEEREM of the fee head last taken from the list
    entry::FeeTotalCount m_counted = entry::FeeTotalCount::Lines;  // what lbltot shows
    QString m_adno;                                                // the student the lines are for
    QString m_oldNew;  // and the student's new or old mark, which picks the course's heads
    bool m_productAsked = false;  // F3 was pressed in the grid
    QString m_productSaved;       // and this product saved since
};

}  // namespace lekha::ui
