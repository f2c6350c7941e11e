// The six voucher windows' flow, each by its kind's row of choices, on a data file whose vouchers
// were saved through their store: the number box read by Enter and left by Tab or a click, the
// shown number read again, a free number typed over a recalled changed voucher, a cancelled
// voucher typed or handed over, the save with its questions and the next number, DELETE,
// REPRINT, the quit question, a year picked or a file restored over typed and recalled work, two
// windows holding one stored voucher; and random steps over each.
#include "engine/books/document_kind.h"
#include "engine/entry/entry_flow_run.h"
#include "engine/vouchers/voucher_flow.h"
#include "engine/vouchers/voucher_store.h"
#include "support/deleted_masters.h"
#include "support/hidden_table.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;
using vouchers::Voucher;
using vouchers::VoucherKindId;
using vouchers::VoucherState;

namespace {

using Field = EntryField;

// The day lies inside the working year the fixture sets, 1 April 2024 to 31 March 2025. Tests
// compare a document's date with it to show that reading, saving or emptying a voucher leaves the
// date alone.
const QDate kDay(2024, 6, 15);
// In the fake's `said` list a question starts with "? " and a message with "! ". `questions()`
// gives the question texts without that mark, which is why some expectations below carry it and
// others don't.
const QString kDiscard = QStringLiteral("? DISCARD THE UNSAVED LINES");

// One voucher window, and what its window says and does.
struct VoucherWindowRow {
    const char* name;
    VoucherKindId kind;
    const char* save;    // asked before the save; nullptr: none
    const char* print;   // asked after it
    const char* remove;  // DELETE's question; nullptr: the window has no DELETE
    // Told with "! " before it, which the test adds. The 1 is part of the text, so the test that
    // uses it has to cancel voucher 1 and no other.
    const char* cancelled;
    // A cancelled voucher typed is shown; else it gives way to the next new voucher.
    bool showsCancelled;
};

// The rows fall into two groups. Payment, journal and contra save without a question, have a
// DELETE and show a cancelled voucher; receipt and the two notes ask before the save, have no
// DELETE and move on to the next new voucher. The texts are compared whole, so the blank at the
// end of the journal's print question counts.
const VoucherWindowRow kVoucherWindows[] = {
    {"payment", VoucherKindId::Payment, nullptr, "PRINT PAYMENT VOUCHER", "DELETE PAYMENT VOUCHER",
     "1 PAYMENT VOUCHER Is Cancelled", true},
    {"receipt", VoucherKindId::Receipt, "SAVE VOUCHER", "PRINT VOUCHER", nullptr,
     "1 Bill Is Cancelled", false},
    {"journal", VoucherKindId::Journal, nullptr, "PRINT JOURNAL VOUCHER ", "DELETE JOURNAL VOUCHER",
     "1 JOURNAL VOUCHER Is Cancelled", true},
    {"contra", VoucherKindId::Contra, nullptr, "PRINT CONTRA VOUCHER", "DELETE CONTRA VOUCHER",
     "1 CONTRA VOUCHER Is Cancelled", true},
    {"debit note", VoucherKindId::DebitNote, "SAVE VOUCHER", "PRINT VOUCHER", nullptr,
     "1 Bill Is Cancelled", false},
    {"credit note", VoucherKindId::CreditNote, "SAVE VOUCHER", "PRINT VOUCHER", nullptr,
     "1 Bill Is Cancelled", false},
};

// A voucher window's flow on its kind's store over the working year, its fakes beside it.
struct VoucherFlow {
    // Members are built in the order they are declared. The fakes and the store must stay above
    // `flow`, which is constructed from them, and `doc` must stay below it, since it is bound to
    // what `flow.document()` returns.
    FakeHostOf<Voucher> host;
    FakeQuestions questions;
    FakePrinter printer;
    vouchers::VoucherEntryStore store;
    vouchers::VoucherEntryFlow flow;
    // Being a reference, it lets a test edit the voucher without telling the flow, as a grid
    // would. The flow has to find unsaved changes by looking at the voucher itself.
    Voucher& doc;  // the flow's: what the window's grid and boxes edit

