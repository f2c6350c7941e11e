// The kitchen ticket, table bill and fee bill windows' flows in the cases every window's flow
// table holds, each by its row: a number nothing is stored under typed over a recalled, changed
// document and the box left by Enter, Tab, a click or Esc; two windows holding one stored
// document; the fee bill's student account renamed under a bill on the screen.
#include "engine/editions/editions_flow_host.h"
#include "engine/masters/account.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

// The data file, made before the documents stored in it.
struct EditionsFile {
    test::TestDataFile file;
    EditionsFile() { test::session().USER_TYPE = QStringLiteral("ADM"); }
};

struct EditionsFlowTable : testing::Test, EditionsFile, StoredEditions {};

// How a window's number box takes a number nothing is stored under, typed over a recalled and
// changed document.
struct FreeNumberRow {
    const char* name;
    bool asks;          // Enter, Tab and a click ask kDropChanges first
    bool leftReads;     // Tab and a click read the box; else it keeps what was typed
    QString told;       // what Enter tells
    bool escCloses;     // Esc closes at once; else the box keeps it, as a character
    const char* print;  // asked after the save
    const char* next;   // the number the save leaves in the box
};

template <class Doc>
void freeNumberOverRecalledChange(const FreeNumberRow& r,
                                  std::unique_ptr<EditionFlow<Doc>> (*open)())
{
    const QString free = QStringLiteral("50");
    double amount = 40;  // each change another
    for (const LeftBy way : {LeftBy::Enter, LeftBy::Tab, LeftBy::Click, LeftBy::Esc}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << r.name << " way " << int(way) << " " << (yes ? "yes" : "no"));
            const std::unique_ptr<EditionFlow<Doc>> f = open();
            ASSERT_TRUE(f->typed(QStringLiteral("1"), EntryKey::Enter));
            ASSERT_FALSE(isNewOne(f->doc));
            typeALine(f->doc, ++amount);
            ASSERT_TRUE(f->flow.hasUnsavedChanges());
            f->questions.said.clear();
            f->questions.answers = {yes};
            f->typedThenLeft(free, way);
            if (way == LeftBy::Esc && r.escCloses) {
                EXPECT_TRUE(f->host.closed);
                EXPECT_TRUE(f->questions.said.isEmpty()) << "closed without a question";
                continue;
            }
            const bool reads = way == LeftBy::Enter || (way != LeftBy::Esc && r.leftReads);
            const bool asked = r.asks && reads;
            QStringList said;
            if (asked)
                said << QStringLiteral("? ") + QString::fromLatin1(kDropChanges) + free;
            else if (way == LeftBy::Enter && !r.told.isEmpty())
                said << QStringLiteral("! ") + r.told;
            EXPECT_EQ(f->questions.said, said);
            if (asked && yes) {
                EXPECT_EQ(f->host.number, free);
                EXPECT_TRUE(isNewOne(f->doc));
                EXPECT_EQ(linesOf(f->doc), 0) << "the change went after the Yes";
                EXPECT_FALSE(f->flow.hasUnsavedChanges());
                EXPECT_FALSE(f->flow.showsStored()) << "a new one, not the document recalled";
                continue;
            }
            EXPECT_TRUE(f->flow.showsStored());
            EXPECT_EQ(f->host.number, reads ? QStringLiteral("1") : free)
                << "the box names the document on the screen again where it was read";
            EXPECT_FALSE(isNewOne(f->doc));
            EXPECT_TRUE(f->flow.hasUnsavedChanges()) << "the change stays";
            f->questions.said.clear();
            f->questions.answers = {false};
            f->flow.save();
            EXPECT_EQ(f->questions.questions(), QStringList{QString::fromLatin1(r.print)})
                << f->questions.said.join(u'|').toStdString();
            EXPECT_FALSE(storedAmount(f->doc, 50)) << "nothing stored under the number typed";
            EXPECT_EQ(storedAmount(f->doc, 1), amount) << "the change saved under 1";
            EXPECT_EQ(f->host.number, r.next) << "no second copy under any other number";
        }
    }
}

