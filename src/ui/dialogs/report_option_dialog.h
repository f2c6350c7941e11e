#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

class DateBox;

// REPORT OPTION (FRMLIST): the period in front of the transaction and voucher lists and two
// reports. Its boxes are the period choice of the globals while it is open, as the date
// dialog's are; OK refuses an empty, unreadable or reversed period, else opens the window the
// caller tag names and stays open behind it.
class ReportOptionDialog : public QWidget {
    Q_OBJECT
public:
    explicit ReportOptionDialog(QWidget* parent = nullptr);

    static ReportOptionDialog* open();

    DateBox* startBox() const { return m_start; }
    DateBox* endBox() const { return m_end; }

    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DateBox* m_start;
    DateBox* m_end;
    QPushButton* m_ok;
};

}  // namespace lekha::ui
