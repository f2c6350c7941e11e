#include "engine/entry/bill_print_state.h"

#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"

namespace lekha::entry {

namespace {

bool up = false;

bool namesSundry(const Document& doc, int row)
{
    return row < int(doc.sundries.size()) && !doc.sundries[size_t(row)].isEmpty();
}

}  // namespace

bool billPrintState()
{
    return up;
}

void setBillPrintState(bool state)
{
    up = state;
}

void leaveBillPrintState(const DocKind& kind, const Document& saved)
{
    switch (kind.sundries.printState) {
        case SundryPrintState::Untouched:
            return;
        case SundryPrintState::LastRow:
            up = namesSundry(saved, Document::kMaxSundries - 1);
            return;
        case SundryPrintState::EveryRow:
            up = saved.sundryCount() == Document::kMaxSundries;
            return;
    }
}

bool takeBillPrintState()
{
    const bool was = up;
    up = false;
    return was;
}

}  // namespace lekha::entry
