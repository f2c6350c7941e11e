#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class YearListBox;

// SELECT FINANCIAL YEAR (FRMFYSL): Enter on a year of the list makes it the working year and
// reloads the working context as the start-up does; Enter in the year box then closes the
// window and puts the year's label on the desktop. Changes nothing in the data file.
class SelectYearWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& caption;     // Label4
        QLineEdit& yearBox;  // txtfr
        YearListBox& years;  // FLIST
        QPushButton& ok;     // Command1
    };

    explicit SelectYearWindow(QWidget* parent = nullptr);
    Controls controls() const { return {*m_caption, *m_yearBox, *m_list, *m_ok}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadHighlightedYear();
    void finish();

    QString m_picked;  // the label of the year loaded last in this window
    QLabel* m_caption;
    QLineEdit* m_yearBox;
    YearListBox* m_list;
    QPushButton* m_ok;
};

// Puts the working company and its first address line on the open desktop, and `yearLabel` on
// its year label when `setYear` is true.
void showYearOnDesktop(const QString& yearLabel, bool setYear);

}  // namespace lekha::ui
