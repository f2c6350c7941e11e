#pragma once

namespace lekha::ui {

// The debtor list (FRMDBT_LIST): the debtors that owe, each chosen one sent its own amount by
// SMS through the message panel. Built when it opens.
void openDebtorList();

// The debtor list's numbers workbook QV356.xlsx, from the data folder, in the desktop's program
// for it (no button offers it); told why not when it does not open (DesktopFiles::openOrWhyNot).
inline constexpr const char* kNumbersBook = "QV356.xlsx";
void openNumbersBook();

// The creditor list (FRMCBT_LIST2): the creditors whose balance is not zero, with its side.
void openCreditorList();

}  // namespace lekha::ui