// Two windows of one kind holding one stored document each hold a copy of their own: what one
// types is not the other's unsaved work, and after one saves its change the other still shows
// the document as it recalled it, its box naming it.
template <class Doc>
void twoWindowsHoldingOne(const char* name, const char* print,
                          std::unique_ptr<EditionFlow<Doc>> (*open)())
{
    SCOPED_TRACE(name);
    const std::unique_ptr<EditionFlow<Doc>> first = open();
    const std::unique_ptr<EditionFlow<Doc>> second = open();
    ASSERT_TRUE(first->typed(QStringLiteral("1"), EntryKey::Enter));
    ASSERT_TRUE(second->typed(QStringLiteral("1"), EntryKey::Enter));
    ASSERT_FALSE(isNewOne(second->doc));
    const Doc recalled = second->doc;
    typeALine(first->doc, 77);
    EXPECT_TRUE(first->flow.hasUnsavedChanges());
    EXPECT_FALSE(second->flow.hasUnsavedChanges()) << "the other window's typing";
    first->questions.answers = {false};
    first->flow.save();
    EXPECT_EQ(first->questions.questions(), QStringList{QString::fromLatin1(print)});
    EXPECT_EQ(storedAmount(first->doc, 1), 77) << "the first window's change stored";
    EXPECT_FALSE(second->flow.hasUnsavedChanges());
    EXPECT_TRUE(second->doc.sameEntries(recalled))
        << "the document as the second window recalled it";
    EXPECT_EQ(second->host.number, "1");
}

}  // namespace

TEST_F(EditionsFlowTable, AFreeNumberTypedOverARecalledChangedDocumentNeverStoresItAgain)
{
    // The ticket and the fee bill stay as they are over a number nothing is stored under; the
    // table bill asks, and gives its recalled bill up only after a Yes.
    freeNumberOverRecalledChange<Order>(
        {"kitchen ticket", false, true, {}, false, "PRINT INVOICE", "5"}, kotFlow);
    freeNumberOverRecalledChange<Document>(
        {"table bill", true, true, {}, true, "PRINT INVOICE", "3"}, tableBillFlow);
    freeNumberOverRecalledChange<FeeBill>(
        {"fee bill", false, false, QString::fromLatin1(kFeeBillNotFound), true, "PRINT FEE RECEIPT",
         "3"},
        feeBillFlow);
}

TEST_F(EditionsFlowTable, TwoWindowsHoldingOneStoredDocumentEachKeepTheirOwnCopy)
{
    twoWindowsHoldingOne<Order>("kitchen ticket", "PRINT INVOICE", kotFlow);
    twoWindowsHoldingOne<Document>("table bill", "PRINT INVOICE", tableBillFlow);
    twoWindowsHoldingOne<FeeBill>("fee bill", "PRINT FEE RECEIPT", feeBillFlow);
}

// The student's account renamed in the account master while a fee bill for the old name is on
// the screen, typed or recalled: the save stores nothing, says the name is no account's, and
// keeps the bill on the screen.
TEST_F(EditionsFlowTable, AFeeBillForAnAccountRenamedUnderItIsNeverSaved)
{
    const std::unique_ptr<EditionFlow<FeeBill>> typed = feeBillFlow();
    typeALine(typed->doc, 45);
    const std::unique_ptr<EditionFlow<FeeBill>> recalled = feeBillFlow();
    ASSERT_TRUE(recalled->typed(QStringLiteral("1"), EntryKey::Enter));
    ASSERT_FALSE(isNewOne(recalled->doc));
    const auto account = masters::loadAccount(test::workingBooks(), kFeeStudent);
    ASSERT_TRUE(account && *account);
    masters::Account renamed = (*account)->row;
    renamed.NAME = QStringLiteral("Meera K Nair");
    ASSERT_TRUE(masters::saveAccount(test::workingBooks(), renamed, kFeeStudent));
    for (EditionFlow<FeeBill>* f : {typed.get(), recalled.get()}) {
        SCOPED_TRACE(isNewOne(f->doc) ? "typed" : "recalled");
        const FeeBill shown = f->doc;
        const QString number = f->host.number;
        f->questions.answers = {false};
        f->flow.save();
        EXPECT_EQ(f->questions.said,
                  QStringList{QStringLiteral("! ") + QString::fromLatin1(kFeeNameNotAccount) +
                              kFeeStudent});
        EXPECT_EQ(f->host.number, number) << "the bill stays on the screen";
        EXPECT_TRUE(f->doc.sameEntries(shown));
        EXPECT_FALSE(storedAmount(f->doc, 3)) << "nothing stored under another number";
    }
}