    explicit VoucherFlow(const VoucherWindowRow& w)
        : store(w.kind, test::programContext()),
          flow(vouchers::voucherChoices(w.kind), nullptr, host, questions, store, printer,
               test::programContext()),
          doc(flow.document())
    {
        // Kind and date are put on the voucher before `opened()`, so that the window starts as one
        // of this kind on kDay. On the untouched data file the number box then holds 3.
        doc.kind = w.kind;
        doc.date = kDay;
        flow.opened();
    }
    bool typed(const QString& text, EntryKey::Kind key) { return host.typedInto(flow, text, key); }
    void leftFor(const QString& text, Field to) { host.leftFor(flow, text, to); }
    // What the window's boxes hold typed into the voucher: its lines and party, `text` over them.
    void typeAVoucher(const QString& text = QStringLiteral("TYPED"))
    {
        // The storable voucher is made for the number and date already on the screen, and only its
        // lines and receipt are copied. The voucher's number, date and state stay as they were, so
        // a new one is still New after typing. The text goes on last, as the copied parts would
        // overwrite it.
        const Voucher typed = test::storableVoucher(doc.kind, doc.number, doc.date);
        doc.lines = typed.lines;
        doc.receipt = typed.receipt;
        test::retypeVoucher(doc, text);
    }
};

// Vouchers 1 and 2 of every kind, saved through their store.
struct VoucherFlowTable : testing::Test {
    // GoogleTest builds a new fixture for each TEST_F, so every test begins with vouchers 1 and 2
    // of each kind and 3 as the next free number. The loops inside one test share this file, and
    // what one pass saves, cancels or deletes is there for the next.
    test::TestDataFile file;

    VoucherFlowTable()
    {
        // The session's year and user are set before anything is stored, because the vouchers
        // below are saved into the working year. Tests of DELETE change the user type later, and
        // it stays changed for the rest of their loops.
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().USER_TYPE = QString::fromLatin1(shell::kSuperAdmin);
        // The accounts must exist before the vouchers are saved: a save refuses a voucher that
        // names an account the master doesn't hold, as the deleted account test shows.
        test::addStorableAccounts(file);
        for (const VoucherWindowRow& w : kVoucherWindows)
            for (qint64 n : {1, 2}) {
                // A constructor can't use ASSERT, which returns from its function, so a failed
                // save is reported here with the kind and the store's message and the loop goes on
                // to the other vouchers.
                Voucher v = test::storableVoucher(w.kind, n, kDay);
                const vouchers::StoreResult r = storeOf(w.kind).save(v);
                EXPECT_TRUE(r.ok) << w.name << ": " << r.message.toStdString();
            }
    }

    // A new store is made for each call, apart from the one the flow under test holds. What the
    // tests compare is thus read from the data file, not from anything the window keeps.
    static vouchers::VoucherStore storeOf(VoucherKindId kind)
    {
        return vouchers::VoucherStore(kind, test::workingBooks());
    }
    // A read that fails and a number with nothing stored under it both come back as nullopt, and
    // `storedText` turns both into "-".
    static std::optional<Voucher> stored(VoucherKindId kind, qint64 number)
    {
        const auto read = storeOf(kind).load(number);
        if (!read || !read->found)
            return std::nullopt;
        return read->voucher;
    }
    // The text retypeVoucher wrote over the stored voucher, or "-" where none is stored.
    static QString storedText(VoucherKindId kind, qint64 number)
    {
        const std::optional<Voucher> v = stored(kind, number);
        if (!v)
            return QStringLiteral("-");
        // Must look where `retypeVoucher` writes: kinds with `againstPayMode` carry the text in
        // the receipt's first address line, the others in the narration of their first line. The
        // second case needs a stored voucher with at least one line.
        return vouchers::voucherKind(kind).againstPayMode ? v->receipt.address1
                                                          : v->lines[0].narration;
    }
};

// Lets an expected list be written in braces inside EXPECT_EQ. The call's parentheses keep the
// commas of the list from splitting the macro's arguments.
QStringList says(std::initializer_list<QString> texts)
{
    return QStringList(texts);
}

}  // namespace

