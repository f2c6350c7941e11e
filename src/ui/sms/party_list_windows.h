#pragma once

namespace lekha::ui {

// The debtor list (FRMDBT_LIST): the debtors that owe, each chosen one sent its own amount by
// SMS through the message panel. Built when it opens.
void openDebtorList();

// The creditor list (FRMCBT_LIST2): the creditors whose balance is not zero, with its side.
void openCreditorList();

}  // namespace lekha::ui
