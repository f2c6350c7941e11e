/*
 * Runs nameProblem over good and bad names. An empty result means the name is taken; otherwise the
 * text is a message that begins with the label of the box.
 */
#include "engine/base/names.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

TEST(Names, AControlCharacterOrBrokenUnicodeIsRefusedNamingTheBox)
{
    const QChar nul(u'\0');
    // A high and a low surrogate are valid UTF-16 only as a pair in that order, so each alone
    // makes the name broken Unicode.
    const QChar loneHigh(char16_t(0xD800));
    const QChar loneLow(char16_t(0xDC00));
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {QStringLiteral("Sri Ganesh Stores"), false},
        {QStringLiteral("Müller & Sons"), false},
        {QString::fromUtf8("\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae"), false},  // Devanagari
        {QString::fromUtf8("\xf0\x9f\x98\x80 Cafe"), false},  // a surrogate pair is whole
        {QStringLiteral("AB") + nul + QStringLiteral("ZZ"), true},
        {QStringLiteral("Tab\there"), true},
        {QStringLiteral("Two\nlines"), true},
        {QStringLiteral("Bell\x07"), true},
        {QStringLiteral("Del\x7f"), true},
        {QStringLiteral("Half ") + loneHigh, true},
        {loneLow + QStringLiteral(" half"), true},
    };
    for (const auto& c : cases) {
        const QString problem = nameProblem(QStringLiteral("Name"), c.name);
        EXPECT_EQ(!problem.isEmpty(), c.refused) << c.name.toStdString();
        // Only the start of the message is pinned, so the wording after it may change without
        // failing here.
        if (c.refused) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("The Name box holds")))
                << problem.toStdString();
        }
    }
}
