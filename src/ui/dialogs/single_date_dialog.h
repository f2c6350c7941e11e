#pragma once

#include <QWidget>

class QPushButton;

namespace lekha::ui {

class DateBox;

// One date, "AT THE END OF", checked against the working year on Enter. OK hands the date to
// the day book as the period's end and opens it; the dialog stays open.
class SingleDateDialog : public QWidget {
    Q_OBJECT
public:
    explicit SingleDateDialog(QWidget* parent = nullptr);
    ~SingleDateDialog() override;

    static SingleDateDialog* open();

    DateBox* dateBox() const { return m_date; }
    void openDayBook();

protected:
    bool event(QEvent* event) override;

private:
    void handOver();

    DateBox* m_date;
    QPushButton* m_ok;
};

}  // namespace lekha::ui
