#pragma once

// Settings as the configuration window stores them (the boxes' texts by column name, drafted
// and saved as its SAVE does) or as the extra settings panel stores its own, and the company
// details as their window saves them.

#include "engine/base/settings_values.h"
#include "engine/base/program_values.h"
#include "engine/config/configuration.h"
#include "engine/config/extra_settings.h"
#include "engine/config/settings_for_tests.h"
#include "engine/db/settings_row.h"
#include "engine/shell/company_details.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <vector>

namespace lekha::test {

// `s` with every column of `columns` given a value of its own, counted from `first`: a text
// "v<n>", a whole number n, a fraction n + 0.25.
inline config::Settings distinctSettings(const std::vector<config::SettingColumn>& columns,
                                         int first, const config::Settings& base = {})
{
    config::Settings s = base;
    int n = first;
    for (const config::SettingColumn& c : columns) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    s.*member = QStringLiteral("v%1").arg(n);
                else if constexpr (std::is_same_v<T, qint16>)
                    s.*member = qint16(n);
                else
                    s.*member = n + 0.25;
            },
            c.member);
        ++n;
    }
    return s;
}

// The columns of `columns` whose setting in `s` is neither 0 nor empty text.
inline QStringList columnsNotZero(const config::Settings& s,
                                  const std::vector<config::SettingColumn>& columns)
{
    QStringList set;
    for (const config::SettingColumn& c : columns)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(s.*member)>;
                if (s.*member != T{})
                    set << QString::fromLatin1(c.name);
            },
            c.member);
    return set;
}

// Stored as an earlier run of the configuration window left them: the running settings stay
// as they were, for the window or start-up under test to read.
inline void storeConfiguration(const QHash<QString, QString>& boxTexts)
{
    const config::Settings running = settings();
    // The boxes not given keep what is stored, as the window shows it when it opens.
    ASSERT_TRUE(config::reloadConfiguration(workingBooks()).ok());
    const config::ConfigurationDraft draft = config::draftConfiguration(boxTexts, settings());
    ASSERT_TRUE(draft.refusedColumn.isEmpty()) << draft.refusedColumn.toStdString();
    EXPECT_EQ(test::told(config::storeConfiguration(workingBooks(), draft)), QString());
    config::settingsForTests() = running;
}

// The panel's boxes as it shows them on opening, with `typed` typed over them.
inline void storeExtraSettings(const QMap<QString, QString>& typed)
{
    QString error;
    std::optional<QMap<QString, QString>> boxes = config::loadExtraSettings(workingBooks(), &error);
    ASSERT_TRUE(boxes) << error.toStdString();
    for (auto it = typed.begin(); it != typed.end(); ++it)
        boxes->insert(it.key(), it.value());
    const auto saved = config::saveExtraSettings(workingBooks(), *boxes);
    EXPECT_TRUE(saved) << saved.error().toStdString();
}

// The working year's company details as the company details window saves them: the boxes
// `typed` changes, the others as stored.
inline void saveCompanyDetails(const std::function<void(config::CompanyDetails&)>& typed)
{
    const db::Result<std::optional<config::CompanyDetails>> stored =
        config::loadCompanyDetails(workingBooks());
    ASSERT_TRUE(stored && *stored) << (stored ? "no row" : stored.error().toStdString());
    config::CompanyDetails details = **stored;
    typed(details);
    EXPECT_EQ(
        test::told(config::saveCompanyDetails(workingBooks(), config::preparedForSave(details))),
        QString());
}

inline void saveCompanyName(const QString& name)
{
    saveCompanyDetails([&](config::CompanyDetails& d) { d.comp_N = name; });
}

}  // namespace lekha::test
