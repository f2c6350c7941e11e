#pragma once

#include "engine/entry/order_keys.h"

#include <QStringList>

namespace lekha::test {

// A stand-in grid window's product list with its type-ahead: the first entry that begins
// with the typed text, letter case ignored; a character that continues none is dropped.
class SearchingHost : public entry::OrderGridHost {
public:
    QStringList entries;  // the list: each product's name, then its code
    QString typed;
    int highlight = 0;

    void searchType(QChar c) override
    {
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].startsWith(typed + c, Qt::CaseInsensitive)) {
                typed += c;
                highlight = i;
                return;
            }
    }
    void searchBackspace() override { typed.chop(1); }
    void searchReset() override
    {
        typed.clear();
        highlight = 0;
    }
    void searchStart(QChar c) override
    {
        searchReset();
        searchType(c);
        typed = c;
    }
    QString searchText() const override { return typed; }
    QString highlightedEntry() const override { return entries.value(highlight); }
    void highlightNext() override { ++highlight; }
    void highlightFirst() override { highlight = 0; }
};

}  // namespace lekha::test
