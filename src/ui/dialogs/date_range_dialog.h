#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

class DateBox;

// The report period: a start and an end date, each checked against the working year on Enter.
// OK opens the report that the caller tag names and leaves the dialog open; the dialog's dates
// stay in the globals' period choice for the reports while it is open.
class DateRangeDialog : public QWidget {
    Q_OBJECT
public:
    explicit DateRangeDialog(QWidget* parent = nullptr);

    static DateRangeDialog* open();

    DateBox* startBox() const { return m_start; }
    DateBox* endBox() const { return m_end; }

    // OK: the report of the caller tag as it stands now; no date is checked.
    void openReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DateBox* m_start;
    DateBox* m_end;
    QPushButton* m_ok;
};

}  // namespace lekha::ui
