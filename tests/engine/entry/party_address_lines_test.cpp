// Where each kind keeps the party's address lines: the purchase and its return the first in DAD1
// and the second in DFNAME, as their bill edit windows store them; the other kinds the first in
// DFNAME. Every writer and reader keeps to it: the save, the recall of the entry and of the bill
// edit windows, the account master's carry of a changed account, and a file saved before.

#include "engine/db/database.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kinds.h"
#include "engine/masters/account.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

const std::array<QString, 3> kTyped = {QStringLiteral("4 Mandi Road"), QStringLiteral("Gate 2"),
                                       QStringLiteral("Mysuru")};

struct Kind {
    const entry::DocKind& kind;
    const char* dfname;  // what DFNAME and DAD1 hold of the lines typed
    const char* dad1;
};

}  // namespace

TEST(PartyAddressLines, EachKindKeepsThemWhereItsWindowsPutThemAndReadsThemBackAsTyped)
{
    SavedBills b;
    ASSERT_TRUE(b.file.ok());
    const Kind kinds[] = {
        {entry::kPurchaseKind, "Gate 2", "4 Mandi Road"},
        {entry::kPurchaseReturnKind, "Gate 2", "4 Mandi Road"},
        {entry::kSaleKind, "4 Mandi Road", "Gate 2"},
        {entry::kSalesReturnKind, "4 Mandi Road", "Gate 2"},
    };
    // Stock for the documents that take it out.
    b.save(entry::kPurchaseKind, 9, kSaleDate, {{"Pen", 20, 10}});
    for (const Kind& k : kinds) {
        SCOPED_TRACE(entry::kindLineTable(k.kind));
        entry::Document d = storeTyped(k.kind, {1, kSaleDate, partyOf(k.kind)}, {{"Pen", 2, 10}});
        d.party.address = kTyped;
        ASSERT_TRUE(entry::DocumentStore(k.kind, test::programContext()).save(d, kSaleTime).saved);
        const QString where = QStringLiteral("SELECT DFNAME, DAD1, DAD3 FROM %1 WHERE BILL_NO = 1")
                                  .arg(db::yt(QString::fromLatin1(entry::kindLineTable(k.kind))));
        EXPECT_EQ(queryRows(b.file.db(), where),
                  QStringList{QStringLiteral("%1|%2|Mysuru").arg(k.dfname, k.dad1)});
        EXPECT_EQ(
            test::loaded(entry::DocumentStore(k.kind, test::programContext()).load(1)).party.address,
            kTyped);
        if (const entry::EditMode* mode = entry::editMode(entry::kindId(k.kind))) {
            const db::Result<entry::Recall<entry::Document>> edit =
                entry::recallForEdit(test::workingBooks(), *mode, 1);
            ASSERT_TRUE(edit && edit->document);
            EXPECT_EQ(edit->document->party.address, kTyped) << "the bill edit window's recall";
        }
    }

    // The party's account changed: the kind's lines take the account's lines, each in its place.
    for (const Kind& k : kinds) {
        SCOPED_TRACE(entry::kindLineTable(k.kind));
        const auto read = masters::loadAccount(test::workingBooks(), partyOf(k.kind));
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        ASSERT_TRUE(*read);
        masters::Account party = (*read)->row;
        party.add1 =
            QStringLiteral("New Road ") + QString::fromLatin1(entry::kindLineTable(k.kind));
        party.add2 = QStringLiteral("Block B");
        ASSERT_EQ(test::told(masters::saveAccount(test::workingBooks(), party, party.NAME)),
                  QString());
        const entry::Document stored =
            test::loaded(entry::DocumentStore(k.kind, test::programContext()).load(1));
        EXPECT_EQ(stored.party.address[0], party.add1);
        EXPECT_EQ(stored.party.address[1], party.add2);
    }
}

// A file saved before kept the purchase's and its return's first line in DFNAME: opened by this
// build, its bills read back as they were typed.
TEST(PartyAddressLines, AnOlderFilesPurchaseLinesReadBackAsTheyWereTyped)
{
    SavedBills b;
    ASSERT_TRUE(b.file.ok());
    b.save(entry::kPurchaseKind, 9, kSaleDate, {{"Pen", 20, 10}});
    for (const entry::DocKind* kind : {&entry::kPurchaseKind, &entry::kPurchaseReturnKind}) {
        entry::Document d = storeTyped(*kind, {1, kSaleDate, partyOf(*kind)}, {{"Pen", 2, 10}});
        d.party.address = kTyped;
        ASSERT_TRUE(entry::DocumentStore(*kind, test::programContext()).save(d, kSaleTime).saved);
        // as the older build stored it
        b.file.exec(QStringLiteral("UPDATE %1 SET DFNAME = DAD1, DAD1 = DFNAME")
                        .arg(db::yt(QString::fromLatin1(entry::kindLineTable(*kind)))));
    }
    b.file.exec("UPDATE schema_version SET version = 24");
    db::close();
    ASSERT_EQ(test::told(db::open(b.file.path())), QString());
    for (const entry::DocKind* kind : {&entry::kPurchaseKind, &entry::kPurchaseReturnKind})
        EXPECT_EQ(
            test::loaded(entry::DocumentStore(*kind, test::programContext()).load(1)).party.address,
            kTyped)
            << entry::kindLineTable(*kind);
}
