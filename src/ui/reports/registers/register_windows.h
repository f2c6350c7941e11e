#pragma once

namespace lekha::ui {

// The registers take their period, report type and party from the register hub (a closed hub's
// defaults), whichever window opens them: the date dialog's dates are not theirs.

// The bill-wise GST register (FRMSLR4), filled once when it opens; Enter on a bill's row opens
// that bill in its own window.
void openGstRegister();

// The HSN-wise register (FRMSLR15), filled once when it opens.
void openHsnRegister();

}  // namespace lekha::ui
