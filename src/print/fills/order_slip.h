#pragma once

#include "engine/entry/order.h"
#include "engine/entry/order_kind.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// The slip of a stored order (RPTKOT) or the receipt of a stored claim (RPTKOT_WR): the
// company lines, the kind's title, the customer, the number and the date over one row per line
// (serial, name, quantity, tooth number, shade, and a claim's lab, warranty and verification
// numbers), and the company again where the kind signs with it. Each print starts from the
// layout as stored.
struct OrderSlip {
    LayoutInstance layout;
    RecordSet records;
};

OrderSlip fillOrderSlip(const entry::Order& order, const entry::OrderKind& kind,
                        const CompanyLines& company);

}  // namespace lekha::print
