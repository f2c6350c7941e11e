#pragma once

#include "engine/masters/product.h"
#include "engine/masters/product_figures.h"
#include "ui/kit/master_hand_back.h"
#include "ui/masters/search_dialog.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

class QFocusEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::ui {

class PickBox;
class ProductTaker;

// PRODUCT MASTER: creates, changes and deletes the working year's products. Opened on a
// product's name it shows that product; otherwise it proposes the next code for a new one. The
// window remembers which product it shows (loaded by name, by its code or through FIND) and
// UPDATE and DELETE act on that one only, whatever a list or a search names later.
class ProductMasterWindow : public QWidget, public MasterHandBack, public SearchClient {
    Q_OBJECT
public:
    explicit ProductMasterWindow(const QString& productName = {}, QWidget* parent = nullptr);
    ~ProductMasterWindow() override;

    // Shows the one window on the product of that name (none: a new product), or brings the
    // open one forward as it is.
    static ProductMasterWindow* open(const QString& productName = {});
    // F3 of an entry window, which then calls CLEAR_FIELDS and BILLGEON: the product saved
    // next goes back to `taker`, while `takerWindow` is open, as `caller`'s row says.
    static ProductMasterWindow* openFor(ProductTaker* taker, QWidget* takerWindow,
                                        masters::ProductCallerId caller);
    // Shows the window as open() does and ends what an earlier F3 waits for: the product saved
    // next stays here (a command, or an F3 of a window that takes no product back).
    static ProductMasterWindow* openUnasked(const QString& productName = {});
    static ProductMasterWindow* find();

    // Whether the first Enter in the empty second-unit, brand and group boxes has opened their
    // lists: once in the program's run, so the marks outlive the window. forgetListsOpened
    // starts them afresh, as a new run does.
    struct ListsOpened {
        bool altUnit = false;
        bool brand = false;
        bool group = false;
    };
    static void forgetListsOpened();

    // The window's public routines.
    void CLEAR_FIELDS();
    void CLEAR_FIELDS1();
    void BILLGEON();
    void FILLFIELDS(const masters::PickedRow& picked) override;
    void TAX_DET_SHOW();

    // The unit, brand-name and group masters opened with F3 hand a new entry back.
    QWidget* handBackWindow() override { return this; }
    void brandNameSaved(const QString& name) override;
    void unitSaved(const QString& name, UnitBox box) override;
    void productGroupSaved(const QString& name) override;

    struct Controls {
        QLineEdit& code;               // TXTCODE
        QLineEdit& name;               // TXTNAME
        QLineEdit& opStock;            // TXTOPBAL
        QLineEdit& opValue;            // TXT_OP_AMT
        QLineEdit& price;              // txtpr
        QLineEdit& mrp;                // TXT_MRP
        QLineEdit& hsn;                // TXTHSN
        QLineEdit& tax;                // txttx
        QLineEdit& discount;           // TXTDISP
        QLineEdit& unit;               // TXTUN
        PickBox& units;                // its list, ULIST
        QLineEdit& altYn;              // TXTAL_YN
        QLineEdit& brand;              // TXTBRAND
        PickBox& brands;               // its list, BLIST
        QLineEdit& group;              // TXTGROUP
        PickBox& groups;               // its list, GLIST
        QLineEdit& reorder;            // TXTREOD
        QLineEdit& stockItem;          // TXT_PD_TY
        QGroupBox& altFrame;           // Frame2 "ALTERNET UNIT"
        QLineEdit& altUnit;            // TXTAUN
        PickBox& altUnits;             // its list, AULIST
        QLineEdit& factor;             // TXTCNVF
        QLineEdit& conversionType;     // TXTCNV_TY
        QListWidget& conversionTypes;  // its list, CON_TY
        QLineEdit& altOpStock;         // TXTALT_OP
        QLabel& cgst;                  // LBLCGSTP
        QLabel& sgst;                  // LBLSGSTP
        QLabel& igst;                  // LBLIGSTP
        QPushButton& save;             // Command1 "SAVE"
        QPushButton& update;           // Command2 "UPDATE"
        QPushButton& remove;           // Command3 "DELETE"
        QPushButton& exit;             // Command4 "EXIT"
        QPushButton& find;             // Command5 "FIND"
        QPushButton& list;             // Command6 "LIST"
    };
    Controls controls() const;