TEST_F(VoucherFlowTable, EnterInTheNumberBoxReadsItAndGoesOnToTheDate)
{
    struct Case {
        const char* typed;
        bool found;      // voucher 1 on the screen
        qint64 emptied;  // else the voucher emptied under this number, the box keeping the text
    };
    // A whole number with nothing stored under it becomes the number of the emptied voucher, so
    // "99" gives 99 and the free "3" gives 3. Text that is no positive whole number gives 0: after
    // "12.5" the voucher's number is 0 while the box still reads 12.5. An empty box counts as 0
    // too.
    const Case cases[] = {
        {"1", true, 0},   {"99", false, 99}, {"3", false, 3},    {"0", false, 0},
        {"-3", false, 0}, {"abc", false, 0}, {"12.5", false, 0}, {"", false, 0},
    };
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " typed " + c.typed);
            VoucherFlow f(w);
            ASSERT_EQ(f.host.number, "3") << "the next free number";
            // Lines are typed first so that each case, found or not, has something to lose and
            // must ask. No answer is queued: the fake then says Yes, and the other tests that
            // leave `answers` empty rest on the same default.
            f.typeAVoucher();
            f.questions.said.clear();
            EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_EQ(f.questions.said, says({kDiscard})) << "typed lines go after a Yes";
            EXPECT_EQ(f.doc.state == VoucherState::Loaded, c.found);
            if (c.found) {
                EXPECT_EQ(f.doc.number, 1);
                EXPECT_EQ(f.doc.lines.size(), test::storableVoucher(w.kind, 1, kDay).lines.size());
                EXPECT_EQ(f.host.number, "1");
            } else {
                EXPECT_EQ(f.host.number, c.typed) << "the box keeps what was typed";
                EXPECT_EQ(f.doc.number, c.emptied);
                EXPECT_TRUE(f.doc.lines.empty());
                EXPECT_EQ(f.doc.date, kDay) << "the date stays";
                EXPECT_EQ(f.doc.state, VoucherState::New);
            }
            EXPECT_FALSE(f.flow.hasUnsavedChanges());
        }
    }
}

// Leaving the box reads its number even when that voucher is already on the screen. Three leavings
// in a row cover this: the first recalls voucher 2, the second reads it again unchanged and asks
// nothing, the third finds changes and must ask.
TEST_F(VoucherFlowTable, TheBoxLeftReadsTheShownNumberAgainAndNoKeepsTheChanges)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            VoucherFlow f(w);
            f.leftFor(QStringLiteral("2"), Field::Items);
            ASSERT_EQ(f.doc.number, 2);
            EXPECT_EQ(f.host.focused, Field::Items) << "the focus stays where the user put it";
            // Unchanged, it is read again without a question.
            f.leftFor(QStringLiteral("2"), Field::Items);
            EXPECT_EQ(f.questions.said, QStringList());
            test::retypeVoucher(f.doc, QStringLiteral("CHANGED"));
            f.questions.answers = {yes};
            f.leftFor(QStringLiteral("2"), Field::Items);
            EXPECT_EQ(f.questions.said, says({kDiscard}));
            EXPECT_EQ(f.flow.hasUnsavedChanges(), !yes);
            EXPECT_EQ(f.host.number, "2");
            // The fixture stored vouchers 1 and 2 with the same text, so they stay equal as long
            // as CHANGED was not written to the file, whichever way the question was answered.
            EXPECT_EQ(storedText(w.kind, 2), storedText(w.kind, 1)) << "nothing stored";
        }
    }
}

