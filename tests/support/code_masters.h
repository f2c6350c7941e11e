#pragma once

// The short code lists (sale types, payment types and courses, brands, brand names, units,
// product groups, bill sundries, districts, states) made as their master windows make them:
// checked and saved by the master's SAVE.

#include "engine/masters/code_master.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace lekha::test {

// Checked and saved as SAVE does; an empty code is the one the window proposes.
inline void addCode(masters::CodeMaster kind, masters::CodeEntry entry)
{
    if (entry.code.isEmpty()) {
        const db::Result<qint64> next = masters::nextCode(test::workingBooks(), kind);
        ASSERT_TRUE(next) << next.error().toStdString();
        entry.code = QString::number(*next);
    }
    const masters::Result checked = masters::checkFields(kind, entry);
    ASSERT_EQ(checked.outcome, masters::Outcome::Done)
        << entry.name.toStdString() << ": " << checked.message.toStdString();
    const masters::Result saved = masters::save(test::workingBooks(), kind, entry);
    EXPECT_EQ(saved.outcome, masters::Outcome::Done)
        << entry.name.toStdString() << ": " << saved.message.toStdString();
}

// `name` in the list: saved under the code the window proposes unless the list holds it.
inline void addCodeUnlessHeld(masters::CodeMaster kind, const QString& name)
{
    const auto held = masters::findByName(test::workingBooks(), kind, name);
    ASSERT_TRUE(held) << held.error().toStdString();
    if (*held)
        return;
    masters::CodeEntry e;
    e.name = name;
    addCode(kind, e);
}

// Each name under the code the window proposes for it, in the order given.
inline void addCodes(masters::CodeMaster kind, const QStringList& names)
{
    for (const QString& name : names) {
        masters::CodeEntry e;
        e.name = name;
        addCode(kind, e);
    }
}

// Each name under its own code.
inline void addCoded(masters::CodeMaster kind, const std::vector<std::pair<qint64, QString>>& coded)
{
    for (const auto& [code, name] : coded) {
        masters::CodeEntry e;
        e.code = QString::number(code);
        e.name = name;
        addCode(kind, e);
    }
}

// A product group, a primary group ("Y") unless it is under another.
inline void addProductGroup(const QString& name, const QString& under = {}, qint64 code = 0)
{
    masters::CodeEntry e;
    e.name = name;
    e.primary = under.isEmpty() ? QStringLiteral("Y") : QStringLiteral("N");
    e.under = under;
    if (code)
        e.code = QString::number(code);
    addCode(masters::CodeMaster::ProductGroup, e);
}

// A bill sundry: its type ("Additive", "Substractive"), effect ("Absolute", "Percentage") and
// default value.
inline void addSundry(const QString& name, const QString& type, const QString& effect,
                      double amount, qint64 code = 0)
{
    masters::CodeEntry e;
    e.name = name;
    e.type = type;
    e.effect = effect;
    e.amount = masters::plainNumber(amount);
    if (code)
        e.code = QString::number(code);
    addCode(masters::CodeMaster::BillSundry, e);
}

// A district or area of a state.
inline void addDistrict(qint64 code, const QString& name, const QString& stateCode,
                        const QString& stateName)
{
    masters::CodeEntry e;
    e.code = QString::number(code);
    e.name = name;
    e.stateCode = stateCode;
    e.stateName = stateName;
    addCode(masters::CodeMaster::District, e);
}

}  // namespace lekha::test
