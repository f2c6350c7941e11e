#pragma once

#include "engine/entry/line_dialogs.h"
#include "ui/dialogs/line_owner.h"

#include <QWidget>

class QLabel;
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
    struct Controls {
        QLineEdit& batch;          // TXTBATCH
        QLabel& batchCaption;      // LBL1
        QLineEdit& expiry;         // TXTEXPIRY
        QLabel& expiryCaption;     // LBL2
        QLineEdit& mfg;            // TXTMFG_DT
        QLabel& mfgCaption;        // LBL3
        QLineEdit& mrp;            // TXT_MRP
        QLabel& mrpCaption;        // LBL4
        QLineEdit& salePrice;      // TXT_SP
        QLabel& salePriceCaption;  // LBL5
        QLineEdit* stock;          // TXT_STOCK, the opening-stock form's alone
        QLabel* stockCaption;      // LBL6 there
        QLineEdit& pack;           // TXT_PACK
        QLabel& packCaption;       // LBL7 on the opening-stock form, else LBL6
        QPushButton* save;         // CMDRP, the opening-stock form's alone
    };

    BatchDialog(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                const dialogs::BatchFields& fields);
    static BatchDialog* open(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                             const dialogs::BatchFields& fields = {});
    Controls controls() const;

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
    QLabel* m_captions[7] = {};  // LBL1 on, in the form's order
};

}  // namespace lekha::ui