// A number nothing is stored under, typed over a recalled voucher whose changes are not saved:
// by Enter, Tab or a click the changes go only after a Yes, for an empty voucher under that
// number; Esc asks to quit. A No keeps the changes under the recalled number, and a save then
// stores them there and nowhere else.
TEST_F(VoucherFlowTable, AFreeNumberTypedOverARecalledChangedVoucherNeverStoresItAgain)
{
    enum class How { Enter, Tab, Click, Esc };
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const How how : {How::Enter, How::Tab, How::Click, How::Esc}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << w.name << " way " << int(how) << (yes ? " yes" : " no"));
                VoucherFlow f(w);
                ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
                // Read again in each pass, since an earlier pass may have saved over voucher 1.
                // With Enter, the No pass runs first and stores "CHANGED 0 0"; the Yes pass then
                // starts from that text and must leave it in place.
                const QString before = storedText(w.kind, 1);
                // The way and the answer are both in the text, so no two passes of a window write
                // the same one. A save that went through by mistake can't be taken for the text of
                // an earlier pass.
                const QString changed = QStringLiteral("CHANGED %1 %2").arg(int(how)).arg(yes);
                test::retypeVoucher(f.doc, changed);
                f.questions.said.clear();
                f.questions.answers = {yes};
                switch (how) {
                    case How::Enter:
                        f.typed(QStringLiteral("99"), EntryKey::Enter);
                        break;
                    case How::Tab:
                        f.leftFor(QStringLiteral("99"), Field::Date);
                        break;
                    case How::Click:
                        f.leftFor(QStringLiteral("99"), Field::Items);
                        break;
                    case How::Esc:
                        f.typed(QStringLiteral("99"), EntryKey::Escape);
                        break;
                }
                // Esc doesn't read the box at all. It asks the quit question instead of the
                // discard one, and a Yes closes the window, which leaves nothing more to check.
                // After a No the voucher is still there and the checks below apply.
                if (how == How::Esc) {
                    EXPECT_EQ(f.questions.said, says({"? DO WANT TO QUIT "}));
                    EXPECT_EQ(f.host.closed, yes);
                    if (yes)
                        continue;
                } else {
                    EXPECT_EQ(f.questions.said, says({kDiscard}));
                }
                // Only a Yes to the discard question empties the screen. In the other passes the
                // 99 typed into the box has to give way to 1, or a later save could seem to be
                // meant for a voucher that isn't the one shown.
                const bool emptied = yes && how != How::Esc;
                EXPECT_EQ(f.host.number, emptied ? "99" : "1")
                    << "the box names the voucher on the screen";
                EXPECT_EQ(f.doc.number, emptied ? 99 : 1);
                EXPECT_EQ(f.doc.state, emptied ? VoucherState::New : VoucherState::Loaded);
                EXPECT_EQ(f.flow.showsStored(), !emptied) << "the screen shows a stored voucher";
                // With no answers left the fake says Yes, so kinds that ask before saving go on to
                // save. After a No, that stores the changed text under 1; after a Yes to the
                // discard, the voucher is empty and nothing may be stored under 99.
                f.questions.answers.clear();
                f.flow.save();
                EXPECT_EQ(storedText(w.kind, 99), "-") << "nothing stored under 99";
                EXPECT_EQ(storedText(w.kind, 1), emptied ? before : changed)
                    << "voucher 1 as stored, or with its changes saved under its own number";
            }
        }
    }
}

// A number whose voucher cannot be read, typed over lines typed and not saved: the lines go only
// after a Yes, and then nothing of the unreadable voucher is shown to be saved over it.
TEST_F(VoucherFlowTable, AnUnreadableVoucherTypedOverTypedLinesAsksBeforeTheLinesGo)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            const QString before = storedText(w.kind, 1);
            VoucherFlow f(w);
            f.typeAVoucher();
            f.questions.answers = {yes};
            {
                // The lines' table is out of sight only until the closing brace. The object needs
                // its name, since an unnamed one would end at once, and the block has to close
                // before `storedText` reads the same table further down.
                test::HiddenTable hidden(file, vouchers::voucherKind(w.kind).lineTable);
                f.typed(QStringLiteral("1"), EntryKey::Enter);
            }
            // Checked with ASSERT because the next line takes the first entry, which an empty list
            // doesn't have. The size is asserted for the same reason before `said[1]` is used.
            ASSERT_FALSE(f.questions.said.isEmpty());
            EXPECT_EQ(f.questions.said.first(), kDiscard);
            EXPECT_EQ(f.flow.hasUnsavedChanges(), !yes);
            EXPECT_EQ(f.doc.lines.empty(), yes);
            EXPECT_EQ(f.doc.state, VoucherState::New);
            if (yes) {
                ASSERT_EQ(f.questions.said.size(), 2);
                EXPECT_TRUE(f.questions.said[1].startsWith(
                    QStringLiteral("! ") + vouchers::voucherKind(w.kind).unreadable));
                // The emptied voucher takes the typed number but its state is New, so the screen
                // doesn't claim to hold the stored voucher that could not be read.
                EXPECT_EQ(f.doc.number, 1);
            } else {
                EXPECT_EQ(f.questions.said.size(), 1) << "nothing more said";
                // After a No the typed lines are still on the screen as a new voucher, though 1
                // was typed into the box. Saving them must not reach voucher 1, whose table can be
                // read again by now.
                f.flow.save();
                EXPECT_EQ(storedText(w.kind, 1), before)
                    << "the typed voucher never saved over the one it could not read";
            }
        }
    }
}

