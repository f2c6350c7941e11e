// Each key of the party box TXTNAME and its list wlist over the list windows: the transaction
// list, the receipt and note lists, the order and warranty lists. What the list shows and
// highlights, what the box holds and where the cursor is after the key; none of them asks.
#include "engine/base/session.h"
#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/window_openers.h"

namespace lekha::test {
namespace {

using dialogs::ReportCaller;

struct PartyRow {
    const char* window;
    PickKey key;
    Seen seen;
};

struct ListWindow {
    const char* window;
    std::optional<ReportCaller> report;  // the report the menu hands the window
};

const ListWindow kWindows[] = {
    {"FRMSLLIST", ReportCaller::SaleList},
    {"FRMRECLIST", ReportCaller::ReceiptList},
    {"FRMRECLIST_DCNT", ReportCaller::CreditNoteList},
    {"FRMODLIST", std::nullopt},
    {"FRMWRLIST", std::nullopt},
};

class PartyBoxKeys : public ::testing::Test {
protected:
    ReportYear year;
    ui::ReportWindow* window = nullptr;

    PartyBoxKeys()
    {
        year.messages->setDefaultAnswer(false);
        test::session().USER_TYPE = QStringLiteral("SADM");
        for (const char* name : {"AMAR STORES", "BHARAT TRADERS", "CHETAN AGENCIES", "DEEPAK & CO"})
            addAccount(year.file, QString::fromLatin1(name), 0, 0,
                       QStringLiteral("Sundry Debtors"));
    }
    QLineEdit* box() const { return window->controls().nameBox; }
    ui::PickList* list() const { return window->controls().names; }
    static QString focusName()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static void keys(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            if (*c == '\n')
                key(Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(QChar::fromLatin1(*c)));
        }
    }
};

TEST_F(PartyBoxKeys, EachKeyOfThePartyListInEachListWindow)
{
    const char* sales = "FRMSLLIST";
    const char* receipts = "FRMRECLIST";
    const char* notes = "FRMRECLIST_DCNT";
    const char* orders = "FRMODLIST";
    const char* claims = "FRMWRLIST";
    std::vector<PartyRow> rows;
    auto each = [&](std::initializer_list<const char*> windows, PickKey k, Seen seen) {
        for (const char* w : windows)
            rows.push_back({w, k, seen});
    };
    const auto all = {sales, receipts, notes, orders, claims};
    const auto lastMatch = {sales, orders, claims};   // a miss goes back to the name found last
    const auto firstName = {receipts, notes};         // a miss goes back to the first name
    const auto listHides = {sales, receipts, notes};  // the refill for a name hides the list
    const auto listStays = {orders, claims};

    each(all, PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"});
    // The second Enter lists the first name; the order and claim lists leave the list shown.
    each(listHides, PickKey::EnterEmptyTwice, {false, nullptr, "#0", nullptr});
    each(listStays, PickKey::EnterEmptyTwice, {true, nullptr, "#0", nullptr});
    // Typing finds the first name that holds the text.
    each(all, PickKey::Letters, {true, "BHARAT TRADERS", "tra", "TXTNAME"});
    each(lastMatch, PickKey::Refused, {true, "BHARAT TRADERS", "tra", "TXTNAME"});
    each(firstName, PickKey::Refused, {true, "#0", "tra", "TXTNAME"});
    each(all, PickKey::Backspace, {true, "CHETAN AGENCIES", "che", "TXTNAME"});
    // Esc is a character no name holds: taken back, nothing asked.
    each(lastMatch, PickKey::Esc, {true, "BHARAT TRADERS", "tra", "TXTNAME"});
    each(firstName, PickKey::Esc, {true, "#0", "tra", "TXTNAME"});
    each(listHides, PickKey::TypedEnter, {false, nullptr, "CHETAN AGENCIES", nullptr});
    each(listStays, PickKey::TypedEnter, {true, nullptr, "CHETAN AGENCIES", nullptr});
    // Down shows the list and steps into it past the name found last; the receipt and note
    // lists leave the entry Down lights to the program, which lights the one the others do.
    each(all, PickKey::DownHidden, {true, "#1", "", "wlist"});
    each(all, PickKey::DownShown, {true, "+CHETAN AGENCIES", "chet", "wlist"});
    each(all, PickKey::ListEnter, {false, nullptr, "+CHETAN AGENCIES", nullptr});
    // Enter is the list's only key of its own; the others, the arrows among them, are the
    // list's.
    each(all, PickKey::ListEsc, {true, "+CHETAN AGENCIES", "chet", "wlist"});
    each(all, PickKey::ListLetter, {true, nullptr, "chet", "wlist"});
    each(all, PickKey::ListBackspace, {true, "+CHETAN AGENCIES", "chet", "wlist"});
    each(all, PickKey::ListUpAtFirst, {true, "#0", "chet", "wlist"});
    each(all, PickKey::ListDownAtLast, {true, "#last", "chet", "wlist"});
    each(all, PickKey::Click, {true, "#2", "", "wlist"});

    for (const PartyRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ui::Opening opening;
        for (const ListWindow& lw : kWindows)
            if (QByteArray(lw.window) == r.window)
                opening.report = lw.report;
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(r.window), opening));
        window = report(r.window);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window;
        box()->setFocus();
        ASSERT_EQ(box()->text(), "");
        const QStringList before = entries(list());
        ASSERT_GE(before.size(), 4);
        year.messages->clear();
        pressPickKey(r.key, PickTexts{"tra", "chet", "chet", "chet"}, list());
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        EXPECT_EQ(year.messages->texts(), QStringList{}) << "nothing asked";
        ASSERT_FALSE(w.isNull() || !w->isVisible()) << "the window stays";
        if (seen.shown) {
            EXPECT_EQ(list()->isVisible(), *seen.shown) << "the list shown";
        }
        if (seen.highlighted) {
            EXPECT_EQ(highlighted(list()), namedEntry(seen.highlighted, before)) << "highlighted";
        }
        if (seen.text) {
            EXPECT_EQ(box()->text(), namedEntry(seen.text, before)) << "the box's text";
        }
        if (seen.focus) {
            EXPECT_EQ(focusName(), QString::fromLatin1(seen.focus)) << "the focus";
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
