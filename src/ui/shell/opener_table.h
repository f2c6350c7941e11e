#pragma once

namespace lekha::ui {

// Puts every folder's windows into the openers (WindowOpeners, DocumentOpeners), once: at the
// program's start, and before a test run.
void installOpeners();

}  // namespace lekha::ui
