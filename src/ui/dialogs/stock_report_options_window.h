#pragma once

#include "engine/books/stock_report_options.h"
#include "ui/kit/activation_watch.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class PickBox;

// The options of a stock report for the scope it was opened for: the group, brand or product
// (picked in a type-ahead box), the unit of the quantities and the yes/no answers. OK opens
// the report that fits them; the reports ask the open window for its answers while they load
// (ui::openStockReportOptions). Every return to the window starts the options afresh.
class StockReportOptionsWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLabel& nameLabel;     // LBLHD1, what the name box asks for
        QLineEdit& name;       // TXTNAME, the group, brand or product
        PickBox& names;        // its list, wlist
        QLineEdit& zero;       // TXT_ST_ZERO
        QLineEdit& negative;   // TXT_ST_N
        QLineEdit& unit;       // TXTUN
        PickBox& units;        // its list, ULIST
        QLineEdit& value;      // TXTSTV
        QLineEdit& stockOnly;  // txt_pd_ty
        QPushButton& ok;       // Command1 "OK"
        QPushButton& update;   // Command2 "UPDATE STOCK ITEM ONLY"
    };

    explicit StockReportOptionsWindow(dialogs::StockScope scope = dialogs::StockScope::AllItems,
                                      QWidget* parent = nullptr);

    // Brings the open window forward as it stands, or opens one for every product.
    static StockReportOptionsWindow* open();
    // Opens the window for `scope`; an open one takes the scope and starts afresh with it.
    static StockReportOptionsWindow* open(dialogs::StockScope scope);

    // What the boxes hold now, with the window's scope.
    dialogs::StockReportOptions answers() const;
    Controls controls() const;

    QString typedName() const;  // TXTNAME as it stands

    void openReport();
    void markStockItems();
    void quit();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box with its caption; the caption handed back through `madeLabel` where asked.
    QLineEdit* addBox(const char* name, const char* labelName, const char* caption, int top,
                      int width, QLabel** madeLabel = nullptr);
    void startAfresh();
    void fillNames();
    void pickName();
    void unitEnterInBox();
    void chooseUnit();
    void escape(bool inBox);

    dialogs::StockScope m_scope;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLineEdit* m_zero;
    QLineEdit* m_negative;
    QLineEdit* m_unit;
    QLineEdit* m_value;
    QLineEdit* m_stockOnly;
    QPushButton* m_ok;
    QPushButton* m_update = nullptr;
    PickBox* m_namePick;
    PickBox* m_unitPick;
    ActivationWatch m_activation;
};

}  // namespace lekha::ui
