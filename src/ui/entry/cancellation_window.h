#pragma once

#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"

#include <QWidget>

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class CancellationHost;
class DateBox;
class Grid;
class PickList;

// OTHER CHARGES  CANCELLATION: a stored sale bill shown shut by its number, to be
// cancelled, deleted or printed again as a receipt. Its flow (CancellationHost) recalls, asks
// and changes the bill; this window draws it and keeps its own boxes and buttons.
class CancellationWindow : public QWidget {
    Q_OBJECT
public:
    // Every control of the window, by the name it carries.
    struct Controls {
        QLineEdit& number;       // txtkot
        DateBox& date;           // txtdt
        QLineEdit& name;         // TXTNAME
        QLineEdit& address1;     // txtwn
        QLineEdit& address2;     // TXTVEC
        Grid& grid;              // MF2
        QLabel& total;           // lbltot
        QLabel& discountAmount;  // LBLDISAMT, never shown
        QLabel& fineAmount;      // LBLSVAMT, never shown
        QLabel& net;             // LBLNETAMT, never shown
        QLineEdit& cheque;       // TXTCHQDD
        QLineEdit& payMode;      // TXTPAYMOD
        PickList& payModes;      // tlist, its list
        QLineEdit& payment;      // TXTPAYMENT
        QLineEdit& dues;         // TXTDUES
        QLineEdit& bank;         // TXTBANK
        QLineEdit& bankDate;     // TXTBKDT
        QLineEdit& discount;     // TXTDISP, never shown
        QLineEdit& fine;         // TXTTXP, never shown
        QPushButton& remove;     // Command7 "DELETE"
        QPushButton& reprint;    // Command3 "REPRINT"
        QPushButton& cancel;     // Command1 "CANCELLED"
        // Frame1, never shown, with the same delete and reprint and an EXIT.
        QWidget& hidden;
        QPushButton& hiddenRemove;   // Command5 "DELETE"
        QPushButton& hiddenExit;     // Command4 "EXIT"
        QPushButton& hiddenReprint;  // Command2 "REPRINT"
    };

    explicit CancellationWindow(QWidget* parent = nullptr);

    static CancellationWindow* open();

    const Controls& controls() const { return m_c; }
    // Where REPRINT sends the slip; none: the program's own preview.
    void setPrintOutput(print::PrintOutput* output);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controls layOut();
    // The recalled bill, or the window emptied under a number nothing is stored under (its
    // header's payment shown where it stands); a recall shuts the bill's boxes for good.
    void showDocument(bool stored);
    void showBill(const entry::Document& doc);
    // A number without lines whose header stands: what the header paid, how, and its dues.
    void showHeaderPayment(qint64 number);
    // CLEAR_FIELDS: the number is the flow's; what `keeps` names stays as it is.
    void clearForNext(std::span<const entry::EntryField> keeps);
    // SUNCAL: the total, the discount, the fine and the net from the lines' total and the
    // discount, fine and payment boxes; a discount not above 0 shows "0".
    void showFigures();
    // The cheque, date, dues, discount and fine boxes: their colours and where Enter leads.
    void wireBoxes();
    void wireButtons();
    // CANCELLED and DELETE: only for the two administrator types, and only of a number.
    bool mayChange() const;

    // The flow with the bill recalled last, as stored, made first.
    CancellationHost* m_host;
    const entry::Document& m_doc;
    QString m_pickText;  // the payment mode's typing, which the name shows
    Controls m_c;
    double m_vatPercent = 0;  // the settings' VAT per cent, read at the load
};

}  // namespace lekha::ui
