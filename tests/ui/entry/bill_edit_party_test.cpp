// The bill edit windows' name box by keys: once a recall or a first Enter has opened the way,
// Enter always reads the account again, so a recalled bill takes the account's address as it
// stands now and an emptied box takes the highlighted account.
#include "ui/entry/bill_edit_fixture.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/masters/account.h"
#include "support/deleted_masters.h"
#include "support/hidden_table.h"
#include "support/master_waits.h"

namespace lekha::test {
namespace {

class BillEditParty : public BillEditEntry {
protected:
    // For each mode: bill 5 stored for the mode's party at the address typed on it, OLD ROAD,
    // the account's own address then `held` (the master carries a changed address into the
    // stored bills), then `run` on the mode and its party.
    template <class Run>
    void eachStoredAtOldAddress(Run run, const QString& held = QStringLiteral("OLD ROAD"))
    {
        addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 100);
        for (const ModeParty& m : kModeParties) {
            SCOPED_TRACE(m.mode->windowName);
            const QString party = QString::fromLatin1(m.party);
            setAddress(party, held);
            storeTwoBolts(*m.mode, party, QStringLiteral("OLD ROAD"));
            run(*m.mode, party);
            ui::Windows::closeAll();
        }
    }
    void setAddress(const QString& party, const QString& address)
    {
        changeAccount(party, [&](masters::Account& a) { a.add1 = address; });
    }
};

TEST_F(BillEditParty, EnterInTheNameBoxOfARecalledBillReadsTheAccountAgain)
{
    eachStoredAtOldAddress(
        [&](const entry::EditMode& mode, const QString& party) {
            handOver(mode, 5);
            window = edit;
            EXPECT_EQ(editCtl().address[0]->text(), "OLD ROAD") << "the bill as stored";

            editCtl().name->setFocus();
            enter();
            EXPECT_EQ(editCtl().name->text(), party);
            EXPECT_EQ(editCtl().address[0]->text(), "NEW ROAD");
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(items()->row(), 1);
            EXPECT_EQ(items()->col(), 1);

            pay(QString(), "0");
            handOver(mode, 5);
            EXPECT_EQ(editCtl().address[0]->text(), "NEW ROAD") << "the bill as saved again";
        },
        QStringLiteral("NEW ROAD"));
}

// Accounts that cannot be read leave the recalled bill's party as it was, its account and all:
// never the typed name as a party without an account.
TEST_F(BillEditParty, AnAccountThatCannotBeReadIsToldAndTheBillKeepsItsParty)
{
    eachStoredAtOldAddress([&](const entry::EditMode& mode, const QString& party) {
        handOver(mode, 5);
        window = edit;
        editCtl().name->setFocus();
        messages->clear();
        {
            HiddenTable hidden(file, "ACCOUNT");
            enter();
        }
        ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
        EXPECT_TRUE(shown()[0].startsWith(QString::fromLatin1(masters::kAccountUnreadable) + u'\n'))
            << shown()[0].toStdString();
        EXPECT_EQ(edit->document().party.name, party);
        EXPECT_TRUE(edit->document().party.hasAccount()) << "still the account's bill";
        EXPECT_EQ(editCtl().address[0]->text(), "OLD ROAD");
        EXPECT_EQ(focusName(), "TXTNAME");
    });
}

// A recall takes away the highlight that typing left in the party list: Enter in the name box
// then reads the recalled bill's own party again, never the name typed before the recall.
TEST_F(BillEditParty, ARecalledBillKeepsItsPartyThoughTypingHadHighlightedAnother)
{
    eachStoredAtOldAddress([&](const entry::EditMode& mode, const QString& party) {
        openEdit(mode);
        window = edit;
        editCtl().name->setFocus();
        const bool gupta = party.startsWith(QLatin1String("GUPTA"));
        keys(gupta ? "ra" : "gu");
        const QString other = gupta ? "RAVI STORES" : "GUPTA TRADERS";
        ASSERT_EQ(highlighted(editCtl().names), other);

        editCtl().date->setFocus();
        upToTheNumber();
        ASSERT_EQ(focusName(), "txtkot");
        retype("5");
        enter();
        ASSERT_EQ(editCtl().name->text(), party) << "the bill recalled";
        EXPECT_EQ(highlighted(editCtl().names), "");

        editCtl().name->setFocus();
        enter();
        EXPECT_EQ(edit->document().party.name, party);
        EXPECT_EQ(editCtl().name->text(), party);
        EXPECT_EQ(editCtl().address[0]->text(), "OLD ROAD");
        EXPECT_EQ(focusName(), "MF2");
    });
}

// Typing does not close the way a first Enter opened: the box typed into and emptied again by
// Backspace, Enter takes the account the list highlights.
TEST_F(BillEditParty, EnterInABoxEmptiedByBackspaceAfterTheListWasOpenedTakesTheHighlightedAccount)
{
    for (const ModeParty& m : kModeParties) {
        SCOPED_TRACE(m.mode->windowName);
        openEdit(*m.mode);
        window = edit;
        editCtl().name->setFocus();
        enter();
        ASSERT_TRUE(editCtl().names->isVisible());
        keys("ra");
        const QString highlightedThen = highlighted(editCtl().names);
        ASSERT_EQ(highlightedThen, "RAVI STORES");
        key(Qt::Key_Backspace);
        key(Qt::Key_Backspace);
        ASSERT_EQ(editCtl().name->text(), "");
        EXPECT_EQ(highlighted(editCtl().names), highlightedThen) << "Backspace searches nothing";
        enter();
        EXPECT_EQ(edit->document().party.name, highlightedThen);
        EXPECT_EQ(editCtl().name->text(), highlightedThen);
        EXPECT_EQ(focusName(), "MF2");
        ui::Windows::closeAll();
    }
}

// Down in the name box lights the entry after the one typing matched last (the first, before
// anything is typed) and steps into the list; on a hidden list the highlight moves all the same,
// the focus stays in the box, and Enter then takes that entry's account.
TEST_F(BillEditParty, DownLightsTheEntryAfterTheLastMatchAndMovesEvenOnAHiddenList)
{
    for (const ModeParty& m : kModeParties) {
        SCOPED_TRACE(m.mode->windowName);
        openEdit(*m.mode);
        window = edit;
        const QStringList names = entries(editCtl().names);
        ASSERT_GE(names.size(), 3);
        editCtl().name->setFocus();
        ASSERT_FALSE(editCtl().names->isVisible());
        key(Qt::Key_Down);
        EXPECT_EQ(highlighted(editCtl().names), names[1]) << "the entry after entry 0";
        EXPECT_FALSE(editCtl().names->isVisible());
        EXPECT_EQ(focusName(), "TXTNAME");
        key(Qt::Key_Down);
        EXPECT_EQ(highlighted(editCtl().names), names[1]) << "the last match stays where it was";
        // Enter on the empty box still opens the list on its first entry; a second takes it.
        enter();
        EXPECT_TRUE(editCtl().names->isVisible());
        EXPECT_EQ(highlighted(editCtl().names), names[0]);
        enter();
        ASSERT_EQ(edit->document().party.name, names[0]);
        ASSERT_FALSE(editCtl().names->isVisible());
        editCtl().name->setFocus();
        key(Qt::Key_Down);
        EXPECT_EQ(focusName(), "TXTNAME");
        enter();
        EXPECT_EQ(edit->document().party.name, names[1]) << "the entry Down lit";
        EXPECT_EQ(focusName(), "MF2");

        // After typing, the list shown: the entry after the match, the focus in the list.
        const qsizetype gupta = names.indexOf(QStringLiteral("GUPTA TRADERS"));
        ASSERT_GE(gupta, 0);
        ASSERT_LT(gupta + 1, names.size());
        editCtl().name->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        for (int i = 0; i < 40 && !editCtl().name->text().isEmpty(); ++i)
            key(Qt::Key_Backspace);
        keys("gu");
        ASSERT_EQ(highlighted(editCtl().names), "GUPTA TRADERS");
        key(Qt::Key_Down);
        EXPECT_EQ(highlighted(editCtl().names), names[gupta + 1]);
        EXPECT_EQ(focusName(), "wlist");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window has one last match for all its lists: Up in the name box steps back from the
// entry the payment-mode typing matched, into the party list where it shows, and only from the
// third entry on.
TEST_F(BillEditParty, UpInTheNameBoxStartsFromTheLastMatchOfAnyOfTheWindowsLists)
{
    for (const char* bank : {"ALPHA BANK", "BETA BANK", "GAMMA BANK"})
        addAccount(QString::fromLatin1(bank), QStringLiteral("Bank Accounts"));
    struct Case {
        const char* typed;  // into the payment-mode box
        bool listShown;     // the party list opened by Enter first
        int stepsTo;        // the party entry highlighted after Up; -1: the highlight stays
        const char* focus;
    };
    const Case cases[] = {
        {"g", false, -2, "TXTNAME"},  // the highlight moves in a hidden list too
        {"g", true, -2, "wlist"},
        {"  ", false, -1, "TXTNAME"},  // the blank entry, index 0: nothing moves
        {"c", true, -1, "TXTNAME"},    // CASH, index 1: nothing moves
    };
    for (const ModeParty& m : kModeParties) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.mode->windowName) + " " + c.typed + " " +
                         (c.listShown ? "shown" : "hidden"));
            shell::pickListOpen() = false;  // as the program starts: the first Enter opens
            openEdit(*m.mode);
            const QStringList names = entries(editCtl().names);
            editCtl().name->setFocus();
            if (c.listShown)
                enter();
            editCtl().footer.payMode->setFocus();
            keys(c.typed);
            const int matched =
                int(entries(editCtl().payModes).indexOf(highlighted(editCtl().payModes)));
            ASSERT_EQ(highlighted(editCtl().payModes).trimmed().left(1).toLower(),
                      QString::fromLatin1(c.typed).trimmed().left(1));
            const QString before = highlighted(editCtl().names);
            editCtl().name->setFocus();
            key(Qt::Key_Up);
            EXPECT_EQ(highlighted(editCtl().names),
                      c.stepsTo == -1 ? before : names.value(matched - 1));
            EXPECT_EQ(editCtl().names->isVisible(), c.listShown);
            EXPECT_EQ(focusName(), c.focus);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// In the party list, Enter on an entry that is no longer an account takes the account of the
// name typed and adds it at the list's end, the list and the focus staying where they are; F3
// and the other keys that give no character do nothing there.
TEST_F(BillEditParty, ThePickListKeepsItsFocusOnANameFoundAsTypedAndKeysWithoutACharacterDoNothing)
{
    addAccount(QStringLiteral("ZE"), QStringLiteral("Sundry Creditors"));
    enum class Press { EnterOnADeletedEntry, F3, F5 };
    for (const ModeParty& m : kModeParties) {
        for (const Press press : {Press::EnterOnADeletedEntry, Press::F3, Press::F5}) {
            SCOPED_TRACE(m.mode->windowName);
            SCOPED_TRACE(int(press));
            test::deleteAccount(QStringLiteral("ZEBRA"));
            addAccount(QStringLiteral("ZEBRA"), QStringLiteral("Sundry Creditors"));
            openEdit(*m.mode);
            window = edit;
            editCtl().name->setFocus();
            keys("ze");
            ASSERT_EQ(highlighted(editCtl().names), "ZE");
            key(Qt::Key_Down);
            ASSERT_EQ(highlighted(editCtl().names), "ZEBRA");
            ASSERT_EQ(focusName(), "wlist");
            const QStringList before = entries(editCtl().names);
            if (press != Press::EnterOnADeletedEntry) {
                key(press == Press::F3 ? Qt::Key_F3 : Qt::Key_F5);
                EXPECT_EQ(accountMasterWaitsFor(), std::nullopt);
                EXPECT_EQ(ui::Windows::find<ui::AccountMasterWindow>(), nullptr);
                EXPECT_EQ(highlighted(editCtl().names), "ZEBRA");
                EXPECT_EQ(entries(editCtl().names), before);
            } else {
                test::deleteAccount(QStringLiteral("ZEBRA"));
                enter();
                EXPECT_EQ(edit->document().party.name, "ZE");
                EXPECT_EQ(editCtl().address[0]->text(), "ZE HOUSE");
                EXPECT_EQ(entries(editCtl().names), QStringList(before) << "ZE");
            }
            EXPECT_EQ(focusName(), "wlist");
            EXPECT_TRUE(editCtl().names->isVisible());
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace
}  // namespace lekha::test
