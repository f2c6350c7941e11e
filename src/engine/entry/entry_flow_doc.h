// The document on a window's screen as its flow reads and clears it, by its type: the trading
// documents, the orders and claims and the fee bills. For the flow's own files only.
#pragma once

#include "engine/entry/document.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/entry_store.h"
#include "engine/entry/fee_bill_entry_store.h"
#include "engine/entry/order.h"

#include <QDate>

#include <algorithm>
#include <span>

namespace lekha::entry::flow_doc {

// The date box's form.
inline const QString kDateForm = QStringLiteral("dd/MM/yyyy");

inline bool keeps(std::span<const EntryField> kept, EntryField field)
{
    return std::find(kept.begin(), kept.end(), field) != kept.end();
}

// The document on a window's screen as the flow reads and clears it, by its type.
inline qint64& numberOf(Document& d)
{
    return d.header.number;
}
inline qint64 numberOf(const Document& d)
{
    return d.header.number;
}
inline qint64& numberOf(Order& o)
{
    return o.number;
}
inline qint64 numberOf(const Order& o)
{
    return o.number;
}
inline QDate& dateOf(Document& d)
{
    return d.header.date;
}
inline const QDate& dateOf(const Document& d)
{
    return d.header.date;
}
inline QDate& dateOf(Order& o)
{
    return o.date;
}
inline const QDate& dateOf(const Order& o)
{
    return o.date;
}
inline qint64& numberOf(FeeBill& b)
{
    return b.number;
}
inline qint64 numberOf(const FeeBill& b)
{
    return b.number;
}
inline QDate& dateOf(FeeBill& b)
{
    return b.date;
}
inline const QDate& dateOf(const FeeBill& b)
{
    return b.date;
}

// Typed afresh, not read back from the data file.
inline bool isNew(const Document& d)
{
    return d.state == DocState::New;
}
inline bool isNew(const Order& o)
{
    return !o.recalled;
}
// Deleted from the data file while the window goes on showing it: a save stores it afresh.
inline void storedNowhere(Document& d)
{
    d.state = DocState::New;
}
inline void storedNowhere(Order& o)
{
    o.recalled = false;
}
inline void storedNowhere(FeeBill& b)
{
    b.stored = false;
}
inline bool isCancelled(const Document& d)
{
    return d.state == DocState::Cancelled;
}
inline bool isCancelled(const Order&)
{
    return false;  // a cancelled order is refused by its store's save
}
inline bool isNew(const FeeBill& b)
{
    return !b.stored;
}
inline bool isCancelled(const FeeBill&)
{
    return false;
}

// A line of it charges something.
template <class Doc>
bool hasPricedLine(const Doc& d)
{
    return std::any_of(d.lines.begin(), d.lines.end(), [](const auto& l) { return l.AMOUNT > 0; });
}
inline bool hasPricedLine(const FeeBill& b)
{
    return std::any_of(b.lines.begin(), b.lines.end(),
                       [](const FeeLine& l) { return l.total > 0; });
}

// Lines were typed on the screen.
inline bool hasLines(const Document& d)
{
    return !d.lines.empty();
}
inline bool hasLines(const Order& o)
{
    return o.lineCount() > 0;
}
inline bool hasLines(const FeeBill& b)
{
    return !b.lines.empty();
}

// Cleared for the next document, but for the header values the row keeps.
inline void clearKeeping(Document& d, std::span<const EntryField> kept)
{
    const QDate date = d.header.date;
    const QString type = d.header.saleType;
    d.clearForNext();
    if (keeps(kept, EntryField::Date))
        d.header.date = date;
    if (keeps(kept, EntryField::Type))
        d.header.saleType = type;
}
inline void clearKeeping(Order& o, std::span<const EntryField> kept)
{
    const QDate date = o.date;
    o = Order();
    if (keeps(kept, EntryField::Date))
        o.date = date;
}

inline void clearKeeping(FeeBill& b, std::span<const EntryField> kept)
{
    const QDate date = b.date;
    b = FeeBill();
    if (keeps(kept, EntryField::Date))
        b.date = date;
}

inline void clearForNumber(Document& d, qint64 number)
{
    d.clearForNumber(number);
}
inline void clearForNumber(Order& o, qint64 number)
{
    // The date box goes on showing its date.
    const QDate date = o.date;
    o = Order();
    o.number = number;
    o.date = date;
}

inline void clearForNumber(FeeBill& b, qint64 number)
{
    const QDate date = b.date;
    b = FeeBill();
    b.number = number;
    b.date = date;
}

}  // namespace lekha::entry::flow_doc
