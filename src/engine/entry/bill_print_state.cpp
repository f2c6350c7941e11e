/*
 * Sets the shared print flag in Marks once a document is saved, by the rule its kind carries, and
 * lets a print read and clear that flag in one step.
 */
#include "engine/entry/bill_print_state.h"

#include "engine/base/marks.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"

namespace lekha::entry {

namespace {

// The list of sundries may be shorter than the grid, so a row past its end counts as naming
// nothing.
bool namesSundry(const Document& doc, int row)
{
    return row < int(doc.sundries.size()) && !doc.sundries[size_t(row)].isEmpty();
}

}  // namespace

void leaveBillPrintState(shell::Marks& marks, const DocKind& kind, const Document& saved)
{
    switch (kind.sundries.printState) {
        case SundryPrintState::Untouched:
            return;
        case SundryPrintState::LastRow:
            marks.BILL_PRINT_STATE = namesSundry(saved, Document::kMaxSundries - 1);
            return;
        case SundryPrintState::EveryRow:
            marks.BILL_PRINT_STATE = saved.sundryCount() == Document::kMaxSundries;
            return;
    }
}

bool takeBillPrintState(shell::Marks& marks)
{
    const bool was = marks.BILL_PRINT_STATE;
    marks.BILL_PRINT_STATE = false;
    return was;
}

}  // namespace lekha::entry
