#pragma once

// The sale bills a program saves over and over until a test kills it (save_until_killed), built
// alike there and in the tests that read what it left: bill 1 saved again and again, each time
// with the other quantity on every line, and a new bill after each.

#include "engine/entry/totals.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/settled_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>

#include <algorithm>
#include <array>

namespace lekha::test::killed {

inline constexpr int kBillOneLines = 50;
inline constexpr int kNewBillLines = 10;

// The quantity bill 1 carries after its save number `save` (the first save is 0).
inline double billOneQuantity(qint64 save)
{
    return save % 2 ? 2 : 1;
}

inline entry::Document bill(qint64 number, int lines, double quantity, entry::DocState state)
{
    std::vector<entry::Line> typed;
    for (int i = 0; i < lines; ++i)
        typed.push_back(kindLine(entry::kSaleKind, quantity, 10 + i));
    entry::Document d = kindBill(entry::kSaleKind, number, std::move(typed));
    if (state == entry::DocState::Loaded)
        d = recalledAs(entry::kSaleKind, d);
    entry::calculate(d, entry::kSaleKind);
    return d;
}

// Bill 1 as its save number `save` stores it; it replaces the stored one, recalled just before.
inline entry::Document billOne(qint64 save)
{
    return bill(1, kBillOneLines, billOneQuantity(save), entry::DocState::Loaded);
}

// Bill 1 as a day that starts without it saves it: new at the first save, recalled after.
inline entry::Document billOneOfTheDay(qint64 save)
{
    return save == 0 ? bill(1, kBillOneLines, billOneQuantity(save), entry::DocState::New)
                     : billOne(save);
}

inline entry::Document newBill(qint64 number)
{
    return bill(number, kNewBillLines, 1, entry::DocState::New);
}

// The new bills a run of save_until_killed reported saved, in order; empty when it reported
// none within the time.
inline QList<qint64> savesUntil(QProcess& child, int count)
{
    QList<qint64> saved;
    while (saved.size() < count && child.waitForReadyRead(30000))
        while (child.canReadLine())
            saved << child.readLine().trimmed().toLongLong();
    return saved;
}

// A stored sale bill's lines, header and postings, each row as text, sorted: a save writes them
// again at the end of their tables.
QStringList storedBill(QSqlDatabase db, qint64 number);

// Bill 1 saved in each of its two versions, as each stores it (empty when a save failed); the
// version of the first save stays stored, the one a run of save_until_killed saves second.
inline std::array<QStringList, 2> billOneVersions(QSqlDatabase db)
{
    std::array<QStringList, 2> version;
    // Saved first as a new bill, then recalled and saved again.
    for (int save : {1, 0})
        if (entry::DocumentStore(entry::kSaleKind, test::programContext())
                .save(save ? bill(1, kBillOneLines, billOneQuantity(save), entry::DocState::New)
                           : billOne(save),
                      kSaleTime)
                .saved)
            version[size_t(save)] = storedBill(db, 1);
    return version;
}

}  // namespace lekha::test::killed
