/*
 * Checks a list of names that is filled from a QStringList, by appending, or through a Writer
 * whose callbacks put characters straight into a shared text. Names are read back by index and as
 * a QStringList, so a wrong boundary between two neighbours shows up as a changed name.
 */
#include "engine/base/name_list.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

TEST(NameList, HoldsEachNameAsGivenInItsOrderBlanksAndEmptyNamesAmongThem)
{
    // The null QString compares equal to an empty one, so what is held here is the entry and its
    // place, not its nullness. CASH stands twice because duplicates are kept.
    const QStringList names = {QStringLiteral("  "), QStringLiteral("CASH"), QString(),
                               QString::fromUtf8("\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae Stores"),
                               QStringLiteral("CASH")};
    const NameList list(names);
    ASSERT_EQ(list.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(list.at(i), names.at(i)) << i;
    EXPECT_EQ(list.toStringList(), names);
    EXPECT_TRUE(NameList().isEmpty());
}

TEST(NameList, ListsAddedAtTheEndKeepEveryNameWholeAndACopyStaysAsItWas)
{
    NameList list(QStringList{QStringLiteral("AB"), QStringLiteral("C")});
    const NameList before = list;
    list.append(NameList(QStringList{QStringLiteral("DEF"), QStringLiteral("G")}));
    list.append(QStringLiteral("H"));
    EXPECT_EQ(list.toStringList(), QStringList({"AB", "C", "DEF", "G", "H"}));
    // Source and target are the same object here, so the append must not read names it has just
    // added: five become ten.
    list.append(list);
    EXPECT_EQ(list.toStringList(),
              QStringList({"AB", "C", "DEF", "G", "H", "AB", "C", "DEF", "G", "H"}))
        << "a list added to itself adds what it held";
    EXPECT_EQ(before.toStringList(), QStringList({"AB", "C"}));

    NameList empty;
    empty.append(before);
    EXPECT_EQ(empty.toStringList(), before.toStringList());
}

TEST(NameList, NamesWrittenInPlaceAreTheNamesAndNothingWrittenIsNone)
{
    // Each name written at the place given, the text grown far ahead of it, as a reader does.
    const auto put = [](QStringView name) {
        // The callback must write from used onwards and move used past what it wrote. PEN put into
        // an empty text grows it to 103 characters and leaves used at 3; the filler after that is
        // no part of a name.
        return [name](QString& text, qsizetype& used) {
            if (text.size() - used < name.size())
                text.resize(used + name.size() + 100, u'#');
            std::copy(name.begin(), name.end(), text.begin() + used);
            used += name.size();
        };
    };
    NameList::Writer writer;
    writer.add(put(u"PEN"));
    // Neither this callback nor the next moves used, so neither adds an entry, unlike an empty
    // name in a QStringList.
    writer.add(put(u""));
    writer.add([](QString&, qsizetype&) {});
    writer.add(put(u"INK"));
    NameList list = std::move(writer).list();
    EXPECT_EQ(list.toStringList(), QStringList({"PEN", "INK"}));

    // What stood beyond the last name is gone: a list added after it starts where it ends.
    list.append(NameList(QStringList{"NIB"}));
    EXPECT_EQ(list.toStringList(), QStringList({"PEN", "INK", "NIB"}));
    EXPECT_EQ(list.at(2), u"NIB");
}
