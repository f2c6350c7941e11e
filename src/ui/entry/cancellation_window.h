#pragma once

#include "engine/entry/document.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class DateBox;
class Grid;
class PickBox;

// OTHER CHARGES  CANCELLATION: a stored sale bill shown shut by its number, to be
// cancelled, deleted or printed again as a receipt. The sale store does the changes; this
// window only shows, asks and tells.
class CancellationWindow : public QWidget {
    Q_OBJECT
public:
    explicit CancellationWindow(QWidget* parent = nullptr);

    static CancellationWindow* open();

    // The bill typed into the number box, as Enter there recalls it.
    void recall();
    void cancelBill();
    void deleteBill();
    // REPRINT: the recalled bill's receipt slip, from the bill as stored (printStoredReceipt).
    void reprint();
    // Where REPRINT sends the slip; none: the program's own preview.
    void setPrintOutput(print::PrintOutput* output);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBill(const entry::Document& doc);
    // Stored bill `number` shown as recalled, the user told when there is none; `sayCancelled`:
    // a cancelled bill says so.
    bool showStored(qint64 number, bool sayCancelled);
    // A number without lines whose header stands: what the header paid, how, and its dues.
    void showHeaderPayment(qint64 number);
    void clearFields();
    // SUNCAL: the total, the discount, the fine and the net from the lines' total and the
    // discount, fine and payment boxes; a discount not above 0 shows "0".
    void showFigures();
    // The cheque, date, dues, discount and fine boxes: their colours and where Enter leads.
    void wireBoxes();
    // The date box left to another control: the focus goes on to the name whatever took it.
    void dateLeft(const QEvent* event);
    // The number box as a bill number; none (and the user told why) when it is not one.
    std::optional<qint64> typedNumber() const;
    bool authorised() const;
    // CANCELLED or DELETE: the right, the number's bill shown as stored, the question naming
    // it, then the store's change.
    void changeBill(const char* question, const char* done, bool cancel);

    QLineEdit* m_number;
    DateBox* m_date;
    QLineEdit* m_name;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    Grid* m_grid;
    QLabel* m_total;
    QLabel* m_discountAmount;  // LBLDISAMT, never shown
    QLabel* m_fineAmount;      // LBLSVAMT, never shown
    QLabel* m_net;             // LBLNETAMT, never shown
    QLineEdit* m_cheque;
    QLineEdit* m_payMode;
    PickBox* m_payModes;  // its list and type-ahead
    QLineEdit* m_payment;
    QLineEdit* m_dues;
    QLineEdit* m_bank;
    QLineEdit* m_bankDate;
    QLineEdit* m_discount;                   // never shown
    QLineEdit* m_fine;                       // never shown
    QString m_pickText;                      // the payment mode's typing, which the name shows
    double m_vatPercent = 0;                 // the settings' VAT per cent, read at the load
    std::optional<entry::Document> m_shown;  // the bill recalled last, as stored
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
