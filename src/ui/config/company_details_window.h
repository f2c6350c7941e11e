#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lekha::config {
struct CompanyColumn;
}

namespace lekha::ui {

// The COMPANY DETAILS window: the company lines of the working year's row in the year table.
// SAVE stores them, reloads the working context and tells the desktop to show it again.
class CompanyDetailsWindow : public QWidget {
    Q_OBJECT
public:
    explicit CompanyDetailsWindow(QWidget* parent = nullptr);
    // Shows the window, or brings the open one forward without loading it again.
    static CompanyDetailsWindow* open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wireKeys();
    void load();
    void save();
    bool blankCheck(QLineEdit* edit);
    void checkAfterLeaving(QLineEdit* edit);
    void placeAsDesigned();
    QLineEdit* box(const char* name) const;
    QLineEdit* boxOf(const config::CompanyColumn& column) const;

    QHash<QString, QLineEdit*> m_boxes;  // every box of the two panels, by its name
    QLineEdit* m_name = nullptr;
    QLineEdit* m_year = nullptr;
    QPushButton* m_save = nullptr;
    bool m_returning = false;  // the focus is being put back after a blank check
};

}  // namespace lekha::ui
