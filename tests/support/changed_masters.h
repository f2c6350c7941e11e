#pragma once

// Masters changed as their master windows change them: read back, the boxes edited, saved
// again under the name they were read by.

#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QString>

namespace lekha::test {

template <class Edit>
void changeAccount(const QString& name, Edit edit)
{
    const auto stored = masters::loadAccount(test::workingBooks(), name);
    ASSERT_TRUE(stored) << stored.error().toStdString();
    ASSERT_TRUE(*stored) << name.toStdString() << " is no account";
    masters::Account row = (*stored)->row;
    edit(row);
    const QString problem = masters::saveAccount(test::workingBooks(), row, (*stored)->row.NAME);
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

}  // namespace lekha::test
