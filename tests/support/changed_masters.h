#pragma once

// Masters changed as their master windows change them: read back, the boxes edited, saved
// again under the name they were read by; and the parties, batches and settings the entry
// windows work on, made through the saves that make them.

#include "engine/entry/line_dialogs.h"
#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "engine/registers/register_admin.h"
#include "support/stored_masters.h"
#include "support/ledger_fixture.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QString>

#include <utility>

namespace lekha::test {

template <class Edit>
void changeAccount(const QString& name, Edit edit)
{
    const auto stored = masters::loadAccount(test::workingBooks(), name);
    ASSERT_TRUE(stored) << stored.error().toStdString();
    ASSERT_TRUE(*stored) << name.toStdString() << " is no account";
    masters::Account row = (*stored)->row;
    edit(row);
    const QString problem =
        test::told(masters::saveAccount(test::workingBooks(), row, (*stored)->row.NAME));
    EXPECT_TRUE(problem.isEmpty()) << name.toStdString() << ": " << problem.toStdString();
}

// Checked and saved as the product master's SAVE does over a product it recalled.
template <class Edit>
void changeProduct(const QString& name, Edit edit)
{
    const auto stored = masters::productByName(test::workingBooks(), name);
    ASSERT_TRUE(stored) << stored.error().toStdString();
    ASSERT_TRUE(*stored) << name.toStdString() << " is no product";
    masters::ProductEntry e = **stored;
    edit(e);
    const masters::ProductResult checked = masters::checkProductFields(e);
    ASSERT_EQ(checked.outcome, masters::Outcome::Done) << checked.message.toStdString();
    const masters::ProductResult r = masters::updateProduct(test::workingBooks(), name, e);
    EXPECT_EQ(r.outcome, masters::Outcome::Done)
        << name.toStdString() << ": " << r.message.toStdString();
}

// The account `name` moved to `group`, whose primary group the group box takes with it.
inline void moveAccount(const QString& name, const QString& group)
{
    const QString primary = newAccount(name, group).UN_GROUP;
    changeAccount(name, [&](masters::Account& a) {
        a.AC_GROUP = group;
        a.UN_GROUP = primary;
    });
}

// A party's account as a clerk types it in the account master: the boxes given, the others
// left blank.
struct MadeParty {
    QString name;
    QString group = QStringLiteral("Sundry Debtors");
    QString add1 = {};
    QString add2 = {};
    QString add3 = {};
    QString mobile = {};
    QString gstin = {};
    double opening = 0;  // on the debit side
};

inline void addParty(const MadeParty& p)
{
    masters::Account a = newAccount(p.name, p.group);
    const std::pair<QString*, QString> typed[] = {
        {&a.add1, p.add1}, {&a.add2, p.add2}, {&a.add3, p.add3}, {&a.mobile, p.mobile},
        {&a.lst, p.gstin}};
    for (const auto& [box, text] : typed)
        if (!text.isEmpty())
            *box = text;
    a.OP_BAL = p.opening;
    storeAccount(a);
}

// A batch of `item` saved as the batch opening-stock window saves a new one, with its MRP,
// sale price and expiry typed.
struct PricedBatch {
    QString item;
    QString batch;
    double opening = 0;
    double mrp = 0;
    double salePrice = 0;
    QString expiry = QStringLiteral(" ");
};

inline void addPricedBatch(const PricedBatch& b)
{
    addStockBatch(b.item, {.batch = b.batch,
                           .stock = b.opening,
                           .expiry = b.expiry,
                           .mrp = b.mrp,
                           .salePrice = b.salePrice});
}

// The VAT % the bills start from, saved by the register settings' UPDATE: the discount kept,
// the administrator's password typed as "admin".
inline void setBillVat(double vat)
{
    const auto held = registers::registerSettings(test::workingBooks());
    ASSERT_TRUE(held) << held.error().toStdString();
    const double discount = *held ? (*held)->discount : 0;
    const QString problem = test::told(
        registers::updateRegisterSettings(test::workingBooks(), QString::number(discount, 'g', 15),
                                          QStringLiteral("admin"), QString::number(vat, 'g', 15)));
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

}  // namespace lekha::test
