#pragma once

#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/line_owner.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace lekha::ui {

// BATCH EXPIRY DETAILS: the batch, expiry, manufacturing date, MRP, sale price and packing of
// the line it was opened for. The opening-stock form (FRMBATCH_S, the batch list's ADD NEW
// BATCH where the settings keep batch openings) also records the batch in the batch stock when
// the settings keep stock there (D_ST_AD_SALE above 0): with its stock quantity and a SAVE
// button. For a sales return the
// batch typed fills the other boxes from the customer's sale of that batch.
class BatchDialog : public QWidget {
    Q_OBJECT
public:
    enum class Form { Line, OpeningStock };

    BatchDialog(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                const dialogs::BatchFields& fields);
    static BatchDialog* open(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                             const dialogs::BatchFields& fields = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    dialogs::BatchFields fields() const;
    // A sales return's batch typed: the rest of the boxes as the customer's sale of it had them.
    void fillFromSale();
    bool finish();
    bool saveBatch();  // ST_BT_AD

    Form m_form;
    LineTarget m_target;
    dialogs::HandOver m_hand;
    QLineEdit* m_batch = nullptr;
    QLineEdit* m_expiry = nullptr;
    QLineEdit* m_mfg = nullptr;
    QLineEdit* m_mrp = nullptr;
    QLineEdit* m_salePrice = nullptr;
    QLineEdit* m_stock = nullptr;  // TXT_STOCK, opening-stock form only
    QLineEdit* m_pack = nullptr;
    QPushButton* m_save = nullptr;
};

}  // namespace lekha::ui
