#pragma once

#include "engine/entry/grid_editing.h"

namespace lekha::entry {

// The keys of the payment grid (columns: 1 account, 2 amount, 3 the account's group; rows 1
// to 5), of its entry box and of its account list, whose first entry is a blank one. Typing
// on an account cell opens the box over it and the list under it; the account column only
// takes text some listed account begins with. The window looks the account up and writes the
// document's payment rows as the commands say, then shows this state. F2 anywhere here is
// the Next command: the save.
class PaymentKeys : public GridEditing {
public:
    static constexpr int kRows = 5;
    static constexpr int kCols = 3;

    PaymentKeys() : GridEditing(kRows, kCols) {}

    EditCommand key(EditPlace where, const EditKey& key, bool cellEmpty = true,
                    bool barcode = false);

    // After a Take: the account was found and written into the row, or not.
    void taken(bool found);
    // After a TakeAmount: the window kept the amount, or refused it (over-payment), which
    // leaves the cursor on the amount cell.
    void amountTaken(bool kept);

private:
    EditCommand gridKey(const EditKey& key, bool cellEmpty, bool barcode) override;
    EditCommand boxKey(const EditKey& key) override;
    EditCommand listKey(const EditKey& key) override;
    EditCommand enterOnValue() override;

    int m_amountRow = 1;
};

}  // namespace lekha::entry
