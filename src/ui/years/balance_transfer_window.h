#pragma once

#include <QWidget>
#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class YearListBox;

// Balance Transfer (FRMBLTR): carries the working year's closing balances, products, unsold
// serial numbers and, on request, closing stock into the target year chosen from the list (or
// the year created last). The target is the program's TARGET_YEAR_CODE as it stands when
// Transfer is pressed, so a year created while the window is open is the one carried into; the
// working year never changes.
class BalanceTransferWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& caption;            // Label4
        QLineEdit& yearBox;         // txtfr
        YearListBox& years;         // FLIST
        QGroupBox& options;         // Frame1
        QCheckBox& openingBalance;  // Check2
        QCheckBox& allMaster;       // Check1
        QPushButton& transfer;      // Command1
    };

    explicit BalanceTransferWindow(QWidget* parent = nullptr);
    Controls controls() const
    {
        return {*m_caption,        *m_yearBox,   *m_list,    *m_options,
                *m_openingBalance, *m_allMaster, *m_transfer};
    }

    static qint16 targetYear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void chooseHighlightedYear();
    void transfer();

    QLabel* m_caption;
    QLineEdit* m_yearBox;
    YearListBox* m_list;
    QGroupBox* m_options;
    QCheckBox* m_openingBalance;
    QCheckBox* m_allMaster;
    QPushButton* m_transfer;
};

}  // namespace lekha::ui