    // The product the boxes show, as stored; empty when they show none.
    const QString& loadedName() const { return m_loadedName; }
    // The entry window that waits for the product saved next, as its F3 named it; none when
    // no window waits or the one that asked has closed.
    std::optional<masters::ProductCallerId> waitingCaller() const;

signals:
    // A product saved while no entry window waits for it: a window whose F3 opened the master
    // unasked takes it from here.
    void savedForNoWindow(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Nav {
        QWidget* enter = nullptr;
        QWidget* up = nullptr;
        QWidget* down = nullptr;
    };

    void build();
    QLineEdit* addBox(QWidget* parent, const char* name);
    void wireKeys();
    void load(const QString& productName);
    void fillLists();
    void showProduct(const masters::ProductEntry& e);  // all but the HSN
    void setSwitchFrom(const masters::ProductEntry& e);
    masters::ProductEntry collect() const;
    void showChecked(const masters::ProductEntry& e);
    bool passChecks(masters::ProductEntry& e);
    QWidget* boxOf(masters::ProductBox box) const;
    void loadByCode();
    void go(QWidget* target);
    bool userMove(const QFocusEvent* event) const;
    bool ES_CALL2();  // true when the window closed

    // keys of the boxes
    bool boxKey(QLineEdit* box, QKeyEvent* key);
    bool buttonKey(QPushButton* button, QKeyEvent* key);
    bool switchKey(QKeyEvent* key);
    bool conversionTypeKey(QKeyEvent* key);
    void CONVCAL();
    void convcalWhenFactor();
    void fillConversionTypes();
    void showFrame2();
    void placeUnder(QWidget* list, QWidget* box);

    // the pick lists
    void wirePicks();
    void unitEnter();
    void unitListEnter();
    void unitListKey(int key);
    void altUnitEnter();
    void altUnitListEnter();
    void altUnitListKey(int key);
    void altUnitTaken();
    void brandEnter();
    void brandListEnter();
    void brandListKey(int key);
    void groupEnter();
    void groupListEnter();
    void groupListKey(int key);
    bool conversionTypeListKey(QKeyEvent* key);
    void boxDown(PickBox* pick);
    void openCodeMaster(QLineEdit* box);

    // the buttons
    void save();
    void handBack(const QString& name);
    void update();
    void deleteProduct();
    void findProduct();

    QLineEdit* m_code;
    QLineEdit* m_name;
    QLineEdit* m_opStock;
    QLineEdit* m_opValue;
    QLineEdit* m_price;
    QLineEdit* m_mrp;
    QLineEdit* m_hsn;
    QLineEdit* m_tax;
    QLineEdit* m_discount;
    QLineEdit* m_unit;
    QLineEdit* m_altYn;
    QLineEdit* m_brand;
    QLineEdit* m_group;
    QLineEdit* m_reorder;
    QLineEdit* m_stockItem;
    QLineEdit* m_altUnit;
    QLineEdit* m_factor;
    QLineEdit* m_convType;
    QLineEdit* m_altOpStock;
    QLineEdit* m_textA;
    QLabel* m_cgst;
    QLabel* m_sgst;
    QLabel* m_igst;
    QGroupBox* m_frame2;
    QPushButton* m_save;
    QPushButton* m_update;
    QPushButton* m_delete;
    QPushButton* m_exit;
    QPushButton* m_find;
    QPushButton* m_list;
    PickBox* m_units = nullptr;
    PickBox* m_altUnits = nullptr;
    PickBox* m_brands = nullptr;
    PickBox* m_groups = nullptr;
    QListWidget* m_convTypes = nullptr;
    std::map<QWidget*, Nav> m_nav;

    QString m_loadedName;
    ProductTaker* m_taker = nullptr;
    std::optional<masters::ProductCallerId> m_caller;
    QPointer<QWidget> m_takerWindow;
    bool m_closing = false;
};

}  // namespace lekha::ui
