#pragma once

#include "engine/vouchers/voucher_grid_keys.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/kit/product_taker.h"

#include <memory>

class QLineEdit;

namespace lekha::ui {

class PickList;

// What the window that holds a voucher grid does for it.
class VoucherGridHost {
public:
    virtual ~VoucherGridHost() = default;
    // Esc: the window's quit question; true when the window closed.
    virtual bool quitAsked() = 0;
    // The voucher balances: the SAVE button takes the focus.
    virtual void focusSave() = 0;
    // The receipt's F2: on to the payment details.
    virtual void nextStage() {}
    // The bills with dues of the account a line took, for a line of `side`; hidden again when
    // a reference, narration or seventh cell is committed.
    virtual void showDues(const QString& /*account*/, const QString& /*side*/) {}
    virtual void hideDues() {}
    // The grid took the focus: the window's own pick lists stand hidden then.
    virtual void gridFocused() {}
    // A key changed the voucher: the totals are to be shown again.
    virtual void voucherChanged() {}
};

// The voucher grid MF2 with its cell editor Text2 and its pick list List1, for any of the four
// kinds: the keys of VoucherGridKeys on the kit's grid, messages through the message sink.
// It edits the window's voucher; the editor and the list are made beside it, on the same
// parent, so that the list may reach below the grid. F3 opens the account master (the
// receipt's: the product master), whose new entry comes back into the row that asked.
class VoucherGrid : public Grid, public AccountTaker, public ProductTaker {
    Q_OBJECT
public:
    VoucherGrid(vouchers::Voucher& voucher, VoucherGridHost& host, QWidget* parent,
                std::unique_ptr<vouchers::VoucherGridSource> source = nullptr);
    ~VoucherGrid() override;

    QLineEdit* editor() const { return m_editor; }
    PickList* pickList() const { return m_list; }
    const vouchers::VoucherGridKeys& keys() const { return m_keys; }

    // The voucher was replaced by a new one: shown afresh, the cursor where the kind's clearing
    // leaves it (row 1, or the first row it found empty, that cell white).
    void restart();
    // A recalled voucher shown afresh, the cursor where its kind's recall leaves it, that
    // cell white.
    void showRecalled();
    // The voucher's cells shown again, the editing as it stands.
    void refresh();
    // The grid takes the focus where its cursor stands (the window's closing step).
    void focusCursor();

    void takeAccount(const masters::Account& account) override;
    void takeProduct(const QString& name, bool hideProductFrame) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The current cell wears the cursor's colour while the grid has the focus, however the
    // cursor came there, and goes white when the grid loses it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintCursor(const QColor& colour);
    void restartKeys();
    bool handle(entry::EditPlace where, QKeyEvent* event);
    void react(const vouchers::GridReaction& reaction);
    void showCells();
    void lay(EditorFocus focus = EditorFocus::Follows);
    void openMaster(bool product);

    vouchers::Voucher& m_voucher;
    VoucherGridHost& m_host;
    std::unique_ptr<vouchers::VoucherGridSource> m_source;
    vouchers::VoucherGridKeys m_keys;
    QLineEdit* m_editor;
    // A view over the names themselves: a list of thousands of accounts costs the window's
    // opening no item for each.
    PickList* m_list;
    QStringList m_listed;        // the entries the list was given last
    bool m_listPending = false;  // the list reads the keys' entries when it first needs them
    int m_writtenRows = 0;       // rows below it were last shown empty
    bool m_justMade = true;  // no key, move or restart has reached the keys since they were made
    bool m_laying = false;
};

}  // namespace lekha::ui
