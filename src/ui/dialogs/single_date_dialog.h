#pragma once

#include <QWidget>

#include <optional>

class QPushButton;

namespace lekha::ui {

class DateBox;

// One date, "AT THE END OF", checked against the working year on Enter. OK opens the day book,
// which reads the date as the period's end while the dialog is open; the dialog stays open.
class SingleDateDialog : public QWidget {
    Q_OBJECT
public:
    explicit SingleDateDialog(QWidget* parent = nullptr);
    ~SingleDateDialog() override;

    static SingleDateDialog* open();
    // The open dialog's date as its box holds it; none while no dialog is open.
    static std::optional<QString> openEndOfDay();

    DateBox* dateBox() const { return m_date; }
    QPushButton* okButton() const { return m_ok; }  // Command1 "OK"
    void openDayBook();

protected:
    bool event(QEvent* event) override;

private:
    DateBox* m_date;
    QPushButton* m_ok;
};

}  // namespace lekha::ui
