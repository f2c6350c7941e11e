#pragma once

namespace lekha::ui {

class ReportWindow;

// The fee collection register (RMSLR4) of the date dialog's period, filled afresh at every
// activation; PRINT writes BILL.txt and shows it.
ReportWindow* openFeeRegister();

}  // namespace lekha::ui