TEST_F(VoucherFlowTable, ACancelledVoucherIsShownWhereItsKindShowsItElseTheNextNewOneComes)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        SCOPED_TRACE(w.name);
        // Cancelled once for each kind; the three ways below then meet the same cancelled voucher,
        // each in a window of its own.
        ASSERT_TRUE(storeOf(w.kind).cancel(1, QString::fromLatin1(shell::kSuperAdmin)).ok);
        struct Way {
            const char* by;
            vouchers::VoucherRecall recall;
            bool shown;
            const char* box;  // what the number box holds after
        };
        // The same cancelled voucher ends differently by the way it was asked for. A payment
        // voucher typed is shown with 1 in the box; picked from a list it leaves an empty new
        // voucher with 1 still in the box; from the ledger the box goes on to 3. A receipt ends at
        // 3 by all three ways.
        const Way ways[] = {
            {"typed", vouchers::VoucherRecall::Typed, w.showsCancelled,
             w.showsCancelled ? "1" : "3"},
            {"list", vouchers::VoucherRecall::FromList, false, w.showsCancelled ? "1" : "3"},
            {"ledger", vouchers::VoucherRecall::FromLedger, false, "3"},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.by);
            VoucherFlow f(w);
            // The store has to know how the voucher is asked for before it is read, so this comes
            // ahead of both the Enter and `open`.
            f.store.recallBy(way.recall);
            if (way.recall == vouchers::VoucherRecall::Typed)
                f.typed(QStringLiteral("1"), EntryKey::Enter);
            else
                f.flow.open(1);
            EXPECT_EQ(f.questions.said, says({QStringLiteral("! ") + w.cancelled}));
            EXPECT_EQ(f.doc.state, way.shown ? VoucherState::Cancelled : VoucherState::New);
            EXPECT_EQ(f.doc.lines.empty(), !way.shown);
            EXPECT_EQ(f.host.number, way.box);
        }
    }
}

TEST_F(VoucherFlowTable, TheSaveAsksItsQuestionsStoresTheVoucherAndDrawsTheNextNumber)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const bool print : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (print ? " printed" : ""));
            // Asked anew in each pass, as the pass before has stored a voucher: the first saves 3
            // and the box moves to 4, the printed one saves 4 and the box moves to 5.
            const qint64 next = *storeOf(w.kind).nextNumber();
            VoucherFlow f(w);
            ASSERT_EQ(f.host.number, QString::number(next));
            f.typeAVoucher(QStringLiteral("NEW"));
            // Answers are used up in the order the questions come. Where the kind asks before the
            // save, a Yes for that must stand ahead of the print answer; where it doesn't, a Yes
            // put there would answer the print question instead.
            f.questions.answers = w.save ? std::deque<bool>{true, print} : std::deque<bool>{print};
            f.flow.save();
            QStringList asked;
            if (w.save)
                asked << QString::fromLatin1(w.save);
            asked << QString::fromLatin1(w.print);
            EXPECT_EQ(f.questions.questions(), asked);
            EXPECT_EQ(storedText(w.kind, next), "NEW");
            EXPECT_EQ(f.printer.printed, print ? std::vector<qint64>{next} : std::vector<qint64>{});
            EXPECT_EQ(f.host.number, QString::number(next + 1)) << "the next free number";
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_TRUE(f.doc.lines.empty());
            EXPECT_EQ(f.doc.date, kDay) << "the next voucher keeps the date";
            EXPECT_FALSE(f.flow.hasUnsavedChanges());
        }
        if (w.save) {
            // No to the save question: nothing stored, the voucher stays.
            VoucherFlow f(w);
            f.typeAVoucher(QStringLiteral("NEW"));
            f.questions.answers = {false};
            f.flow.save();
            EXPECT_EQ(storedText(w.kind, f.doc.number), "-");
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_TRUE(f.flow.hasUnsavedChanges());
        }
    }
}

