// The flow over the vouchers: the voucher on a window's screen as the flow reads and clears it,
// declared before the flow's definitions that call them.
#include "engine/vouchers/voucher_flow.h"

#include "engine/entry/entry_flow_doc.h"

namespace lekha::entry::flow_doc {

using vouchers::Voucher;
using vouchers::VoucherState;

inline qint64& numberOf(Voucher& v)
{
    return v.number;
}
inline qint64 numberOf(const Voucher& v)
{
    return v.number;
}
inline QDate& dateOf(Voucher& v)
{
    return v.date;
}
inline const QDate& dateOf(const Voucher& v)
{
    return v.date;
}
inline bool isNew(const Voucher& v)
{
    return v.state == VoucherState::New;
}
inline void storedNowhere(Voucher& v)
{
    v.state = VoucherState::New;
    v.recalledStamp.reset();
}
// Shown and told at its recall; its kind's save refuses it or stores it afresh.
inline bool isCancelled(const Voucher& v)
{
    return v.state == VoucherState::Cancelled;
}
inline bool hasPricedLine(const Voucher& v)
{
    return std::any_of(v.lines.begin(), v.lines.end(),
                       [](const vouchers::VoucherLine& l) { return l.debit > 0 || l.credit > 0; });
}
inline bool hasLines(const Voucher& v)
{
    return !v.lines.empty();
}
// A voucher of the same kind, under no number and with nothing typed; its date stays where the
// row keeps it.
inline void clearKeeping(Voucher& v, std::span<const EntryField> kept)
{
    Voucher fresh;
    fresh.kind = v.kind;
    if (keeps(kept, EntryField::Date))
        fresh.date = v.date;
    v = std::move(fresh);
}
// The date box goes on showing its date.
inline void clearForNumber(Voucher& v, qint64 number)
{
    Voucher fresh;
    fresh.kind = v.kind;
    fresh.number = number;
    fresh.date = v.date;
    v = std::move(fresh);
}
// A voucher's questions name no voucher: they stand as the row has them.
inline QString questionNaming(const char* question, const Voucher&)
{
    return QString::fromLatin1(question);
}

}  // namespace lekha::entry::flow_doc

#include "engine/entry/entry_flow_impl.h"
#include "engine/entry/entry_flow_keys_impl.h"

namespace lekha::entry {

template class EntryFlowOf<vouchers::Voucher>;

}  // namespace lekha::entry
