// The six trading kinds by the names their windows go by, for tables over every kind.
#pragma once

#include "engine/entry/doc_kinds.h"

#include <gtest/gtest.h>

#include <QLatin1String>

namespace lekha::entry::kinds_test {

struct Kind {
    const DocKind* kind;
    const char* name;
};
inline const Kind kKinds[] = {
    {&kSaleKind, "sale"},
    {&kPurchaseKind, "purchase"},
    {&kSalesReturnKind, "sales return"},
    {&kPurchaseReturnKind, "purchase return"},
    {&kStockInKind, "stock journal in"},
    {&kStockOutKind, "breakage and expiry"},
};

inline const DocKind& kindNamed(const char* name)
{
    for (const Kind& k : kKinds)
        if (QLatin1String(k.name) == QLatin1String(name))
            return *k.kind;
    ADD_FAILURE() << name;
    return kSaleKind;
}

}  // namespace lekha::entry::kinds_test