TEST_F(VoucherFlowTable, DeleteAsksForTheRightThenItsQuestionAndEmptiesTheScreenUnderTheNumber)
{
    struct User {
        const char* type;
        bool may;
    };
    for (const VoucherWindowRow& w : kVoucherWindows) {
        SCOPED_TRACE(w.name);
        if (!w.remove) {
            VoucherFlow f(w);
            f.typed(QStringLiteral("1"), EntryKey::Enter);
            f.flow.remove();
            EXPECT_EQ(f.questions.said, QStringList()) << "no DELETE";
            EXPECT_NE(stored(w.kind, 1), std::nullopt);
            continue;
        }
        const char* right = vouchers::voucherKind(w.kind).deleteType;
        // The order of the passes matters. The user without the right comes first, then the one
        // with it answering No, then Yes, so voucher 2 is deleted only in the last pass and each
        // pass before it can still recall it.
        for (const User u : {User{"ADM", false}, User{right, true}}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(testing::Message() << u.type << (yes ? " yes" : " no"));
                VoucherFlow f(w);
                f.typed(QStringLiteral("2"), EntryKey::Enter);
                // Typed over, not left: DELETE takes the voucher shown.
                f.host.number = QStringLiteral("1");
                // Changed after the voucher is recalled, so the right that decides is the one the
                // user has when DELETE is pressed.
                test::session().USER_TYPE = QString::fromLatin1(u.type);
                f.questions.answers = {yes};
                f.flow.remove();
                if (!u.may) {
                    // The refusal comes before the question: a user without the right isn't asked
                    // anything, whatever answer is queued.
                    EXPECT_EQ(f.questions.said, says({"! YOU ARE NOT AUTHORISED"}));
                    EXPECT_NE(stored(w.kind, 2), std::nullopt);
                    continue;
                }
                const QString deleted =
                    QStringLiteral("! ") + vouchers::voucherKind(w.kind).deletedText;
                EXPECT_EQ(f.questions.said, yes ? says({QStringLiteral("? ") + w.remove, deleted})
                                                : says({QStringLiteral("? ") + w.remove}));
                EXPECT_EQ(stored(w.kind, 2) == std::nullopt, yes);
                EXPECT_NE(stored(w.kind, 1), std::nullopt);
                if (yes) {
                    EXPECT_EQ(f.doc.number, 2) << "emptied under the number deleted";
                    EXPECT_EQ(f.doc.state, VoucherState::New);
                    EXPECT_TRUE(f.doc.lines.empty());
                    // A deleted voucher's number is no free one for another save.
                    EXPECT_EQ(f.host.number, "2");
                }
            }
        }
    }
}

TEST_F(VoucherFlowTable, DeleteWithoutANumberAsksOnlyWhereTheKindAsks)
{
    // Typing 0 leaves an empty voucher numbered 0. Payment and contra still put their question and
    // only after the Yes say that the number is wrong, while journal stops without a word.
    const struct {
        VoucherKindId kind;
        QStringList said;
    } cases[] = {
        {VoucherKindId::Payment, {"? DELETE PAYMENT VOUCHER", "! VOUCHER NO IS NOT CORRECT"}},
        {VoucherKindId::Journal, {}},
        {VoucherKindId::Contra, {"? DELETE CONTRA VOUCHER", "! VOUCHER NO IS NOT CORRECT"}},
    };
    for (const auto& c : cases) {
        for (const VoucherWindowRow& w : kVoucherWindows) {
            if (w.kind != c.kind)
                continue;
            SCOPED_TRACE(w.name);
            // The user is given the kind's own right, or the refusal for want of it would come
            // before the behaviour tested here.
            test::session().USER_TYPE =
                QString::fromLatin1(vouchers::voucherKind(w.kind).deleteType);
            VoucherFlow f(w);
            f.typed(QStringLiteral("0"), EntryKey::Enter);
            f.flow.remove();
            EXPECT_EQ(f.questions.said, c.said);
        }
    }
}

TEST_F(VoucherFlowTable, ReprintPrintsOnlyAStoredUnchangedVoucher)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        SCOPED_TRACE(w.name);
        VoucherFlow f(w);
        f.flow.reprint();
        // Windows without a DELETE have no REPRINT either, so a null `remove` stands for both.
        if (!w.remove) {
            EXPECT_EQ(f.questions.said, QStringList()) << "no REPRINT";
            continue;
        }
        EXPECT_EQ(f.questions.said, says({"! NOT STORED"})) << "the new voucher";
        f.questions.said.clear();
        f.typed(QStringLiteral("2"), EntryKey::Enter);
        f.flow.reprint();
        EXPECT_EQ(f.printer.printed, std::vector<qint64>{2});
        EXPECT_EQ(f.questions.said, QStringList());
        // A changed voucher is refused like a new one, because the paper would differ from what is
        // stored. The count of printed vouchers stays at the one printed before the change.
        test::retypeVoucher(f.doc, QStringLiteral("CHANGED"));
        f.flow.reprint();
        EXPECT_EQ(f.questions.said, says({"! NOT STORED"}));
        EXPECT_EQ(f.printer.printed.size(), 1u);
        EXPECT_EQ(f.doc.number, 2) << "the window stays";
    }
}

