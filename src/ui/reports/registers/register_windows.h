#pragma once

namespace lekha::ui {

// Where a register takes its period: the hub's boxes, or (opened from the date dialog's OK)
// the date dialog's, with the hub's values for the rest.
enum class RegisterSource { Hub, DateDialog };

// The bill-wise GST register (FRMSLR4), filled once when it opens; Enter on a bill's row opens
// that bill in its own window.
void openGstRegister(RegisterSource source);

// The HSN-wise register (FRMSLR15), filled once when it opens.
void openHsnRegister(RegisterSource source);

}  // namespace lekha::ui