TEST_F(VoucherFlowTable, EscAsksToQuitAndTheCloseBoxAsksTheSame)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            VoucherFlow f(w);
            f.typeAVoucher();
            // Two answers, one for `mayClose` and one for `quit`, which both ask. `mayClose` only
            // gives the answer back and leaves the closing to the window; `quit` closes the host
            // itself after a Yes.
            f.questions.answers = {yes, yes};
            EXPECT_EQ(f.flow.mayClose(), yes);
            EXPECT_FALSE(f.host.closed) << "the window closes itself";
            EXPECT_EQ(f.flow.quit(), yes);
            EXPECT_EQ(f.questions.questions(),
                      QStringList({"DO WANT TO QUIT ", "DO WANT TO QUIT "}));
            EXPECT_EQ(f.host.closed, yes);
            EXPECT_EQ(f.host.listsHidden, 2) << "an open list hidden before each question";
            // Holds after a Yes as well: quitting neither saves nor empties the voucher.
            EXPECT_TRUE(f.flow.hasUnsavedChanges()) << "No keeps the voucher";
        }
    }
}

// Another year picked, or another data file restored: typed work, new or recalled, is asked
// about and gives way to the year's next new voucher on a Yes; a voucher recalled unchanged
// gives way without a question, never to be saved into the other year under its number.
TEST_F(VoucherFlowTable, AYearPickedOrAFileRestoredAsksOverTypedWorkAndYesStartsTheNext)
{
    enum class Work { None, Typed, Recalled, RecalledChanged };
    // A different day from kDay but in the same working year, so the fixture's vouchers are still
    // the ones counted and the next number is still 3. The date box writes it day first.
    const QDate picked(2024, 7, 1);
    for (const VoucherWindowRow& w : kVoucherWindows) {
        for (const Work work : {Work::None, Work::Typed, Work::Recalled, Work::RecalledChanged}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << w.name << " work " << int(work) << (yes ? " yes" : " no"));
                VoucherFlow f(w);
                if (work == Work::Recalled || work == Work::RecalledChanged)
                    f.typed(QStringLiteral("1"), EntryKey::Enter);
                if (work == Work::Typed)
                    f.typeAVoucher();
                if (work == Work::RecalledChanged)
                    test::retypeVoucher(f.doc, QStringLiteral("CHANGED"));
                f.questions.said.clear();
                f.questions.answers = {yes};
                // Work that differs from what is stored, or was never stored, is worth a question.
                // An untouched new voucher and one recalled unchanged are not, so for these
                // `mayLeaveYear` is true even in the No pass.
                const bool asks = work == Work::Typed || work == Work::RecalledChanged;
                const bool leaves = f.flow.mayLeaveYear(QStringLiteral("DROP IT?"));
                EXPECT_EQ(f.questions.said, asks ? says({"? DROP IT?"}) : QStringList());
                EXPECT_EQ(leaves, !asks || yes);
                if (!leaves) {
                    EXPECT_TRUE(f.flow.hasUnsavedChanges()) << "No keeps the work";
                    continue;
                }
                // `mayLeaveYear` only asks; the screen changes here. It is called after a leave
                // was granted, since it drops whatever the voucher holds.
                f.flow.followYear(picked);
                EXPECT_EQ(f.doc.state, VoucherState::New);
                EXPECT_TRUE(f.doc.lines.empty());
                EXPECT_TRUE(f.doc.receipt.party.isEmpty()) << "no party of the other books";
                EXPECT_EQ(f.doc.date, picked);
                EXPECT_EQ(f.host.date, "01/07/2024");
                EXPECT_EQ(f.host.number, "3") << "the year's next number";
                EXPECT_FALSE(f.flow.hasUnsavedChanges());
                // The voucher is empty by now, so this save must store nothing. Had the recalled
                // voucher kept its number or its changes, voucher 1 would no longer read like
                // voucher 2.
                f.flow.save();
                EXPECT_EQ(storedText(w.kind, 1), storedText(w.kind, 2))
                    << "voucher 1 as it was stored";
            }
        }
    }
}

TEST_F(VoucherFlowTable, TwoWindowsHoldingOneStoredVoucherNeverSaveOverEachOther)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        SCOPED_TRACE(w.name);
        VoucherFlow a(w);
        VoucherFlow b(w);
        // Both windows recall voucher 1 before either saves, so the second one's copy is out of
        // date as soon as the first has stored FIRST.
        a.typed(QStringLiteral("1"), EntryKey::Enter);
        b.typed(QStringLiteral("1"), EntryKey::Enter);
        test::retypeVoucher(a.doc, QStringLiteral("FIRST"));
        a.flow.save();
        ASSERT_EQ(storedText(w.kind, 1), "FIRST");
        test::retypeVoucher(b.doc, QStringLiteral("SECOND"));
        b.questions.said.clear();
        b.flow.save();
        const QString name = books::kindName(vouchers::voucherKind(w.kind).document);
        // The filter keeps entries containing "! ", which leaves out the save and print questions
        // that only some kinds ask.
        EXPECT_EQ(b.questions.said.filter(QStringLiteral("! ")),
                  says({QStringLiteral("! %1 NO 1 WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE "
                                       "IT WAS RECALLED, NOTHING IS SAVED")
                            .arg(name)}));
        EXPECT_EQ(storedText(w.kind, 1), "FIRST");
        // 3 is the next free number. A refused save must not get round the conflict by storing the
        // work there as a new voucher.
        EXPECT_EQ(storedText(w.kind, 3), "-") << "no second copy";
        EXPECT_EQ(b.doc.number, 1) << "the second window's work stays on its screen";
        EXPECT_TRUE(b.flow.hasUnsavedChanges());
    }
}

// An account a voucher on the screen names, typed before the account master deleted it: the
// save stores nothing, says the name is no account, and keeps the voucher on the screen.
TEST_F(VoucherFlowTable, AnAccountDeletedUnderAVoucherOnTheScreenIsNeverSaved)
{
    for (const VoucherWindowRow& w : kVoucherWindows) {
        SCOPED_TRACE(w.name);
        // The party of a receipt or note, else the first line's account.
        const bool party = vouchers::voucherKind(w.kind).againstPayMode;
        const char* account = party ? "GUPTA & SONS" : "Petty Expenses";
        test::addAccounts(file, {{account, party ? "Sundry Debtors" : "Expence(Indirect)"}});
        VoucherFlow f(w);
        f.typeAVoucher(QStringLiteral("TYPED"));
        (party ? f.doc.receipt.party : f.doc.lines[0].account) = QString::fromLatin1(account);
        // A copy, though `doc` is a reference: the voucher as it stood before the save is needed
        // for the last check of the pass.
        const Voucher typed = f.doc;
        test::deleteAccount(QString::fromLatin1(account));
        // The Yes lets kinds that ask before saving reach the check of the account, which is where
        // the save must stop.
        f.questions.answers = {true, false};
        f.flow.save();
        EXPECT_EQ(f.questions.said.filter(QStringLiteral("! ")),
                  says({party ? QStringLiteral("! PARTY NOT FOUND")
                              : QStringLiteral("! ROW 1: ACCOUNT NOT FOUND")}));
        EXPECT_EQ(storedText(w.kind, 3), "-") << "nothing stored";
        EXPECT_EQ(f.host.number, "3");
        EXPECT_TRUE(f.doc.sameEntries(typed)) << "the voucher stays to be put right";
    }
}

// Random keys, answers and years on each voucher window's flow, each a row of the run
// (entry_flow_run.h).
TEST_F(VoucherFlowTable, RandomKeysAndAnswersKeepEveryVouchersWorkAndNumbers)
{
    // The fixed seed gives the same sequence on each run, so a failing run can be repeated.
    std::mt19937 random(203);
    for (const VoucherWindowRow& w : kVoucherWindows)
        randomRun(RunRow<VoucherFlow>{w.name, [&w] { return std::make_unique<VoucherFlow>(w); },
                                      [](VoucherFlow& f, int step) {
                                          // The step's number goes into the text, so that work
                                          // typed at one step differs from that typed at another.
                                          f.typeAVoucher(QStringLiteral("STEP %1").arg(step));
                                      },
                                      true, 2},
                  random);
}
